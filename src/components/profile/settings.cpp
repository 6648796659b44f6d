/*
 * Shows two settings as rows, reads them back as the sheet starts to close and announces them once
 * it has shut.
 */
#include "components/profile/settings.h"

#include "components/editor/shared/toggle.h"

namespace vindolo::profile {

namespace {
constexpr PerDevice openHeight{.phone = 410, .tablet = 370};

int positionOf(Toggle value)
{
    return value == Toggle::On ? 0 : 1;
}

Toggle valueOf(const ToggleRow &row)
{
    return row.value() == positionOf(Toggle::On) ? Toggle::On : Toggle::Off;
}
} // namespace

SettingsPanel::SettingsPanel(Group &parent, Ui &ui, AppSettings &settings)
    : Panel(parent, ui, ui.device.pick(openHeight)), m_settings(settings)
{}

void SettingsPanel::build()
{
    const double pitch = device().pick(settingsRowPitch);
    // Settings without a stored value show voice-over as off and staying signed in as on;
    // closing() then stores these values even if no row was touched.
    m_voiceOver = &m_controls.add<ToggleRow>({.y = -pitch / 2}, m_ui, "voice_over",
                                             positionOf(m_settings.voiceOver.value_or(Toggle::Off)));
    m_staySignedIn = &m_controls.add<ToggleRow>({.y = pitch / 2}, m_ui, "stay_signed_in",
                                                positionOf(m_settings.staySignedIn.value_or(Toggle::On)));
}

void SettingsPanel::closing()
{
    m_settings.voiceOver = valueOf(*m_voiceOver);
    m_settings.staySignedIn = valueOf(*m_staySignedIn);
    // Speech is started or removed here, ahead of the text that closed() speaks.
    m_settings.voiceOver == Toggle::On ? m_ui.tts.init() : m_ui.tts.remove();
}

void SettingsPanel::closed()
{
    m_ui.tts.speak(m_ui.text("profile"));
    applied.emit();
}

} // namespace vindolo::profile
