/*
 * Drives the application from the results of a finished run: entering the competition, giving
 * feedback, rating, battling and looking through the review. Many tests reopen a stored run with
 * `openRun`, act through taps and keys, then check both what is shown and what was sent, where
 * `lastBody` reads one field of the newest matching request. The AfterARun tests repeat on every
 * profile, while the ResultsScreen ones use a phone and share a server for failures. With
 * `holdRun` they can change the run in the store before the results screen is built from it.
 */
#include "components/quizOpener.h"
#include "support/playing.h"
#include "support/scriptedServer.h"

namespace vindolo::test {
namespace {

constexpr auto kitchen = "Fresh from the Kitchen";
constexpr auto messageBox = "Did you like my quiz?";

/// Opens the results of one of Ada's earlier runs.
App &openRun(App &app, const QString &title)
{
    const QString quizId = app.quizId(title);
    for (const QJsonValue run : app.service.get("ada", "quiz_sessions.json?limit=20&offset=0")["page"].toArray()) {
        if (run["quiz_id"] == quizId)
            app.context().opener.openSessionResult(quizId, run["_id"].toString(), Screen::Library);
    }
    return app.await(Screen::FinalScreen);
}

QJsonValue lastBody(App &app, const QString &addressPart, const QString &key)
{
    const auto requests = app.sent("POST", addressPart);
    // With nothing sent the answer is a null value, so a comparison fails as an ordinary
    // expectation instead of `last` being called on an empty list.
    return requests.isEmpty() ? QJsonValue() : QJsonDocument::fromJson(requests.last().body)[key];
}

struct AfterARun : JourneyOnEach {};
ON_EVERY_PROFILE(AfterARun);

TEST_P(AfterARun, ThePlayerEntersTheCompetition)
{
    App app(rig, service, GetParam(), "ada");
    openRun(app, kitchen).wait(5s).reach("Enter the competition");
    EXPECT_TRUE(app.shows("prize picture"));
    app.wheel(app.device().contentArea().center(), 300).snap("finalScreen-prize").tap("Enter the competition");
    app.await(Screen::Competition).snap("competition");

    app.tap("Read more").snap("competition-terms");
    EXPECT_TRUE(app.showsPart("This competition is an example."));
    app.tapKey("back");
    EXPECT_TRUE(app.shows("Read more") && app.isOn(Screen::Competition));

    app.tapKey("enter").wait(1s).type("Ada\n").wait(1s).type("Lindgren\n").wait(1s); // blank fields get the keyboard
    // An address without an @ has to be stopped by the form itself, with an alert.
    app.fill("Email field", "ada at home");
    app.tapKey("enter");
    EXPECT_EQ(app.alert().message, app.text("alert_email_not_valid"));
    // The terms start out accepted, so this tap withdraws the consent; the second tap further down
    // gives it back.
    app.answer(app.text("ok")).fill("Email field", "ada@example.net").tap("accept terms");
    // The wait gives a wrongly sent request time to show up before its absence is checked.
    app.tapKey("enter").wait(3s);
    EXPECT_THAT(app.sent("POST", "/submissions"), testing::IsEmpty());

    app.tap("accept terms");
    app.tapKey("enter").await(Screen::FinalScreen);
    EXPECT_TRUE(app.shows("Thank you for entering"));
    // Whole objects are compared, so an extra field fails as surely as a missing one.
    EXPECT_EQ(lastBody(app, "/submissions", "submission"), (QJsonObject{{"first_name", "Ada"},
                                                                        {"last_name", "Lindgren"},
                                                                        {"email", "ada@example.net"},
                                                                        {"terms_accepted", true},
                                                                        {"quiz_id", app.quizId(kitchen)}}));
    EXPECT_EQ(app.sent("POST", "sharing_waves").size(), 1);

    // On a second visit the last name typed before is filled in. The email shown is the .org
    // address and not the .net one just sent, so that field does not come from the last entry.
    openRun(app.tapKey("back").await(Screen::Library), kitchen).tap("Enter the competition");
    EXPECT_TRUE(app.shows("Lindgren") && app.shows("ada@example.org"));
}

TEST_P(AfterARun, FeedbackReachesTheAuthor)
{
    App app(rig, service, GetParam(), "ada");
    openRun(app, kitchen).tap("Feedback");
    // A message of blanks and line breaks counts as empty and must not be sent.
    app.await(Screen::Feedback).fill(messageBox, " \n");
    app.tapKey("send").wait(2s);
    EXPECT_THAT(app.sent("POST", "/feedback"), testing::IsEmpty());

    // Only one reason can be flagged, so the second tap replaces "Spam".
    app.fill(messageBox, "My egg floats.").tap("Spam").tap("Wrong facts").snap("feedback");
    app.tapKey("send");
    EXPECT_EQ(app.alert().message, app.text("message_sent"));
    app.answer(app.text("ok"));
    app.await(Screen::FinalScreen);
    EXPECT_EQ(lastBody(app, "/feedback", "quiz_feedback")["flagged_reason"], "Wrong facts");
    // Read from the service as the author, which shows that the message arrived and not just that
    // it was sent. The reason stands on the line above the text, and the search looks for an
    // escaped line break because toJson writes it that way.
    const QJsonDocument walls(QJsonArray{service.get("cleo", "walls.json")});
    EXPECT_THAT(walls.toJson().toStdString(), testing::HasSubstr("Wrong facts\\nMy egg floats."));
}

TEST_P(AfterARun, ABattleShowsBothPlayersAndTheVerdict)
{
    App bo(rig, service, GetParam(), "bo");
    // Bo and Gus differ only in the third of four answers, which makes the step from Bo's 50% to
    // the 75% of Gus.
    play(bo.openQuiz(kitchen), {3, 3, 1, 2}).wait(1s);
    // The battle is made directly at the service from Bo's finished session; its reference code is
    // what Gus opens the quiz with.
    const QJsonValue battle = service.ask("bo", "POST", "sharing_waves.json",
                                          QString("{'sharing_wave': {'quiz_id': '%1', 'quiz_session_id': '%2'}}")
                                              .arg(bo.quizId(kitchen), bo.storage().currentQuizSessionData->id));

    App gus(rig, service, GetParam(), "gus");
    gus.context().opener.open({.quizId = gus.quizId(kitchen), .battleId = battle["reference_code"].toString()});
    play(gus, {3, 3, 2, 2});
    for (const char *text : {"You win!", "Gus Moreno", "Bo Madsen", "75%", "50%"})
        EXPECT_TRUE(gus.shows(text)) << text;
    gus.snap("finalScreen-battle");
}

TEST_F(Journey, AGuestWhoWantsToBattleIsAskedToSignUp)
{
    App app(rig, service, Profile::Phone, "guest");
    // The flag is set on the user in the store before playing, so that the battle button finds a
    // guest.
    app.storage().data.user->isGuest = true;
    play(app.openQuiz(kitchen), {1, 1, 1, 1}).tapKey("btn_battle").alert();
    EXPECT_TRUE(app.isOn(Screen::FinalScreen));
}

struct ResultsScreen : Journey {
    // Declared before the application, so it is built first and destroyed last, and outlives the
    // client whose requests it intercepts.
    ScriptedServer faults{rig};
    App app{rig, service, Profile::Phone, "ada"};

    /// Leaves a run in the store, with the results screen still to be built.
    void holdRun() { openRun(app, kitchen).go(Screen::Feedback).ui().extension.removeScenes({Screen::FinalScreen}); }
};

TEST_F(ResultsScreen, FailedFormsKeepWhatWasTypedAndCanBeSentAgain)
{
    openRun(app, kitchen).tap("Feedback");
    // Only the first attempt goes unanswered; the same form is sent again below without retyping
    // and gets through.
    faults.intercept(app.engine().http, "POST /feedback", Scripted::noReply());
    app.await(Screen::Feedback).fill(messageBox, "Tasty");
    app.tapKey("send"); // the frame sends copies first
    EXPECT_EQ(app.alert().message, app.text("alert_network_error")) << "the failure is told";
    app.answer(app.text("ok"));
    EXPECT_TRUE(app.isUsable() && app.shows("Tasty"));
    app.tapKey("send").answer(app.text("ok"));
    // With no reason flagged, "Feedback" takes its place as the first line of the message.
    EXPECT_EQ(lastBody(app, "/feedback", "quiz_feedback")["message"], "Feedback\nTasty");

    app.await(Screen::FinalScreen).tap("Enter the competition");
    faults.intercept(app.engine().http, "POST /submissions", Scripted::noReply());
    app.await(Screen::Competition).fill("First name field", "Ada").fill("Last name field", "Lindgren");
    app.tapKey("enter").answer(app.text("ok"));
    EXPECT_TRUE(app.isUsable() && app.shows("Lindgren"));
    app.tapKey("enter").await(Screen::FinalScreen);
    EXPECT_TRUE(app.shows("Thank you for entering"));
}

TEST_F(ResultsScreen, ComingBackFromSharingFindsEverythingAsItWas)
{
    openRun(app, kitchen).tap("star 4");
    app.tapKey("btn_battle").await(Screen::Share).tapKey("back").await(Screen::FinalScreen);
    EXPECT_TRUE(app.shows("You rated this quiz"));
    // Sharing and coming back must reuse the battle already made; a second request here would mean
    // a second battle.
    EXPECT_EQ(app.sent("POST", "sharing_waves").size(), 1);
    app.tapKey("back").await(Screen::Library);
}

TEST_F(ResultsScreen, ARatingTappedJustBeforeLeavingIsStillSent)
{
    openRun(app, kitchen).tap("star 4");
    // Removing the scene destroys the results screen right after the tap, so the rating has to be
    // sent without it.
    app.tapKey("back").await(Screen::Library).ui().extension.removeScenes({Screen::FinalScreen});
    app.wait(3s);
    EXPECT_EQ(lastBody(app, "/feedback", "quiz_feedback")["rating"], 4);
}

TEST_F(ResultsScreen, AnAuthorsTestRunRatesEntersAndReportsNothing)
{
    holdRun();
    // Has to happen between `holdRun` and the next `go`, so that the screen is built from a run
    // already marked as a preview.
    app.storage().currentQuizSessionData->isPreview = true;
    app.go(Screen::FinalScreen, FinalScreenParams{Screen::MyChannel}).tap("star 4").tap("Feedback").wait(3s);
    EXPECT_TRUE(app.isOn(Screen::FinalScreen) && app.lacks(app.text("btn_battle")));
    app.tap("Enter the competition");
    app.await(Screen::Competition).fill("First name field", "Ada").fill("Last name field", "Lindgren");
    app.tapKey("enter").await(Screen::FinalScreen);
    // The form closes as usual, but the offer to enter is still there in place of the thanks,
    // because nothing was submitted.
    EXPECT_TRUE(app.shows("Enter the competition"));
    EXPECT_THAT(app.sent("POST", "/feedback") + app.sent("POST", "/submissions"), testing::IsEmpty());
}

TEST_F(ResultsScreen, TheReviewFetchesItsPicturesScrollsThePageAndOpensOnlyWebLinks)
{
    holdRun();
    auto &questions = app.storage().currentQuizData->questions;
    // Cards 1 and 4 get a link each, one for the web and one to a local file; only the first may
    // offer a button.
    questions[0].explanationLinkUrl = "https://example.org/avocado";
    questions[3].explanationLinkUrl = "file:///etc/passwd";
    QPointF strip = app.go(Screen::FinalScreen).wait(1s).reach("review");
    EXPECT_TRUE(app.lacks("assets/spinner.png"));

    app.drag(strip, strip + QPointF(0, 150));
    // The drag starts on the review but runs downwards, so the page must take it. Moving 50 of the
    // 150 is enough to prove that.
    EXPECT_GT(app.find("review").contentBounds().center().y(), strip.y() + 50);
    // The page has moved, so the old point no longer lies on the review.
    strip = app.reach("review");
    // A tap turns the card, and the button for its link is on the other side.
    app.tapAt(strip);
    app.tapKey("read_more");
    EXPECT_EQ(app.outside.opened, QStringList{"https://example.org/avocado"});

    // A quick swipe over 760 runs from the first card to the last.
    app.drag(strip + QPointF(380, 0), strip - QPointF(380, 0), 80ms, true);
    EXPECT_TRUE(app.shows("4/4"));
    // The turned fourth card shows no button, as its link is not a web address.
    app.tapAt(strip).wait(2s);
    EXPECT_TRUE(app.lacks(app.text("read_more")));
}

TEST_F(ResultsScreen, OnlyATapOnTheCardsTurnsOne)
{
    holdRun();
    app.storage().currentQuizData->questions[0].explanationLinkUrl = "https://example.org/avocado";
    const QPointF strip = app.go(Screen::FinalScreen).wait(1s).reach("review");
    // A point 80 to the left of the counter's centre, near the cards but not on one.
    const QPointF besideTheCounter = app.find("1/4").contentBounds().center() - QPointF(80, 0);
    app.tapAt(besideTheCounter).wait(1s);
    EXPECT_TRUE(app.lacks(app.text("read_more")));
    // The same card does turn when tapped itself, so the missing button above was due to the place
    // of the tap.
    app.tapAt(strip).wait(1s);
    EXPECT_TRUE(app.shows(app.text("read_more")));
}

} // namespace
} // namespace vindolo::test
