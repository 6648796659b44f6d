/*
 * Moves the driven clock frame by frame and lets network replies come in between the steps. Both
 * until and untilInRealTime check their condition after each such step, and settle is built on
 * until. Listeners of countingRequests decide whether time may go on.
 */
#include "support/rig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vindolo::test {

namespace {
constexpr auto patience = 60s;
constexpr auto calm = 650ms;

void processEvents()
{
    QCoreApplication::processEvents();
    // Deferred deletions are not handled by processEvents when no event loop is running, so they
    // are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

void Rig::awaitReplies()
{
    for (const QDeadlineTimer deadline(patience);; QThread::usleep(100)) {
        processEvents();
        int requests = 0;
        countingRequests.emit(requests);
        // Held-back requests are subtracted, so the sum may be zero while connections are still
        // open.
        if (requests <= 0)
            return;
        if (deadline.hasExpired())
            throw std::runtime_error("a request got no reply");
    }
}

void Rig::wait(Millis time)
{
    awaitReplies();
    for (; time > 0ms; time -= Clock::frame) {
        clock.advance(std::min(time, Clock::frame));
        // A request begun in this frame gets its reply before the frame ends, however long that
        // takes in real time.
        awaitReplies();
        frameEnded.emit();
    }
}

bool Rig::until(const std::function<bool()> &condition, Millis limit)
{
    awaitReplies();
    for (const Millis end = clock.now() + limit; !condition(); wait(Clock::frame)) {
        if (clock.now() >= end)
            return false;
    }
    return true;
}

bool Rig::untilInRealTime(const std::function<bool()> &condition, Millis limit)
{
    for (const QDeadlineTimer deadline(limit); !condition(); wait(Clock::frame)) {
        if (deadline.hasExpired())
            return false;
        // Sleeping for a frame keeps the driven clock from running far ahead of the real one.
        QThread::msleep(Clock::frame.count());
    }
    return true;
}

void Rig::settle()
{
    Millis lastMovement = clock.now();
    (void)until(
        [&] {
            lastMovement = clock.isAnimating() ? clock.now() : lastMovement;
            return clock.now() - lastMovement >= calm;
        },
        5s);
}

} // namespace vindolo::test
