/*
 * Sends an entry to a prize competition as one POST, after settling which id goes into the
 * address; the caller's callback gets the outcome.
 */
#include "ws/prizes.h"

#include "ws/frame.h"

namespace vindolo::ws {

void Prizes::submit(const QString &prizeId, const PrizeSubmission &submission, Owner &owner, const Done &done)
{
    const QString id = prizeId.isEmpty() ? m_frame.storage.currentQuizId : prizeId;
    if (id.isEmpty())
        return tell(done, true);
    m_frame.post("prizes/{}/submissions", {id})
        .body("submission", toJson(submission))
        .report(Report::SignInWarning)
        .send(owner, done);
}

} // namespace vindolo::ws
