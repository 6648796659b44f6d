// A sprite sheet: built from a recipe that lists its frames, it gives the packed picture and the frame table.
#pragma once

#include "drawing.h"
#include "packing.h"

namespace artwork {

class Sheet {
public:
    struct Frame {
        QString name;
        qsizetype drawing; // frames that look the same share one drawing, and one place on the sheet
    };

    // The form of a recipe is described in docs/artwork.md.
    explicit Sheet(const QString &recipePath);

    QImage render(int density) const;
    QByteArray frameTable() const;

    const QList<Frame> &frames() const { return m_frames; }
    const Drawing &drawingOf(const Frame &frame) const { return m_drawings[frame.drawing]; }

private:
    void add(const QString &name, const Drawing &drawing);

    QList<Frame> m_frames;
    QList<Drawing> m_drawings;
    Packing m_packing;
};

} // namespace artwork
