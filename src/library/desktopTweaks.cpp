/*
 * Adds two tinted panels beside the stage and a timer that emits pollDue, on desktop only. The
 * group for the panels is made on every device, so fading it needs no device check.
 */
#include "library/desktopTweaks.h"

namespace vindolo {

namespace {
constexpr auto pollPeriod = 120s;
constexpr double clothWidth = 110;
} // namespace

DesktopTweaks::DesktopTweaks(Engine &engine, Extension &extension)
    : m_panels(extension.menuLayer().add<Group>({.alpha = 0}))
{
    const Device &device = engine.device;
    if (!device.isDesktop())
        return;
    // The centres lie 55 outside the stage, half of 110, so each panel's inner edge meets the
    // stage's edge.
    for (const double x : {-clothWidth / 2, device.width() + clothWidth / 2}) {
        m_panels
            .add<Image>({.x = x, .anchor = Anchor::top}, engine.stage.pictures().resource("assets/cloth.png"),
                        clothWidth, device.height())
            .setTint(grey(0.6));
    }
    engine.clock.every(pollPeriod, m_panels, [this] { pollDue.emit(); });
}

void DesktopTweaks::stageOverlayVisible(bool visible, Millis time)
{
    m_panels.stopAnimations();
    m_panels.fadeTo(visible ? 1 : 0, time);
}

} // namespace vindolo
