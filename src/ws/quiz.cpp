/*
 * Builds the requests for quizzes, their questions, answers and canvases, and sorts the replies
 * into results. Reading and updating a quiz share sendForQuiz, which turns a missing or refused
 * quiz into a flag of QuizReply instead of an alert; publish goes the same way through updateQuiz.
 * Questions and canvases are reshaped by sentForm before they go out, and full question updates
 * and order changes meet in sendQuestion. Between calls only m_lastPublication is remembered, so
 * that a repeated publication can be sent unchanged.
 */
#include "ws/quiz.h"

#include "data/models.h"
#include "data/publication.h"
#include "ws/frame.h"
#include "ws/upload.h"

namespace vindolo::ws {

namespace {
constexpr auto questionTimeout = 5s;

/// The fields of a quiz that belong to the web service.
// clang-format off
constexpr std::array neverSent{
    "display_author", "author", "quiz_image_canvas", "active_countdown_image_canvas", "prize", "stars",
    "active_result_value_table", "active_style_sheet", "questions", "attempts", "banner", "categories", "category_ids",
    "channel_id", "content_hints", "countdown_image_bg_color", "created_at", "group_quiz", "multiplayer",
    "number_of_questions", "number_of_takes", "reference_code", "seconds_per_question", "sensitive", "featured_at",
    "countdown_image_canvas", "result_value_table", "countdown_preview_uri", "result_value_table_id", "prize_id"};
// clang-format on

bool isRefusal(const HttpResponse &response, int status)
{
    // The status alone is not enough: without a body the response counts as an ordinary failure
    // and is reported as one.
    return response.status == status && !response.body.isEmpty();
}

void sendForQuiz(Request request, bool mayBeInvalid, Owner &owner, const QuizRequests::QuizDone &done)
{
    request
        .except([=](const HttpResponse &response) {
            // A forbidden status counts as a refused update only when the caller allows it. For
            // getQuiz and lookUpQuiz it stays an ordinary failure, while a missing quiz sets
            // isDeleted for all of them.
            const QuizReply reply{.isDeleted = isRefusal(response, status::notFound),
                                  .isInvalid = mayBeInvalid && isRefusal(response, status::forbidden)};
            // Returning false hands the response back to the usual handling. Returning true means
            // that the caller has been told, so no report follows and the callback does not run
            // twice.
            if (!reply.isDeleted && !reply.isInvalid)
                return false;
            tell(done, reply);
            return true;
        })
        .send<Quiz>(owner, [done](std::optional<Quiz> quiz) { tell(done, QuizReply{std::move(quiz)}); });
}

QJsonObject sentForm(const Canvas &canvas)
{
    QJsonObject fields = toJson(canvas);
    const QJsonValue effect = fields.take("effect");
    // The effect travels under another key than the one it is read from. A canvas without an
    // effect sends null there rather than leaving the key out.
    fields.insert("effect_attributes", effect.isObject() ? effect : QJsonValue());
    return fields;
}

QJsonObject sentForm(Question question)
{
    // The question is a copy, so the caller's keeps its canvases. Clearing the field alone would
    // still let through a "canvas" key held in `unknown`, hence both steps, here and for each
    // answer.
    question.canvas.reset();
    question.unknown.remove("canvas");
    question.quizId.clear();
    for (Answer &answer : question.answers) {
        answer.canvas.reset();
        answer.unknown.remove("canvas");
    }
    return toJson(question);
}

/// Each question of the quiz stays exactly once: as in `inOrder`, or after those when it is not among them.
void arrange(Quiz &quiz, std::vector<Question> inOrder)
{
    // With A, B, C in the quiz and C, A in `inOrder`, B is appended and the result is C, A, B.
    for (Question &question : quiz.questions) {
        if (std::ranges::count(inOrder, question.id, &Question::id) == 0)
            inOrder.push_back(std::move(question));
    }
    quiz.questions = std::move(inOrder);
}
} // namespace

void QuizRequests::createQuiz(const Quiz &fields, Owner &owner, const Reply<Quiz> &done)
{
    Quiz quiz = fields;
    // These assignments replace whatever the caller set in the same fields, `unknown` included.
    quiz.unknown = m_frame.application();
    quiz.channelId = m_frame.storage.user().channel().id;
    quiz.showCorrectAnswers = true;
    quiz.languageCode = m_frame.ui.language.code();
    m_frame.post("quizzes.json").body("quiz", toJson(quiz)).send(owner, done);
}

void QuizRequests::getQuiz(const QString &id, Owner &owner, const QuizDone &done)
{
    sendForQuiz(m_frame.get("quizzes/{}.json", {id}), false, owner, done);
}

void QuizRequests::lookUpQuiz(const QString &id, Owner &owner, const QuizDone &done)
{
    sendForQuiz(m_frame.get("quizzes/{}.json", {id}).report(Report::Silent), false, owner, done);
}

void QuizRequests::updateQuiz(const Quiz &quiz, Owner &owner, const QuizDone &done)
{
    // The quiz is encoded whole and then stripped, so a new field of Quiz is sent unless it is
    // added to neverSent.
    QJsonObject fields = toJson(quiz);
    for (const char *key : neverSent)
        fields.remove(key);
    sendForQuiz(m_frame.post("quizzes/{}.json", {quiz.id}).body("quiz", fields), true, owner, done);
}

void QuizRequests::publish(const QString &quizId, Visibility visibility, Owner &owner, const QuizDone &done)
{
    const bool isSame =
        m_lastPublication && m_lastPublication->id == quizId && m_lastPublication->visibility == visibility;
    // A publication carries the time at which it is built, so building it again would change the
    // body. The old one is reused only for the same quiz and visibility, and only when the frame
    // takes the owner's action for a repeat; otherwise a fresh one is made with the present time.
    if (!isSame || !m_frame.isRepeat(owner))
        m_lastPublication = publicationOf(quizId, visibility, m_frame.ui.clock.epochSeconds());
    updateQuiz(*m_lastPublication, owner, done);
}

void QuizRequests::deleteQuiz(const QString &id, Owner &owner, const std::function<void(Deletion)> &done)
{
    m_frame.remove("quizzes/{}.json", {id})
        .except([done](const HttpResponse &response) {
            // A quiz that is gone already is told apart from a failure, and without an alert.
            if (!isRefusal(response, status::notFound))
                return false;
            tell(done, Deletion::AlreadyDeleted);
            return true;
        })
        .send(owner, [done](bool isDeleted) { tell(done, isDeleted ? Deletion::Done : Deletion::Failed); });
}

void QuizRequests::createCanvas(const Canvas &canvas, Owner &owner, const Reply<Canvas> &done)
{
    m_frame.post("canvases.json").body("canvas", sentForm(canvas)).send(owner, done);
}

void QuizRequests::updateCanvas(const Canvas &canvas, Owner &owner, const Reply<Canvas> &done)
{
    m_frame.post("canvases/{}.json", {canvas.id}).body("canvas", sentForm(canvas)).send(owner, done);
}

void QuizRequests::createQuestion(const Quiz &quiz, Owner &owner, const Reply<Question> &done)
{
    const Question blank = models::newQuestion(int(quiz.questions.size()), m_frame.storage.lastAnswerLayout);
    m_frame.post("quizzes/{}/questions.json", {quiz.id}).body("question", toJson(blank)).send(owner, done);
}

void QuizRequests::updateQuestion(const QString &quizId, const Question &question, Owner &owner,
                                  const Reply<Question> &done)
{
    sendQuestion(quizId, sentForm(question), owner, done);
}

void QuizRequests::sendQuestion(const QString &quizId, const QJsonObject &fields, Owner &owner,
                                const Reply<Question> &done)
{
    // The id in the address is read back from the fields, so they have to hold "_id" even when
    // they carry little else.
    m_frame.post("quizzes/{}/questions/{}.json", {quizId, fields["_id"].toString()})
        .body("question", fields)
        .timeout(questionTimeout)
        .send(owner, done);
}

void QuizRequests::deleteQuestion(const QString &quizId, const QString &questionId, Owner &owner, const Done &done)
{
    m_frame.remove("quizzes/{}/questions/{}.json", {quizId, questionId})
        .except([done](const HttpResponse &response) {
            if (!isRefusal(response, status::notFound))
                return false;
            tell(done, true); // it is gone already
            return true;
        })
        .send(owner, done);
}

void QuizRequests::deleteAnswers(const QString &quizId, const QString &questionId, Owner &owner, const Done &done)
{
    m_frame.remove("quizzes/{}/questions/{}/answers.json", {quizId, questionId}).send(owner, done);
}

void QuizRequests::updateQuestionOrderIndexes(const std::vector<Question> &inOrder, Owner &owner,
                                              const Reply<Quiz> &done)
{
    Storage &storage = m_frame.storage;
    // The list is shared because the replies arrive after this function has returned, and each
    // puts its question into the same list for the last step.
    const auto questions = std::make_shared<std::vector<Question>>(inOrder);
    const auto move = [=, this, &storage, &owner](int position, const Action &next) {
        const Question &question = questions->at(size_t(position));
        // Only the index and the id are sent, so the rest of the question is not part of this
        // update. Indexes count from 1: position 0 sends 1, position 2 sends 3.
        sendQuestion(question.quizId.isEmpty() ? storage.currentQuizId : question.quizId,
                     {{"order_idx", position + 1}, {"_id", question.id}}, owner, [=](std::optional<Question> stored) {
                         // After a failure the question from `inOrder` keeps its place in the
                         // list, and the next request still goes out.
                         if (stored)
                             questions->at(size_t(position)) = std::move(*stored);
                         next();
                     });
    };
    inTurn(int(inOrder.size()), move, [=, &storage] {
        // An empty order comes straight here without a request. Questions of the current quiz that
        // were not in the order are kept at its end; without a current quiz nothing is saved and
        // the callback gets nothing.
        if (storage.currentQuizData) {
            arrange(*storage.currentQuizData, *questions);
            storage.saveQuiz(*storage.currentQuizData);
        }
        tell(done, storage.currentQuizData);
    });
}

void QuizRequests::uploadFile(const Upload &file, Owner &owner, const Reply<QString> &done)
{
    if (!file.label.isEmpty())
        m_frame.showActivity(m_frame.ui.text("saving") + ' ' + file.label);
    // This request is only built here and handed to `upload`. The content type is added as it is
    // written, without the escaping that the other values get.
    const Request slot = m_frame.get("quizzes/{}/put_fields.json", {file.id})
                             .token()
                             .query("filename", file.fileName)
                             .fixedQuery("content_type=" + file.contentType)
                             .query("id", file.id);
    upload(m_frame, slot, quizFile(file.id, file.fileName), {}, {}, owner,
           [this, done](const std::optional<QString> &address) {
               // Only the text is cleared, and only after a success.
               if (address)
                   m_frame.showActivity("");
               tell(done, address);
           });
}

} // namespace vindolo::ws
