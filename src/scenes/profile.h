// Who is signed in, with the ways to change the picture, the login, the language and the settings, and to sign out.
#pragma once

#include "components/profile/language.h"
#include "components/profile/settings.h"
#include "scenes/appScene.h"

namespace vindolo {

class ProfileScene : public AppScene {
public:
    ProfileScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void build();
    void addAvatar(double y);
    Button &addButton(double y, const QString &label, const ButtonStyle &style, Action action);
    Action forMembers(Action action);
    void labelBar();
    void closePanels();

    void setLanguage(const QString &code);
    void showStatistics();
    void resetAvatar();
    void signOut();
    void leaveForLogin(const SceneChange &change);
    bool isSso() const;

    Group &m_content;
    profile::LanguagePanel &m_language;
    profile::SettingsPanel &m_settings;
};

} // namespace vindolo
