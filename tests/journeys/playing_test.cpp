/*
 * Plays quizzes from the title page to the final screen as the user gus, and holds three accounts
 * of the same run against each other: what the screen shows, which requests went out and what the
 * service has stored. Playing repeats its journeys on the profiles it is instantiated for, while
 * Player keeps to a phone and can make chosen requests fail. The steps chain because they hand
 * back the App they act on. A fault, or a change to the quiz in storage, has to be in place before
 * the step that uses it.
 */
#include "components/quizOpener.h"
#include "support/playing.h"
#include "support/scriptedServer.h"

namespace vindolo::test {
namespace {
using testing::ElementsAre;

constexpr auto space = "A Trip Through Space";
constexpr auto animals = "Animal Champions";

/// The run as the service holds it.
QJsonObject storedRun(App &app)
{
    // Asks the service itself, so a run that only the app believes in is not found. The session
    // pointer is followed unchecked: call this only once a run has started.
    return app.service.get("gus", "quiz_sessions/" + app.storage().currentQuizSession->id).toObject();
}

struct Playing : JourneyOnEach {};
ON_EVERY_PROFILE(Playing);

TEST_P(Playing, AQuizIsPlayedScoredReviewedAndRated)
{
    App app(rig, service, GetParam(), "gus");
    app.openQuiz(space).snap("takerTitle");
    EXPECT_TRUE(app.shows("By Ada Lindgren"));
    startQuiz(app);
    for (const char *count : {"3", "2", "1"})
        EXPECT_TRUE(app.shows(count));
    // The pause gives a fourth bip time to sound before the exact count.
    app.wait(300ms);
    EXPECT_EQ(app.sounds.count(Sound::bip), 3);

    // Boxes count from 1, like the names "answer 1" and so on. One wrong pick in five is what the
    // later 4/5 and 80% rest on.
    const std::array boxes{2, 2, 2, 1, 3}; // the second is wrong
    for (int number = 1; const int box : boxes) {
        awaitQuestion(app).snap(number == 1 ? QString("taker") : QString("taker-%1").arg(number));
        EXPECT_TRUE(app.shows(QString("%1/5").arg(number)));
        // The extra tap on answer 1 comes after the pick. If it counted, the ids compared with the
        // stored inputs below would differ for the boxes 2 and 3.
        pick(app, box).tap("answer 1").wait(1500ms); // only the first pick counts
        // The right answer is marked whatever was picked, so the second question shows both marks.
        EXPECT_EQ(app.findAll("right mark").size(), 1U);
        EXPECT_EQ(app.findAll("wrong mark").size(), number == 2 ? 1U : 0U);
        // Compares the old number and then raises it, so it must stay behind the other uses of
        // number in this round.
        if (number++ == 2)
            app.snap("taker-wrong");
    }
    app.await(Screen::FinalScreen);
    EXPECT_EQ(app.sounds.count(Sound::right), 4);
    EXPECT_EQ(app.sounds.count(Sound::wrong), 1);

    const QJsonObject run = storedRun(app);
    ASSERT_EQ(run["inputs"].toArray().size(), 5);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // Takes the answer the pick stood for from the app's own quiz: box 3 is answers[2]. Inputs
        // and questions must be in the same order for this to hold.
        EXPECT_EQ(run["inputs"][int(index)]["answer"]["_id"].toString(),
                  app.storage().currentQuizData->questions[index].answers[std::size_t(boxes[index] - 1)].id);
    }
    // The points and the explanation are read from the stored run, so the test holds no score of
    // its own; 4/5 and 80% follow from the picks.
    EXPECT_TRUE(app.shows(QString("%1 points").arg(run["score"].toInt())));
    EXPECT_TRUE(app.shows("4/5"));
    EXPECT_TRUE(app.shows("80%"));
    EXPECT_TRUE(app.shows(run["result_value"]["explanation"].toString()));
    app.snap("finalScreen");

    // A drag of 500 to the left brings the review to the second question, the one answered
    // wrongly. Taps on the same point then turn it to its explanation and back to its marks.
    const QPointF strip = app.reach("review");
    app.drag(strip + QPointF(250, 0), strip - QPointF(250, 0));
    EXPECT_TRUE(app.shows("2/5"));
    app.snap("finalScreen-review");
    EXPECT_EQ(app.findAll("wrong mark").size(), 1U);
    app.tapAt(strip).snap("finalScreen-explanation");
    EXPECT_TRUE(app.shows(app.storage().currentQuizData->questions[1].explanation));
    app.tapAt(strip);
    EXPECT_TRUE(app.shows("wrong mark"));
    app.tap("show marks");
    EXPECT_TRUE(app.lacks("wrong mark") && app.lacks("right mark") && app.lacks("turn icon"));

    app.tap("star 2").tap("star 5").tap("star 3");
    EXPECT_TRUE(app.shows("Thank you") && app.shows("You rated this quiz"));
    // Four taps on the stars must end in one request with the last choice, 3. The wait leaves time
    // for a second request to go out before they are counted.
    app.tap("star 3").wait(3s);
    const auto ratings = app.sent("POST", "/feedback");
    ASSERT_EQ(ratings.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(ratings[0].body)["quiz_feedback"]["rating"], 3);

    app.tapKey("back").await(Screen::Library);
    // A finished run has sent its sharing wave once, and going back from the final screen must not
    // abort it.
    EXPECT_EQ(app.sent("POST", "sharing_waves").size(), 1);
    EXPECT_THAT(app.sent("GET", "/abort"), testing::IsEmpty());
}

TEST_P(Playing, APollHasNoRightOrWrong)
{
    App app(rig, service, GetParam(), "gus");
    play(app.openQuiz("Your Perfect Day"), {1, 4, 2, 2}).snap("finalScreen-poll");
    EXPECT_EQ(app.sounds.count(Sound::right) + app.sounds.count(Sound::wrong), 0);
    EXPECT_THAT(app.texts().filter("points"), testing::IsEmpty());
    // The parent's name tells which answer carries the mark. Answers 1 and 4 are the picks of the
    // first two questions, and either may be the one found.
    const Node &mark = app.find("chosen mark");
    EXPECT_TRUE(mark.parent()->name() == "answer 1" || mark.parent()->name() == "answer 4");
    EXPECT_TRUE(app.lacks("right mark") && app.lacks("wrong mark"));
    // A poll is not scored, but its four picks are stored all the same.
    EXPECT_EQ(storedRun(app)["inputs"].toArray().size(), 4);
}

TEST_P(Playing, AQuestionsSoundPlaysByItselfUntilThePick)
{
    App app(rig, service, GetParam(), "gus");
    const auto isSounding = [&] { return app.engine().audio.isPlaying(12); };
    awaitQuestion(startQuiz(app.openQuiz("Listen Closely")));
    EXPECT_TRUE(isSounding());
    app.tap("sound");
    EXPECT_FALSE(isSounding());
    app.tap("sound");
    EXPECT_TRUE(isSounding());
    // Whatever the pick did to the sound, a tap after it must end in silence and not start the
    // sound anew.
    pick(app, 1).tap("sound");
    EXPECT_FALSE(isSounding());

    awaitQuestion(app).snap("taker-sound");
    // Nothing is touched here, so the second sound has to run out by itself before a tap starts it
    // again.
    EXPECT_TRUE(rig.until([&] { return !isSounding(); }));
    app.tap("sound");
    EXPECT_TRUE(isSounding());
}

// The app is declared after the faults and is therefore destroyed first, while the scripted server
// still stands.
struct Player : Journey {
    ScriptedServer faults{rig};
    App app{rig, service, Profile::Phone, "gus"};

    // Makes the next requests that match the words fail, by default one of them and without a
    // reply. After that many the service answers again, which the journeys use to show that a
    // second attempt succeeds.
    void fail(const QString &words, const Scripted &reply = Scripted::noReply(), int times = 1)
    {
        faults.intercept(app.engine().http, words, reply, times);
    }
};

TEST_F(Player, WithVoiceOverATapReadsAnAnswerAndADoubleTapPicksIt)
{
    app.ui().tts.init();
    awaitQuestion(startQuiz(app.openQuiz(animals))).tap("question").tap("answer 1").wait(1s);
    // Other texts may have been spoken since the start, so only the last two are compared.
    EXPECT_THAT(app.outside.spoken.mid(app.outside.spoken.size() - 2),
                ElementsAre("Which is the heaviest animal alive?", "Elephant"));
    EXPECT_THAT(app.sent("POST", "/inputs"), testing::IsEmpty());

    // Both points are looked up beforehand, so that no search comes between the two taps and they
    // can count as a double tap.
    const QPointF first = app.reach("answer 1");
    const QPointF second = app.reach("answer 2");
    app.tapAt(first).tapAt(second);
    EXPECT_TRUE(app.shows("right mark"));
    // Still the one reading from the single tap above: the double tap picks without reading the
    // answer out again.
    EXPECT_EQ(app.outside.spoken.count("Elephant"), 1);
}

TEST_F(Player, TheClockCountsOnlyTheTimeSpentAnswering)
{
    startQuiz(app.openQuiz(animals));
    app.tapAt(app.find("answer 2").contentBounds().center()); // while the question is still fading in
    pick(app, 3, 11500ms);
    awaitQuestion(app);
    // The third question is already up, yet the clock stands at 11.60 seconds: the first pick
    // added nothing, and neither did the time between the questions.
    EXPECT_TRUE(app.shows("00:11:60"));
    const auto time = [&](int index) {
        return QJsonDocument::fromJson(app.sent("POST", "/inputs").at(index).body)["quiz_session_input"]["time"];
    };
    EXPECT_EQ(time(0), 0);
    // Allows 11500 to 11600 milliseconds, the wait before the pick and a little for the tap
    // itself.
    EXPECT_NEAR(time(1).toDouble(), 11550, 50);
}

TEST_F(Player, BackAbortsTheRunOnce)
{
    // The ten seconds are there to catch a second abort or a late close.
    pick(startQuiz(app.openQuiz(animals)), 2).tapKey("back").await(Screen::Library).wait(10s);
    EXPECT_EQ(app.sent("GET", "/abort").size(), 1);

    // Left during the countdown, before a single answer, the second run must be aborted as well.
    startQuiz(app.openQuiz(space)).find("3");
    app.tapKey("back").await(Screen::Library).wait(10s);
    EXPECT_EQ(app.sent("GET", "/abort").size(), 2);
    EXPECT_EQ(app.sounds.count(Sound::slide), 0);
    EXPECT_THAT(app.sent("PUT", "/close"), testing::IsEmpty());
}

TEST_F(Player, LostPicksGoOutWithTheCloseEvenWhenTheyFailLate)
{
    // Loses the first pick at once. The fault for the fifth is set later and answers only after 8
    // seconds, so that the failure comes in late.
    fail("POST /inputs");
    startQuiz(app.openQuiz(animals));
    for (const int box : {2, 3, 1, 1})
        pick(app, box);
    fail("POST /inputs", {.status = 500, .delay = 8s});
    pick(app, 4).await(Screen::FinalScreen);
    EXPECT_TRUE(app.shows("5/5"));
    // The 5/5 on the screen could be the device's own count. The service reaches 5 only if both
    // lost picks got there; without them it would have 3.
    EXPECT_EQ(storedRun(app)["correct_inputs_count"], 5);
}

// Nobody can play against a run that the web service has not closed, so its battle waits for the close: the press of
// Battle sends it again.
TEST_F(Player, AfterAFailedCloseTheRunIsScoredOnTheDeviceAndBattleClosesItFirst)
{
    // Two failures: one for the close at the end of the run and one for the close that the first
    // press of Battle sends. The second press gets through.
    fail("PUT /close", Scripted::noReply(), 2);
    // The right boxes are 2, 3, 1, 1 and 4, as the journey above shows, so the last two picks are
    // wrong: 3 of 5, or 60%.
    play(app.openQuiz(animals), {2, 3, 1, 2, 1});
    EXPECT_EQ(app.alert().message, app.text("alert_network_error"));
    app.answer(app.text("ok"));
    EXPECT_TRUE(app.shows("3/5") && app.shows("60%"));
    EXPECT_TRUE(app.isUsable());
    EXPECT_THAT(app.sent("POST", "sharing_waves"), testing::IsEmpty());

    app.tapKey("btn_battle");
    EXPECT_EQ(app.alert().message, app.text("alert_network_error"));
    app.answer(app.text("ok"));
    EXPECT_TRUE(app.isOn(Screen::FinalScreen) && app.isUsable());
    EXPECT_THAT(app.sent("POST", "sharing_waves"), testing::IsEmpty());

    app.tapKey("btn_battle").await(Screen::Share);
    const QList<HttpRequest> battles = app.sent("POST", "sharing_waves");
    ASSERT_EQ(battles.size(), 1);
    // The run is looked up by the id in the battle's own request, which proves that the battle
    // refers to the run the service has scored.
    const QString runId = QJsonDocument::fromJson(battles[0].body)["sharing_wave"]["quiz_session_id"].toString();
    EXPECT_EQ(service.get("gus", "quiz_sessions/" + runId + ".json")["correct_inputs_count"], 3);
}

TEST_F(Player, APollThatReachesNoResultBandShowsNoVerdict)
{
    fail("PUT /close");
    // The result bands go after the quiz has opened and before it is played. With the close
    // failing, the device has to judge the run from this copy.
    app.openQuiz("Your Perfect Day").storage().currentQuizData->resultValues.clear();
    play(app, {1, 4, 2, 2});
    app.answer(app.text("ok"));
    EXPECT_TRUE(app.lacks("Thank you") && app.lacks("Thank you!"));
    EXPECT_TRUE(app.shows("Rate this quiz"));
}

TEST_F(Player, PicturesThatCannotBeFetchedEndTheRun)
{
    awaitQuestion(startQuiz(app.openQuiz(animals)));
    // Set only once the first question is up, so that the fault meets a picture fetched later in
    // the run.
    fail("GET own/", {.status = 404});
    pick(app, 2);
    EXPECT_EQ(app.alert().message, app.text("alert_unknown_error_try_again"));
    app.answer(app.text("ok"));
    app.await(Screen::Library);
    EXPECT_EQ(app.sent("GET", "/abort").size(), 1);
}

TEST_F(Player, AStartWaitsForTheCountdownPictureAndGoesOnWithoutIt)
{
    app.context().opener.open({.quizId = app.quizId(space)});
    // Waits only until the page is current, so that the fault is in place before the countdown
    // picture is fetched.
    app.require([&] { return app.isOn(Screen::TakerTitle); }, "the title page");
    fail("GET own/", {.status = 404, .delay = 5s});
    app.await(Screen::TakerTitle).tapKey("start_quiz");
    EXPECT_TRUE(app.ui().extension.showsActivity());
    awaitQuestion(app.await(Screen::Taker));
    EXPECT_EQ(app.sounds.count(Sound::bip), 0);
}

TEST_F(Player, ACountdownThatTheTitlePageDidNotFetchIsNotPlayed)
{
    startQuiz(app.openQuiz(space)).find("3");
    app.tapKey("back").await(Screen::Library).wait(5s);
    const auto bips = app.sounds.count(Sound::bip);

    // Its file is at hand from the first run, but this time the quiz has no countdown to fetch.
    app.context().opener.open({.quizId = app.quizId(space)});
    app.require([&] { return app.isOn(Screen::TakerTitle); }, "the title page");
    // A width of 0 stands for a quiz without a countdown picture. It has to be set before the page
    // is awaited.
    app.storage().currentQuizData->activeCountdownImageCanvas->previews.front().width = 0;
    awaitQuestion(startQuiz(app.await(Screen::TakerTitle)));
    EXPECT_TRUE(app.lacks("countdown"));
    EXPECT_EQ(app.sounds.count(Sound::bip), bips);
}

TEST_F(Player, AQuizWithoutQuestionsIsRefused)
{
    app.openQuiz(animals).storage().currentQuizData->questions.clear();
    app.tapKey("start_quiz");
    EXPECT_EQ(app.alert().message, app.text("alert_invalid_quiz"));
    app.answer(app.text("ok"));
    app.await(Screen::Library);
}

TEST_F(Player, AListLetsGoOfItsIndicatorWithTheCoverAndTheWebPageOnlyWithTheSession)
{
    const struct {
        Opening::From from;
        bool waitsForTheSession;
    } openers[] = {
        {Opening::From::Library, false},
        {Opening::From::Notifications, false},
        {Opening::From::WebPage, true},
    };
    for (int tried = 0; const auto &opener : openers) {
        SCOPED_TRACE(int(opener.from));
        // The connection drops only after 3 seconds, which leaves time to look at the page while
        // the session request is still out.
        fail("POST quiz_sessions", {.kind = Scripted::Kind::Drop, .delay = 3s});
        app.context().opener.open({.from = opener.from, .quizId = app.quizId(animals)});
        // Requests add up over the rounds, so each round waits for one more than those before it.
        app.require([&] { return app.sent("POST", "quiz_sessions").size() > tried; }, "the session request");
        ++tried;
        EXPECT_EQ(app.ui().extension.showsActivity(), opener.waitsForTheSession);
        EXPECT_TRUE(opener.waitsForTheSession || app.isUsable());
        app.alert();
        app.answer(app.text("ok"));
        EXPECT_TRUE(app.isOn(Screen::Library));
        EXPECT_FALSE(app.ui().extension.showsActivity());
    }
}

TEST_F(Player, APreviewOfAShuffledQuizSendsNothingAndIsReviewedAsItWasPlayed)
{
    app.context().opener.open({.from = Opening::From::Channel, .quizId = app.quizId(animals)});
    Quiz &quiz = *app.await(Screen::TakerTitle).storage().currentQuizData;
    // Changed in the app's own copy before the start, because the order is drawn for the run.
    quiz.questionOrder = quiz.shuffleAnswers = Ordering::Random;
    quiz.numberOfQuestions = 3;
    // With a random order the right box is not known beforehand, so the first box is picked each
    // time and the expected score is worked out afterwards.
    play(app, {1, 1, 1});

    // The stored questions must still be in the order they were played, the three that were asked
    // in front. Otherwise this count would not match the sounds and the score.
    const auto &played = app.storage().currentQuizData->questions;
    const auto right = std::count_if(played.begin(), played.begin() + 3, [](const Question &question) {
        EXPECT_NE(question.answers[0].right, question.answers[0].wrong);
        return question.answers[0].right;
    });
    EXPECT_EQ(app.sounds.count(Sound::right), right);
    EXPECT_TRUE(app.shows(QString("%1/3").arg(right)));
    EXPECT_THAT(app.sent("POST", "quiz_sessions"), testing::IsEmpty());
}

} // namespace
} // namespace vindolo::test
