// Pictures on the stage: still ones and animated sprites.
#pragma once

#include "engine/display/filters.h"
#include "engine/display/node.h"
#include "engine/display/pictures.h"

namespace vindolo {

/// A null picture draws nothing.
class Image : public Node {
public:
    /// At the picture's own size.
    Image(Group &parent, const Picture &picture);
    Image(Group &parent, const Picture &picture, double width, double height);

    const Picture &picture() const { return m_picture; }
    /// Keeps the node's size.
    void setPicture(const Picture &picture);

    QColor tint() const { return m_tint; }
    /// Multiplies the picture's colours, so white artwork takes the tint exactly.
    void setTint(const QColor &tint);
    /// An outline along the edge; width 0 for none.
    void setStroke(const QColor &color, double width);
    void setFilter(std::optional<Filter> filter);

    void keepPictures(const QRectF &area, const QTransform &toStage) const override;

protected:
    void paint(const PaintContext &context) const override;
    QRectF localPaintedBounds() const override;

private:
    QImage pixelsFor(QSize size, bool isFinal) const;

    Picture m_picture;
    QColor m_tint = white;
    QColor m_strokeColor;
    double m_strokeWidth = 0;
    std::optional<Filter> m_filter;
    mutable QSize m_lastSize;
    mutable std::weak_ptr<Pictures::Rendition> m_lastRendition;
};

/// A run of consecutive frames of a sheet, counted from 0.
struct Sequence {
    int first = 0;
    int count = 1;
    Millis time = 1000ms;
    bool loops = false;
};

class Sprite : public Image {
public:
    /// Shows the sequence's first frame.
    Sprite(Group &parent, const Sheet &sheet, Sequence sequence);

    /// Stops, and shows the sequence's first frame.
    void setSequence(Sequence sequence);
    /// Counted from the start of the sequence.
    void setFrame(int frame);
    int frame() const { return m_frame; }
    void play();
    void pause() { m_playing.cancel(); }
    bool isPlaying() const { return m_playing.isActive(); }

    Signal<> ended;

private:
    const Sheet &m_sheet;
    Sequence m_sequence;
    int m_frame = 0;
    Handle m_playing;
};

} // namespace vindolo
