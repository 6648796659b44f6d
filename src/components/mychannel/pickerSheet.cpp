/*
 * Places a row of buttons and a wheel by one common middle line, so that both move together with
 * the screen's height. Touches on the dimmed area and on the sheet take the same way out as the
 * bar's own button: they emit its signal and leave the closing to whoever listens.
 */
#include "components/mychannel/pickerSheet.h"

namespace vindolo {

namespace {
constexpr PerDevice openHeight{.phone = 750, .tablet = 540};
constexpr double buttonsAboveMiddle = 305;
constexpr PerDevice wheelAboveMiddle{.phone = 20, .tablet = 120};
constexpr PerDevice wheelScale{.phone = 1, .tablet = 0.6};
} // namespace

PickerSheet::PickerSheet(Group &parent, Ui &ui, Gui &gui)
    : BottomSheet(parent, ui, ui.device.pick(openHeight)), m_ui(ui), m_gui(gui)
{
    dimTouched.connect(*this, [this] { sendDone(); });
    sheetTouched.connect(*this, [this] { sendDone(); });
}

// With a height of 1200 and no vertical offset the middle is at 400, which puts the buttons at 95
// and a phone's wheel at 380.
double PickerSheet::middleY() const
{
    return device().height() / 3 - device().offsetY() / 2;
}

Button &PickerSheet::addButton(double x, double width, const QString &label, Sound sound)
{
    auto &button = content().add<Button>(
        {.x = x, .y = middleY() - buttonsAboveMiddle}, label,
        ButtonStyle{
            .width = width, .height = 70, .cornerRadius = 10, .fill = palette::darkGrey, .label = {.size = 30}});
    button.pressed.connect(*this, [this, sound] { m_ui.sfx.play(sound); });
    return button;
}

Placement PickerSheet::wheelPlace() const
{
    return {
        .x = device().centerX(), .y = middleY() - device().pick(wheelAboveMiddle), .scale = device().pick(wheelScale)};
}

} // namespace vindolo
