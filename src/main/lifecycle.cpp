// The application's life: from the splash to the first screen, and through suspending and resuming.
#include "components/splash.h"
#include "main/application.h"

namespace vindolo {

namespace {
constexpr auto tokenTestDelay = 200ms;
constexpr auto firstSceneDelay = 500ms;
} // namespace

// Runs the splash and the token test side by side, and both end in joinStartup. Without a token
// the answer is known at once, so the end of the splash alone moves start-up on.
void Application::begin()
{
    splash::play(m_ui, m_run, [this] {
        m_splashIsOver = true;
        // The splash ended before the test did, so an indicator shows that something is still
        // going on.
        if (!m_tokenHolds)
            m_ui.extension.setActivityIndicator(true, {.alignLeft = m_engine.device.isDesktop()});
        joinStartup();
    });
    if (!hasToken()) {
        m_tokenHolds = false;
        return;
    }
    testToken(true, [this](const ws::TokenCheck &check) {
        // Here any result without a user counts as a failure, even for want of a connection, and
        // leads to the login screen; resume is more lenient.
        m_tokenHolds = check.user.has_value();
        if (check.user)
            m_storage.data.user = check.user;
        joinStartup();
    });
}

bool Application::hasToken() const
{
    // A token that was erased at the last suspend still counts: the test then fails, and that signs the user out.
    return m_storage.isSignedIn() || !m_storage.user().id.isEmpty();
}

void Application::testToken(bool silent, std::function<void(const ws::TokenCheck &)> done)
{
    m_engine.clock.after(tokenTestDelay, m_run, [this, silent, done = std::move(done)] {
        m_engine.alerts.setSystemActivityIndicator(false);
        // The token is read when the delay ends, not when the test was requested.
        m_client.connect.authenticate(m_storage.user().token, silent, m_run, done);
    });
}

void Application::joinStartup()
{
    // With a token this is called twice, and the earlier call stops here.
    if (!m_splashIsOver || !m_tokenHolds)
        return;
    if (!*m_tokenHolds)
        return finishStartup(false);
    // A failed reconnection counts as not signed in, so finishStartup then drops the user.
    reconnectSocialLogin([this](bool isConnected) { finishStartup(isConnected); });
}

void Application::finishStartup(bool isSignedIn)
{
    // The language must be settled before the menu and the bars take their texts from it just
    // below.
    if (m_storage.user().usesSchoolLogin() && isSignedIn)
        m_ui.language.set("da");
    m_context.menu.setLanguage();
    m_context.gui.setLanguage();
    m_androidKeys.back.connect(m_run, [this] {
        if (m_ui.extension.canChangeScene()) // like the button that it stands for
            m_context.gui.button.emit(bar::back);
    });

    if (isSignedIn) {
        m_client.push.askForPermission(true);
        m_client.preload.init(m_run, [this] { startApp(Screen::Library); });
    } else {
        m_ui.extension.setActivityIndicator(false);
        // Cleared before startApp, which takes a missing user as the sign to leave analytics and
        // Intercom alone.
        m_storage.data.user.reset();
        startApp(Screen::Login);
    }
}

void Application::reconnectSocialLogin(std::function<void(bool)> done)
{
    // Where there is nothing to reconnect, the answer is true, so that callers carry on as after a
    // success.
    if (!m_engine.device.isMobile() || !m_storage.user().usesSocialNetwork())
        return done(true);
    m_fb.signIn(m_run, [done = std::move(done)](const std::optional<User> &user) { done(user.has_value()); });
}

void Application::startApp(Screen first)
{
    m_engine.clock.after(firstSceneDelay, m_run, [this, first] {
        m_ui.extension.gotoScene(first);
        if (!m_storage.data.user)
            return;
        const User &user = m_storage.user();
        m_analytics.init();
        m_analytics.track("Open app", user.isGuest                  ? "Guest user"
                                      : user.providerName.isEmpty() ? "nil"
                                                                    : user.providerName);
        if (!user.isGuest)
            m_intercom.init();
    });
}

void Application::onSystemEvent(const SystemEvent &event)
{
    switch (event.kind) {
    case SystemEvent::Kind::Start: m_isSuspended = false; break;
    case SystemEvent::Kind::Open: open(event.address); break;
    case SystemEvent::Kind::Suspend:
    case SystemEvent::Kind::Exit: suspend(); break;
    case SystemEvent::Kind::Resume:
        // A resume without a suspend before it is ignored. On Android the work waits for the ping
        // to call back; elsewhere it starts at once.
        if (std::exchange(m_isSuspended, false))
            m_engine.device.isAndroid() ? m_ui.reachability.ping([this] { resume(); }) : resume();
    }
}

void Application::open(const QString &address)
{
    // The first link wins: while one is pending, later ones are dropped.
    if (m_storage.scheme || address.isEmpty())
        return;
    keepLaunchData({.address = address});
    // No resume follows when the window never went away, so the link would otherwise wait for ever.
    const auto screen = m_ui.extension.currentScreen();
    // During start-up, on the login screen or under a cover the link stays pending in the storage.
    if (!m_isSuspended && screen && screen != Screen::Login && !m_ui.extension.hasCover())
        m_urlSchemes.resolvePending();
}

void Application::suspend()
{
    // Only the token is erased. The user's id stays, and hasToken relies on it to have the session
    // tested on return.
    if (m_storage.data.user && m_storage.data.settings.staySignedIn == Toggle::Off)
        m_storage.data.user->token.clear();
    if (const auto copy = std::exchange(m_storage.avatar, std::nullopt))
        m_storage.remove(*copy);
    m_storage.notifications.firstRun = false;
    // A link still pending is given up here; one that arrives during the suspension is kept for
    // carryOn.
    m_storage.scheme.reset();
    m_isSuspended = true;
    // Saving comes last, so that the erased token and the other changes above are part of the
    // saved state.
    m_lostState = !m_storage.save();
}

void Application::resume()
{
    if (!hasToken() || !m_ui.extension.currentScreen()) // start-up makes a test of its own
        return;
    // Three ways to go without a user: an expired session is announced before signing out, a
    // missing connection leaves everything as it is, and any other failure signs out at once.
    testToken(false, [this](const ws::TokenCheck &check) {
        const Action signOut = [this] {
            m_storage.data.user.reset();
            m_ui.extension.gotoScene(Screen::Login);
        };
        if (check.user)
            carryOn(*check.user);
        else if (check.outcome == ws::TokenCheck::Outcome::Expired)
            m_ui.dialogs.alert("alert_notice", "session_expired", m_run, signOut);
        else if (check.outcome != ws::TokenCheck::Outcome::NoConnection)
            signOut();
    });
}

void Application::carryOn(User user)
{
    // The ids also differ when someone else has signed in meanwhile, and the late answer must not
    // replace that user.
    if (user.id != m_storage.user().id) // signed out while the test was under way
        return;
    user.isGuest = m_storage.user().isGuest; // only the preload finds that out, and it does not run again
    m_storage.data.user = std::move(user);
    m_ui.extension.block(true);
    // Unlike at start-up, the result is ignored: a failed reconnection does not sign the user out.
    reconnectSocialLogin([this](bool) {
        m_client.push.updateMessages(m_run, [this](bool) {
            // The block is lifted before the pending link is resolved, because that may open a
            // quiz. It stays on until the messages call back.
            m_ui.extension.block(false);
            m_urlSchemes.resolvePending();
            m_context.menu.event.emit({MenuEvent::Kind::UpdateLibrary});
        });
    });
}

} // namespace vindolo
