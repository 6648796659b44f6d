/*
 * Paints a scene in layers, fill colour first, then backdrop, then motifs in list order, so later
 * motifs cover earlier ones. Positions stay in scene units until the painter's scale turns them
 * into pixels. An invalid drawing or a failed encoding throws an artwork::Failure with the path.
 */
#include "scene.h"

#include "artwork/files.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

namespace samples {
namespace {

constexpr int jpegQuality = 90;

// Fills the area; what does not fit is cut from the top and the sides, so that the ground stays in view.
void draw(QPainter &painter, const QString &path, const QRectF &area)
{
    QSvgRenderer svg(artwork::readFile(path));
    if (!svg.isValid())
        throw artwork::Failure(path, "not a valid SVG drawing");
    // A 100 by 100 drawing in a 160 by 90 area grows to 160 by 160, and its top 70 units fall
    // outside.
    QRectF bounds({}, svg.viewBoxF().size().scaled(area.size(), Qt::KeepAspectRatioByExpanding));
    bounds.moveCenter(area.center());
    // Must follow moveCenter, which also sets the vertical position.
    bounds.moveBottom(area.bottom());
    svg.render(&painter, bounds);
}

} // namespace

QImage render(const Scene &scene, const QString &sourceFolder, double density)
{
    QImage image((scene.size * density).toSize(), QImage::Format_RGB32);
    image.fill(scene.fill);
    QPainter painter(&image);
    // The image size was rounded to whole pixels, so scaling by density itself could leave a
    // sliver uncovered at the edge.
    painter.scale(image.width() / scene.size.width(), image.height() / scene.size.height());
    if (!scene.backdrop.isEmpty())
        draw(painter, sourceFolder + "/backdrops/" + scene.backdrop + ".svg", {{}, scene.size});
    for (const auto &[motif, centre, size] : scene.motifs)
        draw(painter, sourceFolder + "/motifs/" + motif + ".svg",
             {centre - QPointF(size, size) / 2, QSizeF(size, size)});
    return image;
}

void writeJpeg(const QString &path, const QImage &image)
{
    // Encoding in memory first means a failure throws before anything is written to the path.
    QBuffer jpeg;
    if (!image.save(&jpeg, "JPEG", jpegQuality))
        throw artwork::Failure(path, "the picture cannot be encoded");
    artwork::writeFile(path, jpeg.data());
}

} // namespace samples
