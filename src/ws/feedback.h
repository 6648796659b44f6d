// Rating a quiz, and writing to its author.
#pragma once

#include "data/submissions.h"
#include "ws/reply.h"

namespace vindolo::ws {

/// An empty quiz id stands for the current one. Without that either, nothing is sent and the call succeeds at once.
class Feedback {
public:
    explicit Feedback(Frame &frame) : m_frame(frame) {}

    void rate(const QString &quizId, int stars, Owner &owner, const Done &done);
    void comment(const QString &quizId, const QuizFeedback &feedback, Owner &owner, const Done &done);

private:
    void send(const QString &quizId, const QJsonObject &fields, Owner &owner, const Done &done);

    Frame &m_frame;
};

} // namespace vindolo::ws
