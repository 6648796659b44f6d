// The rules of a run: its length, what a pick leads to, the clock's text, and the score of a run scored on the device.
#pragma once

#include "components/taker/mark.h"
#include "data/session.h"

namespace vindolo::taker {

/// How many questions are played.
int runLength(const Quiz &quiz);

struct Outcome {
    bool isRight = false; ///< never in a poll
    MarkKind mark = MarkKind::Undisclosed;
    bool clicks = false;       ///< the pick is acknowledged at once by a neutral sound
    std::vector<int> revealed; ///< the other slots that get a tick a little later
    Millis pause = 0ms;        ///< until the question falls
};

/// `answers` are those in the slots. A pick beyond them is of an empty slot, which is wrong.
Outcome outcomeOf(const Quiz &quiz, const std::vector<Answer> &answers, int pick, bool isLastQuestion);

/// Minutes, seconds and hundredths: "01:05:30".
QString clockText(Millis time);

/// Completes a run whose two counts are filled in: its rate, result band, score and time.
SessionResult scored(QuizSession session, Millis total, const std::vector<ResultValue> &bands);

} // namespace vindolo::taker
