/*
 * Builds a plate with a text field, a button below it and a cross in the top right corner. The
 * button leads to `submit` and Return to `returned`, while the cross merely emits `cancelled` and
 * leaves the plate open. `close` cuts off all three, fades the plate out and removes it.
 */
#include "components/editor/image/cover.h"

#include "components/editor/shared/controls.h"

namespace vindolo {

namespace {
constexpr QSizeF fieldSize{570, 80};
constexpr double buttonHeight = 85;
constexpr double fieldY = -65;
// This gives 55, so 37.5 units lie between the field's lower edge at -25 and the button's upper
// edge at 12.5.
constexpr double buttonY = fieldY + 120;
constexpr double closeInset = 45;
constexpr double disabledAlpha = 0.4; // a button that does nothing for now says so
} // namespace

SourceCover::SourceCover(Group &parent, Ui &ui, QSizeF size, const Look &look)
    : Container(parent, size.width(), size.height()),
      m_ui(ui),
      m_backdrop(add<Rect>({}, size.width(), size.height(), palette::backdrop)),
      m_fieldPlate(add<Group>({.y = fieldY})),
      m_field(m_fieldPlate.add<TextInput>({}, TextInputStyle{.width = fieldSize.width(),
                                                             .height = fieldSize.height(),
                                                             .size = look.fontSize,
                                                             .padding = 20,
                                                             .placeholder = look.placeholder})),
      m_button(controls::addButton(*this, ui, {.y = buttonY}, look.buttonLabel,
                                   {.width = fieldSize.width(),
                                    .height = buttonHeight,
                                    .cornerRadius = controls::cornerRadius,
                                    .fill = look.buttonFill,
                                    .pressedFill = look.pressedFill,
                                    .label = {.size = 40},
                                    .disabledAlpha = disabledAlpha},
                                   Sound::button6, [this] { submit(); }))
{
    setSwallowsTouches(true);
    m_backdrop.onPress({.pressed = [this] { input().dismissKeyboard(); }});
    // The white plate is added after the field and would cover it if it were not sent to the back.
    m_fieldPlate.add<Rect>({}, fieldSize.width(), fieldSize.height(), white, controls::cornerRadius).toBack();
    m_field.setName(look.name);
    // Owned by `m_whileOpen` and not by the cover, so that `close` can end it while the cover is
    // still fading.
    m_field.submitted.connect(m_whileOpen, [this] { returned(); });

    auto &cross = add<Image>({.x = size.width() / 2 - closeInset, .y = closeInset - size.height() / 2, .scale = 0.7},
                             ui.frame("library_x"));
    cross.setTint(controls::buttonFill);
    // The hit area is in the image's own units. Dividing by the scale, 90 / 0.7 or about 129,
    // makes it 90 units wide on the plate, which reaches into the corner.
    cross.setHitArea(2 * closeInset / cross.xScale(), 2 * closeInset / cross.yScale());
    cross.onPress(m_whileOpen, {.released = [this] { cancelled.emit(); }});

    setAlpha(0.01);
    fadeTo(1, 200ms);
}

void SourceCover::close()
{
    // The release silences Return and the cross. The button is not tied to this owner, so it is
    // disabled separately.
    m_whileOpen.release();
    m_field.setEditable(false);
    m_button.setEnabled(false);
    // A fade-in that is still running would otherwise compete with the fade-out for the same
    // alpha.
    stopAnimations();
    animate({.alpha = 0, .time = 50ms, .delay = 150ms}, [this] { remove(); });
}

} // namespace vindolo
