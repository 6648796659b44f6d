/*
 * Builds the panels' shared widgets from one set of measures and colours. A tool is an ordinary
 * button in the dark style with a symbol in place of a label, so addTool goes through addButton
 * and then adjusts the result. The button callbacks keep a reference to the Ui, which must outlive
 * the buttons.
 */
#include "components/editor/shared/controls.h"

namespace vindolo::controls {

namespace {
constexpr QSizeF toolSize{96, 99};
constexpr double toolPitch = 110;
constexpr double toolRowY = 460;
constexpr int middleTool = 3;
constexpr double ruleWidth = 756;
} // namespace

ButtonStyle darkButton(double width, double height)
{
    return {.width = width,
            .height = height,
            .cornerRadius = cornerRadius,
            .fill = buttonFill,
            .pressedFill = palette::green,
            .label = {.size = 35},
            .pressedLabel = grey(0.9)};
}

Button &addButton(Group &parent, Ui &ui, const Placement &placement, const QString &label, const ButtonStyle &style,
                  Sound sound, Action action)
{
    auto &button = parent.add<Button>(placement, label, style);
    // Both connections belong to the button, so they end with it.
    button.pressed.connect(button, [&ui, sound] { ui.sfx.play(sound); });
    button.released.connect(button, std::move(action));
    return button;
}

Button &addTool(Group &sheet, Ui &ui, int position, const QString &frame, Action action)
{
    // Place 3 is the middle of the row: place 0 lies at x = -330, place 3 at 0 and place 6 at 330.
    // A pitch of 110 leaves 14 between buttons 96 wide.
    Button &button =
        addButton(sheet, ui, {.x = toolPitch * (position - middleTool), .y = toolRowY + ui.device.offsetY() / 2}, {},
                  darkButton(toolSize.width(), toolSize.height()), frame == "thrash" ? Sound::thrash : Sound::button2,
                  std::move(action));
    const Picture symbol = ui.frame(frame);
    button.image().setPicture(symbol);
    button.image().setSize(symbol.size().width(), symbol.size().height());
    // The name goes to the button alone, so its image doesn't carry it as well.
    button.image().setName({});
    button.setName(frame);
    return button;
}

SliderStyle slider(const Ui &ui, double width, const QString &handleFrame, double handleScale)
{
    SliderStyle style{width,
                      ui.frame("slider_leftFrame"),
                      ui.frame("slider_middleFrame"),
                      ui.frame("slider_rightFrame"),
                      ui.frame("slider_fillFrame"),
                      ui.frame(handleFrame)};
    // Only the handle is scaled; the track's pieces are left as they are.
    style.handleSize *= handleScale;
    return style;
}

void addRule(Group &sheet, double y, double alpha)
{
    sheet.add<Rect>({.y = y}, ruleWidth, 2, grey(0.2, alpha));
}

} // namespace vindolo::controls
