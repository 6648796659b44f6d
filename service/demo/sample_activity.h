// What the sample users have been up to lately: friendships, runs, ratings, battles and messages.
#pragma once

#include "demo/sample_quizzes.h"

namespace vindolo::service::demo {

void addSampleActivity(const Cast &cast, const SampleQuizzes &quizzes, Clock &clock, qint64 today);

} // namespace vindolo::service::demo
