// Tells the web service how a run goes, pick by pick, and obtains its result. A preview is kept on the device.
#pragma once

#include "data/session.h"
#include "engine/time/clock.h"
#include "library/screens.h"

namespace vindolo {

namespace ws {
class Client;
}

class RunReport {
public:
    /// The web service has not closed the run when `failed` is set, and the result is then the device's own.
    using Finished = std::function<void(const SessionResult &result, std::optional<UnsettledClose> failed)>;

    RunReport(ws::Client &client, QuizSession session);

    /// An empty slot has no answer.
    void input(const Question &question, const Answer *answer, bool isRight, Millis time);
    /// Waits for the inputs that are still under way, so that every lost one goes out with the close.
    void close(Millis total, std::vector<ResultValue> bands, Owner &owner, Finished finished);
    /// Gives up a run that has no result, once.
    void abort();

private:
    void closeWhenQuiet();

    ws::Client &m_client;
    QuizSession m_session;
    std::vector<SessionInput> m_lostInputs;
    int m_inputsUnderWay = 0;
    Action m_waitingClose;
    bool m_isOver = false;
    Owner m_owner;
};

} // namespace vindolo
