/*
 * Asks the web service for statistics with one GET per call, whose decoded record, or nothing
 * after a failure, goes to the callback.
 */
#include "ws/stats.h"

#include "ws/frame.h"

namespace vindolo::ws {

namespace {
constexpr auto countingTimeout = 90s;
}

void Stats::getSessions(Owner &owner, const Reply<UserStatistics> &done)
{
    m_frame.get("quiz_sessions/stats.json").report(Report::SignInWarning).send(owner, done);
}

void Stats::getUser(const QString &friendId, Owner &owner, const Reply<UserStatistics> &done)
{
    m_frame.get("quiz_sessions/stats.json")
        .query("friend_id", friendId)
        .timeout(countingTimeout)
        .report(Report::SignInWarning)
        .send(owner, done);
}

// Both times are sent even when they are 0, while an empty groupId leaves its parameter out
// altogether.
void Stats::getQuiz(const QuizStatsQuery &query, Owner &owner, const Reply<QuizStatistics> &done)
{
    m_frame.get("quiz_stats?level=2")
        .query("quiz_id", query.quizId)
        .query("from_time", query.fromTime)
        .query("to_time", query.toTime)
        .queryIfSet("group_id", query.groupId)
        .timeout(countingTimeout)
        .report(Report::SignInWarning)
        .send(owner, done);
}

} // namespace vindolo::ws
