/*
 * Checks that a label fits its scene, renders the scene, and produces both the pictures and the
 * JSON record of a canvas. Three measures meet here: stored units in the records, shown units,
 * 1.25 times as many, for laying out text, and pixels, 1.6 to a stored unit. Measuring and drawing
 * share one font and one set of flags, so the frame that is checked and stored is the one the text
 * is drawn in. All checks of a canvas come before its first file is written.
 */
#include "canvas.h"

#include "artwork/files.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace samples {
namespace {

constexpr double shownScale = 1.25; // a live canvas against its stored size
constexpr double fontScale = 1.3;   // a shown font size against the stored one
constexpr double density = 1.6;     // pixels a stored unit
constexpr int textFlags = Qt::AlignCenter | Qt::TextWordWrap;
// A corner is calm when hardly any of its pixels stands out from its row: backdrops change colour from top to bottom,
// and a faint pattern or a few small dots pass, where a motif or a star does not.
constexpr int standingOut = 24;          // of 255, in the channel that differs most
constexpr double mostStandingOut = 0.01; // of the corner's pixels

// Both the measuring functions and drawLabel take their font from here; a change in only one of
// them could move the line breaks.
QFont shownFont(const Label &label)
{
    QFont font("Roboto");
    font.setPixelSize(qRound(label.fontSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

// The text is wrapped at its shown size, so that its lines break where they do in the editor.
QRectF frameOf(const Label &label)
{
    // A label 340 units wide is wrapped at 425. The column's height of 0 sets no limit, as the
    // bounding rectangle grows with the lines.
    const QRectF column(0, 0, label.width * shownScale, 0);
    const double height = QFontMetricsF(shownFont(label)).boundingRect(column, textFlags, label.text).height();
    QRectF frame(0, 0, label.width, height / shownScale);
    frame.moveCenter(label.centre);
    return frame;
}

double naturalWidthOf(const Label &label)
{
    // With the wrapping flag off, only line breaks in the text itself end a line.
    return QFontMetricsF(shownFont(label)).boundingRect(QRectF(), textFlags & ~Qt::TextWordWrap, label.text).width()
           / shownScale;
}

namespace {

// Goes over each row twice, first for its mean colour and then to count the pixels that differ
// from it. A backdrop that changes only from top to bottom has rows of one colour and counts
// nothing.
bool isCalm(const QImage &image, const QRect &corner)
{
    qint64 outstanding = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        int sum[3] = {};
        for (int x = corner.left(); x <= corner.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum[0] += qRed(pixel), sum[1] += qGreen(pixel), sum[2] += qBlue(pixel);
        }
        const int width = corner.width();
        for (int x = corner.left(); x <= corner.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(pixel) - sum[0] / width), std::abs(qGreen(pixel) - sum[1] / width),
                          std::abs(qBlue(pixel) - sum[2] / width)});
            outstanding += difference > standingOut ? 1 : 0;
        }
    }
    // A corner of 360 by 90 pixels has 32400 of them, and up to 324 may stand out.
    return double(outstanding) <= mostStandingOut * corner.width() * corner.height();
}

void drawLabel(QImage &image, const Label &label, const QRectF &frame)
{
    QPainter painter(&image);
    // The painter now works in shown units of 1.6 / 1.25 = 1.28 pixels. The text is thus laid out
    // at the size it was measured at, and the scaling does not change its line breaks.
    painter.scale(density / shownScale, density / shownScale);
    painter.setFont(shownFont(label));
    painter.setPen(label.swatch.colour);
    painter.drawText(QRectF(frame.topLeft() * shownScale, frame.size() * shownScale), textFlags | Qt::TextDontClip,
                     label.text);
}

QJsonObject imageObject(const QSizeF &size, const QString &file)
{
    return {{"object_type", "Image"},
            {"x", 0},
            {"y", 0},
            {"layer_index", 0},
            {"width", size.width()},
            {"height", size.height()},
            {"resource_url", file}};
}

// The label carries the font size that is shown, so it is divided for storing: 46 becomes about
// 35.4. The frame is in stored units already.
QJsonObject textObject(const Label &label, const QRectF &frame, qsizetype layer)
{
    const QColor &colour = label.swatch.colour;
    return {{"object_type", "text"},
            {"content", label.text},
            {"font_family", "Roboto-Regular"},
            {"font_size", label.fontSize / fontScale},
            {"font_weight", "regular"},
            {"align", "center"},
            {"color", QString("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue())},
            {"colorIndex", label.swatch.index},
            {"background", false},
            {"cw_angle", 0},
            {"x", frame.x()},
            {"y", frame.y()},
            {"width", frame.width()},
            {"height", frame.height()},
            {"layer_index", layer}};
}

} // namespace

Canvas writeCanvas(const Scene &scene, const Label &label, const QString &sourceFolder, const QString &folder,
                   const QString &stem)
{
    const QRectF frame = frameOf(label);
    // This needs no picture, so a text that is too long fails before the slower rendering.
    if (!QRectF({}, scene.size).contains(frame))
        throw artwork::Failure(folder + '/' + stem, "the text does not fit: " + label.text);

    QImage image = render(scene, sourceFolder, density);
    if (scene.keptClear) {
        if (frame.intersects(*scene.keptClear))
            throw artwork::Failure(folder + '/' + stem, "the text reaches into a corner kept clear: " + label.text);
        const QRectF corner(scene.keptClear->topLeft() * density, scene.keptClear->size() * density);
        // The corner is examined before the label is drawn, so only the backdrop and the motifs
        // count. Cutting it to the image keeps rounding from asking for pixels beyond the edge.
        if (!isCalm(image, corner.toRect() & image.rect()))
            throw artwork::Failure(folder + '/' + stem, "a drawing stands out in a corner kept clear");
    }
    QJsonArray objects;
    // The canvas picture is saved without the text, which the record holds as an object of its
    // own. Saving it after drawLabel would make the text appear twice.
    if (!scene.motifs.isEmpty()) {
        const QString picture = stem + "_canvas.jpg";
        writeJpeg(folder + '/' + picture, image);
        objects.append(imageObject(scene.size, picture));
    }
    // The text lies above the picture: it gets layer 2 if there is one and layer 1 otherwise.
    objects.append(textObject(label, frame, objects.size() + 1));
    drawLabel(image, label, frame);

    const QString preview = stem + "_preview_canvas.jpg";
    writeJpeg(folder + '/' + preview, image);
    // The image returned includes the label, and callers build thumbnails from it.
    return {canvasRecord(scene.size, preview, objects), image};
}

QJsonObject canvasRecord(const QSizeF &size, const QString &previewFile, const QJsonArray &objects)
{
    // The size is in the canvas's units, not in the pixels of the preview file.
    const QJsonObject preview{{"width", size.width()}, {"height", size.height()}, {"uri", previewFile}};
    return {{"effect_attributes", QJsonValue::Null}, {"objects", objects}, {"previews", QJsonArray{preview}}};
}

} // namespace samples
