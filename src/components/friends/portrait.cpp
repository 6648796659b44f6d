/*
 * Lays a placeholder, a still invisible picture and a frame over each other, and fades the picture
 * in once its file is in the temporary folder.
 */
#include "components/friends/portrait.h"

#include "data/fileNames.h"

namespace vindolo {

namespace {
constexpr double frameScale = 1.1;
constexpr auto arrivalTime = 80ms;
} // namespace

Portrait::Portrait(Group &parent, Ui &ui, double size, const QString &userId, const QString &address)
    : Group(parent),
      m_placeholder(add<Image>({}, ui.asset("avatar"), size, size)),
      m_picture(add<Image>({.alpha = 0}, Picture(), size, size))
{
    add<Image>({}, ui.asset("avatarFrame"), size * frameScale, size * frameScale);
    if (userId.isEmpty())
        return;
    const Path file = inTemporary(pathSegment(userId) + ".jpg");
    // The file is named after the user, so a picture that is already there is shown whatever the
    // address says, without a download.
    if (ui.engine.files.exists(file)) {
        show(ui.pictures().lazyFile(file));
    } else if (!address.isEmpty() && !address.contains("base64")) {
        // If the download fails, the placeholder simply stays.
        ui.engine.http.download(address, file, *this, [this, &ui, file](const HttpResponse &response) {
            if (response.isSuccess())
                show(ui.pictures().lazyFile(file), arrivalTime);
        });
    }
}

void Portrait::show(const Picture &picture, Millis fadeTime)
{
    if (!picture)
        return;
    m_picture.setPicture(picture);
    // The placeholder goes only when the picture covers it fully, so no gap shows during the fade.
    m_picture.fadeTo(1, fadeTime, [this] { m_placeholder.setVisible(false); });
}

} // namespace vindolo
