/*
 * Turns measurements into table rows and checks, and reads the figures of a process from /proc. A
 * row passes when its figure divided by its floor is at most the limit, so a floor must not be 0.
 */
#include "report.h"

#include <unistd.h>

namespace vindolo::bench {

void report(const QString &what, double figure, double floor, const char *unit, double limit)
{
    std::printf("| %s | %.2f %s | %.2f %s | %.2f | %.2f |\n", qPrintable(what), figure, unit, floor, unit,
                figure / floor, limit);
    std::fflush(stdout);
    EXPECT_LE(figure / floor, limit) << what;
}

// The index is cut down, not interpolated: 0.99 of 300 values gives 296.01, so the value at 296.
// `values` must not be empty.
double quantile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(std::size_t(share * double(values.size() - 1)));
}

double processField(qint64 process, const QString &file, int index)
{
    QFile fields(QString("/proc/%1/%2").arg(process).arg(file));
    return fields.open(QIODevice::ReadOnly) ? fields.readAll().split(' ').value(index).toDouble() : 0;
}

double residentMegabytes(qint64 process)
{
    // Field 1 of statm is the resident size in pages: 50,000 pages of 4,096 bytes are 204.8 MB.
    return processField(process, "statm", 1) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

void fillLibrary(test::LocalService &service, int count)
{
    QByteArrayList covers;
    for (const QJsonValue quiz : service.get("bo", "quizzes.json?visibility=public&per_page=6")["page"].toArray())
        covers += service.fetch(quiz["thumbnail_uri"].toString());
    for (int number = 0; number < count; ++number)
        service.publish("bo", QString("Quiz number %1").arg(number), covers[number % covers.size()]);
}

} // namespace vindolo::bench
