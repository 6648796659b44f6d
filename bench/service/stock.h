// Fills a store with made-up users, quizzes and runs for the benchmark.
#pragma once

#include "service.h"

namespace vindolo::service::bench {

struct Stock {
    QString token;  ///< Of a reader who has one friend with ten quizzes.
    QString quizId; ///< A quiz of ten questions, from the middle of the store.
};

/// Every author has ten public English quizzes, of which one in all is about volcanoes. Runs span the last 60 days.
Stock fill(Service &service, int quizzes, int runs);

} // namespace vindolo::service::bench
