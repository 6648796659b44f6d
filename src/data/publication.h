// When a quiz counts as published, and the update that publishes it.
#pragma once

#include "data/quiz.h"

namespace vindolo {

/// Published, and not yet expired, at this moment in whole seconds. A missing time does not restrict.
bool isInPublicationWindow(const Quiz &quiz, qint64 nowSeconds);

/// Finalises a quiz with this visibility, from now for ten years.
Quiz publicationOf(const QString &quizId, Visibility visibility, qint64 nowSeconds);

} // namespace vindolo
