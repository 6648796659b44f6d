/*
 * Lays a frame over the text being edited and turns drags on it into a new width, place or angle.
 * Moves and turns go through setPose, which changes frame and text together; a width drag reshapes
 * only the outline. These drags end in finishGesture, which emits reshaped with the outline's
 * width, and update fits the frame to the text again. Each is wrapped by besideControls, so that a
 * touch on one of the host's controls waits until it moves and is otherwise handed on.
 */
#include "components/editor/text/arrows.h"

#include "components/editor/shared/drag.h"
#include "components/editor/shared/geometry.h"
#include "components/editor/surface.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr double outlineWidth = 3;
constexpr double moveMargin = 100;
constexpr double sliderDrop = 25;
constexpr QPointF rotateOffset{-1, 16};
constexpr QRectF rotateArea{-39, -18, 100, 95}; // mostly below its symbol, clear of the right handle
constexpr double stillness = 5;                 // of travel, within which a touch still stands
constexpr auto longPress = 600ms;
constexpr auto doubleTap = 250ms;
constexpr auto fadeTime = 300ms;
constexpr auto snapTime = 100ms;
} // namespace

// addWidthHandle runs among the initialisers and needs m_ui and m_gestures, and the slider takes
// the cursor and the outline, so the order of the members matters. The move area is added first,
// to lie below the handles.
TextFrame::TextFrame(Group &parent, Ui &ui, TextElement &element)
    : Group(parent),
      m_ui(ui),
      m_element(element),
      m_moveArea(add<Rect>({}, 0, 0, transparent)),
      m_outline(add<Rect>({}, 0, 0, transparent)),
      m_cursor(add<TextCursor>({}, element)),
      m_left(addWidthHandle(-1)),
      m_right(addWidthHandle(+1)),
      m_slider(add<CursorSlider>({}, ui, element, m_cursor, m_outline)),
      m_rotate(add<Group>()),
      m_rotateIcon(m_rotate.add<Image>({}, ui.frame("text_rotation")))
{
    m_outline.setStroke(palette::highlight, outlineWidth);
    m_rotateIcon.setTint(palette::highlight);
    m_rotate.add<Rect>({}, rotateArea, transparent);
    listenToMoves();
    listenToTurns();
    onTap(m_gestures, [this](const Tap &tap) {
        // While the guide has the keyboard a tap must not focus the box, and a tap on a control is
        // handToControl's to pass on.
        if (m_slider.isGuiding() || controlAt(tap.position))
            return true;
        m_cursor.box().focus();
        if (m_outline.localBounds().contains(fromStage(tap.position)))
            m_cursor.moveToPoint(tap.position);
        return true;
    });
    update();
    setAlpha(0.01);
    fadeTo(1, fadeTime);
}

Node &TextFrame::addWidthHandle(int side)
{
    auto &handle = add<Image>({}, m_ui.frame("text_arrows"));
    handle.setTint(palette::highlight);
    const auto take = [this](const Touch &) {
        m_startWidth = m_outline.width();
        if (m_element)
            m_element->field().fadeTo(0.2, fadeTime);
    };
    const auto move = [this, side](const Touch &touch) {
        // Only the outline follows the finger. The text keeps its width, dimmed to 0.2, and the
        // new width goes out through reshaped when the drag ends.
        m_outline.setSize(geometry::draggedWidth(m_startWidth, side, touch.travel().x(), rotation()),
                          m_outline.height());
        placeHandles();
    };
    onDrag(handle, m_gestures, besideControls({take, move, [this](const Touch &) { finishGesture(); }}));
    return handle;
}

void TextFrame::listenToMoves()
{
    const auto take = [this](const Touch &touch) {
        m_startPosition = position();
        // Compares the starts of two touches: 200 ms apart opens the guide at once, 400 ms apart
        // begins a new 600 ms wait.
        const auto last = std::exchange(m_lastTouch, touch.time);
        if (last && touch.time - *last < doubleTap)
            m_slider.showCursorGuide();
        else
            m_guideTimer = clock().after(longPress, m_gestures, [this] { m_slider.showCursorGuide(); });
    };
    const auto move = [this](const Touch &touch) {
        // A real move is no long press, but a tremble of up to 5 leaves the timer running.
        if (utils::distance(touch.start, touch.position) > stillness)
            m_guideTimer.cancel();
        setPose(m_startPosition + travelIn(*parent(), touch), rotation());
    };
    onDrag(m_moveArea, m_gestures, besideControls({take, move, [this](const Touch &) { finishGesture(); }}));
}

void TextFrame::listenToTurns()
{
    const auto move = [this](const Touch &touch) {
        setPose(position(), m_startRotation + geometry::turnBetween(toStage({}), touch.start, touch.position));
    };
    const auto letGo = [this](const Touch &) {
        // The angle is normalised before reshaped goes out and snapped after it. Frame and text
        // get the same motion, so they stay aligned.
        setPose(position(), geometry::normalised(rotation()));
        finishGesture();
        const Motion snap{.rotation = geometry::snappedRotation(rotation()), .time = snapTime};
        animate(snap);
        if (m_element)
            m_element->animate(snap);
    };
    onDrag(m_rotate, m_gestures,
           besideControls({[this](const Touch &) { m_startRotation = rotation(); }, move, letGo}));
}

void TextFrame::setPose(QPointF position, double rotation)
{
    for (Node *node : std::initializer_list<Node *>{this, m_element}) {
        if (node) {
            node->setPosition(position);
            node->setRotation(rotation);
        }
    }
}

void TextFrame::finishGesture()
{
    // A touch that lifts before the 600 ms are over must not open the guide later.
    m_guideTimer.cancel();
    if (m_element) {
        m_element->field().stopAnimations();
        m_element->field().fadeTo(1, fadeTime);
    }
    reshaped.emit(m_outline.width());
}

void TextFrame::update()
{
    if (!m_element)
        return;
    setPose(m_element->position(), m_element->rotation());
    m_outline.setSize(m_element->params().width, m_element->height());
    placeHandles();
    m_cursor.refresh();
}

void TextFrame::placeHandles()
{
    const QRectF box = m_outline.localBounds();
    // An outline of 200 by 40 gets a move area of 300 by 140, so even a small text can be taken
    // hold of.
    m_moveArea.setSize(box.width() + moveMargin, box.height() + moveMargin);
    m_left.setX(box.left());
    m_right.setX(box.right());
    m_slider.setY(box.bottom() + sliderDrop);
    m_rotate.setPosition(box.bottomRight() + rotateOffset);
}

// The host's controls lie below the frame, whose handles and margins are wide. Where a handle lies over a control, a
// touch that moves is the handle's and one that does not is the control's, so that both work however they overlap.
// The cursor slider keeps the touches that land nearer to its grip than to the control's middle.
bool TextFrame::collectChildHits(QPointF local, bool isOpaque, std::vector<Ref<Node>> &hits)
{
    const QPointF onStage = toStage(local);
    // Collected apart, so that the caller's list stays untouched if the control wins below.
    std::vector<Ref<Node>> own;
    if (!Group::collectChildHits(local, isOpaque, own))
        return false;
    const Node *control = controlAt(onStage);
    const bool onSlider =
        std::ranges::any_of(own, [this](const Ref<Node> &hit) { return hit && hit->isInside(m_slider); });
    // At 30 from the control's middle and 40 from the grip's, the touch is left to the control; at
    // equal distances the slider keeps it.
    if (control && onSlider
        && utils::distance(onStage, control->toStage({})) < utils::distance(onStage, m_slider.grip().toStage({})))
        return false;
    hits.insert(hits.end(), own.begin(), own.end());
    return true;
}

Drag TextFrame::besideControls(Drag drag)
{
    // Shared by the three callbacks, and true while a touch on a control has not yet moved. The
    // drag's own began runs either at once or at the first real move, never both.
    const auto waits = std::make_shared<bool>(false);
    return {.began =
                [this, waits, began = drag.began](const Touch &touch) {
                    *waits = controlAt(touch.start) != nullptr;
                    if (!*waits && began)
                        began(touch);
                },
            .moved =
                [waits, began = drag.began, moved = drag.moved](const Touch &touch) {
                    if (*waits) {
                        if (utils::distance(touch.start, touch.position) <= stillness)
                            return;
                        *waits = false;
                        if (began)
                            began(touch);
                    }
                    if (moved)
                        moved(touch);
                },
            .ended =
                [this, waits, ended = std::move(drag.ended)](const Touch &touch) {
                    // Still waiting means that began never ran, so ended must not run either. The
                    // control gets the touch only if it lifted; one that ended in another way is
                    // dropped.
                    if (!std::exchange(*waits, false)) {
                        if (ended)
                            ended(touch);
                    } else if (touch.phase == Phase::Ended) {
                        handToControl(touch);
                    }
                }};
}

// The control hears the tap as if the frame were not there: a press and a release where the finger came down.
void TextFrame::handToControl(const Touch &touch)
{
    Node *control = controlAt(touch.start);
    if (!control)
        return;
    std::vector<Ref<Node>> hits;
    control->collectHits(control->parent()->fromStage(touch.start), true, hits);
    const Touch press{Phase::Began, touch.id, touch.start, touch.start, touch.time};
    for (const Ref<Node> &hit : hits) {
        // The first node to accept the press gets the release too. It is checked again in between,
        // as the press may have removed it.
        if (hit && hit->offer(&Node::Listening::touch, press)) {
            if (hit)
                hit->offer(&Node::Listening::touch,
                           Touch{Phase::Ended, touch.id, touch.start, touch.start, touch.time});
            return;
        }
    }
}

Node *TextFrame::controlAt(QPointF onStage) const
{
    return m_element ? m_element->surface().controlAt(onStage) : nullptr;
}

void TextFrame::close()
{
    // Released first, so that no new drag starts during the 300 ms fade. That can cut a width drag
    // short before finishGesture, hence the text's alpha is put back below.
    m_gestures.release();
    m_slider.remove();
    m_cursor.box().setEditable(false);
    m_cursor.stop();
    if (m_element) {
        m_element->field().stopAnimations();
        m_element->field().setAlpha(1);
    }
    stopAnimations();
    fadeTo(0, fadeTime, [this] { remove(); });
}

} // namespace vindolo
