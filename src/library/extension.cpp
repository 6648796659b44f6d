/*
 * Blocks touches by counting shares and lets the dimmer swallow them while the count is above
 * zero. The indicator, the stage's blocking transitions, the current screen and each pending scene
 * change hold separate shares, so the end of one does not cut another short. The first share taken
 * and the last one given back run applyBlock, which updates the dimmer. The start-up cover works
 * apart from the count and swallows touches itself.
 */
#include "library/extension.h"

namespace vindolo {

namespace {
constexpr auto fadeTime = 200ms;
constexpr QColor dimColor = grey(0.18);
constexpr double leftPosition = 220;
constexpr double spinnerSize = 80;
constexpr PerDevice spinnerScale{.phone = 1, .tablet = 0.5};
constexpr PerDevice textScale{.phone = 1, .tablet = 0.65};
constexpr PerDevice textGap{.phone = 30, .tablet = 10};
constexpr TextStyle textStyle{Font::Bold, 31, grey(0.9), 600, Align::Center};
} // namespace

// Only the step from 0 to 1 reports a change; further shares just raise the count.
TouchHold::TouchHold(const std::shared_ptr<Count> &count) : m_count(count)
{
    if (++count->holds == 1)
        count->changed();
}

TouchHold &TouchHold::operator=(TouchHold &&other) noexcept
{
    // Assigning a share to itself must not release it. Otherwise the old share goes first, then
    // the other's is taken over without changing the count.
    if (this != &other) {
        release();
        m_count = std::exchange(other.m_count, {});
    }
    return *this;
}

// Emptying m_count before counting down makes a second call find nothing, so a share cannot be
// given back twice.
void TouchHold::release()
{
    // The extension may have gone before a share that a late callback still keeps.
    if (const auto count = std::exchange(m_count, {}).lock(); count && --count->holds == 0 && count->changed)
        count->changed();
}

Extension::Extension(Engine &engine)
    : m_engine(engine),
      m_frameLayer(engine.stage.root().add<Group>()),
      m_menuLayer(engine.stage.root().add<Group>()),
      m_frontLayer(engine.stage.root().add<Group>()),
      m_coverLayer(engine.stage.root().add<Group>()),
      m_overlay(engine.stage.root().add<Group>()),
      m_dimmer(m_overlay.add<Rect>({.alpha = 0}, engine.device.visibleArea(), dimColor)),
      m_text(m_overlay.add<Text>(
          {.x = engine.device.centerX(), .anchor = Anchor::bottom, .scale = engine.device.pick(textScale), .alpha = 0},
          QString(), textStyle)),
      m_spinner(newSpinner(m_overlay, {.x = engine.device.centerX(), .y = engine.device.centerY(), .alpha = 0}))
{
    if (engine.device.isSimulator) {
        // A visible sign on the simulator that touches are blocked; it lies behind the dimmer,
        // text and spinner.
        m_marker = m_overlay.add<Rect>({.visible = false}, QRectF(0, 0, 100, 100), rgb(1, 0.5, 0.5));
        m_marker->toBack();
    }
    // Must be set before the first share is taken, because the TouchHold constructor calls it
    // without a check.
    m_count->changed = [this] { applyBlock(); };
    engine.stage.blockingStarted.connect(m_owner, [this] {
        if (!m_stageHold.isHeld())
            m_stageHold = holdTouches();
    });
    engine.stage.blockingEnded.connect(m_owner, [this] { m_stageHold.release(); });
    // Destroying the oldest entry gives its share back. The queue can be empty when a scene shows,
    // and pop_front on an empty deque is undefined.
    engine.scenes.didShow.connect(m_owner, [this](const QString &) {
        if (!m_changes.empty())
            m_changes.pop_front();
    });
}

Extension::~Extension()
{
    m_count->changed = nullptr;
}

Spinner &Extension::newSpinner(Group &parent, const Placement &placement) const
{
    auto &spinner =
        parent.add<Spinner>(placement, m_engine.stage.pictures().resource("assets/spinner.png"), spinnerSize);
    spinner.setScale(placement.scale * m_engine.device.pick(spinnerScale));
    return spinner;
}

void Extension::setActivityIndicator(bool on, const Activity &activity)
{
    const Device &device = m_engine.device;
    if (activity.text) {
        m_text.stopAnimations();
        m_text.setText(*activity.text);
        // Follows setText because the position depends on the height of the new text.
        m_text.setY(device.centerY() - device.pick(textGap) - m_text.height() / 2);
        m_text.fadeTo(1, fadeTime);
    }
    if (activity.alignLeft) {
        m_text.setX(*activity.alignLeft ? leftPosition : device.centerX());
        m_spinner.setX(m_text.x());
    }
    // When the state stays the same, only text and position are updated; a new dim value has no
    // effect until the indicator is switched off and on.
    if (std::exchange(m_showsActivity, on) == on)
        return;

    // Stopping the fade-out also drops the release at its end, which would let touches through a new showing.
    m_dimmer.stopAnimations();
    m_spinner.stopAnimations();
    // A showing with a text keeps the fade-in started above; in the other cases that fade would
    // work against what follows.
    if (!on || !activity.text)
        m_text.stopAnimations();
    m_dimmer.fadeTo(on ? activity.dim : 0, fadeTime);
    if (on) {
        if (!activity.text)
            m_text.setAlpha(0);
        // Still held if the indicator is shown again during its fade-out, so the count does not
        // rise twice.
        if (!m_activityHold.isHeld())
            m_activityHold = holdTouches();
        m_spinner.start();
        m_spinner.fadeTo(1, fadeTime);
    } else {
        m_text.fadeTo(0, fadeTime, [this] { m_text.setText({}); });
        // m_showsActivity is already false here, so if this was the last share, applyBlock makes
        // the dimmer let touches through.
        m_spinner.fadeTo(0, fadeTime, [this] {
            m_activityHold.release();
            m_spinner.stop();
        });
    }
}

// Leaves the shares alone: isBlocked still reports them while the dimmer is hidden. applyBlock has
// to run again because hit testing depends on the visibility just set.
void Extension::activityIsVisible(bool visible)
{
    m_dimmer.setVisible(visible);
    m_spinner.setVisible(visible);
    applyBlock();
}

TouchHold Extension::holdTouches()
{
    return TouchHold(m_count);
}

void Extension::block(bool on)
{
    if (!on)
        m_screenHold.release();
    else if (!m_screenHold.isHeld())
        m_screenHold = holdTouches();
}

void Extension::applyBlock()
{
    const bool on = isBlocked();
    // Whatever the count, nothing can be touched through an indicator that is still up.
    m_dimmer.setHitTestable((on || m_showsActivity) && m_dimmer.isVisible());
    m_dimmer.setSwallowsTouches(on || m_showsActivity);
    if (m_marker)
        m_marker->setVisible(on);
}

void Extension::gotoScene(Screen screen, SceneChange change)
{
    const QString name = nameOf(screen);
    if (m_engine.scenes.isDefined(name)) { // else nothing will show, and nothing give the share back
        // Moving the screen's share keeps the count as it is, so touches are not let through
        // between the screen's block and the change.
        TouchHold hold = m_screenHold.isHeld() ? std::exchange(m_screenHold, {}) : holdTouches();
        // This second share lasts for change.time, so touches return only after both the time and
        // didShow. The shared_ptr lets the callback be copied, which a TouchHold itself does not
        // allow.
        if (!m_engine.scenes.slides(name, change)) // a pause, not a motion: there is no slide to wait for
            m_engine.clock.after(change.time, m_owner,
                                 [pause = std::make_shared<TouchHold>(holdTouches())] { pause->release(); });
        // Queued before gotoScene starts the change, so the didShow handler finds it even if the
        // scene shows during that call.
        m_changes.push_back(std::move(hold));
    }
    m_engine.scenes.gotoScene(name, std::move(change));
}

void Extension::removeScenes(std::initializer_list<Screen> screens)
{
    for (const Screen screen : screens)
        m_engine.scenes.removeScene(nameOf(screen));
}

void Extension::showCover(Owner &owner, Action done)
{
    m_coverLayer.clear();
    m_cover = m_coverLayer.add<Rect>({.alpha = 0}, m_engine.device.visibleArea(), dimColor);
    m_cover->setHitTestable(true);
    m_cover->setSwallowsTouches(true);
    m_cover->fadeTo(1, fadeTime, owner.guard(std::move(done)));
}

void Extension::removeCover(Millis time, Millis delay, Owner &owner, Action done)
{
    if (!done)
        done = [] {};
    // Cleared before the fade, so hasCover is false at once and a second call runs its done
    // without waiting.
    Rect *cover = std::exchange(m_cover, {});
    if (!cover)
        return done();
    // Also drops the callback of a fade-in that has not finished, so showCover's done is then not
    // called.
    cover->stopAnimations();
    cover->animate({.alpha = 0, .time = time, .delay = delay}, [cover, done = owner.guard(std::move(done))]() mutable {
        cover->remove();
        done();
    });
}

} // namespace vindolo
