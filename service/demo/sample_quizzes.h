// Saves and publishes the rendered sample quizzes, page by page, as their authors would from the editor.
#pragma once

#include "demo/actor.h"

namespace vindolo::service::demo {

/// The full quiz records, by the name of their source file.
using SampleQuizzes = std::map<QString, QJsonObject>;

SampleQuizzes createSampleQuizzes(Service &service, const Cast &cast, qint64 today);

} // namespace vindolo::service::demo
