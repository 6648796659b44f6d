/*
 * Paints groups that only move from snapshots instead of drawing their children each time. paint()
 * compares a group with its last painting: a changed or rescaled one loses its snapshot and is
 * rendered directly, and one that has merely moved gets a snapshot, used from then on. m_layers
 * runs from the latest painted to the oldest, so both the limit on entries and trim() drop the
 * oldest first.
 */
#include "engine/display/layers.h"

#include "engine/display/stage.h"

#include <QPainter>

namespace vindolo {

namespace {
constexpr std::size_t mostLayers = 96;
constexpr qint64 windowsOfPixels = 5; // for all snapshots together
constexpr int margin = 2;

QTransform withoutShift(const QTransform &transform)
{
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0};
}

QTransform shifted(const QTransform &transform, QPoint by)
{
    return transform * QTransform::fromTranslate(by.x(), by.y());
}
} // namespace

QTransform Layers::atWholePixel(const QTransform &toDevice)
{
    return shifted(withoutShift(toDevice), snapped(QRectF(toDevice.dx(), toDevice.dy(), 1, 1)).topLeft());
}

void Layers::paint(const Group &group, const PaintContext &context, const QTransform &toDevice)
{
    const QTransform scale = withoutShift(toDevice);
    const QTransform placed = atWholePixel(toDevice);
    // Groups inside a snapshot being made are rendered straight into it. Going on would reorder
    // and shorten m_layers while capture() still holds one of its entries.
    if (context.isFinal || m_isCapturing)
        return group.render(context, placed, 1);

    Layer &layer = layerOf(group);
    const QTransform before = std::exchange(layer.toDevice, placed);
    // The exchange stands first so that the flag is cleared in either case. A new entry has scale
    // 0, so its first painting counts as rescaled and takes no snapshot.
    if (std::exchange(group.m_hasChanged, false) || withoutShift(before) != scale) {
        layer.image = {};
    } else if (layer.image.isNull() && before != placed) { // it has moved, and nothing else has happened to it
        capture(layer, group, scale);
        // For a window of 1920 x 1080 the snapshots may hold 10,368,000 pixels together.
        trim(qint64(context.painter.device()->width()) * context.painter.device()->height() * windowsOfPixels);
    }
    // Still empty if the group did not move, the image could not be made, or trim() has just
    // dropped it.
    if (layer.image.isNull())
        return group.render(context, placed, 1);
    context.painter.setWorldTransform({});
    context.painter.setOpacity(1);
    context.painter.drawImage(QPoint(int(placed.dx()), int(placed.dy())) + layer.offset, layer.image);
}

Layers::Layer &Layers::layerOf(const Group &group)
{
    const auto found = std::ranges::find_if(m_layers, [&](const Layer &layer) { return layer.group == &group; });
    if (found == m_layers.end())
        m_layers.push_front({.group = group, .toDevice = QTransform::fromScale(0, 0)});
    else
        m_layers.splice(m_layers.begin(), m_layers, found);
    if (m_layers.size() > mostLayers)
        m_layers.pop_back();
    return m_layers.front();
}

void Layers::capture(Layer &layer, const Group &group, const QTransform &scale)
{
    // The area is relative to the group's origin. Bounds from -50 to 50 at scale 2 give -102 to
    // 102 with the margin, so a group at 300 is drawn from 198.
    const QRect area =
        scale.mapRect(group.localPaintedBounds()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    image.fill(Qt::transparent);
    {
        // The painter has to end before the image is handed on, as copying a QImage that is being
        // painted on copies its pixels.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        m_isCapturing = true;
        group.render({painter, image.rect()}, shifted(scale, -area.topLeft()), 1);
        m_isCapturing = false;
    }
    layer.image = image;
    layer.offset = area.topLeft();
}

void Layers::trim(qint64 pixels)
{
    for (Layer &layer : m_layers) {
        pixels -= qint64(layer.image.width()) * layer.image.height();
        // Once the budget is overdrawn it stays so, and the snapshots further back go as well.
        if (pixels < 0)
            layer.image = {};
    }
}

} // namespace vindolo
