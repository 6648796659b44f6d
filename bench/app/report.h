// What the benchmarks share: the table's rows, and content to measure with.
#pragma once

#include "support/localService.h"

namespace vindolo::bench {

/// Prints a row, and fails the benchmark when the figure is more than `limit` times its floor.
void report(const QString &what, double figure, double floor, const char *unit, double limit);
/// The value below which this share of the values lies.
double quantile(std::vector<double> values, double share);

/// A number in one of a process's files in /proc, counted from 0.
double processField(qint64 process, const QString &file, int index);
double residentMegabytes(qint64 process);

/// Publishes this many more quizzes, each with a cover of its own.
void fillLibrary(test::LocalService &service, int count);

} // namespace vindolo::bench
