/*
 * Paints pictures and runs sprite animations. paint() works out how many device pixels a picture
 * covers, then either copies a rendition of just that size or scales one made from repeated
 * halving. pixelsFor() fetches the rendition, bridges the wait for a new size with the last one,
 * and applies the filter. Image remembers that rendition only weakly. A Sprite is an Image whose
 * picture and size are replaced at each frame, on a timer held in m_playing.
 */
#include "engine/display/image.h"

#include "engine/display/stage.h"

#include <QPainter>

#include <cmath>

namespace vindolo {

namespace {
constexpr qint64 largestExactCopy = 3840 * 2160;

/// The source halved as often as it can be while it still has as many pixels as are shown.
QSize halvedTowards(QSize source, QSizeF shown)
{
    while (source.width() > 1 && source.height() > 1 && source.width() >= 2 * shown.width()
           && source.height() >= 2 * shown.height())
        source = {source.width() / 2, source.height() / 2};
    return source;
}
} // namespace

Image::Image(Group &parent, const Picture &picture)
    : Image(parent, picture, picture.size().width(), picture.size().height())
{}

Image::Image(Group &parent, const Picture &picture, double width, double height) : Node(parent), m_picture(picture)
{
    m_size = {width, height};
    setName(picture.name());
}

void Image::setPicture(const Picture &picture)
{
    willChange();
    // A name that still matches the old picture follows the new one, while a name given by hand
    // stays. This has to be compared before m_picture is replaced.
    if (name() == m_picture.name())
        setName(picture.name());
    m_picture = picture;
    // Otherwise the old picture could stand in while the new one decodes.
    m_lastRendition.reset();
}

void Image::setTint(const QColor &tint)
{
    willChange();
    m_tint = tint;
}

void Image::setStroke(const QColor &color, double width)
{
    willChange();
    m_strokeColor = color;
    m_strokeWidth = width;
}

void Image::setFilter(std::optional<Filter> filter)
{
    willChange();
    m_filter = filter;
}

QRectF Image::localPaintedBounds() const
{
    // The outline is centred on the edge, so a width of 4 reaches 2 outwards; the bounds leave
    // room for the full width.
    return localBounds().adjusted(-m_strokeWidth, -m_strokeWidth, m_strokeWidth, m_strokeWidth);
}

void Image::keepPictures(const QRectF &, const QTransform &) const
{
    if (const auto rendition = m_lastRendition.lock())
        rendition->isWanted = true;
}

QImage Image::pixelsFor(QSize size, bool isFinal) const
{
    // The action marks the image as changed so that it is painted anew. A final painting passes an
    // empty one.
    const Action repaint = isFinal ? Action() : guard([self = const_cast<Image *>(this)] { self->willChange(); });
    const auto rendition = stage().pictures().rendition(m_picture, size, m_tint.rgb(), repaint);
    if (const auto last = m_lastRendition.lock(); rendition->image.isNull() && last)
        return last->image; // the old size stands in while the new one decodes
    // Final paintings leave no trace in m_lastRendition or m_lastSize, so they do not disturb what
    // the screen shows next.
    if (!isFinal)
        m_lastRendition = rendition;
    // Gives the filter its pixels per design unit: a rendition 800 wide on a node 400 wide makes
    // 2.
    return m_filter ? applyFilter(rendition->image, *m_filter, size.width() / width()) : rendition->image;
}

void Image::paint(const PaintContext &context) const
{
    QPainter &painter = context.painter;
    const QTransform toDevice = painter.worldTransform();
    const QRectF box = localBounds();
    if (m_picture && !box.isEmpty()) {
        // The place is in shares of the box: from 0.1 with width 0.5, in a box 200 wide starting
        // at -100, it runs from -80 to 20.
        const QRectF target = QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()).mapRect(m_picture.m_place);
        // The lengths of the transform's rows are the scales along both axes, even when the
        // picture is turned.
        const QSizeF shown(target.width() * std::hypot(toDevice.m11(), toDevice.m12()),
                           target.height() * std::hypot(toDevice.m21(), toDevice.m22()));
        // Taking off 0.01 keeps rounding noise from adding a pixel: 200.003 gives 200, but 200.5
        // gives 201. The limits keep the size above zero and within an int.
        const QSize pixels(int(std::ceil(std::clamp(shown.width() - 0.01, 1.0, 1e5))),
                           int(std::ceil(std::clamp(shown.height() - 0.01, 1.0, 1e5))));

        // A picture at rest is copied pixel for pixel from a rendition of just that size. While it is turned or its
        // size changes, it is scaled on the fly instead of making a rendition for every frame.
        const bool isSteady = context.isFinal || !m_lastSize.isValid() || m_lastSize == pixels;
        // A plain copy can neither turn nor mirror, so negative scales are excluded too.
        const bool isUpright = !toDevice.isRotating() && toDevice.m11() > 0 && toDevice.m22() > 0;
        if (!context.isFinal)
            m_lastSize = pixels;
        // The rendition is made with the tint's colour alone; its alpha is applied here.
        painter.setOpacity(painter.opacity() * m_tint.alphaF());
        if (isSteady && isUpright && qint64(pixels.width()) * pixels.height() <= largestExactCopy) {
            painter.setWorldTransform({});
            painter.drawImage(QRect(snapped(toDevice.mapRect(target)).topLeft(), pixels),
                              pixelsFor(pixels, context.isFinal));
            painter.setWorldTransform(toDevice);
        } else {
            const QSize source = halvedTowards(stage().pictures().pixelSize(m_picture), shown);
            painter.drawImage(target, pixelsFor(source, context.isFinal));
        }
    }
    if (m_strokeWidth > 0) {
        painter.setPen(QPen(m_strokeColor, m_strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    }
}

// Starts with a null picture, which setSequence() replaces through setFrame(). The sheet is held
// by reference and must outlive the sprite.
Sprite::Sprite(Group &parent, const Sheet &sheet, Sequence sequence) : Image(parent, {}), m_sheet(sheet)
{
    setSequence(sequence);
}

void Sprite::setSequence(Sequence sequence)
{
    pause();
    m_sequence = sequence;
    setFrame(0);
}

void Sprite::setFrame(int frame)
{
    // The sequence needs at least one frame, or the limits would be the wrong way round.
    m_frame = std::clamp(frame, 0, m_sequence.count - 1);
    setPicture(m_sheet.frames.value(m_sequence.first + m_frame));
    setSize(picture().size().width(), picture().size().height());
}

void Sprite::play()
{
    pause();
    // Goes on from the frame now shown, without rewinding. Ten frames in 1000 ms make a step every
    // 100 ms.
    m_playing = clock().every(m_sequence.time / m_sequence.count, *this, [this] {
        if (m_frame + 1 < m_sequence.count || m_sequence.loops)
            return setFrame((m_frame + 1) % m_sequence.count);
        // Stops before telling, so that a listener may call play() again without having it
        // cancelled here.
        pause();
        ended.emit();
    });
}

} // namespace vindolo
