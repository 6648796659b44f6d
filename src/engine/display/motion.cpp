// A node's transitions.
#include "engine/display/stage.h"

#include <cmath>

namespace vindolo {

namespace {
struct Pose {
    QPointF position;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    QSizeF size;
};

// A value without a target is set to what the node has now, so another transition can change it
// meanwhile. From x 10 to 30, progress 0.25 gives 15 and leaves y alone.
void apply(Node &node, const Pose &from, const Motion &to, double progress)
{
    const auto between = [progress](double start, std::optional<double> end, double current) {
        return end ? std::lerp(start, *end, progress) : current;
    };
    node.setPosition(between(from.position.x(), to.x, node.x()), between(from.position.y(), to.y, node.y()));
    // An axis's own target beats the common one: with scale 2 and xScale 3, x goes to 3 and y to
    // 2.
    node.setScale(between(from.xScale, to.xScale ? to.xScale : to.scale, node.xScale()),
                  between(from.yScale, to.yScale ? to.yScale : to.scale, node.yScale()));
    node.setRotation(between(from.rotation, to.rotation, node.rotation()));
    node.setAlpha(between(from.alpha, to.alpha, node.alpha()));
    if (to.width || to.height) {
        node.setSize(between(from.size.width(), to.width, node.width()),
                     between(from.size.height(), to.height, node.height()));
    }
}
} // namespace

Handle Node::animate(Motion motion, Action onComplete)
{
    if (m_removed)
        return {};
    // Kept apart from the node's own tasks, so that stopAnimations can end the tweens without
    // ending timers and listeners.
    if (!m_animations)
        m_animations = std::make_unique<Owner>();

    struct Run : Task {
        Motion motion;
        Pose from;
        Handle tween;
        void onCancel() override { tween.cancel(); }
    };
    const auto run = std::make_shared<Run>();
    run->motion = std::move(motion);
    // Taken before the tween exists, so the delay blocks as well. Both ways out of the tween,
    // completion and cancelling, have to call `unblock`.
    const Action unblock = run->motion.block ? m_stage.beginBlocking() : Action([] {});

    // Runs when the delay is over. The pose is read after the motion's onStart, so whatever that
    // sets becomes the starting point.
    const auto start = [this, run] {
        if (run->motion.onStart)
            run->motion.onStart();
        const bool resizes = run->motion.width || run->motion.height;
        run->from = {m_position, m_xScale, m_yScale, m_rotation, m_alpha, resizes ? size() : QSizeF()};
    };
    // Unblocks first, so that the callback no longer finds this transition blocking.
    const auto complete = [unblock, onComplete = std::move(onComplete)] {
        unblock();
        if (onComplete)
            onComplete();
    };
    run->tween =
        clock().tween(*m_animations, {.time = run->motion.time,
                                      .delay = run->motion.delay,
                                      .easing = run->motion.easing,
                                      .tag = run->motion.tag,
                                      .onStart = start,
                                      .onStep = [this, run](double at) { apply(*this, run->from, run->motion, at); },
                                      .onComplete = complete,
                                      .onCancel = unblock});
    // The tween already belongs to m_animations, so the second owner gets the run, whose onCancel
    // passes the end on to the tween.
    if (run->motion.owner)
        run->motion.owner->adopt(run);
    return run->tween;
}

Handle Node::fadeTo(double alpha, Millis time, Action onComplete)
{
    return animate({.alpha = alpha, .time = time}, std::move(onComplete));
}

void Node::stopAnimations()
{
    if (m_animations)
        m_animations->release();
}

} // namespace vindolo
