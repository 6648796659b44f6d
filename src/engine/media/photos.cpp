/*
 * Gets a photo from the chooser or the live camera and reports it through a callback guarded by
 * its owner. A default result means cancelled, and a null image means unreadable. In the camera
 * view, buttons, keys and a camera failure all end in one closure that removes the modal before it
 * reports.
 */
#include "engine/media/photos.h"

#include "engine/native/closeButton.h"
#include "engine/native/modal.h"
#include "engine/native/videoView.h"

#include <QFile>

namespace vindolo {

namespace {
constexpr qint64 largestPhotoFile = 100 << 20;

PhotoResult resultOf(const QImage &photo)
{
    return {photo.isNull() ? PhotoResult::Outcome::Unreadable : PhotoResult::Outcome::Delivered, Picture(photo)};
}
} // namespace

void Photos::pick(Owner &owner, Done done)
{
    m_outside.choosePhoto(owner.guard([done = std::move(done)](const QString &fileName) {
        if (fileName.isEmpty())
            return done({});
        QFile file(fileName);
        // The size is checked first, so a file above the limit is never read into memory; it is
        // reported as unreadable.
        const bool readable = file.size() <= largestPhotoFile && file.open(QIODevice::ReadOnly);
        done(resultOf(readable ? decodePicture(file.readAll()) : QImage()));
    }));
}

void Photos::capture(Owner &owner, Done done)
{
    const Device &device = m_stage.device();
    auto &modal = m_stage.system().add<Modal>({}, 1.0);
    auto &view = modal.panel().add<VideoView>({}, m_outside, device.width(), device.height() - 400);
    const auto finish = [&modal, done = Done(owner.guard(std::move(done)))](const PhotoResult &result) {
        modal.remove();
        done(result);
    };
    const Action shoot = [&view, finish] {
        // Until the camera has delivered a frame, the shutter does nothing and the view stays
        // open.
        if (!view.frame().isNull())
            finish(resultOf(view.frame()));
    };
    const Action cancel = [finish] { finish({}); };

    auto &shutter = modal.panel().add<Circle>({.y = device.centerY() - 100}, 56, white);
    shutter.setStroke(grey(0.5), 12);
    shutter.setName("shutter");
    shutter.onPress({.released = shoot});
    addCloseButton(modal.panel(), {device.centerX() - 70, 70 - device.centerY()}, cancel);
    modal.accepted.connect(modal, shoot);
    modal.rejected.connect(modal, cancel);
    view.failed.connect(modal, [finish](const QString &) { finish(resultOf({})); });
    // Started last, so that a failure during loading already finds its listener.
    view.loadCamera();
}

} // namespace vindolo
