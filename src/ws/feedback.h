// Rating a quiz, and writing to its author.
#pragma once

#include "data/submissions.h"
#include "ws/request.h"

namespace vindolo::ws {

/// An empty quiz id stands for the current one. Without that either, nothing is sent and the call succeeds at once.
class Feedback {
public:
    explicit Feedback(Frame &frame) : m_frame(frame) {}

    /// Each rating is a press of its own, on an owner of this module's, so that it is sent although its screen is
    /// leaving: after a lost answer the same rating carries the same key again. A failure is told as usual.
    void rate(const QString &quizId, int stars, const Done &done);
    /// A failure is told as usual, so that a user who leaves then knows that the text may not have arrived.
    void comment(const QString &quizId, const QuizFeedback &feedback, Owner &owner, const Done &done);

private:
    void send(const QString &quizId, const QJsonObject &fields, Report report, Owner &owner, const Done &done);

    Frame &m_frame;
    Owner m_ratings;
};

} // namespace vindolo::ws
