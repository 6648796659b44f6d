/*
 * Turns a user's raw averages into short texts for the history, and maps the statistics records to
 * their JSON names. `totalsOf` copies the counts and formats the averages through the two helpers,
 * which take plain numbers, so it deals with missing values itself.
 */
#include "data/statistics.h"

#include "data/json.h"

#include <cmath>

namespace vindolo {

namespace {
constexpr double minute = 60'000;

QString fromTenths(double tenths)
{
    // Rounds to a whole number of tenths first, so at most one decimal is left: 734.6 becomes 735
    // and then "73.5", while 420 gives "42" without a decimal.
    return QString::number(std::floor(tenths + 0.5) / 10);
}

QString durationText(double millis)
{
    // Exactly one minute still belongs here and reads "60 sec"; 42,400 ms is 424 tenths and reads
    // "42.4 sec".
    if (millis <= minute)
        return fromTenths(millis / 100) + " sec";
    // Seconds are cut off, not rounded, so they stay below 60: 75,900 ms leaves 15,900 and reads
    // "1:15 min". There is no step for hours, so one hour reads "60:00 min".
    const int seconds = int(std::fmod(millis, minute) / 1000);
    return QString("%1:%2 min").arg(std::floor(millis / minute), 0, 'f', 0).arg(seconds, 2, 10, QChar('0'));
}
} // namespace

SessionTotals totalsOf(const UserStatistics &statistics)
{
    // A missing average differs from an average of 0: a rate of 0 reads "0 %", but no rate gives
    // an empty text and no time gives "--".
    const auto &rate = statistics.averageCorrectnessRate;
    const auto &time = statistics.averageSessionTime;
    return {.openSessionsCount = statistics.openSessionsCount,
            .closedSessionsCount = statistics.closedSessionsCount,
            .averageCorrectnessRate = rate ? fromTenths(*rate * 10) + " %" : QString(),
            .averageSessionTime = time ? durationText(*time) : "--"};
}

void fields(Mapping &map, UserStatistics &statistics)
{
    map("quizzes_taken", statistics.quizzesTaken);
    map("average_correctness_rate", statistics.averageCorrectnessRate);
    map("average_session_time", statistics.averageSessionTime);
    map("created_quizzes_count", statistics.createdQuizzesCount);
    map("created_quizzes_average_rating", statistics.createdQuizzesAverageRating);
    map("nb_of_battles", statistics.nbOfBattles);
    map("nb_of_battles_won", statistics.nbOfBattlesWon);
    map("open_sessions_count", statistics.openSessionsCount);
    map("closed_sessions_count", statistics.closedSessionsCount);
}

void fields(Mapping &map, ClassScore &row)
{
    map("_id", row.id);
    map("quiz_id", row.quizId);
    map("user", row.user);
    map("total_sessions", row.totalSessions);
    map("time", row.time);
    // This rate stays optional because `shownRate` prefers it when it is there, even at 0, and
    // otherwise takes the run's own rate.
    map("average_correctness_rate", row.averageCorrectnessRate);
    map("correctness_rate", row.correctnessRate);
}

void fields(Mapping &map, InputCount &picks)
{
    map("answer_id", picks.answerId);
    map("count", picks.count);
}

void fields(Mapping &map, QuestionStatistics &statistics)
{
    map("question_id", statistics.questionId);
    map("input_counts", statistics.inputCounts);
}

void fields(Mapping &map, QuizStatistics &statistics)
{
    map("total_sessions_count", statistics.totalSessionsCount);
    map("closed_sessions_count", statistics.closedSessionsCount);
    map("stats_by_question", statistics.statsByQuestion);
}

} // namespace vindolo
