/*
 * Plays the notifications page with one or two users: battles, replies, clearing, paging and the
 * badge. Events come from a second App or are posted straight to the local service, and awaitNews
 * then waits in the way that suits the edition. Most tests open the page with openWalls and let it
 * finish building before they touch it. Several restart the App or ask the service afterwards, to
 * tell what was really stored from what is merely shown.
 */
#include "components/menu.h"
#include "engine/widgets/scrollView.h"
#include "support/playing.h"
#include "support/scriptedServer.h"

namespace vindolo::test {

namespace {
const QString kitchen = "Fresh from the Kitchen";
const QString waitingBattle = "Bo Madsen challenged you to a battle. Title: 'Capitals of the World'";

App &openWalls(App &app)
{
    return app.openMenu("notifications").await(Screen::Notifications);
}

int badgeOf(const App &app)
{
    return app.context().menu.getBadgeCount();
}

/// By the poll on the desktop edition, and by a push everywhere else.
void awaitNews(App &app, const std::function<bool()> &hasArrived)
{
    // On the desktop the rig's own clock is run for up to 125 seconds, while a push is awaited in
    // real time. A failure here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(app.device().isDesktop() ? app.rig.until(hasArrived, 125s) : app.rig.untilInRealTime(hasArrived));
}

void awaitText(App &app, const QString &text)
{
    awaitNews(app, [&] { return !app.findAll(text).empty(); });
}

void swipe(App &app, const QString &headline, double distance = 500)
{
    // Starts near the left edge at the height of the headline and moves right. The default
    // distance is enough to remove a card; 200 is not.
    const QPointF from(150, app.reach(headline).y());
    app.drag(from, from + QPointF(distance, 0)).wait(1s);
}

// Expects the final page of a finished run, from where the battle can be sent.
void challenge(App &app, const QString &name)
{
    app.tapKey("btn_battle").await(Screen::Share).tap("assets/share/share_friends.png");
    app.await(Screen::FriendShare).tap(name + " button");
    EXPECT_TRUE(app.tapKey("send").shows(app.text("sent")));
}

QString wallWith(LocalService &service, const QString &user, const QString &title)
{
    // The first wall with the title wins, and no match gives an empty id.
    for (const QJsonValue wall : service.get(user, "walls.json?from_time=0").toArray()) {
        if (wall["custom"]["quiz_title"] == title)
            return wall["_id"].toString();
    }
    return {};
}

void post(LocalService &service, const QString &user, const QString &wall, const QString &text)
{
    service.ask(user, "POST", "walls/" + wall + "/message.json", "{'message': '" + text + "'}");
}

/// Bo shares the kitchen quiz with the app's user, each time on a wall of its own.
void shareKitchen(LocalService &service, App &app, int times)
{
    const QString share =
        QString("{'users': [{'id': '%1'}], 'quiz_id': '%2'}").arg(app.storage().user().id, app.quizId(kitchen));
    for (int count = 0; count < times; ++count)
        service.ask("bo", "POST", "walls/play.json", share);
}

/// The list view that holds a node.
ScrollView &listAround(const Node &node)
{
    // Climbs from the parent upwards, so the innermost list is found. Having none is an error,
    // because a reference has to be returned.
    for (Group *group = node.parent(); group; group = group->parent()) {
        if (auto *list = dynamic_cast<ScrollView *>(group))
            return *list;
    }
    throw std::runtime_error("no list around the node");
}

struct TwoFriends : JourneyOnEach {};
struct Walls : JourneyOnEach {};
} // namespace

// Two Apps on the same service take turns: Gus challenges and loses, then Tess challenges and
// wins, and finally they exchange a comment and a reply. Each step on one side is awaited on the
// other before the next begins.
TEST_P(TwoFriends, BattleEachOtherAndTalkAboutIt)
{
    App gus(rig, service, GetParam(), "gus");
    App tess(rig, service, GetParam(), "tess");
    openWalls(tess).wait(8s);
    tess.start().await(Screen::Library); // nothing is marked as new during the first run
    gus.openMenu("friends").await(Screen::Friends).fill(gus.text("username_or_email"), "tess\n");
    gus.tapKey("btn_add").wait(2s);
    challenge(play(gus.openQuiz(kitchen), {3, 3, 1, 2}), "Tess Okafor");

    awaitNews(tess, [&] { return badgeOf(tess) == 1; });
    EXPECT_TRUE(openWalls(tess).shows("new mark"));
    // Opening the page resets the badge, while the card itself keeps its mark.
    EXPECT_EQ(badgeOf(tess), 0);
    tess.tapKey("battle_btn").await(Screen::TakerTitle);
    // The two runs differ only in the third answer, 2 against 1, and that decides the battle.
    // Three right answers out of four are the 75% that Gus sees below.
    EXPECT_TRUE(play(tess, {3, 3, 2, 2}).shows("You win!"));

    awaitText(openWalls(gus), "75%");
    gus.tap("75%");
    EXPECT_TRUE(gus.await(Screen::FinalScreen).shows("You lose!"));
    gus.tapKey("back").await(Screen::Notifications);

    // Her answer is a battle of her own, whose card leads her to his second run.
    challenge(play(tess.openQuiz(kitchen), {3, 3, 2, 1}), "Gus Moreno");
    awaitText(gus, gus.text("battle_btn"));
    gus.tapKey("battle_btn").await(Screen::TakerTitle);
    EXPECT_TRUE(play(gus, {3, 1, 1, 2}).shows("You lose!"));
    awaitText(openWalls(tess), "25%");
    tess.tap("25%");
    EXPECT_TRUE(tess.await(Screen::FinalScreen).shows("You win!"));
    tess.tapKey("back").await(Screen::Notifications);

    // Gus has the page open before Tess writes, so her comment has to appear on a page that is
    // already built.
    openWalls(gus).wait(5s);
    tess.tapKey("write").type("Better luck next time");
    EXPECT_TRUE(tess.tapKey("send").shows("Comments 1/1"));
    awaitText(gus, "Better luck next time");
    gus.wait(5s);
    gus.tapKey("reply").type("Just you wait");
    gus.tapKey("send");
    awaitText(tess, "Just you wait");
    EXPECT_TRUE(gus.shows("Comments 2/2") && tess.shows("Comments 2/2"));
}
ON_DESKTOP_AND_PHONE(TwoFriends);

TEST_P(Walls, WhatIsSwipedAwayOrClearedStaysAwayAfterARestart)
{
    App app(rig, service, GetParam(), "ada");
    openWalls(app).wait(5s).snap("notifications");
    // Too short a swipe: the card must spring back.
    swipe(app, waitingBattle, 200);
    EXPECT_TRUE(app.shows(waitingBattle));
    swipe(app, waitingBattle);
    EXPECT_TRUE(app.lacks(waitingBattle) && app.isUsable());
    // The restart shows whether the removal was stored. The other card proves that the list has
    // loaded, as an empty page would lack the removed one too.
    openWalls(app.start().await(Screen::Library)).wait(5s);
    EXPECT_TRUE(app.lacks(waitingBattle) && app.showsPart("Listen Closely"));

    app.tapKey("delete").press(Qt::Key_Escape);
    EXPECT_TRUE(app.wait(1s).showsPart("Listen Closely"));
    app.tapKey("delete").press(Qt::Key_Return); // the notice's OK, not the clearing beside it
    EXPECT_TRUE(app.wait(1s).showsPart("Listen Closely") && !app.hasAlert());
    app.tapKey("delete").answer(app.text("clear_all")).snap("notifications-empty");
    EXPECT_TRUE(app.shows(app.text("no_notifications_found")));
    openWalls(app.start().await(Screen::Library)).wait(5s);
    EXPECT_TRUE(app.shows(app.text("no_notifications_found")));
    // The service must have been cleared as well, not just the list on this device.
    EXPECT_TRUE(service.get("ada", "walls.json?from_time=0").toArray().isEmpty());
}

TEST_P(Walls, ALongThreadExpandsAndAnUndeliveredReplyStaysInItsBox)
{
    const QString wall = wallWith(service, "ada", "Animal Champions");
    // These seven remarks join the two already on the wall, which gives the "9/9" below.
    for (int number = 3; number <= 9; ++number)
        post(service, "cleo", wall, QString("Remark number %1").arg(number));
    ScriptedServer faults(rig);
    App app(rig, service, GetParam(), "ada");
    openWalls(app).wait(5s).snap("notifications-thread");
    EXPECT_TRUE(app.shows("Remark number 9") && app.lacks("Comments 9/9"));
    const auto nextCardY = [&] {
        // The distance between the headlines of two neighbouring cards. It grows when the thread
        // in the upper card is unfolded and pushes the lower one down.
        return app.find(waitingBattle).toStage({}).y() - app.find("Battle results").toStage({}).y();
    };
    const double collapsed = nextCardY();
    EXPECT_TRUE(app.tapKey("show_all").shows("Comments 9/9"));
    EXPECT_GT(nextCardY(), collapsed + 200);

    // A reply of spaces only is not sent, but the two spaces stay in the box and become the start
    // of the next text.
    app.tapKey("reply").type("  ");
    app.tapKey("send");
    EXPECT_THAT(app.sent("POST", "/message.json"), testing::IsEmpty());
    // The limit counts characters, not bytes. Two spaces, 31 times "Æh, " (124) and "Æh" make 128.
    // The text typed below has one "Æ" more, and that 129th character is dropped.
    const QString kept = "  " + QString("Æh, ").repeated(31) + "Æh";
    app.type(QString("Æh, ").repeated(31) + "ÆhÆ").snap("notifications-reply");
    // The first sending gets no reply and ends in an alert. The second is made without typing
    // again, so it succeeds only if the text was kept.
    faults.intercept(app.engine().http, "POST /message.json", Scripted::noReply());
    app.tapKey("send").answer("OK");
    EXPECT_TRUE(app.tapKey("send").shows("Comments 10/10") && app.shows(kept));
    app.wait(1s).snap("notifications-replied");
    app.tapKey("hide").wait(1s);
    EXPECT_TRUE(app.shows(kept) && app.lacks("Comments 10/10") && app.isUsable());
}
ON_EVERY_PROFILE(Walls);

TEST_F(Journey, AfterDeleteAllTouchesComeBackOnceTheEmptyListHasFadedIn)
{
    constexpr Millis fadedIn = 100ms + 100ms + 150ms; // out, a pause, and in again
    constexpr Millis tapEvery = 50ms;
    App app(rig, service, Profile::Phone, "ada");
    openWalls(app).wait(5s);
    const QPointF menuButton = app.reach("menu_button");
    Owner watch;
    std::optional<Millis> opened;
    Millis cleared{};
    app.context().menu.event.connect(watch, [&](const MenuEvent &event) {
        // Only the first opening counts; later ones must not overwrite its time.
        if (event.kind == MenuEvent::Kind::WillShow && !opened)
            opened = app.engine().clock.now() - cleared;
    });
    app.tapKey("delete").answer(app.text("clear_all"));
    // The clock starts once the answer has been given, since the fading begins there.
    cleared = app.engine().clock.now();
    // Taps go on until one opens the menu or two seconds are over. Two frames are taken off the
    // wait to make room for the tap itself, so that a round comes to about 50 ms.
    while (!opened && app.engine().clock.now() - cleared < 2s)
        app.tapAt(menuButton).wait(tapEvery - 2 * Clock::frame);
    ASSERT_TRUE(opened) << "no tap opened the side menu";
    EXPECT_GE(*opened, fadedIn) << "the side menu opened while the list was still fading";
    // Touches return after 350 ms. The next tap may come up to 50 ms later, and two frames are
    // allowed for the tap to take effect.
    EXPECT_LE(*opened, fadedIn + tapEvery + 2 * Clock::frame) << "the first tap after the fade-in opens it";
    EXPECT_TRUE(app.shows(app.text("no_notifications_found")));
}

TEST_F(Journey, NewsWaitsUntilTheReplyBoxHasClosed)
{
    App app(rig, service, Profile::Phone, "ada");
    openWalls(app).wait(5s);
    app.tapKey("write").type("Hm");
    post(service, "bo", wallWith(service, "ada", "Capitals of the World"), "Well?");
    // The badge shows that the news has arrived, so its absence from the page is a delay and not a
    // slow delivery.
    awaitNews(app, [&] { return badgeOf(app) > 0; });
    swipe(app, app.text("comments"));
    EXPECT_TRUE(app.wait(3s).lacks("Well?") && app.shows("Hm"));
    // Tapping outside closes the reply box and drops the draft, and only then is the list rebuilt
    // with the new comment.
    app.tap("menu_button");
    EXPECT_TRUE(app.shows("Well?") && app.lacks("Hm") && app.isUsable());
}

TEST_F(Journey, WallsAreBuiltEightAtATimeAndAFailedOpeningCanBeRepeated)
{
    ScriptedServer faults(rig);
    App app(rig, service, Profile::Desktop, "gus");
    shareKitchen(service, app, 10);
    openWalls(app).wait(5s);
    EXPECT_EQ(app.findAll(app.text("play")).size(), 8);
    // Index 7 is the eighth and last card of the first batch. Going there brings the end of the
    // list near, and the wheel then calls for the other two.
    app.reach(app.text("write"), 7);
    app.wheel({400, 600}, 600).wait(1s);
    EXPECT_EQ(app.findAll(app.text("play")).size(), 10);

    faults.intercept(app.engine().http, "GET /quizzes/", Scripted::noReply());
    // Index 9 is the tenth card. Its first opening fails with an alert, and the same button must
    // work again afterwards.
    app.tapKey("play", 9).answer("OK").wait(1s);
    app.tapKey("play", 9).await(Screen::TakerTitle).tapKey("back").await(Screen::Notifications);
}

TEST_F(Journey, TheEndReachedAgainWhileAPageIsBuiltBringsThePageAfterIt)
{
    App app(rig, service, Profile::Phone, "gus");
    shareKitchen(service, app, 20);
    openWalls(app).wait(5s);
    const auto cards = [&] { return app.findAll(app.text("play")).size(); };
    ASSERT_EQ(cards(), 8U);

    // As the list view reports a drag let go beyond its end, and then the fling of another finger.
    ScrollView &list = listAround(app.find(app.text("play")));
    // The first report starts the building of the second page, which is not yet shown after 200
    // ms. The second report falls into that time and must be remembered, not lost: 8 cards, then 8
    // and the last 4 make 20.
    list.limitReached.emit(Edge::Bottom);
    app.wait(200ms);
    EXPECT_EQ(cards(), 8U);
    list.limitReached.emit(Edge::Bottom);
    app.wait(1s);
    EXPECT_EQ(cards(), 20U);
    EXPECT_TRUE(app.isUsable());
}

} // namespace vindolo::test
