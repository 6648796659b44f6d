// The sheet with the application's own settings, which take effect when it closes.
#pragma once

#include "components/profile/panel.h"
#include "data/appState.h"

namespace vindolo {
class ToggleRow;
}

namespace vindolo::profile {

class SettingsPanel : public Panel {
public:
    SettingsPanel(Group &parent, Ui &ui, AppSettings &settings);

    /// The sheet has gone, and voice-over is as it was chosen.
    Signal<> applied;

private:
    void build() override;
    void closing() override;
    void closed() override;

    AppSettings &m_settings;
    ToggleRow *m_voiceOver = nullptr;
    ToggleRow *m_staySignedIn = nullptr;
};

} // namespace vindolo::profile
