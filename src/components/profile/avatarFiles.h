// The local copies of the signed-in user's picture, and the way back to the one from before the first edit.
#pragma once

#include <QImage>

namespace vindolo {
class Storage;
struct Ui;
} // namespace vindolo

namespace vindolo::profile {

/// Makes this the user's picture on this device; false when it could not be written.
[[nodiscard]] bool storeAvatar(Ui &ui, Storage &storage, const QImage &picture);
/// Brings back the picture from before the first edit; false when there is none.
[[nodiscard]] bool restoreAvatar(Ui &ui, Storage &storage);

} // namespace vindolo::profile
