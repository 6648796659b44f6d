// An SVG file, or some of its layers, turned into pixels.
#pragma once

#include <QImage>
#include <QStringList>

namespace artwork {

struct Drawing {
    QString path;
    QStringList layers; // ids of the elements to draw, back to front; none: the whole file
    QSize size;         // at single density; invalid: the file's own size

    bool operator==(const Drawing &) const = default;

    // `density` is the number of pixels to a unit.
    QImage render(int density) const;
};

QImage transparentImage(QSize size);

} // namespace artwork
