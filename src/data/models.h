// New records, and the look-up of a result band.
#pragma once

#include "data/session.h"
#include "data/user.h"

namespace vindolo::models {

/// What the wizard holds until the web service has created the quiz.
Quiz newQuiz(const User &author, const QString &styleSheetId);
/// Positions and boxes count from 0.
Question newQuestion(int position, AnswerLayout layout);
Answer newAnswer(int box, const QString &questionId);
/// A preview, which is scored locally.
QuizSession newSession();

/// The first band that covers a percentage.
std::optional<ResultValue> getResultValue(double percentage, const std::vector<ResultValue> &bands);

} // namespace vindolo::models
