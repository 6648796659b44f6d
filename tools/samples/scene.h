// A sample picture: a backdrop or a plain colour, with motifs placed on it.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace samples {

struct Placement {
    QString motif;
    QPointF centre;
    double size = 0;
};

struct Scene {
    QSizeF size;
    QColor fill = Qt::white;
    QString backdrop; // none when empty
    QList<Placement> motifs;
    // Where the application draws over the picture (the library's stars, the statistics' counter): a motif or a
    // drawing of the backdrop there would show through it.
    std::optional<QRectF> keptClear;
};

// Draws with the SVG files in the source folder's backdrops/ and motifs/, at `density` pixels a unit.
QImage render(const Scene &scene, const QString &sourceFolder, double density);

void writeJpeg(const QString &path, const QImage &image);

} // namespace samples
