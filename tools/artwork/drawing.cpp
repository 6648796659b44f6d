/*
 * Loads an SVG file afresh for each call and paints all of it, or the named layers in their order,
 * onto a transparent image. An unreadable file, invalid SVG or an unknown layer ends in a Failure
 * that names the file.
 */
#include "drawing.h"

#include "files.h"

#include <QPainter>
#include <QSvgRenderer>

namespace artwork {
namespace {

void drawLayers(QPainter &painter, QSvgRenderer &svg, const Drawing &drawing)
{
    // Element bounds are in the SVG's own coordinates; this window maps them to the pixels of the
    // image at any density.
    painter.setWindow(svg.viewBox());
    for (const QString &layer : drawing.layers) {
        if (!svg.elementExists(layer))
            throw Failure(drawing.path, "no element has the id " + layer);
        // Without a target of its own bounds, an element would be stretched over the whole picture.
        svg.render(&painter, layer, svg.boundsOnElement(layer));
    }
}

} // namespace

QImage Drawing::render(int density) const
{
    QSvgRenderer svg(readFile(path));
    if (!svg.isValid())
        throw Failure(path, "not a valid SVG file");

    QImage image = transparentImage((size.isValid() ? size : svg.defaultSize()) * density);
    QPainter painter(&image);
    if (layers.isEmpty())
        svg.render(&painter);
    else
        drawLayers(painter, svg, *this);
    painter.end();
    return image;
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is painted
    // over it.
    image.fill(Qt::transparent);
    return image;
}

} // namespace artwork
