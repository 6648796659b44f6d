/*
 * Shows the user's avatar, name and identity with the buttons for changing the account, and two
 * panels for language and settings. build() makes the whole content anew from the stored user, so
 * anything that changes the user, the language or the voice-over setting calls it instead of
 * altering single buttons. The bar's labels depend on which panel is open and are renewed by
 * labelBar() after each toggle. Guests see the same choices dimmed, and pressing one brings up the
 * sign-up alert.
 */
#include "scenes/profile.h"

#include "components/login/fb.h"
#include "components/login/sso.h"
#include "components/menu.h"
#include "components/profile/avatarFiles.h"
#include "components/profile/rules.h"
#include "components/shared/labels.h"
#include "components/shared/tabletInset.h"
#include "scenes/friendProfile.h"
#include "scenes/keptScenes.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr double avatarY = 270;
constexpr double avatarScale = 1.3;
constexpr double nameX = 75;
constexpr double longestName = 450;
constexpr double identityY = 400;
constexpr double buttonPitch = 145;
constexpr double ssoShift = 50; // one button fewer
constexpr double guestAlpha = 0.5;

ButtonStyle wideButton(const QColor &fill, const TextStyle &label)
{
    return {.width = 600, .height = 100, .cornerRadius = 15, .fill = fill, .label = label};
}
} // namespace

ProfileScene::ProfileScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_content(add<Group>(tabletInset(device())).add<Group>({.x = device().centerX()})),
      m_language(add<profile::LanguagePanel>({}, ui, isSso())),
      m_settings(add<profile::SettingsPanel>({}, ui, app.storage.data.settings))
{
    addBackdrop();
    m_content.setY(device().offsetY() + (isSso() ? ssoShift : 0));
    m_language.toggled.connect(*this, [this] { labelBar(); });
    m_settings.toggled.connect(*this, [this] { labelBar(); });
    m_language.language.connect(*this, [this](const QString &code) { setLanguage(code); });
    m_settings.applied.connect(*this, [this] { build(); }); // only buttons made under voice-over speak
}

void ProfileScene::willShow()
{
    app.gui.setHeadline(ui.text("profile"));
    // Content from an earlier visit is kept on the way back, unless there is none yet.
    if (!params<Back>() || m_content.childCount() == 0)
        build();
}

void ProfileScene::didShow()
{
    ui.extension.removeScenes({Screen::Login});
    labelBar();
    app.gui.showButtonBar();
    onButton(bar::language, [this] { m_language.toggle(); });
    onButton(bar::settings, [this] { m_settings.toggle(); });
    onButton(bar::stats, [this] { showStatistics(); });
    // Any event of the menu closes the panels, whatever its kind.
    onMenu([this](const MenuEvent &) { closePanels(); });
    ui.extension.block(false);
}

void ProfileScene::willHide()
{
    closePanels();
}

bool ProfileScene::isSso() const
{
    return app.storage.data.loggedIn == SignInWay::Sso;
}

// Lays the buttons out from the top, 145 apart. With the identity at 400, the choices stand at
// 545, 690 and 835 and signing in or out at 980. Under single sign-on the login cannot be changed
// here, so that choice is left out and the last button moves up to 835; the constructor lowers the
// whole content a little to make up for it.
void ProfileScene::build()
{
    const User &user = app.storage.user();
    const double alpha = user.isGuest ? guestAlpha : 1;
    m_content.clear();
    addAvatar(avatarY);

    double y = identityY;
    const TextStyle identity{.font = Font::Light, .size = profile::identitySize(user), .color = grey(0.2)};
    // For members the empty action leaves just the click sound, while guests get the alert. Here
    // the label alone is dimmed; the choices below are dimmed as a whole.
    addButton(y, profile::identityOf(user), wideButton(grey(1, 0.4), identity), forMembers([] {}))
        .labelText()
        .setAlpha(alpha);

    const auto addChoice = [&](const QString &key, Action action) {
        // Moves down before placing, so y holds the position of the last button and the next one
        // needs no index.
        y += buttonPitch;
        addButton(y, ui.text(key), wideButton(white, {Font::Light, 37, grey(0.3)}), forMembers(std::move(action)))
            .setAlpha(alpha);
    };
    addChoice("update_avatar_picture", [this] { ui.extension.gotoScene(Screen::AvatarEditor, slideLeft()); });
    addChoice("reset_avatar", [this] { resetAvatar(); });
    if (!isSso()) {
        addChoice("change_email_password", [this] {
            ui.extension.gotoScene(Screen::ChangeLogin, {Effect::SlideUp, 800ms});
        });
    }

    y += buttonPitch;
    const ButtonStyle green = wideButton(palette::green, {Font::Bold, 42, white});
    // Kept at full strength and outside forMembers(), because signing in is what a guest is meant
    // to do.
    if (user.isGuest)
        addButton(y, ui.text("sign_in"), green, [this] { leaveForLogin(slideLeft(LoginParams{.guest = true})); });
    else
        addButton(y, ui.text("sign_out"), green, [this] { signOut(); });
}

void ProfileScene::addAvatar(double y)
{
    const User &user = app.storage.user();
    auto &block = m_content.add<Group>({.y = y});
    app.ws.avatar.getImage(block, {.scale = avatarScale});
    spoken(block.add<Text>({.x = nameX, .anchor = Anchor::left},
                           user.isGuest ? ui.text("guest_user_name") : user.displayName,
                           TextStyle{.font = Font::Light, .size = 35, .color = grey(0.2), .maxWidth = longestName}),
           ui);
    // Centres picture and name as one block, so it has to come after both are added. If the bounds
    // ran from -60 to 300, their centre would be 120 and the block would move to -120.
    block.setX(-block.localBounds().center().x());
}

// Both connections are tied to the button and end with it when build() clears the content. The
// sound comes on pressing, the action on release.
Button &ProfileScene::addButton(double y, const QString &label, const ButtonStyle &style, Action action)
{
    auto &button = m_content.add<Button>({.y = y}, label, style);
    button.pressed.connect(button, [this] { ui.sfx.play(Sound::button2); });
    button.released.connect(button, std::move(action));
    return button;
}

// The choice between action and alert is made when the button is built, not when it is pressed, so
// a change of user takes effect with the next build().
Action ProfileScene::forMembers(Action action)
{
    return app.storage.user().isGuest ? Action([this] { app.menu.showSignUpAlert(); }) : std::move(action);
}

// An open panel leaves its own button as the only one, which then closes it. On the desktop the
// settings button is not offered. The first check protects the bar of another scene, as panels can
// also report a toggle once this one has been left.
void ProfileScene::labelBar()
{
    if (!isCurrent())
        return;
    if (m_language.isOpen())
        app.gui.setButtonLabels(bar::none, bar::none, bar::language);
    else if (m_settings.isOpen())
        app.gui.setButtonLabels(bar::settings);
    else if (device().isDesktop())
        app.gui.setButtonLabels(bar::language, bar::none, bar::stats);
    else
        app.gui.setButtonLabels(bar::settings, bar::language, bar::stats);
}

void ProfileScene::closePanels()
{
    m_language.dismiss();
    m_settings.dismiss();
}

// The new language is set before anything is rebuilt, since the menu, the bar and build() fetch
// their texts from it. Other scenes were made with the old texts and are removed, apart from the
// one now on screen.
void ProfileScene::setLanguage(const QString &code)
{
    ui.language.set(code);
    app.menu.setLanguage();
    app.gui.setLanguage();
    app.storage.data.language = code;
    app.storage.updateQuizIndex = true;
    build();
    // A link may have led away while the sheet sank, and its screen must stay.
    removeScenesExcept(ui.extension, {Screen::Profile, ui.extension.currentScreen().value_or(Screen::Profile)});
    if (!isCurrent())
        return;
    // The library was removed with the other scenes and is loaded again while the profile stays on
    // screen. Headline and labels are written after that, so the profile's own come last.
    ui.extension.loadScene(Screen::Library);
    app.gui.setHeadline(ui.text("profile"));
    labelBar();
}

void ProfileScene::showStatistics()
{
    ui.extension.setActivityIndicator(true);
    // The request belongs to the scene and not to the current visit, so its answer may come after
    // the user has left. The indicator is taken down in any case, but the statistics open only if
    // they arrived and the profile is still shown.
    app.ws.stats.getSessions(*this, [this](const std::optional<UserStatistics> &stats) {
        ui.extension.setActivityIndicator(false);
        if (stats && isCurrent()) {
            ui.extension.gotoScene(Screen::FriendProfile,
                                   slideLeft(FriendProfileParams{.stats = stats, .isUser = true}));
        }
    });
}

void ProfileScene::resetAvatar()
{
    // Upload and menu follow only if the avatar was really restored; the content is rebuilt either
    // way.
    if (profile::restoreAvatar(ui, app.storage)) {
        app.ws.avatar.uploadImage(app.run);
        app.menu.setAvatar();
    }
    build();
}

void ProfileScene::signOut()
{
    // The social network's sign-out applies to single sign-on users who came through it, except on
    // the desktop. Other single sign-on users go through SsoRow, and for the rest there is nothing
    // more to do before the login screen.
    app.storage.data.lastuser.clear();
    if (isSso() && app.storage.user().usesSocialNetwork() && !device().isDesktop())
        app.fb.signOut();
    else if (isSso())
        SsoRow::signOut(ui);
    leaveForLogin(slideRight(LoginParams{.signout = true}));
}

void ProfileScene::leaveForLogin(const SceneChange &change)
{
    // The desktop keeps the parameters but drops the slide.
    ui.extension.gotoScene(Screen::Login, device().isDesktop() ? SceneChange{.params = change.params} : change);
}

} // namespace vindolo
