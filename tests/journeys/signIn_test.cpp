/*
 * Drives the app through sign-up, sign-in, the school and social logins, restarts and resumption,
 * against a local service. Each journey builds an App on the fixture's rig and service, starts it
 * and awaits a screen before acting; a second start() on the same App plays a restart, so what was
 * stored must carry over. Failures come from a ScriptedServer, and a scripted reply has to be
 * registered before the request it answers goes out. One reply serves one request, after which the
 * local service answers again. The SingleSignOn test needs no app and checks how an address is
 * read.
 */
#include "components/login/sso.h"
#include "support/app.h"
#include "support/scriptedServer.h"

namespace vindolo::test {

namespace {
struct SigningIn : JourneyOnEach {};

// Flattens the collected analytics into plain strings: an event becomes its action and label, such
// as "Registred User/email", and other hits give their bare name, such as "library".
QStringList trackedActions(LocalService &service)
{
    QStringList actions;
    for (const QJsonValue hit : service.get({}, "/analytics/collect").toArray())
        actions +=
            hit["type"] == "event" ? hit["action"].toString() + '/' + hit["label"].toString() : hit["name"].toString();
    return actions;
}

/// Wrong passwords until the service makes the account wait here, which it says for the right password too.
void guessUntilRefused(App &app, const QString &name)
{
    // All five wrong guesses must still get the ordinary message, so the account may start to wait
    // only once the fifth has failed. The sixth try, below, carries the right password.
    for (int time = 0; time < 5; ++time) {
        // The line break at the end of the password is the Return that submits the form.
        app.fill(app.text("username"), name).fill(app.text("password"), "wrong\n");
        EXPECT_EQ(app.alert().message, app.text("unknown_username_or_password"));
        app.answer(app.text("ok"));
    }
    // The alert this brings up is left open, so a caller has to answer it before going on.
    app.fill(app.text("username"), name).fill(app.text("password"), QString(LocalService::password) + '\n');
    EXPECT_EQ(app.alert().message, app.text("too_many_sign_ins")) << "the right password too, for a while";
}
} // namespace

TEST_P(SigningIn, ANewcomerSignsUpAndIsStillSignedInAfterARestart)
{
    App app(rig, service, GetParam());
    app.start().await(Screen::Login).snap("login");
    // Two entries are bad at once: an address without an @ and a password of three letters. The
    // alerts below fix the order of the checks, address first and password length once the address
    // passes.
    app.tapKey("sign_up").fill(app.text("username"), "Nora").fill(app.text("password"), "abc").fill("Email", "nora");
    app.snap("login-signup");
    EXPECT_FALSE(app.texts().contains("abc"));
    app.tapKey("sign_up");
    EXPECT_EQ(app.alert().message, app.text("alert_email_not_valid"));
    app.answer("OK").fill("Email", "nora@example.org");
    app.tapKey("sign_up");
    EXPECT_EQ(app.alert().message, app.text("password_to_short"));
    app.answer("OK").fill(app.text("password"), "abcd");
    app.tapKey("sign_up");
    EXPECT_EQ(app.alert().message, app.text("account_success"));
    app.answer("OK");
    app.await(Screen::Library);
    EXPECT_TRUE(app.shows("Animal Champions"));

    // The second start is the restart. With the sign-in kept it has to reach the library without
    // anything being typed.
    app.start().await(Screen::Library).wait(1s);
    // The name was typed as "Nora" and is held in lower case.
    EXPECT_EQ(app.storage().user().username, "nora");
    EXPECT_THAT(trackedActions(service), testing::IsSupersetOf({"Registred User/email", "library"}));
    EXPECT_EQ(app.sent("POST", "/support/users/").size(), 2);
}

TEST_P(SigningIn, TheFieldsFadeInAsOneWithTheirPanel)
{
    App app(rig, service, GetParam());
    app.start();
    // Halfway through the page's fade, a field's white box is as light as the white panel beside it.
    int halfway = 0;
    // Steps one frame at a time, for at most three seconds, and ends with the first frame in which
    // the panel is neither still dark nor nearly white.
    for (Millis waited{}; waited < 3s && halfway == 0; waited += Clock::frame) {
        app.wait(Clock::frame);
        const auto fields = app.findAll(app.text("username"));
        // In the earliest frames the page may not have its fields yet.
        if (fields.empty())
            continue;
        const QRectF field = fields.front()->contentBounds();
        // Node bounds are in stage units and the picture is in pixels, so both sample points go
        // through this transform.
        const QTransform toPixels = app.engine().stage.toPixels();
        const QImage look = app.picture();
        // One sample lies 20 units inside the field's right edge and the other 30 units outside
        // it, at the same height, so the first falls on the box and the second on the bare panel.
        const QColor inField = look.pixelColor(toPixels.map(QPointF(field.right() - 20, field.center().y())).toPoint());
        const QColor onPanel = look.pixelColor(toPixels.map(QPointF(field.right() + 30, field.center().y())).toPoint());
        if (onPanel.lightness() < 60 || onPanel.lightness() > 200)
            continue;
        ++halfway;
        // If box and panel faded separately, the box would run ahead. Over black at half opacity
        // the panel has a lightness of about 127, and a half-opaque white box on top of it about
        // 191, far beyond the tolerance of 2.
        EXPECT_NEAR(inField.lightness(), onPanel.lightness(), 2) << "at " << waited.count() << " ms";
    }
    // Without this the test would pass when no frame fell into the range and nothing had been
    // compared.
    EXPECT_EQ(halfway, 1) << "no frame caught the panel halfway";
}
ON_EVERY_PROFILE(SigningIn);

TEST_F(Journey, ASignUpTellsWhatIsTakenInTheUsersLanguage)
{
    // A temporary App signed in as ada supplies an address that is in use; the App is gone by the
    // end of the statement.
    const QString takenAddress = App(rig, service, Profile::Desktop, "ada").storage().user().email;
    App app(rig, service, Profile::Desktop);
    app.start().await(Screen::Login).tapKey("sign_up");
    // Looked up before the switch to Danish, because the form already on screen is still found by
    // the labels it was built with, while the alerts are compared with texts looked up after the
    // switch.
    const QString name = app.text("username"), signUp = app.text("sign_up");
    // "Ada" collides with the account ada, so case does not count. Name and address are both taken
    // here, and the name is reported first; the address comes up once the name is free.
    app.fill(name, "Ada").fill(app.text("password"), "abcd").fill("Email", takenAddress);
    app.ui().language.set("da");
    EXPECT_EQ(app.tap(signUp).alert().message, app.text("username_taken"));
    app.answer(app.text("ok")).fill(name, "Nora");
    EXPECT_EQ(app.tap(signUp).alert().message, app.text("email_taken"));
}

TEST_F(Journey, AWrongPasswordLeavesTheFormReadyForAnotherTry)
{
    App app(rig, service, Profile::Desktop);
    // Nothing is tapped first, so on the desktop the username field must already have the
    // keyboard. The first line break moves on to the password and the second submits.
    app.start().await(Screen::Login).type("ada\nabc\n");
    EXPECT_EQ(app.alert().message, app.text("password_to_short"));
    app.answer(app.text("ok"));
    EXPECT_EQ(app.engine().stage.input().keyboardFocus(), nullptr)
        << "Return in the password field lets go of the keyboard";
    // Only the password is filled in again, so the name from the first try must still be there.
    // "wrong" is long enough to pass the length check that stopped "abc".
    app.fill(app.text("password"), "wrong").type("\n");
    EXPECT_EQ(app.alert().message, app.text("unknown_username_or_password"));
    // Return closes the alert, in place of a tap on its button.
    app.press(Qt::Key_Return);
    app.tapKey("forgot_password");
    EXPECT_EQ(app.outside.opened, QStringList(service.origin() + "/forgot-password"));
    app.signIn("ada");
    EXPECT_TRUE(app.shows("Ada Lindgren"));
}

TEST_F(Journey, AfterAFewWrongPasswordsAnAccountWaitsAndOthersStillSignIn)
{
    App app(rig, service, Profile::Phone);
    guessUntilRefused(app.start().await(Screen::Login), "bo");
    app.snap("login-tooManySignIns").answer(app.text("ok"));
    app.signIn("ada");
    EXPECT_TRUE(app.shows("Ada Lindgren"));
}

TEST_F(Journey, GuessesAtAnAccountOnAnotherDeviceLeaveItSigningInOnItsOwn)
{
    App own(rig, service, Profile::Phone);
    // Signing bo in and out here is what sets this device apart from the other one. The address
    // cannot do that, since both share it.
    own.start().signIn("bo").openMenu("profile").await(Screen::Profile).tapKey("sign_out");
    App other(rig, service, Profile::Tablet); // at the same address
    guessUntilRefused(other.start().await(Screen::Login), "bo");
    other.answer(other.text("ok"));
    own.signIn("bo");
    EXPECT_EQ(own.storage().user().username, "bo");
}

TEST_F(Journey, ASignInWhoseConnectionClosesGoesOutOnceAndCanBeTriedAgain)
{
    ScriptedServer faults(rig);
    App app(rig, service, Profile::Phone);
    app.start().await(Screen::Login);
    app.engine().settings.set("idempotencyKeys",
                              {}); // A service that does not say that it honours idempotency keys gets each press once.
    faults.intercept(app.engine().http, "POST users/sign_in", Scripted::closed());
    app.fill(app.text("username"), "ada").fill(app.text("password"), QString(LocalService::password) + '\n');
    EXPECT_EQ(app.alert().message, app.text("alert_check_connection_try_again"));
    // Leaves time for an automatic repeat, which the count below would then reveal.
    app.wait(1s);
    EXPECT_EQ(faults.received.size(), 1);
    app.answer(app.text("ok"));
    EXPECT_TRUE(app.isUsable());
    app.signIn("ada");
    // Two presses, two requests: the one whose connection closed and the one that signed ada in.
    EXPECT_EQ(app.sent("POST", "users/sign_in").size(), 2);
}

TEST_F(Journey, ARestartKeepsTheStateButNotASignInThatWasNotToStay)
{
    App app(rig, service, Profile::Phone);
    // The language goes straight into the stored data, past the interface, so ui() can report "de"
    // after the restart only if it was saved and read back.
    app.start().signIn("ada").storage().data.language = "de";
    app.storage().notifications.remove(1);
    app.start().await(Screen::Library);
    EXPECT_EQ(app.ui().language.code(), "de");
    EXPECT_EQ(app.storage().notifications.data.size(), 2U) << "a wall that was deleted stays away";

    // Read while the user is still there, to search the saved file for it after the restart.
    const QString token = app.storage().user().token;
    app.storage().data.settings.staySignedIn = Toggle::Off;
    app.start().await(Screen::Login);
    // The name stays on the login form although the sign-in is dropped, and the token must be gone
    // from the saved file too.
    EXPECT_TRUE(app.shows("ada"));
    EXPECT_FALSE(app.engine().files.read(inCaches("data.txt")).value().contains(token.toUtf8()));
}

TEST_F(Journey, OnTheDesktopTheMenuIsDockedLeftOfTheSidePanels)
{
    App app(rig, service, Profile::Desktop, "ada");
    app.wait(1s);
    const QRectF left = app.find("assets/cloth.png", 0).contentBounds();
    const QRectF right = app.find("assets/cloth.png", 1).contentBounds();
    // The side panels flank the design area: the left one ends at x = 0 and the right one begins
    // at the device's width. The menu entry must therefore have a negative x, between the visible
    // edge and the left panel.
    EXPECT_TRUE(left.right() == 0 && right.left() == app.device().width());
    const QPointF entry = app.reach(app.text("my_quizzes"));
    EXPECT_TRUE(entry.x() > app.device().visibleArea().left() && entry.x() < left.left());
    EXPECT_TRUE(app.lacks("menu_button"));
}

TEST_F(Journey, TheSchoolLoginGivesDanishAndThreeTabs)
{
    App app(rig, service, Profile::Tablet);
    // The first attempt is denied and the second closed with X, and each has to leave the login
    // button ready for the next. The third, as Karen, goes through.
    app.start().await(Screen::Login).tap("unilogin").followLink("Deny");
    app.tap("unilogin").tap("X").tap("unilogin").followLink("Karen");
    app.await(Screen::Library);
    EXPECT_EQ(app.ui().language.code(), "da");
    EXPECT_TRUE(app.storage().data.isTeacher && app.storage().data.lastuser.isEmpty());
    EXPECT_TRUE(app.shows("Danmark rundt"));
    app.tapKey("library_tab_school");
    EXPECT_TRUE(app.shows("Former og figurer"));
    app.storage().data.user->groups.clear(); // a teacher without a class of her own picks one
    app.tapKey("library_tab_class").snap("library-classes").tap("5.A");
    EXPECT_TRUE(app.shows("Sjov med brøker"));
    app.openMenu("teacher_forum").wait(1s);
    EXPECT_TRUE(
        app.outside.opened.value(0).endsWith("redirect_back?authentication_token=" + app.storage().user().token));
    EXPECT_TRUE(app.isUsable());
}

TEST_F(Journey, AfterATeachersDanishTheNextUserGetsTheDevicesLanguageOrEnglish)
{
    // "C" is the locale that names no language, so English is expected for it. Each round first
    // remembers karen, whose Danish must not pass on to ada.
    for (const auto &[preferred, code] : {std::pair<QString, QString>{"C", "en"}, {"de", "de"}}) {
        App app(rig, service, Device{.profile = Profile::Phone, .language = preferred});
        app.remember("karen").start().await(Screen::Library);
        ASSERT_EQ(app.ui().language.code(), "da");
        app.openMenu("profile").await(Screen::Profile).tapKey("sign_out").signIn("ada");
        EXPECT_EQ(app.ui().language.code(), code) << preferred;
        EXPECT_TRUE(app.openMenu("profile").await(Screen::Profile).shows(app.text("sign_out"))) << preferred;
        // The restart shows that the language was stored and not merely set for the running
        // session.
        app.start().await(Screen::Library);
        EXPECT_EQ(app.ui().language.code(), code) << "after a restart, on " << preferred;
    }
}

TEST_F(Journey, TheSocialLoginWaitsForTheUserAndIsRenewedWithoutAsking)
{
    App app(rig, service, Profile::Phone);
    // Twenty seconds without a decision must not end in an alert.
    app.start().await(Screen::Login).tap("facebook").wait(20s);
    EXPECT_FALSE(app.hasAlert());
    app.followLink("Fiona");
    // The restart has to reach the library with no second followLink.
    app.await(Screen::Library).start().await(Screen::Library);
    EXPECT_EQ(app.storage().user().displayName, "Fiona Hale");
}

TEST(SingleSignOn, TakesATokenOnlyFromOurOwnHosts)
{
    using enum SignOnStep::Kind;
    // A token is read from the query or the fragment and percent-decoded, so a%20b gives "a b";
    // its name without a value still counts as Token, with an empty text. The host must match as a
    // whole: one that merely begins with ours, or mentions it in the query, yields Continue and no
    // token. On our own host a page without a token is Returning, and a denial outweighs a token
    // in the same address.
    const std::tuple<const char *, SignOnStep::Kind, const char *> cases[] = {
        {"https://site.example/?short_lived_token=a%20b&x=1", Token, "a b"},
        {"https://account.example/done#short_lived_token=t", Token, "t"},
        {"https://site.example/short_lived_token", Token, ""},
        {"https://site.example.evil.example/?short_lived_token=t", Continue, ""},
        {"https://evil.example/?next=site.example&short_lived_token=t", Continue, ""},
        {"https://site.example/welcome", Returning, ""},
        {"https://site.example/?denied=1&short_lived_token=t", Denied, ""},
    };
    for (const auto &[address, kind, token] : cases) {
        // One host is passed without a closing slash and the other with one, and both have to
        // match.
        const SignOnStep step = signOnStepAt(address, "https://site.example", "https://account.example/");
        EXPECT_TRUE(step.kind == kind && step.token == token) << address;
    }
}

TEST_F(Journey, AStoredSignInThatFailsItsTestAtTheStartLeadsToTheSignInScreen)
{
    ScriptedServer faults(rig);
    for (Scripted reply : {Scripted::noReply(), Scripted::json("{}", 401), Scripted::json("{'error': 'x'}", 500)}) {
        App app(rig, service, Profile::Desktop);
        reply.delay = 4s; // the splash is over first
        faults.intercept(app.engine().http, "users/current", reply);
        // After three seconds the reply, held back for four, is still to come, so the app is
        // caught in the middle of its test.
        app.remember("ada").start().wait(3s);
        EXPECT_TRUE(app.ui().extension.showsActivity()) << "the indicator shows while the test is under way";
        app.await(Screen::Login);
        EXPECT_FALSE(app.storage().data.user);
        EXPECT_FALSE(app.hasAlert());
        EXPECT_TRUE(app.isUsable());
    }
    // One request a round: a failed test is not repeated, whichever way it failed.
    EXPECT_EQ(faults.received.size(), 3);
}

TEST_F(Journey, ResumingTestsTheTokenAgain)
{
    ScriptedServer faults(rig);
    App app(rig, service, Profile::Android, "guest");
    const auto resume = [&] { app.send(SystemEvent::Kind::Suspend).send(SystemEvent::Kind::Resume).wait(1s); };

    resume();
    EXPECT_TRUE(app.isUsable() && app.storage().user().isGuest);
    // At the start a test without a reply drops the user. On resuming it brings an alert, and the
    // user stays signed in.
    faults.intercept(app.engine().http, "users/current", Scripted::noReply());
    resume();
    app.answer("OK");
    EXPECT_TRUE(app.isOn(Screen::Library) && app.storage().isSignedIn());

    // With this off, coming back ends the session with a message and drops the stored user.
    app.storage().data.settings.staySignedIn = Toggle::Off;
    resume();
    EXPECT_EQ(app.alert().message, app.text("session_expired"));
    app.answer("OK");
    app.await(Screen::Login);
    EXPECT_FALSE(app.storage().data.user);
}

TEST_F(Journey, ARefusalDuringThePreloadEndsOnAUsableSignInScreen)
{
    ScriptedServer faults(rig);
    App app(rig, service, Profile::Desktop);
    // ada's stored sign-in passes its own test here; it is a later request of the preload that is
    // refused.
    faults.intercept(app.engine().http, "style_sheets", {401, "{}"});
    app.remember("ada").start().signIn("bo");
    EXPECT_TRUE(app.shows("Bo Madsen"));
}

TEST_F(Journey, TheBackKeyAsksToQuitDuringTheSplashWhichSurvivesAVideoError)
{
    App app(rig, service, Profile::Android);
    app.outside.videoError = "No decoder";
    app.start().press(Qt::Key_Escape);
    EXPECT_EQ(app.alert().message, app.text("want_to_quit"));
    app.answer(app.text("yes"));
    // The quit is merely recorded, so the app runs on in the test and the video's alert turns up
    // behind the question.
    EXPECT_TRUE(app.outside.hasQuit && !app.outside.idleTimer);
    EXPECT_EQ(app.alert().message, "No decoder");
    app.answer("OK");
    app.await(Screen::Login);
}

TEST_F(Journey, VoiceOverReadsWhatIsTypedButNeverThePassword)
{
    App app(rig, service, Profile::Phone);
    // Written before the start, so that voice-over is already on when the login screen comes up.
    EXPECT_TRUE(app.engine().files.write(inCaches("data.txt"), R"({"settings": {"voice_over": 1}})"));
    // The line break moves to the password field, so "bo" is read out by letter and as a word,
    // while x, y and z have to come out as three dots.
    app.start().await(Screen::Login).fill(app.text("username"), "bo\nxyz").tapAt({5, 5});
    EXPECT_THAT(app.outside.spoken, testing::IsSupersetOf({"Vindolo", "b", "o", "bo", "dot", "dot", "dot"}));
    EXPECT_THAT(app.outside.spoken, testing::Not(testing::Contains(testing::AnyOf("x", "xyz"))));
}

} // namespace vindolo::test
