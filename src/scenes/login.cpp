/*
 * Signs users in by form or by provider, and clears away what the former user left. Both ways in
 * send the same SignInEvent to handle, which locks the controls, reports an error or passes a
 * success to signIn. That one wipes the old state first, then fills in the new user, language and
 * menu, and finally preloads data before it opens the library. A sign-out reaches the same cleanup
 * through a timer set in willShow. The header and menu are put away while the screen shows and
 * brought back in willHide.
 */
#include "scenes/login.h"

#include "components/login/signup.h"
#include "components/login/sso.h"
#include "components/menu.h"
#include "library/desktopTweaks.h"
#include "library/googleAnalytics.h"
#include "library/intercom.h"
#include "scenes/keptScenes.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr QSizeF panelSize{680, 1100};
constexpr PerDevice panelScale{.phone = 1, .tablet = 0.8};
constexpr double formTop = -265;
constexpr double ruleWidth = 580;
constexpr QColor ruleColor = grey(0, 0.5);
constexpr double ruleGap = 20; // between the text and the rule, on either side
constexpr PerDevice titleY{.phone = -325, .tablet = -375};
constexpr PerDevice logoY{.phone = -440, .tablet = -470}; // on tablets the higher title leaves less room above
constexpr PerDevice logoScale{.phone = 1, .tablet = 0.8};
// Parks the header above its normal place of 0, from where willHide slides it down again.
constexpr double headerLift = -200;
constexpr auto signOutDelay = 600ms;
// A provider sign-in counts as a registration up to and including this number.
constexpr int signInsOfANewUser = 2;
} // namespace

LoginScene::LoginScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_page(add<Group>()),
      m_panel(m_page.add<Group>(
          {.x = device().visibleArea().center().x(), .y = device().centerY(), .scale = device().pick(panelScale)}))
{
    setClip(std::nullopt); // on the desktop edition it takes the whole window
    // The page fades in at the start; its fields' white boxes on the white panel must not shine through it.
    m_page.setFadesAsOne(true);
    m_page.add<Rect>({}, device().visibleArea(), palette::backdrop).toBack();
    m_page.onTouch([this](const Touch &touch) {
        if (touch.phase == Phase::Ended)
            input().dismissKeyboard();
        // Taken here, so that a touch on the page ends with the page.
        return true;
    });
    m_panel.add<Rect>({.y = 6}, panelSize.width() + 6, panelSize.height() + 4, grey(0, 0.08), 28);
    m_panel.add<Rect>({}, panelSize.width(), panelSize.height(), white, 24);
    m_panel.add<Image>({.y = device().pick(logoY), .scale = device().pick(logoScale)}, ui.frame("menu_logo"));
    addRule(device().pick(titleY), "Vindolo", 40);

    m_form = &m_panel.add<SignupForm>({.y = formTop}, ui, app.ws.connect);
    // Placed relative to the form's own e-mail line, so that it moves along when formTop changes.
    // It shows just in the form's login state.
    m_forgot = &addLink(formTop + SignupForm::emailY, "forgot_password",
                        {.size = 32, .color = palette::link, .maxWidth = 480}, "/forgot-password");
    m_form->stateChanged.connect(*this, [this] { m_forgot->setVisible(m_form->isLoginState()); });

    addRule(215, ui.text("or"), 38);
    m_providers = &m_panel.add<SsoRow>({.y = 325}, ui, app.ws.connect, app.fb);
    addLink(460, "log_in_terms_and_conditions", {Font::Regular, 27, grey(0.45), 540, Align::Center}, "/legal");
}

// The rule stops short of the text on either side instead of being covered by a white box: a box would be drawn
// twice over the panel while the page fades in, and stand out lighter than the panel.
void LoginScene::addRule(double y, const QString &text, double size)
{
    const auto &label = m_panel.add<Text>({.y = y}, text, TextStyle{Font::Bold, size, grey(0, 0.6)});
    // For a label 180 wide the gap is 90 + 20 = 110 and each piece 290 - 110 = 180 long, centred
    // at 200 to either side. The outer ends thus stay at 290 whatever the text, as long as the
    // label leaves room for the pieces.
    const double gap = label.width() / 2 + ruleGap;
    const double piece = ruleWidth / 2 - gap;
    for (const double side : {-1, 1})
        m_panel.add<Rect>({.x = side * (gap + piece / 2), .y = y}, piece, 2, ruleColor);
}

Text &LoginScene::addLink(double y, const QString &key, const TextStyle &style, const QString &path)
{
    auto &link = m_panel.add<Text>({.y = y}, ui.text(key), style);
    link.onPress({.pressed = [this, path] {
        ui.sfx.play(Sound::button2);
        ui.openSite("webSite", path, "Web site");
    }});
    return link;
}

void LoginScene::willShow()
{
    const LoginParams wanted = params<LoginParams>() ? *params<LoginParams>() : LoginParams();
    app.gui.setVisible(false);
    app.gui.top().setY(headerLift);
    app.menu.hide(true);
    app.menu.setVisible(false);
    app.desktop.stageOverlayVisible(false, 0ms);
    ui.extension.removeCover(0ms, 0ms, *this, {}); // a preload may have ended here
    ui.extension.setActivityIndicator(false);
    ui.extension.activityIsVisible(false);
    ui.engine.alerts.setSystemActivityIndicator(false);

    m_form->clearFields(app.storage.data.lastuser);
    // Locked until didShow, which also connects the events; a sign-in begun during the transition
    // would have no listener.
    setEnabled(false);
    const Millis fade = device().isAndroid() ? 200ms : 0ms;
    // After an error the fields start hidden, and didShow brings them in.
    wanted.fromError ? m_form->hideFields(0ms, 0ms) : m_form->showFields(fade, fade);
    // Delayed, because the cleanup removes the kept screens, and the one being left may still be
    // moving out.
    if (wanted.signout)
        m_cleanup = after(signOutDelay, [this] { signOutCleanup(); });
    if (wanted.fromSignUpAlert && m_form->isLoginState())
        m_form->setState();
    // Opened without parameters there is no transition to bring the page in, so it fades in by
    // itself.
    if (!params<LoginParams>()) {
        m_page.setAlpha(0);
        m_page.fadeTo(1, 500ms);
    }
}

void LoginScene::didShow()
{
    // Tied to whileShown, so a later showing connects afresh without handling an event twice.
    m_form->event.connect(whileShown(), [this](const SignInEvent &event) { handle(event); });
    m_providers->event.connect(whileShown(), [this](const SignInEvent &event) { handle(event); });
    setEnabled(true);
    m_form->showFields(100ms, 100ms);
    if (device().isDesktop())
        m_form->focus();
}

void LoginScene::willHide()
{
    m_form->hideFields();
    app.gui.setVisible(true);
    ui.extension.activityIsVisible(true);
    app.gui.hideButtonBar();
    const Millis time = device().isDesktop() ? 0ms : 200ms;
    // The callback holds the menu and the extension, not this scene, which may be gone by then.
    // The screen is checked at the end because the user can be back at the login before the header
    // has arrived.
    app.gui.top().animate({.y = 0, .time = time, .delay = time}, [&menu = app.menu, &extension = ui.extension] {
        menu.setVisible(extension.currentScreen() != Screen::Login);
    });
}

void LoginScene::didHide()
{
    m_providers->destroy();
}

void LoginScene::setEnabled(bool enabled)
{
    m_providers->setEnabled(enabled);
    m_form->setEnabled(enabled);
    ui.extension.block(!enabled);
}

void LoginScene::handle(const SignInEvent &event)
{
    switch (event.kind) {
    // Started and Error return at once and leave the provider row in place for the attempt; the
    // other two go on to the shared ending below the switch.
    case SignInEvent::Kind::Started: return setEnabled(false);
    case SignInEvent::Kind::Error: ui.dialogs.alert("warning", "alert_error_login"); return setEnabled(true);
    case SignInEvent::Kind::Failed:
        app.storage.data.user.reset();
        setEnabled(true);
        break;
    case SignInEvent::Kind::Succeeded: signIn(event); break;
    }
    m_providers->destroy();
    input().dismissKeyboard();
}

void LoginScene::signIn(const SignInEvent &event)
{
    setEnabled(false);
    // Has to come before the new user is stored, as it resets data.user. It also cancels a cleanup
    // still waiting from a sign-out, which would otherwise erase the user who has just signed in.
    signOutCleanup();
    AppState &state = app.storage.data;
    User &user = state.user.emplace(event.user);
    user.isGuest = false;
    if (user.usesSchoolLogin()) {
        state.isTeacher = user.teacherRole() != nullptr;
        // School accounts get Danish whatever language is stored. state.language is left alone, so
        // the next ordinary user gets the stored choice back.
        ui.language.set("da");
    } else { // the last user may have been a school's
        ui.language.set(state.language.isEmpty() ? device().language : state.language);
    }
    app.menu.setLanguage();
    app.gui.setLanguage();
    // Kept to fill in the form next time; a provider sign-in has no use for it.
    if (event.way != SignInWay::Sso && !user.username.isEmpty())
        state.lastuser = user.username;
    state.loggedIn = event.way;
    app.storage.updateChannelIndex = true;
    app.storage.notifications.load(user.id);

    track(event);
    // The address is taken out of the user as it is read, so the upload is requested once.
    if (const QString avatar = std::exchange(user.avatarUri, {}); !avatar.isEmpty()) {
        app.ws.avatar.saveImage(user.id, avatar, true, app.run, [&menu = app.menu](bool) { menu.setAvatar(); });
    }
    app.menu.setBadge(0);

    // The inner steps hang on app.run and capture the app, so the way to the library does not
    // depend on this scene. The block is set again before the last 300 ms, to keep input out until
    // the change of screen.
    after(100ms, [this] {
        ui.extension.activityIsVisible(true);
        app.ws.preload.init(app.run, [&app = app] {
            app.ui.extension.block(true);
            app.ui.clock.after(300ms, app.run, [&app] {
                app.ws.push.askForPermission(true);
                app.ui.extension.gotoScene(Screen::Library);
            });
        });
    });
}

void LoginScene::track(const SignInEvent &event)
{
    app.analytics.init();
    app.intercom.init();
    const bool isSso = event.way == SignInWay::Sso;
    // Without a count a provider sign-in is taken as a returning user. A count of 2 is tracked as
    // a registration, 3 as a login.
    const bool isNew =
        isSso ? event.user.siCount && *event.user.siCount <= signInsOfANewUser : event.way == SignInWay::Signup;
    app.analytics.track(isNew ? "Registred User" : "Logged in", isSso ? event.service : "email");
}

void LoginScene::signOutCleanup()
{
    m_cleanup.cancel();
    Storage &storage = app.storage;
    // Comes before the resets below, since both the tracking and the saved notifications need the
    // old user's data.
    if (const User &user = storage.user(); !user.id.isEmpty()) {
        app.analytics.track("Sign out", user.isGuest ? "guest" : user.providerName);
        storage.notifications.save(user.id);
    }
    storage.data.loggedIn.reset();
    storage.data.isTeacher = false;
    storage.data.user.reset();
    storage.currentQuizData.reset();
    storage.currentQuizId.clear();
    storage.friends.reset();
    // The entry is emptied and the stored copy removed together, so no reference to a deleted
    // picture remains.
    if (const auto copy = std::exchange(storage.avatar, std::nullopt))
        storage.remove(*copy);
    app.menu.removeAvatar();
    // Every kept screen goes, so that nothing of one user is left for the next to find.
    removeScenesExcept(ui.extension, {Screen::Login});
}

} // namespace vindolo
