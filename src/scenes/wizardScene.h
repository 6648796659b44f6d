// What the screens of the wizard share: the backdrop, the editor's services, and the quiz's settings sheet.
#pragma once

#include "components/editor/services.h"
#include "scenes/appScene.h"

namespace vindolo {

class QuizSettings;

class WizardScene : public AppScene {
protected:
    WizardScene(Group &parent, Context &context);

    EditorServices editorServices() const { return {ui, app.storage, app.stylesheets, app.gui}; }

    /// Sets the header and the button bar as they are while no sheet is open.
    virtual void showOwnFrame() = 0;

    /// Builds the sheet, in front of everything, when there is a current quiz. It goes when the scene has hidden.
    void addSettings();
    bool showsSettings() const;
    void openSettings();
    /// Saves and closes an open sheet; the scene's own frame returns after the delay.
    void closeSettings(Millis frameDelay = 0ms);

    void didHide() override;

private:
    Ref<QuizSettings> m_settings;
    bool m_leavesForMap = false;
};

} // namespace vindolo
