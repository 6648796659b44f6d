// Statistics of the user, of a friend and of a quiz.
#pragma once

#include "data/statistics.h"
#include "ws/reply.h"

namespace vindolo::ws {

struct QuizStatsQuery {
    QString quizId;
    qint64 fromTime = 0; ///< seconds since 1970
    qint64 toTime = 0;
    QString groupId; ///< empty for all classes
};

class Stats {
public:
    explicit Stats(Frame &frame) : m_frame(frame) {}

    /// The signed-in user's.
    void getSessions(Owner &owner, const Reply<UserStatistics> &done);
    void getUser(const QString &friendId, Owner &owner, const Reply<UserStatistics> &done);
    void getQuiz(const QuizStatsQuery &query, Owner &owner, const Reply<QuizStatistics> &done);

private:
    Frame &m_frame;
};

} // namespace vindolo::ws
