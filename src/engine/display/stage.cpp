/*
 * Tracks which pixels of the node tree are out of date and repaints them. A change reaches
 * noteChange, which damages the node's old place and queues the node; takeDamage later adds its
 * new place and hands over the areas for paint. The damaged signal is not repeated for further
 * node changes until takeDamage has run. Captures render the same tree into images, and removed
 * nodes wait in m_buried until a later clock callback.
 */
#include "engine/display/stage.h"

#include "engine/display/image.h"

#include <QPainter>

namespace vindolo {

namespace {
// Once six areas are listed, the next one is merged with them into a single area.
constexpr int mostDamageAreas = 6;
constexpr int damageMargin = 2; // anti-aliased edges and snapped pictures reach a little beyond their bounds

/// `toImage` maps the node's own coordinates to pixels.
QImage painted(const Node &node, const QTransform &toImage, QSize pixels, const QColor &background)
{
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    node.render({painter, image.rect(), true}, toImage, 1);
    return image;
}

QImage painted(const Node &node, const QRectF &area, QSize pixels, const QColor &background)
{
    // An empty area would make the scale below divide by zero.
    if (area.isEmpty())
        return {};
    QTransform toImage = QTransform::fromScale(pixels.width() / area.width(), pixels.height() / area.height());
    // The shift applies before the scale: for an area at (10, 20) of 100 by 50 shown in 200 by 100
    // pixels, (10, 20) lands on (0, 0) and (110, 70) on (200, 100).
    return painted(node, toImage.translate(-area.x(), -area.y()), pixels, background);
}
} // namespace

QRect snapped(const QRectF &rect)
{
    constexpr double farAway = 1e6;
    // The clamp keeps huge coordinates within what an int can hold.
    const auto pixel = [=](double value) { return qRound(std::clamp(value, -farAway, farAway)); };
    // QRect takes its last pixel inclusively, hence the -1. Edges at 0.4 and 10.6 give pixels 0 to
    // 10, and a neighbour that starts at 10.6 begins at pixel 11.
    return {QPoint(pixel(rect.left()), pixel(rect.top())), QPoint(pixel(rect.right()) - 1, pixel(rect.bottom()) - 1)};
}

Stage::Stage(Clock &clock, const Device &device, Files &files)
    : m_clock(clock), m_device(device), m_pictures(files), m_top(new Group(*this))
{
    m_root = &m_top->add<Group>();
    m_system = &m_top->add<Group>();
    m_top->setClip(device.visibleArea());
    setViewport(device.screenSize());
}

Stage::~Stage()
{
    // Runs while the members that nodes may refer to still exist.
    clear();
}

void Stage::clear()
{
    m_root->clear();
    m_system->clear();
    while (!m_buried.empty())
        std::exchange(m_buried, {}).clear();
}

void Stage::setBackground(const QColor &color)
{
    m_background = color;
    // A new background makes the whole window stale, which setViewport already handles.
    setViewport(m_viewport);
}

void Stage::setViewport(QSize pixels)
{
    const QRectF shown = m_device.visibleArea();
    // The smaller ratio lets the whole visible area fit. 320 by 480 units in 640 by 1200 pixels
    // gives a scale of 2, with 120 pixels left over above and below. The lower limit keeps the
    // transform invertible for a window of no size.
    const double scale = std::max(std::min(pixels.width() / shown.width(), pixels.height() / shown.height()), 0.01);
    m_viewport = pixels;
    m_toPixels = QTransform::fromTranslate(pixels.width() / 2.0, pixels.height() / 2.0);
    m_toPixels.scale(scale, scale).translate(-shown.center().x(), -shown.center().y());
    m_pictures.setScale(scale);
    m_damage = {QRect({}, pixels)};
    // Set before the signal, so that a listener which calls takeDamage at once leaves the flag
    // cleared.
    m_announced = true;
    damaged.emit();
}

void Stage::noteChange(Node &node, bool wasPainted)
{
    bool isCovered = false; // by a group that will be repainted whole anyway
    bool isHidden = false;
    for (const Group *group = node.m_parent; group; group = group->m_parent) {
        // A hidden group is itself marked as changed, but the groups above it are not, since
        // nothing of theirs looks different.
        group->m_hasChanged = group->m_hasChanged || !isHidden;
        isCovered = isCovered || group->m_awaitsRepaint;
        isHidden = isHidden || !group->m_visible || group->m_alpha <= 0;
    }
    if (!isCovered && !isHidden && !node.m_awaitsRepaint && !node.m_removed) {
        // The old place must be damaged while the cached bounds still describe it; they are
        // dropped at the end.
        if (wasPainted)
            damageWhereShown(node);
        node.m_awaitsRepaint = true;
        m_changed.emplace_back(node);
        if (!std::exchange(m_announced, true))
            damaged.emit();
    }
    // A group's bounds depend on its children, so the caches are dropped all the way up.
    for (const Node *stale = &node; stale; stale = stale->m_parent)
        stale->m_paintedBounds.reset();
}

void Stage::damageWhereShown(const Node &node)
{
    if (!node.isShown())
        return;
    QRectF bounds = node.paintedBounds();
    for (const Group *group = node.m_parent; group && !bounds.isEmpty(); group = group->m_parent) {
        const auto clip = group->clip();
        // A clip is in the group's own coordinates, so it cuts before the group's transform is
        // applied.
        bounds = group->transform().mapRect(clip ? bounds & *clip : bounds);
    }
    if (bounds.isEmpty())
        return;

    QRect area = snapped(m_toPixels.mapRect(bounds)).adjusted(-damageMargin, -damageMargin, damageMargin, damageMargin);
    const bool mergeAll = m_damage.size() >= mostDamageAreas;
    // Goes backwards because takeAt shifts the entries behind the index.
    for (qsizetype index = m_damage.size() - 1; index >= 0; --index) {
        if (mergeAll || m_damage[index].intersects(area))
            area |= m_damage.takeAt(index);
    }
    m_damage.append(area & QRect({}, m_viewport));
}

QList<QRect> Stage::takeDamage()
{
    // The queue holds references that can become empty when a node is destroyed, hence the test.
    // Clearing m_awaitsRepaint lets the node's next change be queued again.
    for (const Ref<Node> &node : std::exchange(m_changed, {})) {
        if (node) {
            node->m_awaitsRepaint = false;
            damageWhereShown(*node);
        }
    }
    m_announced = false;
    return std::exchange(m_damage, {});
}

void Stage::paint(QPainter &painter, const QRect &area, bool isFinal) const
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, m_background);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Widened by the same margin as the damage, so that nodes just outside the area whose edges
    // reach into it are considered too.
    const QRectF margin = area.adjusted(-damageMargin, -damageMargin, damageMargin, damageMargin);
    m_top->render({painter, margin, isFinal}, m_toPixels, 1);
    painter.restore();
}

QImage Stage::capture(const QRectF &area, QSize pixels) const
{
    return painted(*m_root, area, pixels, m_background);
}

QImage Stage::capture(const Node &node, QSize pixels, const QColor &background) const
{
    return painted(node, node.localBounds(), pixels, background);
}

Image &Stage::coverWithStill(Group &group, const QColor &background) const
{
    // Through the transform that the window paints it with, so that whatever is snapped to whole pixels is snapped
    // alike.
    double opacity = 1;
    const QImage still = painted(group, paintedTransform(group, opacity), m_viewport, background);
    // Maps the window back into the group's coordinates, so that the picture, as a child of the
    // group, lands exactly over the window.
    const QRectF place = group.stageTransform().inverted().mapRect(windowArea());
    return group.add<Image>({.x = place.x(), .y = place.y(), .anchor = Anchor::topLeft}, Picture(still), place.width(),
                            place.height());
}

QTransform Stage::paintedTransform(const Node &node, double &opacity) const
{
    const Group *parent = node.parent();
    if (!parent)
        return m_toPixels;
    const QTransform above = paintedTransform(*parent, opacity);
    // Qt applies the left factor first: the node's own transform, then those above it.
    const QTransform toDevice = node.transform() * above;
    // Must come before the node's alpha is multiplied in, as layerOf takes the opacity of the
    // parent.
    const bool isLayer = parent->layerOf(node, above, opacity) != nullptr;
    opacity *= node.alpha();
    return isLayer ? Layers::atWholePixel(toDevice) : toDevice;
}

QRectF Stage::windowArea() const
{
    // Includes the strips beside the visible area: 640 by 1200 pixels at a scale of 2 are 320 by
    // 600 units.
    return m_toPixels.inverted().mapRect(QRectF(QPointF(), QSizeF(m_viewport)));
}

void Stage::reclaim()
{
    const QRectF shown = m_device.visibleArea();
    // Keeps one more screen height above and below: 480 units shown from 0 become -480 to 960.
    m_top->keepPictures(shown.adjusted(0, -shown.height(), 0, shown.height()), {});
    m_pictures.dropUnused();
    m_layers.clear();
}

void Stage::bury(std::unique_ptr<Node> node)
{
    // A node is often removed from one of its own callbacks, so it stays in memory until those have returned.
    if (m_buried.empty())
        m_clock.after(0ms, m_owner, [this] { std::exchange(m_buried, {}).clear(); });
    m_buried.push_back(std::move(node));
}

Action Stage::beginBlocking()
{
    ++m_blocking;
    blockingStarted.emit();
    // Transitions may overlap, so the count decides when blocking ends. The action must run once
    // for its start, and while the stage exists.
    return [this] {
        if (--m_blocking == 0)
            blockingEnded.emit();
    };
}

} // namespace vindolo
