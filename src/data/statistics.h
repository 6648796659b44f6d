// Statistics of a user, a quiz and a class, and the session history.
#pragma once

#include "data/session.h"

namespace vindolo {

struct UserStatistics : Record {
    std::optional<double> quizzesTaken;
    std::optional<double> averageCorrectnessRate; ///< percent
    std::optional<double> averageSessionTime;     ///< milliseconds
    std::optional<double> createdQuizzesCount;
    std::optional<double> createdQuizzesAverageRating; ///< out of 5
    std::optional<double> nbOfBattles;
    std::optional<double> nbOfBattlesWon;
    int openSessionsCount = 0;
    int closedSessionsCount = 0;
};

/// A user's statistics as the history shows them.
struct SessionTotals {
    int openSessionsCount = 0;
    int closedSessionsCount = 0;
    QString averageCorrectnessRate; ///< "73.5 %", or empty
    QString averageSessionTime;     ///< "1:15 min", "42.4 sec" or "--"
};

SessionTotals totalsOf(const UserStatistics &statistics);

struct HistoryPage : Page<HistoryEntry> {
    std::optional<SessionTotals> stats;
};

/// A pupil's row.
struct ClassScore : Record {
    QString id; ///< of the run
    QString quizId;
    Participant user;
    int totalSessions = 1;
    double time = 0; ///< milliseconds
    std::optional<double> averageCorrectnessRate;
    double correctnessRate = 0;

    double shownRate() const { return averageCorrectnessRate.value_or(correctnessRate); }
};
using ClassScores = Page<ClassScore>;

struct InputCount : Record {
    QString answerId;
    int count = 0;
};

struct QuestionStatistics : Record {
    QString questionId;
    std::vector<InputCount> inputCounts;
};

struct QuizStatistics : Record {
    int totalSessionsCount = 0;
    int closedSessionsCount = 0;
    std::vector<QuestionStatistics> statsByQuestion;
};

} // namespace vindolo
