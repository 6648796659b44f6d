// The arithmetic and the wording of the statistics screens.
#pragma once

#include "data/statistics.h"

namespace vindolo::stats {

/// One entry for each of the quiz's questions, in its order, with one count for each answer at least. Entries for
/// other questions are left out, and no more runs are completed than were started.
QuizStatistics matchedTo(const Quiz &quiz, const QuizStatistics &reply);

/// Null for an answer that the question does not have (any more).
const Answer *answerOf(const Question &question, const InputCount &picks);
/// The share of a question's picks that went to one answer; 0 when there are none.
double shareOf(const InputCount &picks, const QuestionStatistics &entry);
/// For each question of matched statistics, the share of right picks.
std::vector<double> computeCorrectness(const Quiz &quiz, const QuizStatistics &matched);

/// A rate in percent as a whole number from 0 to 100.
int wholePercent(double rate);
/// "1:30 ", or a dash for a run without a time; the blanks line it up in its column.
QString runTime(double milliseconds);

/// Only finished runs of a named quiz are listed in the history.
bool isListed(const HistoryEntry &entry);
QString historyTitle(const QString &title);

} // namespace vindolo::stats
