/*
 * Moves the text cursor by drags and taps on a grip, and can demonstrate how. A drag goes through
 * take, slide and letGo, which share m_startIndex and m_isSliding. The guide goes from
 * showCursorGuide through an alert to demonstrate and walkCursor. m_isGuiding covers it up to the
 * walk and m_pointer for as long as the pointer exists, so together they keep a second guide out.
 */
#include "components/editor/text/cursorSlider.h"

#include "components/editor/shared/drag.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr QRectF touchArea{-80, -25, 160, 100};
constexpr double slideThreshold = 5;
constexpr PerDevice charactersPerSize{.phone = 2, .tablet = 2.8};
constexpr double pointerSwing = 140;
constexpr std::array walk{-1, -2, -3, -4, -5, -4, -3, -2, -1, 0};
constexpr auto walkStep = 110ms;
} // namespace

CursorSlider::CursorSlider(Group &parent, Ui &ui, TextElement &element, TextCursor &cursor, Rect &outline)
    : Group(parent),
      m_ui(ui),
      m_element(element),
      m_cursor(cursor),
      m_outline(outline),
      m_grip(add<Image>({}, ui.frame("cursor_slider")))
{
    m_grip.setTint(palette::highlight);
    add<Rect>({}, touchArea, transparent);
    const auto take = [this](const Touch &) {
        m_startIndex = m_cursor.index();
        m_isSliding = false;
        m_cursor.start();
    };
    onDrag(*this, *this,
           {take, [this](const Touch &touch) { slide(touch); }, [this](const Touch &touch) { letGo(touch); }});
    onTap([](const Tap &) { return true; });
}

void CursorSlider::slide(const Touch &touch)
{
    // Stays true once set, so a finger that comes back to its start still counts as a slide and
    // not as a tap.
    m_isSliding = m_isSliding || utils::distance(touch.start, touch.position) > slideThreshold;
    if (m_isSliding && m_element) {
        // Text of size 28 on a phone gives 14 a character, so a travel of 50 puts the cursor 4
        // characters from where it began. The floor of 1 below covers a tiny or zero size.
        const double step = m_element->params().size / device().pick(charactersPerSize);
        m_cursor.moveTo(m_startIndex + qRound(touch.travel().x() / std::max(step, 1.0)));
    }
}

void CursorSlider::letGo(const Touch &touch)
{
    // A touch that did not end by lifting takes no step. The exact middle counts as left.
    if (!m_isSliding && touch.phase == Phase::Ended)
        m_cursor.moveTo(m_startIndex + (fromStage(touch.position).x() > 0 ? 1 : -1));
    m_cursor.box().focus();
}

void CursorSlider::showCursorGuide()
{
    if (m_isGuiding || m_pointer)
        return;
    m_isGuiding = true;
    input().dismissKeyboard();
    after(0ms, [this] { input().cancelTouches(); }); // not from within the touch that has called
    m_ui.sfx.play(Sound::bip);
    m_outline.setFill(withAlpha(palette::highlight, 0.3));
    // Changes nothing: it is a pause of 300 ms, with the outline lit, before the alert.
    animate({.time = 300ms, .block = true}, [this] {
        m_ui.dialogs.alert("alert_notice", device().isDesktop() ? "move_cursor_desktop" : "move_cursor", *this,
                           [this] { demonstrate(); });
    });
}

void CursorSlider::demonstrate()
{
    const bool isDesktop = device().isDesktop();
    const QPointF home = isDesktop ? QPointF(14, 33) : QPointF(7, 25);
    m_outline.setFill(transparent);
    m_pointer =
        add<Image>({.x = home.x(), .y = home.y(), .alpha = 0}, m_ui.frame(isDesktop ? "cursor_arrow" : "cursor_hand"));
    m_pointer->setTint(palette::highlight);
    m_pointer->fadeTo(1, 100ms);
    m_grip.fadeTo(0.4, 100ms);
    // The pointer is furthest left at 1000 ms and passes home again at 1500 ms; the walk, begun at
    // 400 ms, turns and ends at about those times.
    after(400ms, [this] { walkCursor(); });

    constexpr Easing easing = Easing::InOutQuad;
    m_pointer->animate({.x = home.x() - pointerSwing, .time = 500ms, .delay = 500ms, .easing = easing});
    m_pointer->animate(
        {.x = home.x() + pointerSwing, .time = 1000ms, .delay = 1000ms, .easing = easing, .block = true});
    m_pointer->animate({.x = home.x(), .time = 500ms, .delay = 2000ms, .easing = easing});
    m_pointer->animate({.alpha = 0, .time = 50ms, .delay = 2700ms});
    m_grip.animate({.alpha = 1, .time = 100ms, .delay = 2800ms}, [this] { m_pointer->remove(); });
}

void CursorSlider::walkCursor()
{
    m_isGuiding = false;
    const auto step = [this, from = m_cursor.index(), done = std::size_t(0)]() mutable {
        // The offsets count from the first index and do not add up: from 8 the cursor goes down to
        // 3 and back to 8.
        m_cursor.moveTo(from + walk.at(done++));
    };
    clock().every(walkStep, *this, step, int(walk.size()));
    after(500ms, [this] { m_cursor.box().focus(); });
}

} // namespace vindolo
