// A quiz's geo tag, and the quizzes that have one.
#pragma once

#include "data/quiz.h"
#include "engine/outside/outside.h"
#include "ws/reply.h"

namespace vindolo::ws {

struct LocatedQuizzes {
    QuizIndexPage index;
    GeoPoint center; ///< the middle of their places
    GeoPoint span;   ///< and the extent, in degrees
};

class Location {
public:
    explicit Location(Frame &frame) : m_frame(frame) {}

    /// Both call back with the updated quiz.
    void put(const QString &quizId, const QuizLocation &location, Owner &owner, const Reply<Quiz> &done);
    void remove(const QString &quizId, Owner &owner, const Reply<Quiz> &done);
    /// The quizzes around a fixed place.
    void get(Owner &owner, const Reply<LocatedQuizzes> &done);

private:
    Frame &m_frame;
};

} // namespace vindolo::ws
