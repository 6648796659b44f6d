// Shows a video file or the camera, fitted into its box.
#pragma once

#include "engine/display/node.h"
#include "engine/files/files.h"
#include "engine/outside/outside.h"

namespace vindolo {

class VideoView : public Node {
public:
    VideoView(Group &parent, Outside &outside, double width, double height);

    /// `file` is a place on disk. `ready` or `failed` follows, never from within this call.
    void load(const QString &file);
    /// Starts at once.
    void loadCamera();
    void play();
    void pause();
    const QImage &frame() const { return m_frame; }

    Signal<> ready;
    Signal<> ended;
    Signal<const QString &> failed;

protected:
    void paint(const PaintContext &context) const override;

private:
    Film::Events events();
    void adoptFilm(std::unique_ptr<Film> film);

    Outside &m_outside;
    QImage m_frame;
    std::unique_ptr<Film> m_film;
};

} // namespace vindolo
