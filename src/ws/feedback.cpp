/*
 * Ratings and comments go out through one post, which takes the current quiz when no id is given.
 */
#include "ws/feedback.h"

#include "ws/frame.h"

namespace vindolo::ws {

void Feedback::rate(const QString &quizId, int stars, const Done &done)
{
    // No owner is passed in, so ratings use the member's, and their action is started here.
    m_frame.startAction(m_ratings);
    send(quizId, {{"rating", stars}}, Report::Standard, m_ratings, done);
}

void Feedback::comment(const QString &quizId, const QuizFeedback &feedback, Owner &owner, const Done &done)
{
    QJsonObject fields = toJson(feedback);
    fields.insert("rating", "null"); // the text, which is what the web service expects
    send(quizId, fields, Report::Standard, owner, done);
}

void Feedback::send(const QString &quizId, const QJsonObject &fields, Report report, Owner &owner, const Done &done)
{
    const QString id = quizId.isEmpty() ? m_frame.storage.currentQuizId : quizId;
    // With no quiz to send for, nothing is posted, yet the caller is told of success.
    if (id.isEmpty())
        return tell(done, true);
    m_frame.post("quizzes/{}/feedback", {id}).body("quiz_feedback", fields).report(report).send(owner, done);
}

} // namespace vindolo::ws
