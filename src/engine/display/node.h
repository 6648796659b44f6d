// The base of everything on the stage: its place, its transitions and its touches.
//
// A node's own drawing is centred on its local origin; the anchor says which point of it lies at (x, y) in the
// parent, and it is scaled and turned about that point. A plain group has no size of its own, so its origin is simply
// at (x, y). Nodes are made with Group::add, belong to their parent and own what is started for them.
#pragma once

#include "engine/device/device.h"
#include "engine/display/color.h"
#include "engine/input/events.h"
#include "engine/signal.h"

#include <QRectF>
#include <QTransform>

class QPainter;

namespace vindolo {

class Group;
class Input;
class Stage;

namespace Anchor {
inline constexpr QPointF center{0.5, 0.5};
inline constexpr QPointF left{0, 0.5};
inline constexpr QPointF right{1, 0.5};
inline constexpr QPointF top{0.5, 0};
inline constexpr QPointF bottom{0.5, 1};
inline constexpr QPointF topLeft{0, 0};
inline constexpr QPointF topRight{1, 0};
inline constexpr QPointF bottomLeft{0, 1};
inline constexpr QPointF bottomRight{1, 1};
} // namespace Anchor

/// How a new node starts out. What is left at its default stays as the node's constructor set it.
struct Placement {
    double x = 0;
    double y = 0;
    QPointF anchor = Anchor::center;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
};

/// A transition: the values to reach, from whatever they are when the delay ends.
struct Motion {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = Easing::Linear;
    bool block = false; ///< counts as a blocking transition until it completes or is cancelled
    QString tag;
    Owner *owner = nullptr; ///< ends the transition too, besides the node itself
    Action onStart;
};

/// A press that keeps its touch until it ends in exactly one of `released` and `cancelled`. Inside a scroll view a
/// drag is handed over to that, which cancels the press.
struct Press {
    Action pressed;
    Action released;
    Action cancelled;
    double dragLimit = 10;
    /// In a sideways strip: hands the touch to it after this much vertical travel already, so that a slight wiggle
    /// scrolls rather than presses.
    std::optional<double> verticalLimit;
    bool releasesAnywhere = false; ///< otherwise lifting well outside the node cancels
};

struct PaintContext {
    QPainter &painter;
    QRectF area;          ///< what needs painting, in device pixels
    bool isFinal = false; ///< a capture, which cannot wait for pictures that decode in the background
};

class Node : public Owner {
public:
    explicit Node(Group &parent);

    Stage &stage() const { return m_stage; }
    Clock &clock() const;
    Input &input() const;
    const Device &device() const;
    Group *parent() const { return m_parent; }
    /// Whether this is `other` or lies below it in the tree.
    bool isInside(const Node &other) const;

    /// Takes the node off the stage and ends all that it owns. It is safe to call from the node's own callbacks.
    void remove();
    bool isRemoved() const { return m_removed; }
    void toFront();
    void toBack();

    /// What the node is called where it shows no text. Pictures start with their frame or file name.
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    /// The text that the node shows, if any.
    virtual QString shownText() const { return {}; }

    // Place and look

    double x() const { return m_position.x(); }
    double y() const { return m_position.y(); }
    QPointF position() const { return m_position; }
    double xScale() const { return m_xScale; }
    double yScale() const { return m_yScale; }
    double rotation() const { return m_rotation; }
    double alpha() const { return m_alpha; }
    QPointF anchor() const { return m_anchor; }
    bool isVisible() const { return m_visible; }
    /// Visible and not fully transparent, and so are all its groups.
    bool isShown() const;

    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(QPointF position);
    void moveBy(double dx, double dy) { setPosition(x() + dx, y() + dy); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double xScale, double yScale);
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setAnchor(QPointF anchor);
    void setVisible(bool visible);
    void place(const Placement &placement);

    // Geometry

    /// The unscaled extent in the node's own coordinates; for a plain group, that of its children.
    virtual QRectF localBounds() const;
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }
    QSizeF size() const { return localBounds().size(); }
    virtual void setSize(double width, double height);
    QRectF boundsInParent() const { return transform().mapRect(localBounds()); }
    /// The extent on the stage.
    QRectF contentBounds() const { return stageTransform().mapRect(localBounds()); }
    QTransform transform() const;
    QTransform stageTransform() const;
    QPointF toStage(QPointF local) const { return stageTransform().map(local); }
    QPointF fromStage(QPointF point) const { return stageTransform().inverted().map(point); }

    // Time

    Handle animate(Motion motion, Action onComplete = {});
    Handle fadeTo(double alpha, Millis time, Action onComplete = {});
    /// Cancels the transitions of this node, not those of its children.
    void stopAnimations();
    /// A timer that ends with this node.
    Handle after(Millis delay, Action action);

    // Touches. A listener answers whether it consumed the event; it is the node's own unless an owner is given.

    struct Listening {
        Chain<Touch> touch;
        Chain<Tap> tap;
        Chain<Wheel> wheel;
    };
    Handle onTouch(Owner &owner, std::function<bool(const Touch &)> listener);
    Handle onTouch(std::function<bool(const Touch &)> listener) { return onTouch(*this, std::move(listener)); }
    Handle onTap(Owner &owner, std::function<bool(const Tap &)> listener);
    Handle onTap(std::function<bool(const Tap &)> listener) { return onTap(*this, std::move(listener)); }
    Handle onWheel(Owner &owner, std::function<bool(const Wheel &)> listener);
    Handle onPress(Owner &owner, Press press);
    Handle onPress(Press press) { return onPress(*this, std::move(press)); }

    /// Keeps touches, taps and the wheel from whatever lies behind. The node's own groups still hear them.
    void setSwallowsTouches(bool swallows) { m_swallows = swallows; }
    bool swallowsTouches() const { return m_swallows; }
    /// Lets the node be touched while it is invisible or fully transparent. A hidden group still hides it.
    void setHitTestable(bool hitTestable) { m_hitTestable = hitTestable; }
    /// Makes the touchable area at least this large, around the node's centre.
    void setHitArea(double width, double height) { m_hitArea = {width, height}; }
    bool isListening() const;

    /// Gives a touch to the nearest group that scrolls along this axis; false when there is none.
    bool handOverDrag(const Touch &touch, Axis axis);

    // For the engine and for nodes with a drawing of their own.

    template <class Event>
    bool offer(Chain<Event> Listening::*chain, const Event &event)
    {
        return m_listening && ((*m_listening).*chain).offer(event);
    }
    virtual bool handleKey(const Key &) { return false; }
    virtual void keyboardFocusChanged(bool /*focused*/) {}
    virtual bool takeDrag(const Touch &, Axis) { return false; }
    virtual void childPressed() {}
    /// Appends what is hit at a point in the parent's coordinates; answers whether anything was.
    bool collectHits(QPointF point, bool parentIsOpaque, std::vector<Ref<Node>> &hits);
    /// Paints the node's content through `toDevice`, which maps its own coordinates.
    virtual void render(const PaintContext &context, const QTransform &toDevice, double opacity) const;
    /// Marks the pictures as still wanted, when this is about to be seen.
    virtual void keepPictures(const QRectF & /*area*/, const QTransform & /*toStage*/) const {}
    /// What is actually painted, in the parent's coordinates.
    QRectF paintedBounds() const;

protected:
    explicit Node(Stage &stage) : m_stage(stage) {}

    virtual QSizeF frameSize() const { return m_size; }
    virtual void paint(const PaintContext &) const {}
    virtual QRectF localPaintedBounds() const { return localBounds(); }
    virtual bool contains(QPointF local) const { return localBounds().contains(local); }
    virtual bool collectChildHits(QPointF, bool, std::vector<Ref<Node>> &) { return false; }
    virtual void retire();
    /// Must be called before anything that affects the drawing changes.
    void willChange();

    QSizeF m_size{0, 0};

private:
    friend class Group;
    friend class Stage;

    Listening &listening();
    template <class T>
    void assign(T &member, const T &value);

    Stage &m_stage;
    Group *m_parent = nullptr;
    QString m_name;
    QPointF m_position;
    QPointF m_anchor = Anchor::center;
    double m_xScale = 1;
    double m_yScale = 1;
    double m_rotation = 0;
    double m_alpha = 1;
    QSizeF m_hitArea{0, 0};
    bool m_visible = true;
    bool m_hitTestable = false;
    bool m_swallows = false;
    bool m_removed = false;
    bool m_awaitsRepaint = false;
    mutable std::optional<QRectF> m_paintedBounds;
    std::unique_ptr<Listening> m_listening;
    std::unique_ptr<Owner> m_animations;
};

} // namespace vindolo
