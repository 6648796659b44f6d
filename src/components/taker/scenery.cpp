/*
 * Gives the screens of a run their common top edge, background, frame and exit animation. Both the
 * gradient and the pictures take their height from pictureTop(), so they shift together when the
 * extension has a logo.
 */
#include "components/taker/scenery.h"

namespace vindolo::taker {

namespace {
constexpr double belowLogoBar = 262.5;
constexpr double tallestScreenWithoutBar = 1202;
} // namespace

double pictureTop(const Ui &ui)
{
    return belowLogoBar - ui.extension.logoOffset();
}

void addGradient(Group &scene, const Ui &ui, const StyleSheet &style, double width)
{
    // The rectangle is centred on the picture's top edge, so it needs twice the screen's height to
    // reach the foot of the screen.
    auto &gradient = scene.add<Rect>({.x = ui.device.centerX(), .y = pictureTop(ui)}, width, 2 * ui.device.height());
    gradient.setGradient(style.color(StyleColor::BackgroundTop), style.color(StyleColor::BackgroundBottom));
    gradient.toBack();
}

void showFrame(Gui &gui)
{
    gui.setHeadline("Vindolo");
    gui.setButtonLabels(bar::back);
    // A tablet has the bar at any height; a phone of exactly 1202 does not.
    if (gui.device().isTablet() || gui.device().height() > tallestScreenWithoutBar)
        gui.showButtonBar();
    else
        gui.hideButtonBar();
}

void scatter(const Group &group)
{
    Clock &clock = group.clock();
    for (Node *node : group.children()) {
        // The y is a destination, not a distance. Each child draws its own values, so the pieces
        // drift apart, and all are down after 800 ms at the latest.
        node->animate({.y = clock.random(2700, 3100),
                       .rotation = clock.random(-80, 80),
                       .time = clock.random(350ms, 450ms),
                       .delay = clock.random(150ms, 350ms),
                       .easing = Easing::InQuad});
    }
}

} // namespace vindolo::taker
