/*
 * Writes an edited picture under several names and can undo that. The saved original and the main
 * file decide success; the list file and the copy named after the time may fail without failing
 * the whole.
 */
#include "components/profile/avatarFiles.h"

#include "library/storage.h"
#include "library/ui.h"

namespace vindolo::profile {

namespace {
Path originalFile(const QString &userId)
{
    return avatarFile(userId + "_orig");
}

/// What lists of users show.
Path listFile(const QString &userId)
{
    return inTemporary(pathSegment(userId) + ".jpg");
}

void dropFreshCopy(Storage &storage)
{
    if (const auto copy = std::exchange(storage.avatar, std::nullopt))
        storage.remove(*copy);
}

// The original is saved once: when it exists, later edits leave it alone.
bool keepOriginal(Ui &ui, const QString &userId)
{
    Files &files = ui.engine.files;
    if (files.exists(originalFile(userId)))
        return true;
    if (files.exists(avatarFile(userId)))
        return files.copy(avatarFile(userId), originalFile(userId));
    // Someone who had no picture gets the placeholder back, rather than their first edit.
    return ui.pictures().save(ui.pictures().pixels(ui.asset("avatar")), originalFile(userId));
}
} // namespace

bool storeAvatar(Ui &ui, Storage &storage, const QImage &picture)
{
    const QString userId = storage.user().id;
    // The original has to be kept first, since the second save overwrites the file it is copied
    // from.
    if (!keepOriginal(ui, userId) || !ui.pictures().save(picture, avatarFile(userId)))
        return false;

    // When the new list file cannot be written the old one goes, as it would show the former
    // picture.
    if (!ui.pictures().save(picture, listFile(userId)))
        storage.remove(listFile(userId));
    dropFreshCopy(storage);
    const Path copy = avatarFile(QString::number(ui.clock.epochSeconds()));
    if (ui.pictures().save(picture, copy))
        storage.avatar = copy;
    storage.updateChannelIndex = true;
    return true;
}

bool restoreAvatar(Ui &ui, Storage &storage)
{
    const QString userId = storage.user().id;
    // The rename uses the original up, so a second restore fails until another edit has saved one.
    if (!ui.engine.files.rename(originalFile(userId), avatarFile(userId)))
        return false;
    storage.remove(listFile(userId));
    dropFreshCopy(storage);
    storage.updateChannelIndex = true;
    return true;
}

} // namespace vindolo::profile
