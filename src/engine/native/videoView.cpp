/*
 * Film events come in through guarded handlers: a new frame is stored for the next paint, the
 * others are passed on as signals. Both loaders hand their result to one place, which takes
 * ownership of the film and turns a null one into a delayed failure.
 */
#include "engine/native/videoView.h"

#include <QPainter>

namespace vindolo {

VideoView::VideoView(Group &parent, Outside &outside, double width, double height) : Node(parent), m_outside(outside)
{
    m_size = {width, height};
}

Film::Events VideoView::events()
{
    return {.ready = guard([this] { ready.emit(); }),
            .frame = guard([this](const QImage &frame) {
                willChange();
                m_frame = frame;
            }),
            .ended = guard([this] { ended.emit(); }),
            .failed = guard([this](const QString &message) { failed.emit(message); })};
}

void VideoView::adoptFilm(std::unique_ptr<Film> film)
{
    m_film = std::move(film);
    if (!m_film)
        after(0ms, [this] { failed.emit("Video is not available on this device."); });
}

void VideoView::load(const QString &file)
{
    adoptFilm(m_outside.openVideo(file, events()));
}

void VideoView::loadCamera()
{
    // A null film is fine here, since play() then does nothing.
    adoptFilm(m_outside.openCamera(events()));
    play();
}

void VideoView::play()
{
    if (m_film)
        m_film->play();
}

void VideoView::pause()
{
    if (m_film)
        m_film->pause();
}

void VideoView::paint(const PaintContext &context) const
{
    if (m_frame.isNull())
        return;
    // A frame of 1920 by 1080 in a box of 400 by 400 becomes 400 by 225.
    QRectF target({}, QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter({});
    context.painter.drawImage(target, m_frame);
}

} // namespace vindolo
