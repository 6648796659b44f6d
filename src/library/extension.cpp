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
        m_marker = m_overlay.add<Rect>({.visible = false}, QRectF(0, 0, 100, 100), rgb(1, 0.5, 0.5));
        m_marker->toBack();
    }
    engine.stage.blockingStarted.connect(m_owner, [this] { block(true); });
    engine.stage.blockingEnded.connect(m_owner, [this] { block(false); });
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
        m_text.setY(device.centerY() - device.pick(textGap) - m_text.height() / 2);
        m_text.fadeTo(1, fadeTime);
    }
    if (activity.alignLeft) {
        m_text.setX(*activity.alignLeft ? leftPosition : device.centerX());
        m_spinner.setX(m_text.x());
    }
    if (std::exchange(m_showsActivity, on) == on)
        return;

    // Stopping the fade-out also drops the release at its end, which would let touches through a new showing.
    m_dimmer.stopAnimations();
    m_spinner.stopAnimations();
    if (!on || !activity.text)
        m_text.stopAnimations();
    m_dimmer.fadeTo(on ? activity.dim : 0, fadeTime);
    if (on) {
        if (!activity.text)
            m_text.setAlpha(0);
        m_keepsBlock = false;
        block(true);
        m_spinner.start();
        m_spinner.fadeTo(1, fadeTime);
    } else {
        m_text.fadeTo(0, fadeTime, [this] { m_text.setText({}); });
        m_spinner.fadeTo(0, fadeTime, [this] {
            if (!std::exchange(m_keepsBlock, false))
                block(false);
            m_spinner.stop();
        });
    }
}

void Extension::activityIsVisible(bool visible)
{
    m_dimmer.setVisible(visible);
    m_spinner.setVisible(visible);
    block(m_isBlocked);
}

void Extension::hideActivityKeepingBlock()
{
    setActivityIndicator(false);
    block(true);
    m_keepsBlock = true;
}

void Extension::block(bool on)
{
    m_isBlocked = on;
    if (!on)
        m_keepsBlock = false;
    // Whoever releases the blocker, nothing can be touched through an indicator that is still up.
    m_dimmer.setHitTestable((on || m_showsActivity) && m_dimmer.isVisible());
    m_dimmer.setSwallowsTouches(on || m_showsActivity);
    if (m_marker)
        m_marker->setVisible(on);
}

void Extension::gotoScene(Screen screen, SceneChange change)
{
    block(true);
    m_unblock.cancel();
    m_unblock = m_engine.clock.after(change.time, m_owner, [this] { block(false); });
    m_engine.scenes.gotoScene(nameOf(screen), std::move(change));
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
    Rect *cover = std::exchange(m_cover, {});
    if (!cover)
        return done();
    cover->stopAnimations();
    cover->animate({.alpha = 0, .time = time, .delay = delay}, [cover, done = owner.guard(std::move(done))]() mutable {
        cover->remove();
        done();
    });
}

} // namespace vindolo
