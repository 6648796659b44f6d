/*
 * Draws a plate with a label and reports a press with a short delay, during which the button is
 * dimmed.
 */
#include "components/editor/shared/settingsButton.h"

#include "components/editor/shared/settingsRow.h"

namespace vindolo {

namespace {
constexpr double margin = 15;
constexpr PerDevice widthShare{.phone = 1, .tablet = 0.96};
constexpr PerDevice plateHeight{.phone = 80, .tablet = 68};
constexpr auto pressTime = 200ms;
} // namespace

SettingsButton::SettingsButton(Group &parent, Ui &ui, const QString &labelKey) : Group(parent)
{
    // On a tablet 1024 wide this gives (1024 - 30) * 0.96, about 954.
    const double width = (device().width() - 2 * margin) * device().pick(widthShare);
    add<Rect>({.x = device().centerX()}, width, device().pick(plateHeight), grey(0.2), 12);
    add<Text>({.x = device().centerX()}, ui.text(labelKey),
              TextStyle{.size = 40 - settingsSizeAdjustment(ui), .maxWidth = width - 2 * margin});
    onTouch([this, &ui](const Touch &touch) {
        // While a press is pending, further touches are swallowed, so quick taps give one signal.
        if (touch.phase == Phase::Began && !m_press.isActive()) {
            ui.sfx.play(Sound::button6);
            setAlpha(0.7);
            m_press = after(pressTime, [this] {
                setAlpha(1);
                pressed.emit();
            });
        }
        return true;
    });
}

} // namespace vindolo
