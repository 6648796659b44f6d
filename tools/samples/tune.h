// Plays a row of notes on a simple chime and saves them as a recording.
#pragma once

#include <QList>
#include <QString>

namespace samples {

// The notes are MIDI numbers: 60 is middle C.
void writeTune(const QString &wavPath, const QList<int> &notes);

} // namespace samples
