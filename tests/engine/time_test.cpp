/*
 * Checks everything that runs over time: timers, signals, transitions and the phases of scenes.
 * Time moves only when a test advances the clock or waits on the rig, so the moments between two
 * steps can be checked exactly. Ownership is the common thread, since releasing an owner ends what
 * was tied to it.
 */
#include "engine/display/shapes.h"
#include "support/driver.h"

namespace vindolo::test {

TEST(Clock, TimersFireInOrderAndDieWithTheirOwner)
{
    Clock clock(Clock::Mode::Driven);
    Owner stays;
    auto goes = std::make_unique<Owner>();
    QString log;
    clock.every(
        100ms, stays, [&] { log += 'a'; }, 3);
    clock.after(150ms, stays, [&] { goes.reset(); });
    clock.every(70ms, *goes, [&] { log += 'b'; });
    const Handle cancelled = clock.after(10ms, stays, [&] { log += 'x'; });
    cancelled.cancel();
    clock.advance(1s);
    // 'b' comes at 70 and 140 ms and ends when its owner is destroyed at 150. 'a' comes at 100,
    // 200 and 300 and ends after its three times. In order of time that is b, a, b, a, a.
    EXPECT_EQ(log, "babaa");
}

TEST(Signal, ListenersMayDisconnectOthersAndDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<int>>();
    Owner first;
    int calls = 0;
    // Destroys the signal while it is emitting. The emission must notice and leave out the second
    // listener.
    signal->connect(first, [&](int) { signal.reset(); });
    signal->connect(first, [&](int) { ++calls; });
    signal->emit(1);
    EXPECT_EQ(calls, 0);
}

TEST(Motion, StartsFromTheValuesAtTheEndOfItsDelay)
{
    Rig rig;
    Driver screen(rig);
    auto &box = screen.engine().stage.root().add<Rect>({}, 10, 10);
    bool completed = false;
    box.animate({.x = 200, .time = 160ms, .delay = 160ms}, [&] { completed = true; });
    box.setX(100);
    rig.wait(240ms);
    // The move starts after the delay, from the 100 set meanwhile and not from the 0 at the call.
    // At 240 ms it is 80 of 160 ms along, halfway from 100 to 200.
    EXPECT_NEAR(box.x(), 150, 1);
    rig.wait(100ms);
    EXPECT_EQ(box.x(), 200);
    EXPECT_TRUE(completed);
}

TEST(Motion, BlockingEndsWithTheLastTransitionHoweverItEnds)
{
    Rig rig;
    Driver screen(rig);
    Stage &stage = screen.engine().stage;
    Owner owner;
    int ends = 0;
    stage.blockingEnded.connect(owner, [&] { ++ends; });
    auto &box = stage.root().add<Rect>({}, 10, 10);
    Owner shown;
    // Four blocking transitions, each with its own end: the first runs out, the others are
    // cancelled by tag, lose their owner or lose their node. The signal may come only with the
    // last of them.
    box.animate({.x = 1, .time = 100ms, .block = true});
    box.animate({.y = 1, .time = 5s, .block = true, .tag = "slow"});
    box.animate({.alpha = 0, .time = 5s, .block = true, .owner = &shown});
    box.animate({.scale = 2, .time = 5s, .block = true});
    rig.wait(200ms);
    rig.clock.cancelTweens("slow");
    shown.release();
    EXPECT_EQ(ends, 0);
    box.remove();
    EXPECT_EQ(ends, 1);
}

namespace {
struct Logged : Scene {
    Logged(Group &parent, QString name, QStringList &log) : Scene(parent), name(std::move(name)), log(log)
    {
        note("create");
    }
    void note(const QString &phase) { log += name + ' ' + phase; }
    // Parameters given to gotoScene are added to the phase, so the 7 passed for "b" shows up as
    // "will show7".
    void willShow() override { note("will show" + (params<int>() ? QString::number(*params<int>()) : "")); }
    void didShow() override { note("did show"); }
    void willHide() override { note("will hide"); }
    void didHide() override { note("did hide"); }
    void willDestroy() override { note("destroy"); }

    QString name;
    QStringList &log;
};
} // namespace

TEST(Scenes, RunTheirPhasesInOrderEvenWhenAChangeIsInterrupted)
{
    Rig rig;
    QStringList log;
    Driver screen(rig);
    SceneManager &scenes = screen.engine().scenes;
    for (const QString name : {"a", "b"})
        scenes.define(name, [&log, name](Group &parent) -> Scene & { return parent.add<Logged>({}, name, log); });

    scenes.gotoScene("a");
    rig.wait(50ms);
    bool lateTimerFired = false;
    rig.clock.after(100ms, scenes.scene("a")->whileShown(), [&] { lateTimerFired = true; });
    scenes.gotoScene("b", {Effect::SlideLeft, 600ms, 7});
    scenes.removeScene("a");
    rig.wait(300ms);
    EXPECT_GT(scenes.scene("b")->x(), 0);
    // Interrupts the slide at half its time. The phases still owed to the first change must be
    // logged before "b will hide", and "a" is created anew because it was removed.
    scenes.gotoScene("a", {Effect::SlideRight, 600ms});
    rig.wait(700ms);

    EXPECT_FALSE(lateTimerFired);
    EXPECT_EQ(log.join(", "), "a create, a will show, a did show, a will hide, b create, b will show7, a did hide, "
                              "a destroy, b did show, b will hide, a create, a will show, b did hide, a did show");
    EXPECT_EQ(scenes.previousName(), "b");
}

} // namespace vindolo::test
