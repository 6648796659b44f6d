// The rules that turn ids and addresses into names of local files. None of the names can leave its folder.
#pragma once

#include "engine/files/files.h"

namespace vindolo {

/// An id as one level of a path or an address. Ordinary ids stay as they are.
QString pathSegment(const QString &id);

/// The name under which a media address is stored; empty without an address.
QString getResourceNameFromUrl(const QString &address, bool noExtension = false);
/// What the download batch appends to a key: ".png", ".mp3" or ".jpg".
QString downloadExtension(const QString &address);

Path quizFolder(const QString &quizId);
Path quizFile(const QString &quizId, const QString &name);
/// The local copy of a media address of a quiz.
Path quizMediaFile(const QString &quizId, const QString &address);
Path channelIndexFile(const QString &userId);
Path cardFile(const QString &thumbnailUri);
Path avatarFile(const QString &userId);

} // namespace vindolo
