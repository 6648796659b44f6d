// The pictures and sounds of a run, and their names in the temporary folder.
#pragma once

#include "data/quiz.h"

#include <QMap>

namespace vindolo::taker {

/// Addresses by download key.
using Media = QMap<QString, QString>;

/// Adds a canvas's picture, if it has one, and records the name that its file will have.
void addPicture(Media &media, std::optional<Canvas> &canvas);
/// Where a canvas's picture lies once it has been downloaded.
Path pictureFile(const std::optional<Canvas> &canvas);

/// The sound that an audio question plays: the last of its canvas.
const CanvasObject *soundOf(const Question &question);
/// Positions in the run count from 0.
QString soundFileName(const Question &question, int position);

/// All that a question needs in order to be shown.
Media mediaOf(Question &question, int position);

} // namespace vindolo::taker
