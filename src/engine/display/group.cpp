/*
 * Keeps a group's children, finds their bounds and hits, and paints them back to front. The vector
 * owns the nodes, so moving one between groups passes its unique_ptr from detach() to insert().
 * render() settles clip, mask and fading, then hands over to renderChildren(), directly or by way
 * of renderAsLayer(). From there each visible child is painted in place, or through the stage's
 * Layers when layerOf() allows it. Changes to the clip set m_hasChanged, on which Layers drops its
 * snapshot.
 */
#include "engine/display/group.h"

#include "engine/display/stage.h"

#include <QPainter>

#include <ranges>

namespace vindolo {

Group::~Group()
{
    release(); // nothing that this group started may run while its children go
    // Destroys the front child first, an order that the vector's own destructor does not promise.
    while (!m_children.empty())
        m_children.pop_back();
}

void Group::insert(int index, Node &node)
{
    // A group cannot take in a node that it lies inside itself, as the two would then own each
    // other.
    if (node.m_removed || !node.m_parent || isInside(node))
        return;
    // An index past the end means the front place: the last of three children, inserted at 3, is
    // already where it should be.
    if (node.m_parent == this && indexOf(node) == std::min(index, childCount() - 1))
        return;
    auto owned = node.m_parent->detach(node);
    // The index counts without the node, so the count is taken after detach(). With A, B, C,
    // inserting A at 2 first leaves B, C and then gives B, C, A.
    m_children.insert(m_children.begin() + std::clamp(index, 0, childCount()), std::move(owned));
    node.m_parent = this;
    stage().noteChange(node, false);
    // A node that joins a removed group has to share its fate.
    if (isRemoved())
        node.retire();
}

// The node must be a child of this group, since indexOf() is used unchecked. The caller receives
// ownership and has to store it, or the node is destroyed.
std::unique_ptr<Node> Group::detach(Node &node)
{
    // Comes first, while the node still has its parent and place.
    node.willChange();
    const auto place = m_children.begin() + indexOf(node);
    auto owned = std::move(*place);
    m_children.erase(place);
    node.m_parent = nullptr;
    return owned;
}

void Group::clear()
{
    for (Node *node : children())
        node->remove();
}

void Group::retire()
{
    Node::retire();
    for (Node *node : children())
        node->retire();
}

std::vector<Node *> Group::children() const
{
    std::vector<Node *> nodes;
    nodes.reserve(m_children.size());
    for (const auto &node : m_children)
        nodes.push_back(node.get());
    return nodes;
}

int Group::indexOf(const Node &node) const
{
    const auto place = std::ranges::find(m_children, &node, &std::unique_ptr<Node>::get);
    return place == m_children.end() ? -1 : int(place - m_children.begin());
}

void Group::setClip(std::optional<QRectF> clip)
{
    willChange();
    m_hasChanged = true;
    m_clip = clip;
}

void Group::setMask(const QImage &mask, const QRectF &area)
{
    // The mask shares the clip's rectangle: renderAsLayer() stretches it over m_clip, so a later
    // setClip() moves the mask as well.
    setClip(area);
    const QImage shades = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_mask = QImage(mask.size(), QImage::Format_Alpha8);
    for (int y = 0; y < shades.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(shades.constScanLine(y));
        // Premultiplied colours are already darkened by their alpha, so one grey value covers both
        // light and opacity: half-transparent white gives about 128, and black gives 0 however
        // opaque it is.
        std::transform(row, row + shades.width(), m_mask.scanLine(y), [](QRgb pixel) { return uchar(qGray(pixel)); });
    }
}

QRectF Group::localBounds() const
{
    QRectF bounds;
    for (const auto &node : m_children)
        bounds |= node->boundsInParent();
    return m_clip ? bounds & *m_clip : bounds;
}

QRectF Group::localPaintedBounds() const
{
    QRectF bounds;
    for (const auto &node : m_children)
        bounds |= node->paintedBounds();
    const auto limit = clip();
    return limit ? bounds & *limit : bounds;
}

bool Group::collectChildHits(QPointF local, bool isOpaque, std::vector<Ref<Node>> &hits)
{
    if (const auto limit = clip(); limit && !limit->contains(local))
        return false;
    bool hit = false;
    for (const auto &node : m_children | std::views::reverse)
        hit = node->collectHits(local, isOpaque, hits) || hit;
    return hit;
}

void Group::render(const PaintContext &context, const QTransform &toDevice, double opacity) const
{
    const bool fadesAsLayer = m_fadesAsOne && opacity < 1;
    const auto limit = clip();
    if (!limit)
        return fadesAsLayer ? renderAsLayer(context, toDevice, opacity) : renderChildren(context, toDevice, opacity);
    const QRectF onDevice = toDevice.mapRect(*limit);
    // The area is in device pixels and shrinks with each nested clip, which lets renderChildren()
    // skip whatever lies outside.
    const PaintContext clipped{context.painter, context.area & onDevice, context.isFinal};
    if (clipped.area.isEmpty())
        return;
    if (!m_mask.isNull() || fadesAsLayer)
        return renderAsLayer(clipped, toDevice, opacity);

    context.painter.save();
    // A turned rectangle is no longer upright on the device, so it has to be clipped in the
    // group's own coordinates.
    if (toDevice.isRotating()) {
        context.painter.setWorldTransform(toDevice);
        context.painter.setClipRect(*limit, Qt::IntersectClip);
    } else { // whole pixels keep the painter on its fast path
        context.painter.setWorldTransform({});
        context.painter.setClipRect(snapped(onDevice), Qt::IntersectClip);
    }
    renderChildren(clipped, toDevice, opacity);
    context.painter.restore();
}

// Snapshots hold the group at full opacity, so a fading child is painted in place. So is one
// larger than one and a half viewports either way: with 1000 x 800 the limit is 1500 x 1200.
const Group *Group::layerOf(const Node &child, const QTransform &toDevice, double opacity) const
{
    const auto *group = m_movesChildren ? dynamic_cast<const Group *>(&child) : nullptr;
    const QSizeF onDevice = toDevice.mapRect(child.paintedBounds()).size();
    const QSizeF largestLayer = stage().m_viewport * 1.5;
    return group && opacity * child.alpha() >= 1 && onDevice.boundedTo(largestLayer) == onDevice ? group : nullptr;
}

void Group::renderChildren(const PaintContext &context, const QTransform &toDevice, double opacity) const
{
    // Anything fainter than one step of an 8-bit channel is skipped.
    constexpr double faintest = 1.0 / 255;
    for (const auto &node : m_children) {
        // Painted bounds are in this group's coordinates, so the child's own transform is not
        // applied here, only when it is rendered.
        const QRectF onDevice = toDevice.mapRect(node->paintedBounds());
        if (opacity * node->alpha() < faintest || !onDevice.intersects(context.area))
            continue;
        if (const Group *group = layerOf(*node, toDevice, opacity))
            stage().m_layers.paint(*group, context, node->transform() * toDevice);
        else
            node->render(context, node->transform() * toDevice, opacity * node->alpha());
    }
}

void Group::renderAsLayer(const PaintContext &context, const QTransform &toDevice, double opacity) const
{
    const QRect area = context.area.toAlignedRect();
    if (area.isEmpty())
        return;
    // Moves the area's corner to 0, 0 of the layer, so only the visible part needs pixels.
    const QTransform toLayer = toDevice * QTransform::fromTranslate(-area.x(), -area.y());
    const auto layerWith = [&area](const std::function<void(QPainter &)> &draw) {
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        draw(painter);
        return layer;
    };
    // The mask gets a layer of full size, transparent around it. Drawn straight onto the children,
    // it would leave those pixels alone that lie outside its own rectangle.
    const QImage stencil = m_mask.isNull() ? QImage() : layerWith([&](QPainter &painter) {
        painter.setWorldTransform(toLayer);
        painter.drawImage(m_clip.value_or(QRectF()), m_mask);
    });
    const QImage layer = layerWith([&](QPainter &painter) {
        // The children are painted at full opacity here, as the fading is applied once, when the
        // layer is laid down.
        renderChildren({painter, QRectF({}, area.size()), context.isFinal}, toLayer, 1);
        if (stencil.isNull())
            return;
        // The children leave their own transform and opacity on the painter.
        painter.setWorldTransform({});
        painter.setOpacity(1);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, stencil);
    });
    context.painter.setWorldTransform({});
    context.painter.setOpacity(opacity);
    context.painter.drawImage(area.topLeft(), layer);
}

// Passes the request on to the children that would show in the area, each with its transform
// added; images then mark their renditions as wanted.
void Group::keepPictures(const QRectF &area, const QTransform &toStage) const
{
    for (const auto &node : m_children) {
        if (toStage.mapRect(node->paintedBounds()).intersects(area))
            node->keepPictures(area, node->transform() * toStage);
    }
}

Container::Container(Group &parent, double width, double height) : Group(parent)
{
    m_size = {width, height};
}

void Container::setSize(double width, double height)
{
    setClip(std::nullopt); // it clips by its size; this only notes the change
    Group::setSize(width, height);
}

} // namespace vindolo
