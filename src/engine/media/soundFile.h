// Reading AIFF, WAV and MP3, and writing AIFF and WAV.
#pragma once

#include "engine/outside/outside.h"

namespace vindolo {

/// Nothing for what is no sound, an empty one, or one of unreasonable length.
std::optional<Samples> decodeSound(const QByteArray &bytes);
/// WAV for a name that ends in ".wav", otherwise AIFF.
QByteArray encodeSound(const Samples &samples, const QString &fileName);

} // namespace vindolo
