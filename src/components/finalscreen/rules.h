// The rules of the results screen: times, verdicts, the marks of the review, and whether a competition is on.
#pragma once

#include "components/taker/mark.h"
#include "data/session.h"

namespace vindolo::finalscreen {

/// A run's answering time as hours, minutes and seconds: "00:01:23".
QString timeText(const QuizSession &run);

/// The key of a battle's verdict for the viewer; empty for an onlooker, unless it is a draw.
QString verdictKey(const QuizSession &run, const QuizSession &opponent, const QString &viewerId);
/// A name that is too long becomes `you` when it is the viewer's, and is cut otherwise.
QString shortName(const Participant &player, const QString &viewerId, const QString &you);

/// The mark of an answer in the review, if it has one.
std::optional<MarkKind> markOf(const Answer &answer, const Question &question, const std::vector<SessionInput> &inputs,
                               bool isPoll);
double explanationSize(const QString &explanation);

bool isCompetitionOn(const Quiz &quiz, qint64 epochSeconds);

} // namespace vindolo::finalscreen
