// Entries to a quiz's prize competition.
#pragma once

#include "data/submissions.h"
#include "ws/reply.h"

namespace vindolo::ws {

class Prizes {
public:
    explicit Prizes(Frame &frame) : m_frame(frame) {}

    /// The current quiz's id stands in for an empty one. Without that either, nothing is sent and the call succeeds.
    void submit(const QString &prizeId, const PrizeSubmission &submission, Owner &owner, const Done &done);

private:
    Frame &m_frame;
};

} // namespace vindolo::ws
