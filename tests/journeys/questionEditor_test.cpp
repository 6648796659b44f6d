// Saving the front page and a question: what is refused, what is asked, and what survives a failure.
#include "engine/window/window.h"
#include "support/author.h"
#include "support/scriptedServer.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace vindolo::test {
namespace {

const QString space = "A Trip Through Space";

struct QuestionEditor : JourneyOnEach {};
ON_EVERY_PROFILE(QuestionEditor);

TEST_P(QuestionEditor, NamesWhatIsMissingUntilTheQuestionIsWhole)
{
    Author ada(rig, service, GetParam());
    ada.edit(space).snap("new-stored");
    ada.save().tap("add question");
    EXPECT_THAT(ada.sent("POST", "quizzes/"), testing::IsEmpty()) << "an untouched front page is not sent";
    // From here on each save is refused for the next thing missing: the question's text, the
    // layout with its answers, the text of a box and the right answer.
    ada.await(Screen::Create).snap("create-empty").tap(ada.text("save"));
    ada.acknowledge("fill_in_images_text_in_question")
        .tap("empty canvas")
        .type("Is Pluto a planet?")
        .snap("create-text");
    ada.finishEditing().tapKey("save");
    ada.acknowledge("choose_template_and_answers").snap("create-layouts").tap("Grid4");
    ada.tapKey("answers").tap("List3").tap("box 1").type("Yes").snap("create-answer");
    // The layout changes from Grid4 to List3 before an answer has been stored, so there is nothing
    // to ask about and nothing to delete on the service.
    EXPECT_THAT(ada.sent("DELETE", "answers"), testing::IsEmpty());

    // Box 3 is filled before box 2, which leaves a gap for the next refusal and shows below that
    // answers are stored by box and not in the order of typing.
    ada.tap("box 3").type("Never"); // straight on from another box
    ada.finishEditing().tapKey("save");
    ada.acknowledge("fill_in_images_text_in_answers").writeAnswer(2, "Not any more").tapKey("save");
    ada.acknowledge("mark_correct").tap("switch 2").snap("create");
    // The question is whole but not saved, so back asks first. After no it is still there and can
    // be saved.
    ada.tapKey("back").answer(ada.text("no"));
    ada.save();

    // The quiz already has five questions, so the new one is at index 5.
    const QJsonValue question = ada.storedQuiz()["questions"].toArray().at(5);
    EXPECT_EQ(question["template_type"], "List3");
    QStringList answers;
    // Joins each answer's text and whether it is right, marked by "!", so that one comparison
    // covers text, order and the right answer.
    for (const QJsonValue answer : question["answers"].toArray())
        answers << answer["canvas"]["objects"][0]["content"].toString() + (answer["right"].toBool() ? "!" : "");
    EXPECT_EQ(answers, (QStringList{"Yes", "Not any more!", "Never"}));
}

/// The entry of the docked side menu that is marked, by its key, or nothing.
QString markedEntry(App &app)
{
    // Each label must be on screen to be found, so this works only where the menu is docked.
    for (const char *key :
         {"quiz_library", "my_quizzes", "create_quiz", "quiz_sessions", "notifications", "friends", "profile"}) {
        const Group &row = *app.find(app.text(key)).parent();
        if (row.children().at(1)->alpha() == 1) // its highlight, between the rule and the label
            return key;
    }
    return {};
}

struct LeavingAQuestion : JourneyOnEach {};
ON_EVERY_PROFILE(LeavingAQuestion);

TEST_P(LeavingAQuestion, TheSideMenuAsksBeforeItLeavesAChangedQuestion)
{
    const QString tune = "Does this tune go up or down?";
    Author bo(rig, service, GetParam(), "bo");
    bo.listQuestions("Listen Closely").tap("question 1");
    bo.await(Screen::Create).openMenu("my_quizzes").await(Screen::MyChannel);
    EXPECT_FALSE(bo.hasAlert()) << "a question that nobody has touched is left without a word";

    bo.listQuestions("Listen Closely").tap("question 1");
    bo.await(Screen::Create).tap(tune).typeAtOnce(" Really");
    // Goes to the menu with the typing unfinished, so the question must count as changed even
    // before its editing is closed.
    bo.openMenu("my_quizzes");
    EXPECT_EQ(bo.alert().message, bo.text("unsaved_changes"));
    bo.answer(bo.text("no")).wait(1s);
    EXPECT_TRUE(bo.isOn(Screen::Create) && bo.isUsable() && bo.shows(tune + " Really"));
    bo.snap("create-stayed");
    if (bo.device().isDesktop()) {
        EXPECT_EQ(markedEntry(bo), "") << "the docked menu marks no entry for the editor, which it has not left";
    }

    bo.openMenu("my_quizzes").answer(bo.text("yes"));
    bo.await(Screen::MyChannel);
    // Looks through the bodies of all requests for the typed word, whatever their address, so a
    // save by another way would be noticed too.
    EXPECT_TRUE(std::ranges::none_of(bo.requests, [](const HttpRequest &sent) { return sent.body.contains("Really"); }))
        << "what was left behind is not stored";
}

TEST_F(Journey, OnTheDesktopTheMenuMarksTheScreenThatStaysAfterNo)
{
    Author ada(rig, service, Profile::Desktop);
    ada.openMenu("my_quizzes").await(Screen::MyChannel);
    ada.startQuiz().tap(ada.text("write_quiz_title_here")).typeAtOnce("Owls");
    // Taken before the attempt to leave as well, so that the same check after no shows the mark
    // has come back or never moved.
    EXPECT_EQ(markedEntry(ada), "create_quiz");
    ada.openMenu("my_quizzes").answer(ada.text("no")).wait(1s);
    EXPECT_TRUE(ada.isOn(Screen::New) && ada.shows("Owls"));
    EXPECT_EQ(markedEntry(ada), "create_quiz");
    ada.snap("new-stayed");
}

TEST_P(LeavingAQuestion, TheDesktopWindowsCloseAsksBeforeItLosesUnsavedWork)
{
    const bool asks = GetParam() == Profile::Desktop; // elsewhere the close is the system's, which asks nobody
    // As the window manager closes it: true when the window stays.
    const auto close = [](Author &author) {
        // Each call makes its own window, which is gone when the call returns. That a question is
        // already waiting for its answer can therefore not be remembered by the window itself.
        Window window(author.engine());
        QCloseEvent event;
        // Delivered before the call returns, so the event's answer can be read straight after it.
        QCoreApplication::sendEvent(&window, &event);
        return !event.isAccepted();
    };
    Author ada(rig, service, GetParam());
    ada.startQuiz();
    EXPECT_FALSE(close(ada)) << "an untouched page closes at once";

    ada.tap(ada.text("write_quiz_title_here")).typeAtOnce("Sunsets I have seen").tap("keyboardDown");
    // The one profile that asks must keep its window; on the others the close goes through and the
    // journey ends here.
    EXPECT_EQ(close(ada), asks);
    if (!asks)
        return;
    EXPECT_EQ(ada.alert().message, ada.text("unsaved_changes"));
    EXPECT_TRUE(close(ada)) << "a second close waits for the answer";
    ada.answer(ada.text("no")).wait(1s);
    // After no the app goes on as before, and the second close must not have left another question
    // behind.
    EXPECT_FALSE(ada.outside.hasQuit || ada.hasAlert()) << "and is not asked again";
    EXPECT_TRUE(ada.isOn(Screen::New) && ada.isUsable() && ada.shows("Sunsets I have seen"));
    close(ada);
    ada.answer(ada.text("yes"));
    EXPECT_TRUE(ada.outside.hasQuit);

    Author bo(rig, service, GetParam(), "bo");
    bo.listQuestions("Listen Closely").tap("question 1");
    bo.await(Screen::Create).tap("Does this tune go up or down?").typeAtOnce(" Really");
    EXPECT_TRUE(close(bo)) << "a changed question asks too";
    bo.answer(bo.text("no"));
    EXPECT_FALSE(bo.outside.hasQuit);
}

// The scripted server is declared first and so outlives the author's app, which is destroyed
// before it.
struct SavingPages : Journey {
    ScriptedServer faults{rig};
    Author ada{rig, service, Profile::Phone};

    // Fetched from the service on every call, so a result kept from before a save can be compared
    // with a new one.
    QJsonArray firstAnswers() { return ada.storedQuiz()["questions"].toArray().at(0)["answers"].toArray(); }
};

TEST_F(SavingPages, AnotherLayoutDeletesTheStoredAnswersOnlyWithTheSave)
{
    // The number of stored answers for every question, so that one comparison also shows that the
    // other questions were left alone.
    const auto answersOnTheService = [this] {
        std::vector<qsizetype> counts;
        for (const QJsonValue question : ada.storedQuiz()["questions"].toArray())
            counts.push_back(question["answers"].toArray().size());
        return counts;
    };
    ada.listQuestions(space);
    const std::vector<qsizetype> before = answersOnTheService();
    // The journey depends on this: two stored answers against the three boxes of List3 make the
    // change of layout visible.
    ASSERT_EQ(before.at(1), 2);
    ada.tap("question 2");
    ada.await(Screen::Create).snap("create-stored");
    ada.tapKey("answers").tap("List3").answer(ada.text("cancel"));
    EXPECT_TRUE(ada.shows("box 2") && ada.lacks("box 3"));
    // Agreeing changes the boxes on the screen only. The stored answers stay until the question is
    // saved.
    ada.tapKey("answers").tap("List3").answer(ada.text("ok"));
    EXPECT_TRUE(ada.shows("box 3"));
    ada.tapKey("back");
    EXPECT_EQ(ada.alert().message, ada.text("unsaved_changes"));
    ada.answer(ada.text("yes"));
    ada.await(Screen::QuestionsIndex);
    EXPECT_EQ(answersOnTheService(), before) << "a question left unsaved is as players know it";
    // The app's own copy must have its two answers back too, or opening the question again would
    // show the layout that was given up.
    EXPECT_EQ(ada.quiz().questions.at(1).answers.size(), 2);
    EXPECT_THAT(ada.sent("DELETE", "answers"), testing::IsEmpty());

    ada.tap("question 2");
    ada.await(Screen::Create).tapKey("answers").tap("List3").answer(ada.text("ok"));
    ada.writeAnswer(1, "Mars").writeAnswer(2, "Venus").writeAnswer(3, "Pluto").tap("switch 3");
    // Fails the update once. The save further down is the same press without the fault.
    faults.intercept(ada.engine().http, "POST questions/", Scripted::noReply());
    ada.tapKey("save");
    ada.acknowledge("alert_network_error");
    EXPECT_TRUE(ada.isOn(Screen::Create) && ada.isUsable() && ada.shows("Pluto")) << "the new boxes wait";
    EXPECT_EQ(answersOnTheService(), before) << "the old answers go with the update that stores the new ones";
    EXPECT_THAT(ada.sent("DELETE", "answers"), testing::IsEmpty());

    ada.save();
    // Only the second entry may change, from 2 to 3.
    std::vector<qsizetype> after = before;
    after[1] = 3;
    EXPECT_EQ(answersOnTheService(), after);
    const QJsonArray stored = ada.storedQuiz()["questions"].toArray().at(1)["answers"].toArray();
    EXPECT_EQ(stored.at(2)["right"], true);
    EXPECT_EQ(ada.quiz().questions.at(1).answers.size(), 3);
}

TEST_F(SavingPages, AnEditedAnswerLeavesTheOthersAndTheRightOneAlone)
{
    ada.listQuestions(space).tap("question 1");
    const QJsonArray before = firstAnswers();
    // "Mars" is the second answer and the right one, so its text must change while its mark stays,
    // and the first answer must stay as it is.
    ada.await(Screen::Create).tap("Mars").wait(1s).type("!");
    ada.finishEditing().save();
    const QJsonArray after = firstAnswers();
    EXPECT_EQ(after[0]["canvas"], before[0]["canvas"]);
    EXPECT_NE(after[1]["canvas"], before[1]["canvas"]);
    EXPECT_EQ(after[1]["right"], true);

    ada.tap("question 1");
    ada.await(Screen::Create).tap("switch 1").wait(1s);
    ada.tapKey("questions").await(Screen::QuestionsIndex);
    EXPECT_EQ(firstAnswers(), after) << "a step tab leaves without saving";
}

TEST_F(SavingPages, AFirstSaveThatFailsCreatesOnlyOneQuiz)
{
    // The service may hold quizzes already, so the end is measured against this number.
    const int quizzes = ada.storage().loadIndex().value().totalCount;
    ada.startQuiz().add("add_text").type("Owls");
    ada.finishEditing().tag("birds").tapKey("save");
    // Refused for want of a title, so this press does not count among the requests below.
    ada.acknowledge("alert_fill_in_quiz_title").describe("Owls", "Who hunts at night?");

    // A connection that closes after the request is in has the same outcome as a broken reply: the press sent it
    // once, and it failed. A service that does not say that it honours idempotency keys gets each press once.
    ada.engine().settings.set("idempotencyKeys", {});
    // The first two break the creation of the quiz itself. The third lets it through and breaks
    // the canvas after it, so from then on the quiz exists on the service.
    const std::pair<const char *, Scripted> faultsInTurn[] = {{"POST quizzes.json", Scripted::closed()},
                                                              {"POST quizzes.json", Scripted::noReply()},
                                                              {"POST canvases.json", Scripted::closed()}};
    for (const auto &[request, reply] : faultsInTurn) {
        const qsizetype before = faults.received.size();
        faults.intercept(ada.engine().http, request, reply);
        ada.tapKey("save");
        ada.acknowledge("alert_network_error");
        // One more request caught for each press: the app must not try again by itself.
        EXPECT_EQ(faults.received.size(), before + 1) << request;
        EXPECT_TRUE(ada.isUsable());
    }
    ada.tap("Who hunts at night?").type(" Find out.");
    ada.save();
    // The last save must go on with the quiz created in the third round. Creating it again would
    // make this 4 and leave a second quiz in the index.
    EXPECT_EQ(ada.sent("POST", "quizzes.json").size(), 3) << "the two that failed, and one more";
    EXPECT_EQ(ada.storedQuiz()["description"], "Who hunts at night? Find out.");

    ada.tapKey("start").await(Screen::New);
    ada.tag("night").save();
    const QuizIndexPage index = ada.storage().loadIndex().value();
    EXPECT_EQ(index.totalCount, quizzes + 1);
    // Saving the front page again adds to the stored tags and does not replace them.
    EXPECT_EQ(index.page.at(0).tags, (QStringList{"birds", "night"}));
}

} // namespace
} // namespace vindolo::test
