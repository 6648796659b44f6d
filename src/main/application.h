// The application: it owns the services, wires them together, starts up and answers the system's events.
#pragma once

#include "components/gui.h"
#include "components/login/fb.h"
#include "components/menu.h"
#include "components/quizOpener.h"
#include "components/stylesheets.h"
#include "library/androidKeys.h"
#include "library/desktopTweaks.h"
#include "library/googleAnalytics.h"
#include "library/intercom.h"
#include "library/urlSchemes.h"
#include "scenes/context.h"
#include "ws/client.h"

namespace vindolo {

/// What the application was started with.
struct Launch {
    QString address;
    std::optional<PushNotification> notification;
};

class Application {
public:
    Application(Engine &engine, const Launch &launch);
    ~Application();

    Context &context() { return m_context; }
    /// The last attempt to save the state failed.
    bool lostState() const { return m_lostState; }

private:
    void wire();
    void keepLaunchData(const Launch &launch);

    // In lifecycle.cpp.
    void begin();
    // Waits a moment before it asks the server, and calls done with the result.
    void testToken(bool silent, std::function<void(const ws::TokenCheck &)> done);
    void joinStartup();
    void finishStartup(bool isSignedIn);
    void reconnectSocialLogin(std::function<void(bool)> done);
    void startApp(Screen first);
    void onSystemEvent(const SystemEvent &event);
    void open(const QString &address);
    void suspend();
    void resume();
    void carryOn(User user);
    bool hasToken() const;

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, and many take references to earlier ones: the client needs the Ui and the storage,
    // and m_context needs nearly all of them and m_run, so it stays below them.
    Engine &m_engine;
    Ui m_ui;
    Storage m_storage;
    ws::Client m_client;
    Stylesheets m_stylesheets;
    Fb m_fb;
    GoogleAnalytics m_analytics;
    Intercom m_intercom;
    DesktopTweaks m_desktop;
    AndroidKeys m_androidKeys;
    UrlSchemes m_urlSchemes;
    QuizOpener m_opener;
    Owner m_run;
    Context m_context;

    // The splash and the token test may end in either order; start-up goes on when this is true
    // and m_tokenHolds has a value.
    bool m_splashIsOver = false;
    // Empty while the test is under way; false at once when there is no token to test.
    std::optional<bool> m_tokenHolds;
    // Set by suspend and cleared by a start or a resume.
    bool m_isSuspended = false;
    bool m_lostState = false;
};

} // namespace vindolo
