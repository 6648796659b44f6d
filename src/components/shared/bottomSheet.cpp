/*
 * Slides a plate and its content up over a dim and back down. The open flag turns at the start of
 * a move, not at its end, and guards against opening or closing twice. Both directions go through
 * slide, which gives the dim and the sheet the same time and delay and replaces a move that is
 * still running.
 */
#include "components/shared/bottomSheet.h"

namespace vindolo {

namespace {
constexpr auto slideTime = 400ms;
constexpr double shadowRoom = 30; // a closed sheet rests this far below the edge, so that its shadow is gone too
constexpr double border = 2;
} // namespace

BottomSheet::BottomSheet(Group &parent, Ui &ui, double height, double dimAlpha)
    : Group(parent),
      m_dim(add<Rect>({.alpha = 0}, device().contentArea(), black)),
      m_content(add<Group>({.y = device().height() + shadowRoom, .visible = false})),
      m_height(height),
      m_dimAlpha(dimAlpha)
{
    ui.addShadow(m_content, 0, true);
    // The plate is one border wider than the screen on either side, which keeps its side strokes
    // out of sight, and a full screen high, so that it reaches the bottom edge at every open
    // height up to that.
    auto &plate =
        m_content.add<Rect>({}, QRectF(-border, 0, device().width() + 2 * border, device().height()), grey(0.9));
    plate.setStroke(grey(0.2, 0.3), border);
    m_dim.setName("dim");

    const auto report = [this](Rect &area, const Signal<> &touched) {
        area.setSwallowsTouches(true);
        area.onTouch([this, &touched](const Touch &touch) {
            // While the sheet is closing, touches are still swallowed but no longer reported.
            if (touch.phase == Phase::Began && m_isOpen)
                touched.emit();
            return true;
        });
    };
    report(m_dim, dimTouched);
    report(plate, sheetTouched);
}

void BottomSheet::open(Action arrived)
{
    if (std::exchange(m_isOpen, true))
        return;
    moving.emit(true);
    m_content.setVisible(true);
    // On a screen 800 high, a sheet with an open height of 300 goes from 830 to 500.
    slide({.y = device().height() - m_height, .time = slideTime, .easing = Easing::OutQuad, .block = true}, m_dimAlpha,
          std::move(arrived));
}

void BottomSheet::close(Action gone, Millis delay)
{
    if (!std::exchange(m_isOpen, false))
        return gone ? gone() : void();
    // Goes out before the delay has passed, so listeners hear of the closing while the sheet still
    // stands.
    moving.emit(false);
    const double y = device().height() + shadowRoom;
    slide({.y = y, .time = slideTime, .delay = delay, .easing = Easing::InQuad, .block = true}, 0, [this, gone] {
        m_content.setVisible(false);
        if (gone)
            gone();
    });
}

void BottomSheet::slide(const Motion &motion, double dimAlpha, Action done)
{
    m_dim.stopAnimations();
    m_dim.animate({.alpha = dimAlpha, .time = motion.time, .delay = motion.delay});
    // The new slide starts before the old is dropped, so that the blocker is not released in between.
    std::exchange(m_slide, m_content.animate(motion, std::move(done))).cancel();
}

} // namespace vindolo
