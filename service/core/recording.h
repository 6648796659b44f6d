// Turns an uploaded recording into the MP3 that the quiz player fetches.
#pragma once

#include <QString>

namespace vindolo::service {

/// Writes a mono MP3. Returns false when the source is no readable AIFF or WAV; throws when writing fails.
bool convertToMp3(const QString &source, const QString &target);

} // namespace vindolo::service
