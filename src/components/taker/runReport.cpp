/*
 * Keeps its own copy of the session, adds each pick to it, passes the pick on to the web service
 * and ends the run with one result. Picks go through input(), after which the run ends by close()
 * or abort(). The close waits until no input is under way, and a preview skips the service
 * altogether.
 */
#include "components/taker/runReport.h"

#include "components/taker/rules.h"
#include "ws/client.h"

namespace vindolo {

RunReport::RunReport(ws::Client &client, QuizSession session) : m_client(client), m_session(std::move(session))
{
    // The counts must start at zero because input() only adds to them, and taker::scored()
    // computes the result from them.
    m_session.inputs.clear();
    m_session.inputsCount = m_session.correctInputsCount = 0;
}

void RunReport::input(const Question &question, const Answer *answer, bool isRight, Millis time)
{
    ++m_session.inputsCount;
    m_session.correctInputsCount += isRight ? 1 : 0;
    const SessionInput pick{
        .questionId = question.id, .answerId = answer ? answer->id : QString(), .time = time.count()};
    m_session.inputs.push_back(pick);
    if (m_session.isPreview)
        return;

    // Counted before sending, so that even an immediate reply finds its input in the count.
    ++m_inputsUnderWay;
    m_client.sessions.input(m_session, pick, m_client.background, m_owner.guard([this, pick](bool arrived) {
        // Noted before closeWhenQuiet(), which may send the close, and the list of lost inputs
        // with it, straight away.
        if (!arrived)
            m_lostInputs.push_back(pick);
        --m_inputsUnderWay;
        closeWhenQuiet();
    }));
}

void RunReport::close(Millis total, std::vector<ResultValue> bands, Owner &owner, Finished finished)
{
    const auto conclude = [this, total, bands = std::move(bands),
                           finished = std::move(finished)](const std::optional<SessionResult> &result) {
        // Set before `finished` runs, so that an abort() from there on sends nothing.
        m_isOver = true;
        if (result)
            return finished(*result, std::nullopt);
        SessionResult own = taker::scored(m_session, total, bands);
        own.id.clear(); // the web service knows no such result
        finished(own, m_session.isPreview
                          ? std::nullopt
                          : std::optional(UnsettledClose{.session = m_session, .lostInputs = m_lostInputs}));
    };
    if (m_session.isPreview)
        return conclude(std::nullopt);

    m_waitingClose =
        owner.guard([this, &owner, conclude] { m_client.sessions.close(m_session, m_lostInputs, owner, conclude); });
    closeWhenQuiet();
}

void RunReport::closeWhenQuiet()
{
    // Emptied before it is called, so the close goes out once even if the call leads back here.
    if (m_inputsUnderWay == 0 && m_waitingClose)
        std::exchange(m_waitingClose, {})();
}

void RunReport::abort()
{
    if (!std::exchange(m_isOver, true) && !m_session.isPreview)
        m_client.sessions.abort(m_session, m_client.background);
}

} // namespace vindolo
