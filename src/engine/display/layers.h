// Snapshots of groups that move as a whole, such as a sliding scene or the cards of a list. Copying one is many times
// cheaper than painting what it shows.
#pragma once

#include "engine/display/group.h"

#include <QImage>

#include <list>

namespace vindolo {

class Layers {
public:
    /// Paints a group at whole pixels, from its snapshot where that pays. The result is the same either way.
    void paint(const Group &group, const PaintContext &context, const QTransform &toDevice);
    /// Where `paint` puts a group that the transform would place: its origin moved to the nearest whole pixel.
    static QTransform atWholePixel(const QTransform &toDevice);
    void clear() { m_layers.clear(); }

private:
    struct Layer {
        Ref<const Group> group;
        QTransform toDevice; ///< at the last painting
        QImage image;        ///< null while the group is changing or at rest
        QPoint offset;       ///< of the image from the group's origin
    };

    Layer &layerOf(const Group &group);
    void capture(Layer &layer, const Group &group, const QTransform &scale);
    void trim(qint64 pixels);

    std::list<Layer> m_layers; // the one used last comes first
    bool m_isCapturing = false;
};

} // namespace vindolo
