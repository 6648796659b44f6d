// Quizzes, their questions and canvases, and the upload of their media. All fail by the standard report.
#pragma once

#include "data/quiz.h"
#include "ws/reply.h"

namespace vindolo::ws {

struct QuizReply {
    std::optional<Quiz> quiz;
    bool isDeleted = false; ///< the web service does not know the quiz; no alert was shown
    bool isInvalid = false; ///< it refused the update; no alert was shown
};

enum class Deletion { Done, AlreadyDeleted, Failed };

struct Upload {
    QString id;       ///< of the quiz
    QString fileName; ///< in the quiz's folder
    QString contentType;
    QString label; ///< for the activity indicator; may be empty
};

class QuizRequests {
public:
    using QuizDone = std::function<void(QuizReply)>;

    explicit QuizRequests(Frame &frame) : m_frame(frame) {}

    /// Adds the channel, the interface's language and the application to what is set in `fields`.
    void createQuiz(const Quiz &fields, Owner &owner, const Reply<Quiz> &done);
    void getQuiz(const QString &id, Owner &owner, const QuizDone &done);
    /// The same, telling no failure: it looks again after a change whose answer was lost, which has been told.
    void lookUpQuiz(const QString &id, Owner &owner, const QuizDone &done);
    void updateQuiz(const Quiz &quiz, Owner &owner, const QuizDone &done);
    /// Finalises the quiz with this visibility from now on. Made again after a lost answer, it is the same request as
    /// the last one, so that it carries that one's key.
    void publish(const QString &quizId, Visibility visibility, Owner &owner, const QuizDone &done);
    void deleteQuiz(const QString &id, Owner &owner, const std::function<void(Deletion)> &done);

    void createCanvas(const Canvas &canvas, Owner &owner, const Reply<Canvas> &done);
    void updateCanvas(const Canvas &canvas, Owner &owner, const Reply<Canvas> &done);

    /// Appends a blank question in the layout that was built last.
    void createQuestion(const Quiz &quiz, Owner &owner, const Reply<Question> &done);
    void updateQuestion(const QString &quizId, const Question &question, Owner &owner, const Reply<Question> &done);
    void deleteQuestion(const QString &quizId, const QString &questionId, Owner &owner, const Done &done);
    void deleteAnswers(const QString &quizId, const QString &questionId, Owner &owner, const Done &done);
    /// Gives the current quiz's questions this order, one request after another, then saves that quiz and calls back
    /// with it. A failed request alerts, and the rest go on.
    void updateQuestionOrderIndexes(const std::vector<Question> &inOrder, Owner &owner, const Reply<Quiz> &done);

    /// Calls back with the file's address. The activity indicator stays on, for the caller to hide.
    void uploadFile(const Upload &file, Owner &owner, const Reply<QString> &done);

private:
    void sendQuestion(const QString &quizId, const QJsonObject &fields, Owner &owner, const Reply<Question> &done);

    Frame &m_frame;
    std::optional<Quiz> m_lastPublication;
};

} // namespace vindolo::ws
