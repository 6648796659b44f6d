// Turns a scene and a text into a stored canvas, with the same objects and pictures as the editor saves.
#pragma once

#include "scene.h"

#include <QJsonObject>

namespace samples {

// A colour together with its place in the text panel's palette.
struct Swatch {
    QColor colour;
    int index = 0;
};

// Measured in stored units, except for the font size, which is the one that the editor's slider shows.
struct Label {
    QString text;
    QPointF centre;
    double width = 0;
    double fontSize = 0;
    Swatch swatch;
};

struct Canvas {
    QJsonObject record; // its addresses are the names of the files written
    QImage preview;
};

// Where the label stands, in stored units: wrapped as the editor wraps it, around its centre.
QRectF frameOf(const Label &label);
// The width of the label's longest line when nothing wraps it, in stored units.
double naturalWidthOf(const Label &label);

// Writes the pictures into the folder. A scene without motifs is only the colour behind a canvas without a picture.
Canvas writeCanvas(const Scene &scene, const Label &label, const QString &sourceFolder, const QString &folder,
                   const QString &stem);

// A canvas record that has a preview and the given objects.
QJsonObject canvasRecord(const QSizeF &size, const QString &previewFile, const QJsonArray &objects);

} // namespace samples
