// The one source of time and chance: timers, transitions, dates and random draws. Tests drive it by hand.
#pragma once

#include "engine/owner.h"
#include "engine/time/easing.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <map>
#include <optional>
#include <random>

namespace vindolo {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

struct Tween {
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = Easing::Linear;
    QString tag;
    Action onStart;                     ///< when the delay is over
    std::function<void(double)> onStep; ///< every frame, with the eased progress; the last call gets 1
    Action onComplete;
    Action onCancel;
};

class Clock {
public:
    enum class Mode { Real, Driven };
    static constexpr Millis frame = 16ms;

    explicit Clock(Mode mode = Mode::Real);
    ~Clock();

    /// Time since the clock was made.
    Millis now() const;
    QDateTime date() const;
    qint64 epochMillis() const;
    qint64 epochSeconds() const { return epochMillis() / 1000; }

    Handle after(Millis delay, Owner &owner, Action action);
    /// Repeats `count` times, or until cancelled when that is 0.
    Handle every(Millis period, Owner &owner, Action action, int count = 0);
    Handle tween(Owner &owner, Tween tween);
    /// Calls back once a frame with the time since the last call, until the callback answers false.
    Handle eachFrame(Owner &owner, std::function<bool(Millis)> step);
    void cancelTweens(const QString &tag);

    /// A whole number from `low` to `high`, both included.
    int random(int low, int high);
    Millis random(Millis low, Millis high) { return Millis(random(int(low.count()), int(high.count()))); }
    void seed(quint32 seed) { m_random.seed(seed); }

    /// Whether a transition is running or waiting for its delay.
    bool isAnimating() const;

    /// Driven clocks only: lets time pass, frame by frame.
    void advance(Millis time);
    /// Pins the date, which otherwise is the system's; it then moves with this clock.
    void setDate(const QDateTime &date);

private:
    struct Timer;
    struct Animation;
    using TimerQueue = std::multimap<Millis, std::shared_ptr<Timer>>;

    void enqueue(const std::shared_ptr<Timer> &timer, Millis due);
    Handle start(Owner &owner, const std::shared_ptr<Animation> &animation);
    std::optional<Millis> nextWake() const;
    void arm();
    void run();
    void runTimers();
    void runAnimations();

    Mode m_mode;
    QElapsedTimer m_elapsed;
    QTimer m_wake;
    Millis m_drivenNow = 0ms;
    Millis m_lastFrame = 0ms;
    std::optional<qint64> m_epochAtStart;
    TimerQueue m_timers;
    std::vector<std::shared_ptr<Animation>> m_animations;
    std::mt19937 m_random;
};

} // namespace vindolo
