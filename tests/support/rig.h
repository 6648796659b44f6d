// The shared time of one test. It passes only when the test waits, and stands still while a reply is on its way over
// the real loopback network, so nothing depends on how fast the machine is.
#pragma once

#include "engine/signal.h"
#include "engine/time/clock.h"
#include "support/printers.h"

namespace vindolo::test {

class Rig {
public:
    Clock clock{Clock::Mode::Driven};

    void wait(Millis time);
    /// Lets time pass until the condition holds; false when it still does not after the limit.
    [[nodiscard]] bool until(const std::function<bool()> &condition, Millis limit = 20s);
    /// The same in real time, for what the clock does not drive: pushes, the browser engine, the sound server.
    [[nodiscard]] bool untilInRealTime(const std::function<bool()> &condition, Millis limit = 30s);
    /// Waits until nothing has moved for a while. What moves for ever is given up on after five seconds.
    void settle();

    /// Each adds its requests under way; a scripted server takes off those that it holds back on purpose.
    Signal<int &> countingRequests;
    Signal<> frameEnded;

private:
    void awaitReplies();
};

} // namespace vindolo::test
