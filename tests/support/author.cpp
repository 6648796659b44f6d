/*
 * Drives the quiz wizard as its user would, on top of an App that is already signed in and on the
 * library. The steps depend on the screen they start from: startQuestion() leaves the question
 * list for a new question, giveAnswers() fills it in, and save() leads back to the list. Steps
 * that put text on a page end with finishEditing(), which closes the add button's fan before the
 * next tap.
 */
#include "support/author.h"

#include "ws/client.h"

namespace vindolo::test {

Author::Author(Rig &rig, LocalService &service, Profile profile, const QString &user) : App(rig, service, profile, user)
{
    // Storage exists only once the application runs, so this comes after the base constructor has
    // reached the library.
    storage().data.tutorial = true;
}

QJsonObject Author::storedQuiz()
{
    return service.get(storage().user().username, "quizzes/" + quiz().id + ".json").toObject();
}

Author &Author::startQuiz()
{
    openMenu("create_quiz").await(Screen::New);
    return *this;
}

Author &Author::edit(const QString &title)
{
    ws::Client &client = context().ws;
    storage().currentQuizId = quizId(title);
    bool isReady = false;
    // Two replies follow each other: first the quiz, then its media. Only the second sets isReady,
    // so the page is not opened with pictures or sounds still on their way.
    client.quiz.getQuiz(storage().currentQuizId, m_owner, [&](const ws::QuizReply &reply) {
        client.download.quiz(reply.quiz.value(), m_owner, [&](bool) { isReady = true; });
    });
    require([&] { return isReady; }, "the quiz's media");
    ui().extension.setActivityIndicator(false);
    go(Screen::New, NewParams{.load = true});
    return *this;
}

Author &Author::listQuestions(const QString &title)
{
    edit(title).tapKey("questions").await(Screen::QuestionsIndex);
    return *this;
}

Author &Author::describe(const QString &title, const QString &description)
{
    // An empty title is found by its placeholder text, so this works only while no title has been
    // written.
    tapAt(reach(text("write_quiz_title_here"))).type(title);
    tap("description").type(description).tap("keyboardDown");
    return *this;
}

Author &Author::tag(const QString &typed)
{
    tap("tags").wait(600ms).type(typed).tap(text("ok"));
    return *this;
}

Author &Author::add(const QString &kind)
{
    rig.settle();
    // The first pause lets the buttons fan out, the second lets the chosen one take effect.
    tap("add_plus").wait(1s).tap(kind).wait(1s);
    return *this;
}

Author &Author::finishEditing()
{
    rig.settle();
    // When no button is turned, nothing is tapped, so it does no harm to call this twice.
    for (Node *plus : findAll("add_plus")) {
        if (plus->rotation() != 0) // the one in use stands turned
            tap(*plus);
    }
    rig.settle();
    return *this;
}

Author &Author::writeAnswer(int box, const QString &answer)
{
    tap(QString("box %1").arg(box)).type(answer);
    return finishEditing();
}

Author &Author::startQuestion(const QString &question)
{
    tap("add question");
    await(Screen::Create).tap("empty canvas").type(question);
    return finishEditing();
}

Author &Author::giveAnswers(const QString &layout, const QStringList &answers, int rightBox)
{
    tapKey("answers").tap(layout);
    // Boxes count from 1 and the list from 0: box 1 takes answers[0]. The right box counts from 1
    // as well.
    for (int box = 1; box <= answers.size(); ++box)
        writeAnswer(box, answers[box - 1]);
    tap(QString("switch %1").arg(rightBox));
    return *this;
}

Author &Author::save()
{
    tapKey("save").await(Screen::QuestionsIndex);
    return *this;
}

Author &Author::acknowledge(const QString &messageKey)
{
    // A wrong message is recorded as a failure, but the alert is still closed so that the journey
    // can go on.
    EXPECT_EQ(alert().message, text(messageKey));
    answer(text("ok"));
    return *this;
}

} // namespace vindolo::test
