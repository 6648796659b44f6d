// The side menu: a button with a badge, and a panel with the user and the ways to the main screens. On the desktop
// edition the panel is docked beside the stage. Every screen can reach it, so it is also the event bus.
#pragma once

#include "components/menuEvent.h"
#include "library/storage.h"
#include "library/ui.h"

namespace vindolo {

class MenuPanel;
struct MenuEntry;

class Menu : public Group {
public:
    /// Adds the signed-in user's picture to a group.
    using AvatarMaker = std::function<Node &(Group &)>;

    Menu(Group &parent, Ui &ui, Storage &storage, AvatarMaker makeAvatar);

    /// Opens the panel; on the desktop edition it only brings the docked one up to date.
    void show();
    void hide(bool sceneWillChange = false);

    /// Also stores the count and shows it on the application's icon.
    void setBadge(int count);
    int getBadgeCount() const;
    void setAvatar();
    void removeAvatar();
    void setLanguage();
    /// Asks a guest to sign up.
    void showSignUpAlert();

    Signal<const MenuEvent &> event;
    /// On the desktop edition the quiz web page fades out before a change of scene.
    Ref<Node> webView;

private:
    void buildButton();
    void showBadge(int count);
    void raiseDimmer(bool raised);
    void choose(const MenuEntry &entry);
    void go(const MenuEntry &entry);
    void navigate(const MenuEntry &entry);

    Ui &m_ui;
    Storage &m_storage;
    AvatarMaker m_makeAvatar;
    Rect &m_dimmer;
    MenuPanel *m_panel = nullptr;
    Image *m_button = nullptr;
    Group *m_badge = nullptr;
    Text *m_badgeCount = nullptr;
    bool m_isOpen = false;
    bool m_isLeaving = false;
    Owner m_moves;
};

} // namespace vindolo
