/*
 * Turns finger, wheel and key reports into events for nodes. A finger gets a record when it
 * begins, and later reports for an id without one are dropped. Each report goes to the node
 * holding that finger's focus or else to a fresh hit test, and a lone finger that lifts without
 * having strayed also yields a tap. Keys pass the modal chain, the focused node and the general
 * chain in turn, stopping at the first that accepts.
 */
#include "engine/input/input.h"

#include "engine/display/stage.h"

#include <QLineF>

namespace vindolo {

namespace {
constexpr double tapSlop = 12;
constexpr auto doubleTapTime = 400ms;

bool isNear(QPointF one, QPointF other)
{
    return QLineF(one, other).length() <= tapSlop;
}

/// Offers an event along the nodes. One that swallows touches lets it on to its own groups, but not behind it.
template <class Event>
bool offerAlong(const std::vector<Ref<Node>> &nodes, Chain<Event> Node::Listening::*chain, const Event &event)
{
    Ref<Node> cover;
    // Kept apart from cover, which can turn null when a listener removes the node; what lies
    // behind must stay shut out even then.
    bool covered = false;
    for (const Ref<Node> &node : nodes) {
        if (!node || (covered && !(cover && cover->isInside(*node))))
            continue;
        if (node->offer(chain, event))
            return true;
        if (node && node->swallowsTouches() && !covered) {
            cover = node;
            covered = true;
        }
    }
    // A covering node counts as having taken the event even if no listener consumed it, so a tap
    // on it emits no unconsumedTap.
    return covered;
}
} // namespace

void Input::touch(Phase phase, int id, QPointF position)
{
    if (phase == Phase::Began) {
        // Dropping the old record first clears its focus and keeps a repeated id from being
        // refused as a second finger.
        m_fingers.erase(id);
        if (!m_multiTouch && !m_fingers.empty())
            return;
        m_fingers[id].start = position;
    }
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end())
        return;
    Finger &finger = found->second;
    finger.position = position;
    // Straying is remembered: a finger that moves 30 units away and comes back makes no tap.
    finger.hasWandered = finger.hasWandered || !isNear(position, finger.start);

    // The tap goes to what was there when the finger lifted, not to what the release put there.
    const bool isTap = phase == Phase::Ended && !finger.hasWandered && m_fingers.size() == 1;
    const auto tapped = isTap ? nodesAt(position) : std::vector<Ref<Node>>();
    const Touch touch{phase, id, position, finger.start, m_stage.clock().now()};
    deliver(touch);
    // Erased only after delivery, which looks up the focus in this record, and by id, because a
    // listener may have emptied the map meanwhile.
    if (touch.isOver())
        m_fingers.erase(id);
    if (isTap)
        tap(position, tapped);
}

void Input::deliver(const Touch &touch)
{
    if (Node *holder = focus(touch))
        holder->offer(&Node::Listening::touch, touch);
    else
        offerAlong(nodesAt(touch.position), &Node::Listening::touch, touch);
}

void Input::tap(QPointF position, const std::vector<Ref<Node>> &nodes)
{
    const Millis now = m_stage.clock().now();
    // Each tap is compared with the one before, not with the first, so three taps 300 ms apart on
    // one spot count 1, 2, 3.
    const bool continues = now - m_lastTapTime <= doubleTapTime && isNear(position, m_lastTap.position);
    const Tap tap{position, continues ? m_lastTap.count + 1 : 1};
    m_lastTap = tap;
    m_lastTapTime = now;
    if (!offerAlong(nodes, &Node::Listening::tap, tap))
        unconsumedTap.emit(tap);
}

void Input::wheel(QPointF position, QPointF amount)
{
    offerAlong(nodesAt(position), &Node::Listening::wheel, Wheel{position, amount, m_stage.clock().now()});
}

void Input::key(const Key &key)
{
    if (modalKeys.offer(key))
        return;
    if (m_keyboardFocus && m_keyboardFocus->handleKey(key))
        return;
    keys.offer(key);
}

void Input::cancelTouches()
{
    // The map is emptied before anyone is told, so listeners can change touches without disturbing
    // the loop. Fingers without a focus are dropped silently.
    for (const auto &[id, finger] : std::exchange(m_fingers, {})) {
        if (finger.focus) {
            const Touch touch{Phase::Cancelled, id, finger.position, finger.start, m_stage.clock().now()};
            finger.focus->offer(&Node::Listening::touch, touch);
        }
    }
}

void Input::setFocus(const Touch &touch, Node *node)
{
    if (const auto finger = m_fingers.find(touch.id); finger != m_fingers.end())
        finger->second.focus = node;
}

Node *Input::focus(const Touch &touch) const
{
    const auto finger = m_fingers.find(touch.id);
    return finger == m_fingers.end() ? nullptr : finger->second.focus.get();
}

void Input::setKeyboardFocus(Node *node)
{
    if (node == m_keyboardFocus.get())
        return;
    // The new holder is in place before the former one hears of its loss. That call may move the
    // focus again, so the new node is told only if it still holds it.
    const Ref<Node> wanted = node;
    if (Node *former = std::exchange(m_keyboardFocus, wanted))
        former->keyboardFocusChanged(false);
    if (wanted && wanted.get() == m_keyboardFocus.get())
        wanted->keyboardFocusChanged(true);
}

std::vector<Ref<Node>> Input::nodesAt(QPointF position) const
{
    std::vector<Ref<Node>> nodes;
    if (m_stage.device().visibleArea().contains(position))
        m_stage.top().collectHits(position, true, nodes);
    return nodes;
}

} // namespace vindolo
