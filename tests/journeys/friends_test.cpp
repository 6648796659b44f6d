/*
 * Checks the friend list, the friend's card and the pickers that send a quiz or a battle, from the
 * side of the user and from that of the service. Tests act on the screen and then compare three
 * things: what is shown, the friends in the app's store and the requests that were sent. Scripted
 * faults hit a single request, so the same step can be repeated to see whether the app has
 * recovered.
 */
#include "engine/net/address.h"
#include "support/app.h"
#include "support/scriptedServer.h"

namespace vindolo::test {

namespace {
struct FriendScreens : JourneyOnEach {};

App &openFriends(App &app)
{
    return app.openMenu("friends").await(Screen::Friends);
}

// The line break at the end sends the search off.
void search(App &app, const QString &text)
{
    app.reach("library_x2");
    app.tap("library_x2").fill(app.text("username_or_email"), text + '\n');
}

// Drags from x = 160 to x = 710 at the height of the row with that name, the gesture for removing
// a friend.
void swipe(App &app, const QString &name)
{
    const QPointF from(160, app.reach(name).y());
    app.drag(from, from + QPointF(550, 0)).wait(1s);
}

// Reads the app's store and not the screen. A list that has not been loaded gives no names, just
// like an empty one.
QStringList cachedNames(const App &app)
{
    QStringList names;
    for (const Friend &person : app.storage().friends.value_or(std::vector<Friend>()))
        names += person.username;
    return names;
}

// Without such a request this is an empty object, so an expectation about a field fails instead of
// the test breaking off at last().
QJsonObject lastPost(const App &app, const QString &addressPart)
{
    const auto posts = app.sent("POST", addressPart);
    return posts.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(posts.last().body).object();
}
} // namespace

TEST_P(FriendScreens, FriendsAreAddedAndRemovedOnlyWhenTheServiceAgrees)
{
    ScriptedServer faults(rig);
    App app(rig, service, GetParam(), "ada");
    openFriends(app).snap("friends");
    // The user's own name, in other letters: no request may be sent for it.
    search(app, "ADA");
    EXPECT_THAT(app.sent("GET", "users.json"), testing::IsEmpty());
    search(app, "nobody");
    // The order counts: the message has to appear first, and then to go away by itself.
    EXPECT_TRUE(app.shows(app.text("user_not_found")) && app.lacks(app.text("user_not_found")));

    search(app, "Gus");
    // The first attempt is refused and must leave the store unchanged; the button stays usable for
    // the second.
    faults.intercept(app.engine().http, "POST friends.json", {500, "{}"});
    app.snap("friends-found");
    app.tapKey("btn_add").answer("OK");
    EXPECT_FALSE(cachedNames(app).contains("gus"));
    app.tapKey("btn_add").wait(2s);
    EXPECT_EQ(cachedNames(app).value(0), "gus");
    EXPECT_LT(app.reach("Gus Moreno").y(), app.reach("Bo Madsen").y());
    // The row found by the search and the row in the list must not both remain.
    EXPECT_EQ(app.findAll("Gus Moreno").size(), 1);

    // Without a reply the friend stays in the store, in the same order, and the next swipe can
    // still remove them.
    faults.intercept(app.engine().http, "DELETE friends.json", Scripted::noReply());
    const QStringList before = cachedNames(app);
    swipe(app, "Cleo Marsh");
    app.answer("OK");
    EXPECT_EQ(cachedNames(app), before);
    swipe(app, "Cleo Marsh");
    EXPECT_TRUE(app.lacks("Cleo Marsh") && app.isUsable());
    EXPECT_EQ(service.get("ada", "friends.json").toArray().size(), 3);
}

TEST_P(FriendScreens, AnUnknownAddressIsInvitedByMail)
{
    App app(rig, service, GetParam(), "ada");
    search(openFriends(app), "a?cc=x@example.org");
    app.tapKey("btn_invite").wait(1s);
    QString body;
    if (app.device().isDesktop()) {
        const QString address = app.outside.opened.value(0);
        // The typed "?cc=" has to stay part of the address. Left as it is, the question mark would
        // begin the fields of the mail, and x would get a copy.
        EXPECT_TRUE(address.startsWith("mailto:a%3Fcc%3Dx@example.org?subject=Ada%20Lindgren%20invites")) << address;
        body = queryValue(address, "body");
    } else {
        const Mail mail = app.outside.mails.value(0);
        EXPECT_EQ(mail.to, QStringList("a?cc=x@example.org"));
        EXPECT_TRUE(mail.isHtml);
        body = mail.body;
    }
    // The mail from a phone or tablet is HTML and breaks its lines with tags; the desktop's is
    // plain text.
    EXPECT_EQ(body.contains("<br>"), !app.device().isDesktop());
    EXPECT_TRUE(body.endsWith("/quizlibrary"));

    // With neither a mail sheet nor a program for addresses, both kinds of device must show the
    // alert.
    app.outside.hasMail = app.outside.opensAddresses = false;
    search(app, "new@example.org");
    EXPECT_EQ(app.tapKey("btn_invite").alert().message, "Email " + app.text("not_supported_or_setup"));
    EXPECT_TRUE(app.isUsable());
}

TEST_P(FriendScreens, AFriendsCardLeadsToTheirQuizzesAndBack)
{
    ScriptedServer faults(rig);
    App app(rig, service, GetParam(), "bo");
    faults.intercept(app.engine().http, "GET quiz_sessions/stats.json", Scripted::noReply());
    openFriends(app).tap("Ada Lindgren button").wait(1s).answer("OK");
    EXPECT_TRUE(app.isOn(Screen::Friends));
    EXPECT_FALSE(dynamic_cast<Button &>(app.find("Ada Lindgren button")).isEnabled())
        << "a failed request leaves the button pressed until the list is built again";
    // Going to another screen and back builds the list again, and with it a button that can be
    // pressed.
    app.openMenu("notifications").await(Screen::Notifications);
    openFriends(app).tap("Ada Lindgren button");
    app.await(Screen::FriendProfile).snap("friendProfile");
    EXPECT_TRUE(app.shows("Ada Lindgren") && app.shows("77 %"));

    app.tapKey("quizzes").await(Screen::Library);
    EXPECT_TRUE(app.shows("A Trip Through Space") && app.lacks("Animal Champions"));
    app.tapKey("back").await(Screen::FriendProfile);
    EXPECT_EQ(app.findAll("77 %").size(), 1) << "the card is there at once";
    app.tapKey("back").await(Screen::Friends).tap("Cleo Marsh button");
    // The second friend's card must not show anything left over from the first.
    EXPECT_TRUE(app.await(Screen::FriendProfile).lacks("Ada Lindgren"));
}

TEST_P(FriendScreens, AQuizIsSentOnceToEachPickedFriend)
{
    ScriptedServer faults(rig);
    App app(rig, service, GetParam(), "ada");
    app.tapCard("Animal Champions", "share").await(Screen::Share).tap("assets/share/share_friends.png");
    // Nobody is picked yet, so the button must not send anything.
    app.await(Screen::FriendShare).tapKey("send");
    EXPECT_THAT(app.sent("POST", "walls/"), testing::IsEmpty());

    // The second tap on Cleo takes her out again, which leaves Bo and Tess.
    app.tap("Bo Madsen button").tap("Cleo Marsh button").tap("Tess Okafor button").wait(1s).tap("Cleo Marsh button");
    // Searching for someone who is a friend already moves her to the front of the list; her pick
    // is kept, as the two sent marks below show.
    search(app, "tess");
    app.wait(2s).snap("friendShare");
    EXPECT_EQ(cachedNames(app).value(0), "tess");
    faults.intercept(app.engine().http, "POST walls/play", {500, "{}"});
    // After a refused request the picks are still there, so the second tap needs no new choice.
    app.tapKey("send").answer("OK");
    app.tapKey("send").wait(1s);
    EXPECT_EQ(app.findAll(app.text("sent")).size(), 2);
    EXPECT_EQ(lastPost(app, "walls/play")["message"], "Ada Lindgren sent you a quiz.");

    // Bo has been sent the quiz, so tapping him again picks nobody, and the next request names
    // Cleo alone.
    app.tap("Cleo Marsh button").tap("Bo Madsen button");
    app.tapKey("send").wait(1s);
    const QJsonArray onlyCleo{QJsonObject{{"id", service.user("cleo")["_id"]}, {"provider_name", "local"}}};
    EXPECT_EQ(lastPost(app, "walls/play")["users"].toArray(), onlyCleo);
    app.tapKey("back").await(Screen::Share).tapKey("back").await(Screen::Library);
}
ON_EVERY_PROFILE(FriendScreens);

TEST_F(Journey, AFailedFriendListIsAskedForAgainAndClassMatesStay)
{
    ScriptedServer faults(rig);
    App app(rig, service, Profile::Phone, "alma");
    // Without a list in the store the screen has to ask for one, and that request is the one that
    // gets no reply.
    app.storage().friends.reset();
    faults.intercept(app.engine().http, "GET friends.json", Scripted::noReply());
    EXPECT_TRUE(openFriends(app).lacks("Oskar Lund"));
    // Leaving the screen and returning asks for the list again.
    openFriends(app.go(Screen::Library)).snap("friends-class");
    swipe(app, "Oskar Lund");
    // A class mate cannot be swiped away: the row stays and no request is sent.
    EXPECT_TRUE(app.shows("Oskar Lund"));
    EXPECT_THAT(app.sent("DELETE", "friends.json"), testing::IsEmpty());
}

TEST_F(Journey, AGuestIsAskedToSignUpInsteadOfSearchingForFriends)
{
    App app(rig, service, Profile::Phone, "guest");
    // The mark is set by hand on the signed-in user, and has to be there before the first screen
    // that looks at it.
    app.storage().data.user->isGuest = true;
    EXPECT_EQ(app.go(Screen::FriendShare, SendParams{.quizId = "q"}).alert().message, app.text("please_sign_up"));
    app.press(Qt::Key_Escape);
    search(app, "ada");
    EXPECT_EQ(app.alert().message, app.text("please_sign_up"));
    EXPECT_THAT(app.sent("GET", "users.json"), testing::IsEmpty());
}

struct SocialPicker : JourneyOnEach {
    ScriptedServer faults{rig};
    App app{rig, service, GetParam()};

    // Signs in through the service's login page, so each test starts in the library with Fiona's
    // account.
    SocialPicker()
    {
        app.start().await(Screen::Login).tap("facebook").followLink("Fiona");
        app.await(Screen::Library);
    }

    void openPicker()
    {
        app.await(Screen::Share).tap("Facebook").answer(app.text("alert_pick_friends"));
        app.await(Screen::FbShare);
    }

    // Goes to the last invite button, pulls the list up by 500 to ask for the next page, and
    // returns how many buttons there are then. At least one has to be there to begin with.
    qsizetype invitableAfterScrolling()
    {
        app.reach(*app.findAll(app.text("btn_invite")).back());
        app.drag({300, 900}, {300, 400}).wait(1s);
        return std::ssize(app.findAll(app.text("btn_invite")));
    }
};

TEST_P(SocialPicker, PagesThroughTheFriendsAndSendsRequestsAndWalls)
{
    app.tapCard("Animal Champions", "share");
    openPicker();
    app.tap("Felix Brandt button");
    app.tapKey("btn_invite").snap("fbShare");
    // Cancelling the dialog must leave both picks in place, since the next send reaches two people
    // without a new choice.
    app.tapKey("send").followLink("Cancel");
    EXPECT_TRUE(app.lacks(app.text("sent")));
    app.tapKey("send").followLink("Send").wait(1s);
    EXPECT_EQ(app.findAll(app.text("sent")).size(), 2);
    const QJsonArray onlyFelix{QJsonObject{{"id", "1002"}, {"provider_name", "facebook"}}};
    // Two were marked as sent, but the wall request names Felix alone; the person invited is not
    // in it.
    EXPECT_EQ(lastPost(app, "walls/play")["users"].toArray(), onlyFelix);

    faults.intercept(app.engine().http, "POST walls/play", {500, "{}"});
    app.tap("Farah Noor button");
    app.tapKey("send").followLink("Send").answer("OK");
    app.tapKey("back");
    openPicker();
    // Opening the picker anew forgets who was sent the quiz before.
    EXPECT_TRUE(app.lacks(app.text("sent")));

    faults.intercept(app.engine().http, "GET invitable_friends", {200, "<html>"});
    // The first scroll meets the unreadable reply and stays at 25. The next two add 25 and 5, and
    // the last finds no more.
    for (const int expected : {25, 50, 55, 55})
        EXPECT_EQ(invitableAfterScrolling(), expected);
    // Three pages that arrived and one that failed make four: neither reopening the picker nor
    // scrolling at the end asks again.
    EXPECT_EQ(app.sent("GET", "invitable_friends").size(), 4);
}

TEST_P(SocialPicker, ItsBattleModeSurvivesASilentNetwork)
{
    faults.intercept(app.engine().http, "GET invitable_friends", Scripted::noReply());
    faults.intercept(app.engine().http, "POST walls/battle", {200, "{}"});
    app.go(Screen::Battle, SendParams{.quizId = "q", .title = "Owls", .channel = "vd", .battle = "code"})
        .snap("battle");
    // No one to invite has arrived, so the heading for them is missing, while friends can still be
    // picked.
    EXPECT_TRUE(app.lacks(app.text("invite_friends_from_facebook")));
    app.tap("Felix Brandt button");
    app.tapKey("send").followLink("Send").wait(1s);
    const QJsonObject post = lastPost(app, "walls/battle");
    EXPECT_EQ(post["battle_id"], "code");
    // The screen was given a quiz as well, but in this mode the request names the battle alone.
    EXPECT_FALSE(post.contains("quiz_id"));
    EXPECT_EQ(post["message"], "Fiona Hale " + app.text("battle_push_message"));
}
ON_PROFILES(SocialPicker, Profile::Phone, Profile::Tablet);

} // namespace vindolo::test
