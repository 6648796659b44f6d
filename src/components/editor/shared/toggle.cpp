/*
 * Shows one of a list of values and moves on to the next at a touch, after a short dimming.
 * Touches during that time are ignored.
 */
#include "components/editor/shared/toggle.h"

namespace vindolo {

namespace {
constexpr auto stepTime = 200ms;
}

// A start value outside the list becomes 0. The list needs at least one key, because step()
// divides by its size.
ToggleRow::ToggleRow(Group &parent, Ui &ui, const QString &labelKey, int value, QStringList valueKeys)
    : SettingsRow(parent, ui, labelKey),
      m_valueKeys(std::move(valueKeys)),
      m_value(value >= 0 && value < m_valueKeys.size() ? value : 0)
{
    m_valueText.setText(ui.text(m_valueKeys.value(m_value)));
    m_face.onTouch([this](const Touch &touch) {
        if (touch.phase == Phase::Began && !m_step.isActive()) {
            m_ui.sfx.play(Sound::button6);
            m_face.setTint(grey(0.5));
            m_valueText.setColor(grey(0.8));
            m_step = after(stepTime, [this] { step(); });
        }
        return true;
    });
}

void ToggleRow::step()
{
    // Wraps around: with two values, 1 is followed by 0.
    m_value = (m_value + 1) % int(m_valueKeys.size());
    m_face.setTint(ink);
    m_valueText.setColor(white);
    m_valueText.setText(m_ui.text(m_valueKeys[m_value]));
    m_ui.tts.speak(m_label.text() + '.' + m_valueText.text());
    changed.emit(m_value);
}

} // namespace vindolo
