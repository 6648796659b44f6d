#include "report.h"

namespace vindolo::bench {

void report(const QString &what, double figure, double floor, const char *unit, double limit)
{
    std::printf("| %s | %.2f %s | %.2f %s | %.2f | %.2f |\n", qPrintable(what), figure, unit, floor, unit,
                figure / floor, limit);
    std::fflush(stdout);
    EXPECT_LE(figure / floor, limit) << what;
}

double quantile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(std::size_t(share * double(values.size() - 1)));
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
