// Nodes that hold other nodes. Later children lie in front of earlier ones.
#pragma once

#include "engine/display/node.h"

#include <QImage>

namespace vindolo {

class Group : public Node {
public:
    explicit Group(Group &parent) : Node(parent) {}
    ~Group() override;

    /// Makes a T(*this, arguments...) in front of the other children.
    template <class T, class... Arguments>
    T &add(const Placement &placement = {}, Arguments &&...arguments)
    {
        T *node = new T(*this, std::forward<Arguments>(arguments)...); // the node hands itself to its parent
        node->place(placement);
        return *node;
    }

    /// Moves a node here, from wherever it is, keeping its own x, y, scale and rotation.
    void insert(Node &node) { insert(childCount(), node); }
    /// The same, so that it ends up at this position in the stack.
    void insert(int index, Node &node);
    void clear();

    int childCount() const { return int(m_children.size()); }
    Node &child(int index) const { return *m_children.at(std::size_t(index)); }
    /// A snapshot, back to front, so that the children may be changed while it is walked.
    std::vector<Node *> children() const;
    int indexOf(const Node &node) const; ///< -1 for a stranger

    /// Children are neither drawn nor touched outside this rectangle of the group's own coordinates.
    void setClip(std::optional<QRectF> clip);
    virtual std::optional<QRectF> clip() const { return m_clip; }
    /// Shows the children only where the picture, stretched over `area`, is light and opaque.
    void setMask(const QImage &mask, const QRectF &area);

    /// Fades the children as one picture: where they overlap, what lies behind shows no more than elsewhere. Each
    /// child is otherwise drawn with the group's opacity by itself, so that a white box on a white panel stands out
    /// lighter while both fade in.
    void setFadesAsOne(bool asOne) { m_fadesAsOne = asOne; }

    /// For a group whose children each move as a whole: they are then painted at whole pixels, and from snapshots.
    void setMovesChildren(bool moves) { m_movesChildren = moves; }

    QRectF localBounds() const override;
    void render(const PaintContext &context, const QTransform &toDevice, double opacity) const override;
    void keepPictures(const QRectF &area, const QTransform &toStage) const override;

protected:
    explicit Group(Stage &stage) : Node(stage) {}

    QRectF localPaintedBounds() const override;
    bool contains(QPointF) const override { return false; }
    bool collectChildHits(QPointF local, bool isOpaque, std::vector<Ref<Node>> &hits) override;
    void retire() override;

private:
    friend class Layers;
    friend class Node;
    friend class Stage;

    std::unique_ptr<Node> detach(Node &node);
    void renderChildren(const PaintContext &context, const QTransform &toDevice, double opacity) const;
    /// Paints the children into a picture of their own, masked where the group has a mask, and lays it down faded.
    void renderAsLayer(const PaintContext &context, const QTransform &toDevice, double opacity) const;
    /// The child a layer of its own, painted from a whole pixel; null when it is painted in place.
    const Group *layerOf(const Node &child, const QTransform &toDevice, double opacity) const;

    std::vector<std::unique_ptr<Node>> m_children;
    std::optional<QRectF> m_clip;
    QImage m_mask;
    bool m_movesChildren = false;
    bool m_fadesAsOne = false;
    mutable bool m_hasChanged = true; // inside, since Layers last looked
};

/// A group with a size, which clips its children. Their origin is its centre, whatever its anchor.
class Container : public Group {
public:
    Container(Group &parent, double width, double height);

    void setSize(double width, double height) override;
    std::optional<QRectF> clip() const override { return localBounds(); }
    QRectF localBounds() const override { return Node::localBounds(); } // NOLINT(bugprone-parent-virtual-call)
};

} // namespace vindolo
