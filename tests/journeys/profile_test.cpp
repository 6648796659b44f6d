/*
 * Walks through what users can change about themselves: language, avatar, e-mail and password, and
 * the ways of signing out. The helpers at the top do the steps that recur, and the journeys then
 * compare the screen with the app's storage, the requests sent and what the service hands out.
 * Texts are looked up by key in the language of the moment, so a text that is needed after a
 * change of language must be fetched before it. Journeys on OwnProfile run on desktop, phone and
 * tablet, those on OwnProfileOnAPhone on a phone only.
 */
#include "support/app.h"
#include "support/scriptedServer.h"
#include "ws/client.h"

#include <QPainter>

namespace vindolo::test {
namespace {

struct OwnProfile : JourneyOnEach {};
ON_DESKTOP_PHONE_AND_TABLET(OwnProfile);
struct OwnProfileOnAPhone : Journey {};

// Returns when the profile has come up, so that the next tap can be chained to it.
App &openProfile(App &app)
{
    return app.openMenu("profile").await(Screen::Profile);
}

void chooseLanguage(App &app, const QString &code)
{
    app.tapKey("language").tap(code);
    // The new language is not there at once. Without this wait, a following text() could still
    // give the old wording.
    app.require([&] { return app.ui().language.code() == code; }, "the language " + code);
}

void fillRow(App &app, const QString &key, const QString &text)
{
    app.tapAt({20, 500}); // beside the form, which brings all its rows back
    // The pause lets the form move back before the field is looked for. Fields are named after
    // their label in the current language.
    app.wait(600ms).fill(app.text(key) + " field", text);
}

// Presses submit, checks the reason given and closes the alert. The form keeps what was typed, so
// a journey can put one field right after another and meet the next refusal.
void expectRefusal(App &app, const QString &key)
{
    EXPECT_EQ(app.tapKey("submit").alert().message, app.text(key));
    app.answer(app.text("ok"));
    EXPECT_TRUE(app.isUsable());
}

void placePhoto(App &app, const QColor &color)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(color);
    // A white square in the exact middle: 170 + 30 is half of 400, and 120 + 30 half of 300. It
    // shows where the photo ends up, not just its colour. The painter is a temporary and has
    // finished before the photo is saved.
    QPainter(&photo).fillRect(170, 120, 60, 60, white);
    app.outside.photoFile = app.home() + "/photo.png";
    ASSERT_TRUE(photo.save(app.outside.photoFile));
    app.tapKey("library").wait(1s);
}

QImage shownAvatar(App &app)
{
    // Converted to the same format as the served picture, so that comparing the two is a matter of
    // their pixels.
    return app.ui().pictures().pixels(app.context().ws.avatar.picture()).convertToFormat(QImage::Format_RGB32);
}

QImage servedAvatar(App &app, const QString &user)
{
    // Signs in anew, apart from the app's own session, to learn the address the service gives out
    // now. It works only while the user still has the password the service started with.
    const QString login = QString("{'username': '%1', 'password': '%2'}").arg(user, LocalService::password);
    const QString address = app.service.ask({}, "POST", "users/sign_in", login)["avatar_uri"].toString();
    return decodePicture(app.service.fetch(address)).convertToFormat(QImage::Format_RGB32);
}

TEST_P(OwnProfile, EveryScreenFollowsTheChosenLanguage)
{
    App ada(rig, service, GetParam(), "ada");
    // Visited first so that its scene exists. Choosing "en" must leave that scene alone, while
    // each change of language in the loop must drop it, since it was built with the old texts.
    ada.openMenu("my_quizzes").await(Screen::MyChannel);
    openProfile(ada).snap("profile");
    EXPECT_TRUE(ada.shows("ada@example.org"));
    if (ada.device().isDesktop())
        EXPECT_TRUE(ada.lacks(ada.text("settings")));
    else
        ada.tapKey("settings").snap("profile-settings").tap(ada.text("settings"));

    ada.tapKey("language").snap("profile-language").tap("en").wait(1s);
    EXPECT_TRUE(ada.engine().scenes.scene("myChannel"));

    for (const auto &[code, quiz] : {std::pair{"de", "Wind und Wetter"}, {"da", "Danmark rundt"}, {"es", ""}}) {
        // Fetched before the change: afterwards text() gives the new wording, and the check that
        // the old one has gone would test nothing.
        const QString former = ada.text("sign_out"), suffix = QString("-") + code;
        chooseLanguage(ada, code);
        EXPECT_TRUE(ada.lacks(former));
        EXPECT_FALSE(ada.engine().scenes.scene("myChannel"));
        ada.snap("profile" + suffix).tap(ada.text("change_email_password"));
        ada.await(Screen::ChangeLogin).snap("changeLogin" + suffix);
        ada.openMenu("quiz_library").await(Screen::Library).snap("library" + suffix);
        EXPECT_TRUE(!*quiz || ada.shows(quiz));
        ada.openMenu("my_quizzes").await(Screen::MyChannel).snap("myChannel" + suffix);
        if (!ada.device().isDesktop())
            ada.tap("menu_button").snap("menu" + suffix).tap("menu_button").wait(1s);
        openProfile(ada);
    }
    // Started again, the app must come up in the last language chosen in the loop.
    ada.start().await(Screen::Library);
    EXPECT_EQ(ada.ui().language.code(), "es");
}

TEST_P(OwnProfile, TheAvatarIsEditedAndReset)
{
    App ada(rig, service, GetParam(), "ada");
    openProfile(ada);
    const QImage first = shownAvatar(ada);
    ada.ui().clock.setDate(QDateTime::currentDateTime()); // the copies are named after the time
    // Empty in the first round, which skips the check below. In the second round it names the
    // first copy, which must have been deleted by then.
    std::optional<Path> formerCopy;
    for (const QColor color : {QColor(200, 40, 40), QColor(40, 40, 200)}) {
        ada.tapKey("update_avatar_picture").await(Screen::AvatarEditor);
        placePhoto(ada, color);
        if (ada.device().isDesktop())
            ada.reach("rotate");
        ada.tapKey("save").await(Screen::Profile);
        // Near the corner the avatar has the photo's colour, and at 75, 80 the white of its middle
        // square. The second round proves that a new photo replaces the former one.
        EXPECT_EQ(shownAvatar(ada).pixelColor(1, 1), color);
        EXPECT_EQ(shownAvatar(ada).pixelColor(75, 80).rgb(), white.rgb());
        EXPECT_EQ(servedAvatar(ada, "ada"), shownAvatar(ada));
        EXPECT_FALSE(formerCopy && ada.storage().exists(*formerCopy));
        formerCopy = ada.storage().avatar;
    }

    ada.tapKey("reset_avatar");
    ASSERT_TRUE(ada.isUsable());
    EXPECT_EQ(shownAvatar(ada), first);
    EXPECT_EQ(servedAvatar(ada, "ada"), first);
    // With the avatar already reset, another press has nothing to change and must send nothing.
    const auto requests = ada.sent("POST", "users/current").size();
    ada.tapKey("reset_avatar").wait(1s);
    EXPECT_EQ(ada.sent("POST", "users/current").size(), requests);
}

TEST_P(OwnProfile, TheWebSearchTakesTheFramesPlaceAndBackStoresNothing)
{
    App ada(rig, service, GetParam(), "ada");
    openProfile(ada).tapKey("update_avatar_picture").await(Screen::AvatarEditor);
    const QString frame = ada.ui().asset("avatarEditorFrame").name();
    // Kept now because the frame disappears during the search, and the taps further down still
    // need its place.
    const QPointF middle = ada.find(frame).contentBounds().center();
    ada.tapKey("google").type("animal\n").find("thumbnail");
    EXPECT_TRUE(ada.lacks(frame));
    ada.snap("avatarEditor-search").tap("thumbnail");
    EXPECT_TRUE(ada.shows(frame));
    ada.snap("avatarEditor");

    // A touch takes up the photo again, and then the icon on it.
    ada.tapKey("icons").tapAt(ada.reach("misc") + QPointF(130, 0)).snap("avatarEditor-icons");
    // Far to the left of the middle the touch meets the photo and brings back its sources; just
    // below the middle it meets the icon and brings back the icon groups.
    EXPECT_TRUE(ada.tapAt(middle - QPointF(300, 0)).shows(ada.text("camera")));
    EXPECT_TRUE(ada.tapAt(middle + QPointF(0, 20)).shows("misc"));
    EXPECT_TRUE(ada.tap("photo sources").shows(ada.text("camera")));
    EXPECT_TRUE(ada.lacks("misc"));
    ada.tapKey("back").await(Screen::Profile);
    // Neither the photo nor the icon may outlive the editor when it is left with back.
    EXPECT_FALSE(ada.storage().avatar);
}

TEST_P(OwnProfile, TheNewEmailAndPasswordSignIn)
{
    App ada(rig, service, GetParam(), "ada");
    openProfile(ada).tapKey("change_email_password").await(Screen::ChangeLogin).snap("changeLogin");
    ada.tapKey("submit").type("wrong"); // the keyboard has gone to the current password
    // The current password alone is not a change, however wrong it is.
    expectRefusal(ada, "alert_no_changes");
    // The line break moves the keyboard on to the confirmation, which is where "another" goes. The
    // two then differ, and that is the next refusal.
    fillRow(ada, "new_password", "new secret\n");
    ada.wait(600ms).type("another");
    expectRefusal(ada, "alert_password_confirmation");
    fillRow(ada, "confirm_new_password", "new secret");
    // The new passwords agree now, so the "wrong" typed at the start as current password comes to
    // light.
    expectRefusal(ada, "alert_unknown_password");
    fillRow(ada, "old_password", LocalService::password);
    // This address belongs to another user.
    fillRow(ada, "email", "bo@example.org");
    expectRefusal(ada, "alert_email_not_available");
    fillRow(ada, "email", "lindgren@example.org");
    EXPECT_EQ(ada.tapKey("submit").alert().message, ada.text("alert_changed_email_password"));
    ada.answer(ada.text("ok"));
    EXPECT_TRUE(ada.await(Screen::Profile).shows("lindgren@example.org"));

    // Only a fresh sign-in shows that the service has taken the new password.
    ada.tapKey("sign_out").signIn("ada", "new secret");
    EXPECT_EQ(ada.storage().user().email, "lindgren@example.org");
}

TEST_P(OwnProfile, AfterAFewWrongPasswordsTheChangeOfLoginSaysToWaitInTheUsersLanguage)
{
    App ada(rig, service, GetParam(), "ada");
    chooseLanguage(openProfile(ada), "da");
    ada.tapKey("change_email_password").await(Screen::ChangeLogin);
    fillRow(ada, "new_password", "new secret");
    fillRow(ada, "confirm_new_password", "new secret");
    fillRow(ada, "old_password", "wrong");
    // Five wrong attempts are still refused as wrong. The sixth has the right password and is told
    // to wait.
    for (int time = 0; time < 5; ++time)
        expectRefusal(ada, "alert_unknown_password");
    fillRow(ada, "old_password", LocalService::password);
    EXPECT_EQ(ada.tapKey("submit").alert().message, ada.text("too_many_sign_ins")) << "the right one too, for a while";
    ada.snap("changeLogin-tooManySignIns").answer(ada.text("ok"));
    EXPECT_TRUE(ada.isUsable());
}

TEST_F(OwnProfileOnAPhone, NothingCanBeTouchedFromTheChangedLoginUntilTheProfileShows)
{
    App ada(rig, service, Profile::Phone, "ada");
    openProfile(ada).tapKey("change_email_password").await(Screen::ChangeLogin);
    // Looked up while the button is in reach. The loop then taps the same point without searching
    // for it, whatever the screen shows there.
    const QPointF menuButton = ada.reach("menu_button");
    fillRow(ada, "old_password", LocalService::password);
    fillRow(ada, "email", "lindgren@example.org");
    ada.tapKey("submit").answer(ada.text("ok"));
    const auto hasShown = [&] { return ada.isOn(Screen::Profile) && !ada.engine().scenes.isChanging(); };
    int taps = 0;
    // The limit of 40 taps, about 4 seconds, ends the loop if the profile never arrives.
    while (!hasShown() && taps < 40) { // the screen leaves by itself, and the profile slides in
        // The tap itself takes two frames, which are taken off the wait so that a round lasts 100
        // milliseconds.
        ada.tapAt(menuButton).wait(100ms - 2 * Clock::frame);
        ++taps;
        ASSERT_TRUE(ada.findAll(ada.text("my_quizzes")).empty()) << "the side menu opened at tap " << taps;
    }
    // 500 and 800 milliseconds make 13 rounds, with one to spare. Fewer taps would mean that the
    // journey had not covered the whole change.
    EXPECT_GE(taps, 12) << "a tap every 100 ms for the 500 ms pause and the 800 ms slide";
    ada.await(Screen::Profile);
    EXPECT_TRUE(ada.shows("lindgren@example.org"));
    EXPECT_TRUE(ada.tapAt(menuButton).shows(ada.text("my_quizzes"))) << "the first tap once the profile shows";
}

TEST_F(Journey, TheChangeOfLoginHidesItsFieldsUnderTheHeaderAndWhileTheSideMenuIsOpen)
{
    for (const Profile profile : {Profile::Phone, Profile::Tablet}) {
        SCOPED_TRACE(nameOf(profile).toStdString());
        App ada(rig, service, profile, "ada");
        openProfile(ada).tapKey("change_email_password").await(Screen::ChangeLogin);
        QStringList fields;
        for (const char *key : {"email", "old_password", "new_password", "confirm_new_password"})
            fields += ada.text(key) + " field";
        // One sign for each field, in the order of the form: its first letter if it is shown, a
        // dash if not. So "-CNR" means that just the first is hidden.
        const auto shown = [&] {
            QStringList found;
            for (const QString &field : fields)
                found += ada.findAll(field).empty() ? "-" : field.left(1);
            return found.join("").toStdString();
        };
        EXPECT_EQ(shown(), "ECNR");
        // Going to the last field moves the form up, which takes the first one under the header.
        ada.tap(fields.last()).wait(1s);
        EXPECT_EQ(shown(), "-CNR") << "the e-mail has gone under the header";
        ada.tap("menu_button").wait(1s);
        EXPECT_EQ(shown(), "----");
        // A tap near the right edge, beside the menu, closes it.
        ada.tapAt({ada.device().width() - 10, ada.device().centerY()}).wait(1s);
        EXPECT_EQ(shown(), "ECNR") << "back at the first row";
    }
}

TEST_F(OwnProfileOnAPhone, VoiceOverStartsAtOnceAndNeverReadsAPassword)
{
    App ada(rig, service, Profile::Phone, "ada");
    openProfile(ada).tapKey("settings").tap("voice_over").wait(300ms).tapAt({400, 300}).wait(1s);
    EXPECT_EQ(ada.outside.spoken, QStringList{"Profile"});
    ada.tapKey("change_email_password").await(Screen::ChangeLogin);
    EXPECT_TRUE(ada.outside.spoken.contains(ada.text("change_email_password")));
    fillRow(ada, "old_password", "xq\n");
    EXPECT_TRUE(ada.outside.spoken.contains("dot"));
    // Searches everything spoken so far, not only the password, so it relies on the other texts
    // read out here having no q.
    EXPECT_FALSE(ada.outside.spoken.join(' ').contains('q'));

    ada.tapKey("back").await(Screen::Profile);
    chooseLanguage(ada, "de");
    EXPECT_EQ(ada.outside.lastVoice, "de-DE");

    // Turns off both voice over and staying signed in, so the restart must end at the login.
    ada.tapKey("settings").tap("voice_over").tap("stay_signed_in").wait(300ms).tap("menu_button").wait(1s);
    EXPECT_FALSE(ada.ui().tts.isActive());
    ada.start().await(Screen::Login);
}

TEST_F(OwnProfileOnAPhone, FailedRequestsLeaveTheProfileUsable)
{
    App ada(rig, service, Profile::Phone, "ada");
    ScriptedServer faults(rig);
    openProfile(ada);
    faults.intercept(ada.engine().http, "GET", Scripted::noReply());
    // The first GET fails and the same press then succeeds, so the failure has not blocked the
    // button.
    ada.tapKey("stats").answer(ada.text("ok"));
    ada.tapKey("stats").await(Screen::FriendProfile).tapKey("back").await(Screen::Profile);

    ada.tapKey("update_avatar_picture").await(Screen::AvatarEditor);
    faults.intercept(ada.engine().http, "put_fields", Scripted::noReply());
    ada.tapKey("save").answer(ada.text("ok"));
    EXPECT_TRUE(ada.await(Screen::Profile).isUsable());
    EXPECT_EQ(shownAvatar(ada).pixelColor(1, 1).rgb(), palette::backdrop.rgb());
}

TEST_F(OwnProfileOnAPhone, SigningOutLeavesNothingForTheNextUser)
{
    App app(rig, service, Profile::Phone, "ada");
    app.openMenu("my_quizzes").await(Screen::MyChannel).find("Your Perfect Day");
    // Saves an avatar of Ada's own first, so that there is something that could be left behind.
    openProfile(app).tapKey("update_avatar_picture").await(Screen::AvatarEditor).tapKey("save").await(Screen::Profile);
    const QImage adas = shownAvatar(app);
    app.tapKey("sign_out").await(Screen::Login);
    EXPECT_TRUE(app.lacks("ada"));

    // Waiting for Emil's quiz makes sure that his list has loaded; before that, the absence of
    // Ada's quiz would prove little.
    app.signIn("emil").openMenu("my_quizzes").await(Screen::MyChannel).find("Wind und Wetter");
    EXPECT_TRUE(app.lacks("Your Perfect Day"));
    EXPECT_TRUE(openProfile(app).shows("emil@example.org"));
    EXPECT_NE(shownAvatar(app), adas);
    app.tap("menu_button").wait(1s);
    EXPECT_TRUE(app.lacks("Ada Lindgren"));
}

TEST_F(OwnProfileOnAPhone, SingleSignOnHasNoLoginToChangeAndForgetsItsCookies)
{
    App alma(rig, service, Profile::Phone, "alma");
    // Set by hand before the profile opens, because the app was not signed in this way.
    alma.storage().data.loggedIn = SignInWay::Sso;
    EXPECT_TRUE(openProfile(alma).snap("profile-school").shows("5.A - Solbakkeskolen"));
    EXPECT_TRUE(alma.lacks(alma.text("change_email_password")));
    // Cookies may have been deleted earlier, so only the increase on signing out counts.
    const int deletions = alma.outside.cookieDeletions;
    alma.tapKey("sign_out").await(Screen::Login);
    EXPECT_GT(alma.outside.cookieDeletions, deletions);
}

TEST_F(OwnProfileOnAPhone, AGuestIsAskedToSignUp)
{
    App guest(rig, service, Profile::Phone, "guest");
    // Must be set before the profile opens. The user is followed unchecked, so the app has to be
    // signed in.
    guest.storage().data.user->isGuest = true;
    openProfile(guest).snap("profile-guest");
    // Each of the three has to ask, and "later" must leave the profile open for the next one.
    for (const char *key : {"update_avatar_picture", "reset_avatar", "change_email_password"}) {
        EXPECT_EQ(guest.tapKey(key).alert().message, guest.text("please_sign_up"));
        guest.answer(guest.text("later"));
    }
    guest.tapKey("sign_in").await(Screen::Login);
}

} // namespace
} // namespace vindolo::test
