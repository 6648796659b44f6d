/*
 * Writes and reads the questions of a quiz, together with their answers and canvases. create and
 * update both end in save, which stores the question, then its answers, then refreshes the quiz
 * through noteChange and replies with the state read back. The writing entry points reach their
 * quiz through quizzes::own, directly or by way of ownQuestion. Reading puts each record together
 * with withAnswers and withCanvas, so a write and a listing give the same shape.
 */
#include "api/questions.h"

#include "api/canvases.h"
#include "api/quizzes.h"
#include "core/secrets.h"

namespace vindolo::service::api::questions {
namespace {

// Where nullable is false, a null from the client counts as not sent and the stored value stays.
// The other members can be cleared with null.
constexpr Field questionFields[] = {
    {"type", Type::Text, false, "text audio"},
    {"template_type", Type::Text, false, "List2 List3 Grid2 Grid4"},
    {"order_idx", Type::Integer, false},
    {"preview_uri", Type::Address},
    {"canvas_id"},
    {"explanation"},
    {"explanation_link_title"},
    {"explanation_link_url"},
};

constexpr Field answerFields[] = {
    {"type", Type::Text, false},
    {"order_idx", Type::Integer, false},
    {"canvas_id"},
    {"right", Type::Flag, false},
};

QJsonObject withCanvas(Call &call, const Row &row)
{
    QJsonObject record = row.json();
    record.remove("seq");
    // A QJsonObject drops a key whose value is undefined, so a record without a canvas has no
    // "canvas" member at all.
    record.insert("canvas", canvases::record(call, row["canvas_id"]));
    return record;
}

QJsonObject withAnswers(Call &call, const Row &question)
{
    QJsonArray answers;
    // Answers with the same order_idx fall back on seq, which keeps their order the same from one
    // reading to the next.
    for (const Row &answer :
         call.db().rows("SELECT * FROM answers WHERE question_id = ? ORDER BY order_idx, seq", {question.id()}))
        answers.append(withCanvas(call, answer));
    QJsonObject record = withCanvas(call, question);
    record["answers"] = answers;
    return record;
}

/// The question that the path names, in a quiz of the signed-in user.
Row ownQuestion(Call &call)
{
    // The question is then looked up by both ids, so one that belongs to a different quiz counts
    // as missing.
    const Row quiz = quizzes::own(call, call.param("quiz"));
    const auto question =
        call.db().row("SELECT * FROM questions WHERE _id = ? AND quiz_id = ?", {call.param("question"), quiz.id()});
    if (!question)
        throw Refusal::missing("question");
    return *question;
}

void saveAnswer(Call &call, const QString &questionId, const Fields &answer)
{
    Database &db = call.db();
    const QJsonObject columns = answer.columns(answerFields);
    QString id = answer.optionalText("_id");
    // The holder decides what happens: another question refuses the write, this question means an
    // update, and no row means a new answer.
    const QJsonValue holder = db.value("SELECT question_id FROM answers WHERE _id = ?", {id});
    if (holder.isString() && holder != questionId)
        throw Refusal::forbidden("This answer belongs to another question.");
    // Comes after the holder check, so an answer of another question cannot be deleted from here.
    // An id that names no row deletes nothing.
    if (answer.flag("_destroy")) {
        db.run("DELETE FROM answers WHERE _id = ?", {id});
        return;
    }
    canvases::requireOwn(call, columns["canvas_id"]);
    if (holder.isUndefined()) {
        // An id sent by the client that names no row is not taken over; the new answer gets a
        // fresh one.
        id = secrets::newId();
        // Puts the answer last: after 0, 1 and 2 it gets 3. Without answers max is NULL, yet the
        // aggregate still returns one row, so the first gets 0. An order_idx that was sent
        // overrides this in the update below.
        db.run("INSERT INTO answers (_id, question_id, order_idx) "
               "SELECT ?1, ?2, coalesce(max(order_idx) + 1, 0) FROM answers WHERE question_id = ?2",
               {id, questionId});
    }
    db.update("answers", id, columns);
}

// Counts the rows instead of adding or subtracting one, so it suits every kind of change, but it
// must run after the question has been inserted or deleted.
void noteChange(Call &call, const QString &quizId)
{
    call.db().run("UPDATE quizzes SET number_of_questions = (SELECT count(*) FROM questions WHERE quiz_id = ?1) "
                  "WHERE _id = ?1",
                  {quizId});
    quizzes::touch(call, quizId);
}

QJsonObject save(Call &call, const QString &id)
{
    const Fields sent = call.body().record("question");
    const QJsonObject columns = sent.columns(questionFields);
    // Comes before the update, so a canvas that is refused never gets attached to the question.
    canvases::requireOwn(call, columns["canvas_id"]);
    call.db().update("questions", id, columns);
    // Stored answers that the body leaves out stay as they are; one goes away when it is sent with
    // "_destroy".
    for (const Fields &answer : sent.records("answers"))
        saveAnswer(call, id, answer);

    // Read again after the update, so the reply also holds the columns that were not sent. The row
    // must exist by now, since value() throws on an empty optional.
    const Row question = call.db().row("SELECT * FROM questions WHERE _id = ?", {id}).value();
    noteChange(call, question.text("quiz_id"));
    return withAnswers(call, question);
}

} // namespace

QJsonValue create(Call &call)
{
    const QString id = secrets::newId();
    // The row has to be there before save, which only updates. quizzes::own is evaluated with the
    // arguments, so its refusal comes before the insert. The question goes last in the quiz unless
    // the body sends an order_idx.
    call.db().run("INSERT INTO questions (_id, quiz_id, order_idx) "
                  "SELECT ?1, ?2, coalesce(max(order_idx) + 1, 0) FROM questions WHERE quiz_id = ?2",
                  {id, quizzes::own(call, call.param("quiz")).id()});
    return save(call, id);
}

QJsonValue update(Call &call)
{
    return save(call, ownQuestion(call).id());
}

QJsonValue shown(Call &call, const QString &id)
{
    const auto question = call.db().row("SELECT * FROM questions WHERE _id = ?", {id});
    if (!question)
        throw Refusal::missing("question");
    return withAnswers(call, *question);
}

QJsonValue remove(Call &call)
{
    const Row question = ownQuestion(call);
    // Collected before the delete, because afterwards the question no longer leads to its
    // canvases. The list covers the whole quiz; sweep spares those that are still shown.
    const QJsonArray shown = canvasIds(call, question.text("quiz_id"));
    call.db().run("DELETE FROM questions WHERE _id = ?", {question.id()});
    canvases::sweep(call, shown);
    noteChange(call, question.text("quiz_id"));
    return success();
}

QJsonValue removeAnswers(Call &call)
{
    // The canvases stay: the editor may go on to update them for the answers that replace these.
    const Row question = ownQuestion(call);
    call.db().run("DELETE FROM answers WHERE question_id = ?", {question.id()});
    noteChange(call, question.text("quiz_id"));
    return success();
}

QJsonArray records(Call &call, const QString &quizId)
{
    QJsonArray found;
    for (const Row &question :
         call.db().rows("SELECT * FROM questions WHERE quiz_id = ? ORDER BY order_idx, seq", {quizId}))
        found.append(withAnswers(call, question));
    return found;
}

QJsonArray canvasIds(Call &call, const QString &quizId)
{
    QJsonArray ids;
    // UNION drops duplicates, so a canvas used by a question and an answer is listed once. All
    // rows without a canvas together add a single null.
    for (const Row &row : call.db().rows("SELECT canvas_id FROM questions WHERE quiz_id = ?1 UNION "
                                         "SELECT answers.canvas_id FROM questions "
                                         "JOIN answers ON question_id = questions._id WHERE quiz_id = ?1",
                                         {quizId}))
        ids.append(row["canvas_id"]);
    return ids;
}

} // namespace vindolo::service::api::questions
