/*
 * Keeps timers in a queue sorted by due time and animations in a list that is stepped at most once
 * per `frame`. A real clock sleeps on a single QTimer, which arm() sets to the earliest moment
 * given by nextWake(); a driven clock has no wake-ups and is moved by advance(). Both end up in
 * run(), which serves timers first and animations after. Callbacks may add or cancel work at any
 * point, so entries are detached or copied before they are called.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace vindolo {

struct Clock::Timer : Task {
    Clock *clock = nullptr;
    Action action;
    Millis period = 0ms;
    int remaining = 1;
    // Where the timer stands in the queue; empty while it is not queued, so that cancelling never
    // erases a stale iterator.
    std::optional<TimerQueue::iterator> place;

    void onCancel() override
    {
        if (place)
            clock->m_timers.erase(*std::exchange(place, std::nullopt));
    }
};

struct Clock::Animation : Task {
    Millis begin = 0ms;
    QString tag;
    std::function<bool(Millis)> step; // gets the time since `begin`; false ends the animation
    Action completed;
    Action cancelled;

    void onCancel() override
    {
        if (cancelled)
            cancelled();
    }
};

// A driven clock starts from a fixed seed, which makes its draws repeatable.
Clock::Clock(Mode mode) : m_mode(mode), m_random(mode == Mode::Real ? std::random_device()() : 1)
{
    m_elapsed.start();
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    m_wake.callOnTimeout([this] { run(); });
}

Clock::~Clock()
{
    // A Timer keeps a bare pointer to this clock, so what still waits is finished before the clock
    // goes.
    for (const auto &[due, timer] : m_timers)
        timer->finish();
    for (const auto &animation : m_animations)
        animation->finish();
}

Millis Clock::now() const
{
    return m_mode == Mode::Real ? Millis(m_elapsed.elapsed()) : m_drivenNow;
}

QDateTime Clock::date() const
{
    return QDateTime::fromMSecsSinceEpoch(epochMillis());
}

qint64 Clock::epochMillis() const
{
    return m_epochAtStart ? *m_epochAtStart + now().count() : QDateTime::currentMSecsSinceEpoch();
}

void Clock::setDate(const QDateTime &date)
{
    // Stores the date that belongs to time zero. Pinning 1,000,000 ms when now() is 5,000 stores
    // 995,000, and at 6,000 the date reads 1,001,000.
    m_epochAtStart = date.toMSecsSinceEpoch() - now().count();
}

Handle Clock::after(Millis delay, Owner &owner, Action action)
{
    return every(delay, owner, std::move(action), 1);
}

Handle Clock::every(Millis period, Owner &owner, Action action, int count)
{
    auto timer = std::make_shared<Timer>();
    timer->clock = this;
    timer->action = std::move(action);
    timer->period = std::max(period, 1ms); // a timer that restarts itself must not hold the thread
    timer->remaining = count;
    enqueue(timer, now() + timer->period);
    arm();
    return owner.adopt(timer);
}

Handle Clock::tween(Owner &owner, Tween tween)
{
    auto animation = std::make_shared<Animation>();
    animation->begin = now() + tween.delay;
    animation->tag = tween.tag;
    animation->completed = std::move(tween.onComplete);
    animation->cancelled = std::move(tween.onCancel);
    // Both end callbacks were moved out above, before the tween itself moves in here. `self` is a
    // bare pointer because a shared one would make the animation own itself.
    animation->step = [tween = std::move(tween), self = animation.get()](Millis elapsed) mutable {
        if (const Action start = std::exchange(tween.onStart, {}))
            start();
        // With a time of 500 ms, 125 ms give 0.25. A late frame at 510 ms gives 1.02, which ease()
        // turns into exactly 1.
        const double progress = tween.time > 0ms ? double(elapsed.count()) / double(tween.time.count()) : 1.0;
        // onStart may have cancelled this very tween.
        if (tween.onStep && !self->isOver())
            tween.onStep(ease(tween.easing, progress));
        return progress < 1;
    };
    return start(owner, animation);
}

Handle Clock::eachFrame(Owner &owner, std::function<bool(Millis)> step)
{
    auto animation = std::make_shared<Animation>();
    animation->begin = now();
    // Turns the time since the start into the time since the last call: calls at 16 and 33 ms pass
    // on 16 and 17.
    animation->step = [step = std::move(step), last = 0ms](Millis elapsed) mutable {
        return step(elapsed - std::exchange(last, elapsed));
    };
    return start(owner, animation);
}

void Clock::cancelTweens(const QString &tag)
{
    // Goes through a copy, because onCancel may start another animation and so change the list.
    for (const auto &animation : std::vector(m_animations)) {
        if (animation->tag == tag)
            animation->cancel();
    }
}

int Clock::random(int low, int high)
{
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(m_random);
}

bool Clock::isAnimating() const
{
    return std::ranges::any_of(m_animations, [](const auto &animation) { return !animation->isOver(); });
}

void Clock::advance(Millis time)
{
    const Millis end = m_drivenNow + time;
    // Stops at each due moment instead of jumping to the end: timers due at 10 and 20 see exactly
    // these values in now() when 50 ms pass.
    for (auto wake = nextWake(); wake && *wake <= end; wake = nextWake()) {
        m_drivenNow = std::max(m_drivenNow, *wake);
        run();
    }
    m_drivenNow = end;
}

void Clock::enqueue(const std::shared_ptr<Timer> &timer, Millis due)
{
    timer->place = m_timers.emplace(due, timer);
}

Handle Clock::start(Owner &owner, const std::shared_ptr<Animation> &animation)
{
    m_animations.push_back(animation);
    // A wake-up at most one frame away is left alone; run() arms again after it.
    if (m_mode == Mode::Real && (!m_wake.isActive() || m_wake.remainingTimeAsDuration() > frame))
        arm();
    return owner.adopt(animation);
}

std::optional<Millis> Clock::nextWake() const
{
    std::optional<Millis> wake;
    if (!m_timers.empty())
        wake = m_timers.begin()->first;
    for (const auto &animation : m_animations) {
        // If the last frame was at 100, an animation that began at 90 is due at 116, and one whose
        // delay ends at 300 is due at 300.
        const Millis due = std::max(animation->begin, m_lastFrame + frame);
        wake = std::min(wake.value_or(due), due);
    }
    return wake;
}

void Clock::arm()
{
    if (m_mode != Mode::Real)
        return;
    if (const auto wake = nextWake())
        m_wake.start(std::max(*wake - now(), 0ms));
}

void Clock::run()
{
    runTimers();
    if (!m_animations.empty() && now() >= m_lastFrame + frame)
        runAnimations();
    arm();
}

void Clock::runTimers()
{
    // Read once: a repeating timer is queued again for at least 1 ms later than this, so the loop
    // ends even if the actions are slow.
    const Millis time = now();
    while (!m_timers.empty() && m_timers.begin()->first <= time) {
        const auto [due, timer] = *m_timers.begin();
        m_timers.erase(m_timers.begin());
        // The entry is already erased, so cancelling from here on must not erase it again.
        timer->place.reset();
        // A count of 0 is never decremented and repeats without end; a count of 3 finishes on the
        // third run. For a period of 100, a beat due at 1000 but run at 1350 is followed by one at
        // 1351.
        if (timer->remaining > 0 && --timer->remaining == 0)
            timer->finish();
        else // keeps the beat, but does not make up for beats missed while the machine was busy or asleep
            enqueue(timer, std::max(due + timer->period, time + 1ms));
        // Called last, when the timer is finished or queued again, so the action may cancel it or
        // start others.
        timer->action();
    }
}

void Clock::runAnimations()
{
    const Millis time = m_lastFrame = now();
    // A copy again: animations started by a step or a completion join the list and wait for a
    // later frame.
    for (const auto &animation : std::vector(m_animations)) {
        if (animation->isOver() || animation->begin > time)
            continue;
        // An animation cancelled during its own step is over by now and must not be reported as
        // completed.
        if (animation->step(time - animation->begin) || animation->isOver())
            continue;
        animation->finish();
        if (animation->completed)
            animation->completed();
    }
    // Cancelled animations also stay in the list until this sweep, which is why isAnimating()
    // checks each one.
    std::erase_if(m_animations, [](const auto &animation) { return animation->isOver(); });
}

} // namespace vindolo
