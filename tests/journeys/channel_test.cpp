/*
 * Plays whole journeys through the channel and share screens, from taps on the app to what the
 * service has stored in the end. Each test prepares accounts and quizzes on the local service,
 * starts one or two apps on it and compares both sides. A scripted server takes over single
 * requests to bring about failures. The later tests compare pictures of the channel from frame to
 * frame, because a list is rebuilt behind a still picture and the change must not be seen. Helpers
 * at the top and between the tests do the steps that several tests share.
 */
#include "data/fileNames.h"
#include "data/json.h"
#include "engine/net/address.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "support/app.h"
#include "support/playing.h"
#include "support/scriptedServer.h"

namespace vindolo::test {

namespace {
// Runs its tests once for each profile, which they read with GetParam().
struct OwnChannel : JourneyOnEach {};

App &openChannel(App &app)
{
    return app.openMenu("my_quizzes").await(Screen::MyChannel);
}

// Asks the service directly and not the app, so it tells what was really stored, whatever the
// screen shows.
QString visibilityOf(LocalService &service, const QString &user, const QString &id)
{
    return service.get(user, "quizzes/" + id + ".json")["visibility"].toString();
}

// Numbers start at 0 and the channel lists the newest first: with a count of 4 "Draft 3" is on top
// and "Draft 0" is the last card. Tests rely on this to know which card is next to another.
void addDrafts(LocalService &service, const QString &user, int count)
{
    for (int number = 0; number < count; ++number)
        service.ask(user, "POST", "quizzes.json", QString("{'quiz': {'title': 'Draft %1'}}").arg(number));
}

/// Any card of the list is darker than the page behind it, somewhere down the middle of the list or of a grid's
/// columns.
bool showsACard(const QImage &look)
{
    // The colour of the page is taken close to the left edge, where no card may lie. Any pixel
    // that differs from it counts as a card, so the search starts a fifth of the way down.
    const QRgb page = look.pixel(5, look.height() / 2);
    for (const int x : {look.width() / 4, look.width() / 2, look.width() * 3 / 4}) {
        for (int y = look.height() / 5; y < look.height(); y += 4) {
            if (look.pixel(x, y) != page)
                return true;
        }
    }
    return false;
}

/// What the channel screen shows, without the header and the indicator over it.
QImage channelLook(App &app)
{
    // Only the scene's own node is drawn, at the same size each time, so two pictures can be
    // compared pixel by pixel.
    const Scene &scene = *app.engine().scenes.scene(nameOf(Screen::MyChannel));
    return app.engine().stage.capture(scene, app.device().screenSize());
}
} // namespace

TEST_P(OwnChannel, ChangesVisibilityAndDeletesOnlyWhenTheServiceAgrees)
{
    ScriptedServer faults(rig);
    // Created before the app, and so destroyed after it, since the app's HTTP client is pointed at
    // it.
    App app(rig, service, GetParam(), "ada");
    const QString title = "A Trip Through Space";
    const QString id = app.quizId(title);
    openChannel(app);
    app.snap("myChannel").tap(title).snap("myChannel-buttons");

    // An interception is good for one request. The first change of visibility fails and the label
    // must not become private, while the second try below reaches the service.
    faults.intercept(app.engine().http, "POST " + id, {500, "{}"});
    app.tapKey("click_to_unpublish").snap("myChannel-publish");
    app.tapKey("private").answer("OK").wait(2s);
    EXPECT_TRUE(app.lacks(app.text("published_label_private")));
    app.tapKey("click_to_unpublish").tapKey("waiting").wait(2s);
    EXPECT_EQ(visibilityOf(service, "ada", id), "waiting");

    faults.intercept(app.engine().http, "DELETE " + id, Scripted::noReply());
    // The first answer confirms the deletion and the second closes the alert about its failure.
    // The card has to stay, as the service never agreed.
    app.tapKey("publish").tapKey("delete_quiz").answer(app.text("delete")).answer("OK");
    EXPECT_TRUE(app.shows(title) && app.isUsable());
    app.tapKey("delete_quiz").answer(app.text("delete"));
    EXPECT_TRUE(app.lacks(title) && app.isUsable());
    // Starts the app again, so that the deletion is also checked on a channel opened afresh.
    app.start().await(Screen::Library);
    openChannel(app);
    EXPECT_TRUE(app.shows("Your Perfect Day") && app.lacks(title));
}

TEST_P(OwnChannel, EachShareTargetHandsOutTheAddress)
{
    App app(rig, service, GetParam(), "ada");
    const QString address = service.origin() + "/quiz/"
                            + service.user("bo")["roles"][0]["channel"]["short_name"].toString() + '/'
                            + app.quizId("Animal Champions");
    app.tapCard("Animal Champions", "share").await(Screen::Share).snap("share");

    app.tap("Facebook").tap("Twitter").wait(1s);
    ASSERT_EQ(app.outside.opened.size(), 2);
    EXPECT_EQ(queryValue(app.outside.opened[0], "u"), address);
    // The desktop edition sends all four targets through addresses that are opened. The others
    // hand mail to the device, with a picture attached, and have a target for messages that only
    // leads to an alert here.
    if (app.device().isDesktop()) {
        EXPECT_EQ(queryValue(app.outside.opened[1], "text"),
                  app.text("share_message") + "'Animal Champions' " + address);
        EXPECT_TRUE(app.outside.opened[1].endsWith("&via=vindolo&hashtags=animals,nature"));
        app.tap("Email").tap("Clipboard").answer("OK");
        EXPECT_EQ(queryValue(app.outside.opened.last(), "body"), app.text("share_message") + address);
    } else {
        EXPECT_EQ(queryValue(app.outside.opened[1], "text"),
                  app.text("share_message") + address + " #animals #nature @vindolo");
        app.tap("Message");
        EXPECT_TRUE(app.alert().message.startsWith("SMS "));
        app.answer("OK").tap("Email");
        app.tapKey("copy_link").answer("OK");
        EXPECT_EQ(app.outside.mails.value(0).subject, "Ada Lindgren" + app.text("email_subject"));
        EXPECT_TRUE(QFile::exists(app.outside.mails.value(0).attachment));
    }
    EXPECT_EQ(app.outside.clipboardText, address);
    EXPECT_TRUE(app.sent("POST", "/api/v1/quizzes/").isEmpty()) << "another author's quiz is left alone";
    app.tapKey("back").await(Screen::Library);
}
ON_EVERY_PROFILE(OwnChannel);

/// Opens the wizard's last step for one of the user's own quizzes, as one that has not been published; returns its id.
QString openShareStep(App &app, const QString &title, int questions)
{
    const QString id = app.quizId(title);
    // Puts the quiz where the wizard would have left it, without going through its steps. Only the
    // app's copy says Waiting; the service keeps its own visibility until something is published.
    app.storage().currentQuizData = Quiz{.id = id,
                                         .title = title,
                                         .visibility = Visibility::Waiting,
                                         .numberOfQuestions = questions,
                                         .authorId = app.storage().user().id};
    app.go(Screen::Share, ShareParams{ShareParams::From::Index});
    return id;
}

TEST_F(Journey, AFailedPublishStaysOnThePanelAndTheNextTryPresentsTheQuiz)
{
    ScriptedServer faults(rig);
    App app(rig, service, Profile::Phone, "karen");
    const QString id = openShareStep(app, "Former og figurer", 3);
    app.snap("share-wizard");
    EXPECT_EQ(visibilityOf(service, "karen", id), "private");

    // Only the first attempt fails. The app must stay on the share screen and remain usable, so
    // that pressing the same button again can succeed.
    faults.intercept(app.engine().http, "POST " + id, {500, "{}"});
    app.tapKey("publish").answer("OK");
    EXPECT_TRUE(app.isUsable() && app.isOn(Screen::Share));
    app.tapKey("publish").await(Screen::MyChannel).snap("myChannel-school");
    EXPECT_EQ(visibilityOf(service, "karen", id), "public");
    // The panel is still open after publishing, and choosing a class replaces "public" with
    // "group" on the service.
    app.tap(app.text("class") + " - 5.A").wait(1s);
    EXPECT_EQ(visibilityOf(service, "karen", id), "group");
}

TEST_P(OwnChannel, ThePublishSheetTakesNoTapForAnOptionThatIsNotDrawnUnderIt)
{
    constexpr Millis tapEvery = 50ms;
    App app(rig, service, GetParam(), "ada");
    const QString id = openShareStep(app, "A Trip Through Space", 5);
    const QString publicLabel = app.text("public"), remove = app.text("delete_quiz");
    app.tapKey("publish");
    const Millis pressed = app.engine().clock.now();

    // Where "Public" is drawn now, tapped again and again until a tap reaches something.
    const qsizetype soundsBefore = app.sounds.size();
    while (app.sounds.size() == soundsBefore && app.engine().clock.now() - pressed < 10s) {
        // The option on the sheet, not the card's own mark.
        std::vector<Node *> shown = app.findAll(publicLabel);
        std::erase_if(shown, [](const Node *node) { return !dynamic_cast<const Button *>(node->parent()); });
        if (!shown.empty())
            app.tapAt(shown.front()->contentBounds().center());
        app.wait(shown.empty() ? tapEvery : tapEvery - 3 * Clock::frame);
    }
    ASSERT_NE(app.sounds.size(), soundsBefore) << "no tap reached the sheet";
    app.wait(2s);
    EXPECT_EQ(visibilityOf(service, "ada", id), "public") << "the option drawn under the tap is the one taken";
    EXPECT_TRUE(app.lacks(remove) && app.isUsable()) << "the sheet has closed on its own option";
}

TEST_F(Journey, ChannelPagesNeverRepeatAQuizAndAPullBringsNews)
{
    addDrafts(service, "gus", 14);
    App app(rig, service, Profile::Compact, "gus");
    openChannel(app);
    // The app already has its first page. With one more quiz on top, the last entry of that page
    // comes again as the first of the next, and it must not be shown twice. The count stays at 14,
    // "Draft 0" to "Draft 13", until the pull brings the new one.
    service.ask("gus", "POST", "quizzes.json", "{'quiz': {'title': 'Draft 14'}}"); // shifts every page by one
    app.drag({400, 1000}, {400, 600}).wait(1s);
    EXPECT_EQ(app.texts().filter("Draft ").size(), 14);
    EXPECT_EQ(app.texts().filter("Draft ").removeDuplicates(), 0);
    app.drag({400, 200}, {400, 1190});
    EXPECT_TRUE(app.shows("Draft 14") && app.isUsable());

    // A draft has no questions, so publishing it is refused with an alert.
    app.tapCard("Draft 14", "publish").tapKey("public");
    EXPECT_EQ(app.alert().message, app.text("no_questions_cant_publish"));
}

/// The number of players on the card with this title, and whether it has the statistics button.
std::pair<QString, bool> playersOn(App &app, const QString &title)
{
    // Title, counts and buttons are children of one group, the card. The title must therefore be
    // on the screen, and the icon counts only if its parent is this same card.
    const Group &card = *app.find(title).parent();
    QString players;
    for (int index = 0; index < card.childCount(); ++index) {
        const auto *text = dynamic_cast<const Text *>(&card.child(index));
        // Relies on the order of the children: of the texts with a y above 0 the first is the
        // number of players, and later ones are passed over.
        if (text && text->y() > 0 && players.isEmpty()) // the first of the counts below the picture
            players = text->text();
    }
    const std::vector<Node *> stats = app.findAll("channel_stats");
    return {players, std::ranges::any_of(stats, [&](const Node *icon) { return icon->parent() == &card; })};
}

TEST_F(Journey, PlaysByOthersReachTheChannelByAPullAndBySigningInAgain)
{
    const QString title = "Played Elsewhere";
    service.publish("ada", title);
    App ada(rig, service, Profile::Phone, "ada");
    // Waits until more than ten seconds have passed since the check made by the first visit. A
    // pull within that time would not ask the service again.
    openChannel(ada).wait(11s);
    EXPECT_EQ(playersOn(ada, title), std::pair(QString("0"), false));

    App bo(rig, service, Profile::Phone, "bo");
    // The second app shares the rig and the service with the first, which is still open and hears
    // of the play only when it asks.
    play(bo.openQuiz(title), {1}).await(Screen::FinalScreen);
    ada.drag({400, 200}, {400, 1300}).wait(3s);
    EXPECT_EQ(playersOn(ada, title), std::pair(QString("1"), true)) << "after a pull";

    ada.openMenu("profile").await(Screen::Profile).tapKey("sign_out").signIn("ada");
    openChannel(ada);
    EXPECT_EQ(playersOn(ada, title), std::pair(QString("1"), true)) << "after signing out and in";
}

TEST_P(OwnChannel, PlaysByOthersReachTheChannelBySigningInAgainWithoutAPull)
{
    const QString title = "Played Elsewhere";
    service.publish("ada", title);
    App ada(rig, service, GetParam(), "ada");
    openChannel(ada).wait(11s);
    EXPECT_EQ(playersOn(ada, title), std::pair(QString("0"), false));

    App bo(rig, service, GetParam(), "bo");
    play(bo.openQuiz(title), {1}).await(Screen::FinalScreen);
    // There is no pull here, so the new count can only come from signing in. That must not be held
    // back by the stored index of the same user.
    ada.openMenu("profile").await(Screen::Profile).tapKey("sign_out").signIn("ada");
    openChannel(ada).wait(1s);
    EXPECT_EQ(playersOn(ada, title), std::pair(QString("1"), true));
    EXPECT_TRUE(ada.isUsable());
}

TEST_F(Journey, APulledChannelRestsOnItsHintAndASecondPullOnlySpringsBack)
{
    App app(rig, service, Profile::Phone, "ada");
    openChannel(app).wait(11s); // after the check that the first visit made
    // Counts the checks made so far, so that the tests below see only those caused by a pull.
    const qsizetype checks = app.sent("GET", "me/quizzes").size();
    // Looks the hint up on every call, because a check may rebuild the list and replace its nodes.
    const auto hint = [&]() -> Node & { return app.find(app.text("pull_down_to_refresh")); };
    app.drag({400, 200}, {400, 1300});
    EXPECT_EQ(app.sent("GET", "me/quizzes").size(), checks + 1);
    app.wait(200ms);
    EXPECT_GT(hint().contentBounds().top(), 162) << "the list rests where the pull left it";
    app.wait(1s);
    EXPECT_LT(hint().contentBounds().bottom(), 162) << "and then goes back to the top";
    EXPECT_DOUBLE_EQ(hint().xScale(), 0.7);

    // This pull comes little more than a second after the last check, so the list moves and
    // springs back without a request.
    app.drag({400, 200}, {400, 1300}).wait(1s);
    EXPECT_EQ(app.sent("GET", "me/quizzes").size(), checks + 1) << "a check within ten seconds is not repeated";
    EXPECT_TRUE(app.isUsable());
}

TEST_F(Journey, APullThatBringsNewsRebuildsTheListBehindAStillPicture)
{
    App app(rig, service, Profile::Phone, "ada");
    openChannel(app).wait(11s);
    service.ask("ada", "POST", "quizzes.json", "{'quiz': {'title': 'Fresh from the pull'}}");
    app.drag({400, 200}, {400, 1300}, 50ms);
    // Taken when the pull has ended and the new card already exists. That the card is found as a
    // node but changes no pixel shows that the still picture covers it.
    const QImage pulled = channelLook(app);
    EXPECT_FALSE(app.findAll("Fresh from the pull").empty()) << "the check has come back and the list is rebuilt";
    app.wait(60ms);
    EXPECT_EQ(channelLook(app), pulled) << "behind a picture of the pulled list";
    app.wait(300ms);
    EXPECT_NE(channelLook(app), pulled) << "which goes soon after the check";
    EXPECT_TRUE(app.shows("Fresh from the pull") && app.isUsable());
}

TEST_F(Journey, ADeletedCardMakesWayForTheNextOneBehindAStillPicture)
{
    addDrafts(service, "gus", 4);
    App app(rig, service, Profile::Phone, "gus");
    openChannel(app).tapCard("Draft 2", "publish").find(app.text("delete_quiz"));
    const double place = app.find("Draft 2").contentBounds().top();
    // Tells whether the title of the next card is within the given distance of where it should end
    // up. An empty result counts as not near, as the list has no cards while it is being rebuilt.
    const auto nextIsNear = [&](double distance) {
        const std::vector<Node *> next = app.findAll("Draft 1");
        return !next.empty() && std::abs(next.front()->contentBounds().top() - (place - 10)) <= distance;
    };
    app.tapKey("delete_quiz").answer(app.text("delete"));
    // The two conditions must come in this order: the glide first, with 5 units to spare, then the
    // moment without nodes that marks the rebuilding.
    app.require([&] { return nextIsNear(5); }, "the next card gliding up into the place of the deleted one");
    app.require([&] { return app.findAll("Draft 1").empty(); }, "the list to be rebuilt");
    const QImage still = channelLook(app);
    app.wait(250ms);
    EXPECT_EQ(channelLook(app), still) << "the rebuilt list is not seen at once";
    app.wait(300ms);
    EXPECT_TRUE(nextIsNear(0.5)) << "it fades in with the next card where the deleted one stood";
    EXPECT_TRUE(app.lacks("Draft 2") && app.isUsable());
}

/// A picture of the channel while the still picture lies over the rebuilt list, and one of the list once it shows.
std::pair<QImage, QImage> stillAndSettled(App &app, const QString &deleted, const QString &other,
                                          std::function<void(const QImage &)> meanwhile = {})
{
    app.tapCard(deleted, "publish").tapKey("delete_quiz").answer(app.text("delete"));
    // The other card's node vanishing is the sign that the old list has been taken down. Until
    // then every frame is passed on, and 5 s is the most the loop will wait.
    for (Millis waited{}; !app.findAll(other).empty() && waited < 5s; waited += Clock::frame) {
        if (meanwhile)
            meanwhile(channelLook(app));
        app.wait(Clock::frame);
    }
    // Captured before anything else, while the still picture lies over the list.
    const QImage still = channelLook(app);
    EXPECT_TRUE(app.isUsable() && app.lacks(deleted) && app.shows(other));
    app.wait(1s);
    return {still, channelLook(app)};
}

TEST_F(Journey, AfterADeletionTheStillPictureIsTheListAsItSettles)
{
    addDrafts(service, "gus", 4);
    App app(rig, service, Profile::Phone, "gus");
    openChannel(app);
    // "Draft 1" is the card right below "Draft 2", so it is the one that glides up into the gap.
    const auto [still, settled] = stillAndSettled(app, "Draft 2", "Draft 1");
    EXPECT_EQ(still, settled) << "the still is taken where the glide ended, and the list is put at the same place";
}

TEST_F(Journey, TheLastCardDeletedLeavesTheListAtItsEndWithoutABlankScreen)
{
    addDrafts(service, "gus", 3);
    App app(rig, service, Profile::Phone, "gus");
    openChannel(app);
    int blank = 0;
    // Looks at every frame during the deletion and adds one for each that shows no card. A gap of
    // a single frame would be enough to fail.
    const auto [still, settled] =
        stillAndSettled(app, "Draft 0", "Draft 1", [&](const QImage &look) { blank += showsACard(look) ? 0 : 1; });
    EXPECT_EQ(blank, 0) << "frames without a card while the last one was deleted";
    EXPECT_TRUE(showsACard(still) && showsACard(settled));
    const ScrollView *list = nullptr;
    // Climbs from the card to the nearest ScrollView around it, which is the list itself.
    for (Node *node = &app.find("Draft 1"); node && !list; node = node->parent())
        list = dynamic_cast<ScrollView *>(node);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->offset(), list->endOffset()) << "the list is left at its end, not beyond it";
}

/// On the phone's list and on the tablet's grid, whose last row may hold one card or two.
struct LongList : Journey, testing::WithParamInterface<std::tuple<Profile, int>> {};

TEST_P(LongList, TheLastCardOfALongListFadesAndTheStillPictureIsTheListAsItSettles)
{
    const auto [profile, drafts] = GetParam();
    addDrafts(service, "gus", drafts);
    App app(rig, service, profile, "gus");
    openChannel(app);
    app.reach("Draft 0");
    const ScrollView *list = nullptr;
    for (Node *node = &app.find("Draft 0"); node && !list; node = node->parent())
        list = dynamic_cast<ScrollView *>(node);
    ASSERT_TRUE(list);
    // Kept for comparison after the deletion. Offsets are 0 at the top and negative further down.
    const double lastRow = list->offset().y();

    // Every frame from the press of Delete until long after the list has settled.
    std::vector<QImage> frames;
    app.tapCard("Draft 0", "publish").tapKey("delete_quiz").answer(app.text("delete"));
    for (Millis waited{}; waited < 3s; waited += Clock::frame) {
        frames.push_back(channelLook(app));
        app.wait(Clock::frame);
    }
    // The last frame, 3 s after the press, stands for the settled list. It is part of the frames
    // searched below, so the search always finds something.
    const QImage &settled = frames.back();
    const auto blank = std::ranges::count_if(frames, [](const QImage &look) { return !showsACard(look); });
    EXPECT_EQ(blank, 0) << "frames without a card";
    const auto first = std::ranges::find(frames, settled);
    // Counts from the first frame that equals the settled list. If a fade or a jump followed it,
    // the later frames would differ and be counted.
    const auto unlike = std::count_if(first, frames.end(), [&](const QImage &look) { return look != settled; });
    EXPECT_EQ(unlike, 0) << "frames, such as a fade, unlike the settled list once it has been shown, from "
                         << (first - frames.begin()) * Clock::frame.count() << " ms";
    EXPECT_LT(first - frames.begin(), 1500ms / Clock::frame) << "frames until the list settles";

    EXPECT_TRUE(app.isUsable() && app.lacks("Draft 0") && app.shows("Draft 1"));
    // The list is looked up again, since the nodes found before the deletion belong to the list
    // that was replaced.
    list = nullptr;
    for (Node *node = &app.find("Draft 1"); node && !list; node = node->parent())
        list = dynamic_cast<ScrollView *>(node);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->offset(), list->endOffset()) << "the list is left at its end";
    // If the last row was at -3000, the offset must now be below -2000. A list thrown back to the
    // top would be at 0 and fail.
    EXPECT_LT(list->offset().y(), lastRow + 1000) << "near where it was, not back at the top";
    app.snap(QString("myChannel-lastCardOf%1").arg(drafts));
}

// Two profiles times two counts give four runs. The names join both with an underscore, as
// GoogleTest allows only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(, LongList,
                         testing::Combine(testing::Values(Profile::Phone, Profile::Tablet), testing::Values(8, 9)),
                         [](const auto &each) {
                             return nameOf(std::get<0>(each.param)).toStdString() + "_"
                                    + std::to_string(std::get<1>(each.param));
                         });

TEST_F(Journey, AQuizThatCannotBePublishedStaysADraftThroughLaterDeletions)
{
    addDrafts(service, "ada", 2);
    ScriptedServer faults(rig);
    App app(rig, service, Profile::Phone, "ada");
    const QString title = "A Trip Through Space";
    const QString id = app.quizId(title);
    // Tapping the card opens its buttons, which show whether the app takes the quiz for a draft:
    // it offers to publish and has no public label.
    const auto showsADraft = [&] {
        app.tap(title);
        return app.shows(app.text("publish")) && app.lacks(app.text("published_label_public"));
    };
    openChannel(app);
    // The service refuses with 403, which is answered with the alert about an invalid quiz. From
    // then on the app must treat the quiz as a draft.
    faults.intercept(app.engine().http, "POST " + id, {403, "{}"});
    app.tap(title);
    app.tapKey("click_to_unpublish").tapKey("private");
    EXPECT_EQ(app.alert().message, app.text("alert_invalid_quiz"));
    app.answer("OK");
    EXPECT_TRUE(showsADraft());

    // Each deletion changes the channel's index and rebuilds the list, so the state of the other
    // quiz has to survive both.
    for (const QString draft : {"Draft 0", "Draft 1"}) {
        app.tapCard(draft, "publish").tapKey("delete_quiz").answer(app.text("delete"));
        EXPECT_TRUE(app.lacks(draft) && app.isUsable());
        EXPECT_TRUE(showsADraft()) << "after deleting " << draft;
    }
    app.start().await(Screen::Library);
    openChannel(app);
    EXPECT_TRUE(showsADraft()) << "in the stored index too";
}

TEST_F(Journey, AChannelCheckShowsABareIndicator)
{
    ScriptedServer faults(rig);
    App app(rig, service, Profile::Phone, "ada");
    app.storage().updateChannelIndex = true; // as after a save in the wizard
    // The check gets no reply, so the indicator stays up long enough to be looked at and the wait
    // ends in the network alert.
    faults.intercept(app.engine().http, "GET me/quizzes", Scripted::hang());
    app.openMenu("my_quizzes").wait(3s);
    EXPECT_TRUE(app.ui().extension.showsActivity());
    EXPECT_FALSE(app.ui().extension.activityText().isVisible()) << "no count of what has arrived";
    EXPECT_EQ(app.alert().message, app.text("alert_network_error"));
    app.answer(app.text("ok"));
    // The text is hidden for this check only and has to be back for whatever shows the indicator
    // next.
    EXPECT_TRUE(app.ui().extension.activityText().isVisible());
    EXPECT_TRUE(app.isUsable());
}

TEST_F(Journey, ADamagedChannelIndexIsFetchedAgainAndItsUnusableEntriesAreLeftOut)
{
    App app(rig, service, Profile::Phone, "ada");
    const Path index = channelIndexFile(app.storage().user().id);
    const QJsonObject stored = json::decode(app.engine().files.read(index).value_or(QByteArray())).toObject();
    ASSERT_FALSE(stored["page"].toArray().isEmpty());
    // Unusable because its id is a number and not a text.
    const QJsonObject ghost{{"_id", 5}, {"title", "Ghost"}};
    const auto storeIndex = [&](const QJsonValue &page) {
        ASSERT_TRUE(app.engine().files.write(index, json::encode(QJsonObject{{"page", page}, {"total_count", 2}})));
    };

    const QJsonObject untitled{
        {"_id", "kc8mag"}, {"title", 7}, {"display_author", QJsonObject{{"display_name", "Ada"}}}};
    const QJsonObject bare{{"_id", "kc8mag"}};
    const QJsonObject anonymous{{"_id", "kc8mag"}, {"title", "Ghost"}};
    // None of these pages holds a usable entry: some are not lists, others hold things that are
    // not records, or records without a proper id, title or author. Each must lead to exactly one
    // new fetch, as if nothing had been stored.
    for (const QJsonValue &page : {QJsonValue(QJsonArray{ghost}), QJsonValue(QJsonArray{7, "Ghost"}), QJsonValue(ghost),
                                   QJsonValue("Ghost"), QJsonValue(QJsonArray{untitled}), QJsonValue(QJsonArray{bare}),
                                   QJsonValue(QJsonArray{anonymous}), QJsonValue(QJsonArray{bare, untitled})}) {
        storeIndex(page);
        const qsizetype fetches = app.sent("GET", "me/quizzes").size();
        openChannel(app).wait(2s);
        EXPECT_EQ(app.sent("GET", "me/quizzes").size(), fetches + 1) << page.toVariant().toString().toStdString();
        EXPECT_TRUE(app.shows("A Trip Through Space") && app.lacks("Ghost") && app.lacks("?"));
        EXPECT_TRUE(app.isUsable());
        // Starts the app again, so that the next damaged index is read from its file.
        app.start().await(Screen::Library);
    }

    // One good entry among three bad ones is enough to keep the index. It is shown without a
    // fetch, and the loaded page has 1 entry although the stored total says 2.
    storeIndex(QJsonArray{ghost, bare, untitled, stored["page"][0]});
    const QString kept = stored["page"][0]["title"].toString();
    const qsizetype fetches = app.sent("GET", "me/quizzes").size();
    openChannel(app).wait(2s);
    EXPECT_EQ(app.sent("GET", "me/quizzes").size(), fetches) << "what is left of the index is shown as it is";
    EXPECT_TRUE(app.shows(kept) && app.lacks("Ghost") && app.lacks("?"));
    EXPECT_EQ(app.storage().loadIndex().value().page.size(), 1);
}

TEST_F(Journey, AnEmptyChannelOffersTheTutorial)
{
    // This account has no quizzes unless a test adds drafts, so the channel opens empty and offers
    // the tutorial. After a "no" the app must not remember the tutorial as wanted.
    App app(rig, service, Profile::Tablet, "gus");
    openChannel(app);
    EXPECT_EQ(app.alert().message, app.text("view_tutorial"));
    app.answer(app.text("no")).snap("myChannel-empty");
    EXPECT_TRUE(app.shows(app.text("no_quizzes_created")) && !app.storage().data.tutorial);
}

} // namespace vindolo::test
