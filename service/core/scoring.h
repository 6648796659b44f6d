// What a run is worth: its correctness, its score and its result band.
#pragma once

#include "store/database.h"

namespace vindolo::service {

struct Tally {
    qint64 inputs = 0;
    qint64 correct = 0;
    double time = 0; ///< Milliseconds spent answering.
};

/// Percent, halves rounded up.
int correctnessRate(const Tally &tally);
/// Up to 500,000 for right answers, and as much again less 5 for every millisecond.
int score(const Tally &tally);

/// The quiz's own bands, or the stock ones in its language.
QJsonArray resultBands(const Row &quiz);
/// The first band that covers the rate, or one with an empty name and explanation.
QJsonObject bandFor(int rate, const QJsonArray &bands);

} // namespace vindolo::service
