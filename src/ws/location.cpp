/*
 * Sets, removes and looks up the places of quizzes. A lookup asks for quizzes near a fixed centre
 * and then works out the middle and extent of the places that came back, for the quizzes that have
 * one.
 */
#include "ws/location.h"

#include "ws/frame.h"

#include <QLocale>

namespace vindolo::ws {

namespace {
constexpr GeoPoint searchCentre{55.6761, 12.5683};

QString degrees(double value)
{
    // The shortest digits that read back as the same number, and never an exponent: 0.00001 does
    // not become "1e-05".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

LocatedQuizzes located(const QuizIndexPage &index)
{
    std::vector<double> latitudes, longitudes;
    for (const QuizSummary &quiz : index.page) {
        if (quiz.location) {
            latitudes.push_back(quiz.location->latitude);
            longitudes.push_back(quiz.location->longitude);
        }
    }
    // minmax needs at least one value, so a list without places must return here, with the fixed
    // centre.
    if (latitudes.empty())
        return {index, searchCentre};
    // Latitudes 10 and 20 with longitudes 30 and 50 give the centre 15, 40 and the span 10, 20. A
    // single place has a span of zero.
    const auto [south, north] = std::ranges::minmax(latitudes);
    const auto [west, east] = std::ranges::minmax(longitudes);
    return {index, {(south + north) / 2, (west + east) / 2}, {north - south, east - west}};
}
} // namespace

void Location::put(const QString &quizId, const QuizLocation &location, Owner &owner, const Reply<Quiz> &done)
{
    // Both coordinates share one parameter name, so their order tells them apart: latitude first.
    m_frame.put("quizzes/{}/location.json", {quizId})
        .token()
        .query("type", location.type)
        .query("coordinates[]", degrees(location.latitude))
        .query("coordinates[]", degrees(location.longitude))
        .send(owner, done);
}

void Location::remove(const QString &quizId, Owner &owner, const Reply<Quiz> &done)
{
    m_frame.remove("quizzes/{}/location.json", {quizId}).send(owner, done);
}

void Location::get(Owner &owner, const Reply<LocatedQuizzes> &done)
{
    m_frame.get("quizzes.json/")
        .token()
        .query("near_location[]", degrees(searchCentre.latitude))
        .query("near_location[]", degrees(searchCentre.longitude))
        .send<QuizIndexPage>(owner, [done](const std::optional<QuizIndexPage> &index) {
            tell(done, index ? std::optional(located(*index)) : std::nullopt);
        });
}

} // namespace vindolo::ws
