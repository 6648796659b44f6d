// Routes touches, taps, the wheel and keys to the nodes on the stage.
//
// A touch visits the nodes under it from front to back, each group after its children, until one consumes it. A node
// that holds the touch's focus gets it alone. A touch that ends near its start is followed by a tap, which travels the
// same way by itself.
#pragma once

#include "engine/input/events.h"
#include "engine/signal.h"

#include <map>

namespace vindolo {

class Node;
class Stage;

class Input {
public:
    explicit Input(Stage &stage) : m_stage(stage) {}

    void touch(Phase phase, int id, QPointF position);
    void wheel(QPointF position, QPointF amount);
    void key(const Key &key);
    /// Ends every touch under way, as when something modal takes the screen.
    void cancelTouches();

    /// Sends the rest of this touch to one node, or by hit testing again when that is null.
    void setFocus(const Touch &touch, Node *node);
    Node *focus(const Touch &touch) const;

    /// While this is off, as it is at first, only the first finger on the screen counts.
    void setMultiTouch(bool on) { m_multiTouch = on; }

    void setKeyboardFocus(Node *node);
    Node *keyboardFocus() const { return m_keyboardFocus; }
    void dismissKeyboard() { setKeyboardFocus(nullptr); }

    /// The nodes that a touch at this point would visit, in order.
    std::vector<Ref<Node>> nodesAt(QPointF position) const;

    Chain<Key> modalKeys; ///< asked before the keyboard focus, by alerts and other system views
    Chain<Key> keys;      ///< keys that the keyboard focus did not use
    Signal<const Tap &> unconsumedTap;

private:
    struct Finger {
        QPointF start;
        QPointF position;
        Ref<Node> focus;
        bool hasWandered = false;
    };

    void deliver(const Touch &touch);
    void tap(QPointF position, const std::vector<Ref<Node>> &nodes);

    Stage &m_stage;
    std::map<int, Finger> m_fingers;
    bool m_multiTouch = false;
    Ref<Node> m_keyboardFocus;
    Tap m_lastTap{.count = 0};
    Millis m_lastTapTime = 0ms;
};

} // namespace vindolo
