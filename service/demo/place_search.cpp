/*
 * Answers two kinds of lookup from one constant table of cities, with no state between requests. A
 * search by name returns every city with a matching word, and a reverse search returns the single
 * city nearest to a position. Bad coordinates are refused before any city is compared.
 */
#include "demo/place_search.h"

#include <QtMath>

#include <algorithm>

namespace vindolo::service::demo {
namespace {

// Positions are in degrees, with south and west negative.
struct Place {
    const char *city;
    const char *country;
    const char *countryCode;
    double latitude;
    double longitude;
    // Further names separated by blanks; a search can match from the start of any of them.
    const char *otherNames = "";

    QString displayName() const { return QString("%1, %2").arg(city, country); }
};

constexpr Place places[] = {
    {"Copenhagen", "Denmark", "dk", 55.68, 12.57, "København Kopenhagen Danmark"},
    {"Aarhus", "Denmark", "dk", 56.16, 10.20, "Århus"},
    {"Odense", "Denmark", "dk", 55.40, 10.39},
    {"Aalborg", "Denmark", "dk", 57.05, 9.92, "Ålborg"},
    {"Berlin", "Germany", "de", 52.52, 13.40, "Deutschland"},
    {"Hamburg", "Germany", "de", 53.55, 9.99},
    {"Munich", "Germany", "de", 48.14, 11.58, "München"},
    {"Madrid", "Spain", "es", 40.42, -3.70, "España"},
    {"Barcelona", "Spain", "es", 41.39, 2.17},
    {"London", "United Kingdom", "gb", 51.51, -0.13, "England"},
    {"Paris", "France", "fr", 48.86, 2.35},
    {"Rome", "Italy", "it", 41.90, 12.50, "Roma"},
    {"Oslo", "Norway", "no", 59.91, 10.75},
    {"Stockholm", "Sweden", "se", 59.33, 18.07},
    {"Reykjavik", "Iceland", "is", 64.15, -21.94},
    {"Athens", "Greece", "gr", 37.98, 23.73},
    {"Cairo", "Egypt", "eg", 30.04, 31.24},
    {"Nairobi", "Kenya", "ke", -1.29, 36.82},
    {"Cape Town", "South Africa", "za", -33.92, 18.42},
    {"New Delhi", "India", "in", 28.61, 77.21},
    {"Beijing", "China", "cn", 39.90, 116.41},
    {"Tokyo", "Japan", "jp", 35.68, 139.69},
    {"Canberra", "Australia", "au", -35.28, 149.13},
    {"Sydney", "Australia", "au", -33.87, 151.21},
    {"Ottawa", "Canada", "ca", 45.42, -75.70},
    {"New York", "United States", "us", 40.71, -74.01},
    {"San Francisco", "United States", "us", 37.77, -122.42},
    {"Mexico City", "Mexico", "mx", 19.43, -99.13},
    {"Quito", "Ecuador", "ec", -0.18, -78.47},
    {"Buenos Aires", "Argentina", "ar", -34.60, -58.38},
};

Response search(const Request &request)
{
    // Trims the text and reduces inner runs of blanks to one, so that it can match the single
    // blanks in the names.
    const QString wanted = request.query.value("q").simplified();
    QJsonArray found;
    for (const Place &place : places) {
        // The blank in front of the names and of the wanted text makes a match start at a word:
        // "york" finds New York, while "hagen" does not find Copenhagen. An empty text would match
        // every city, so it is ruled out below and gives an empty list.
        const QString names = ' ' + place.displayName() + ' ' + place.otherNames;
        if (!wanted.isEmpty() && names.contains(' ' + wanted, Qt::CaseInsensitive))
            found.append(QJsonObject{{"lat", QString::number(place.latitude)},
                                     {"lon", QString::number(place.longitude)},
                                     {"display_name", place.displayName()}});
    }
    return Response::json(found);
}

// Reads an angle in degrees from the query and returns it in radians. The limit itself is allowed,
// so a latitude of 90 passes and 90.1 is refused.
double radians(const Request &request, const QString &key, double limit)
{
    bool isNumber = false;
    const double degrees = request.query.value(key).toDouble(&isNumber);
    // A missing value fails as a non-number. The comparison is negated, not turned round, because
    // NaN compares false with everything and is refused only this way.
    if (!isNumber || !(std::abs(degrees) <= limit))
        throw Refusal::malformed(key + " must be a number of degrees.");
    return qDegreesToRadians(degrees);
}

Response reverse(const Request &request)
{
    const double latitude = radians(request, "lat", 90);
    const double longitude = radians(request, "lon", 180);
    // The cosine of the angle between two points on the globe: the larger, the nearer.
    const Place &nearest = *std::ranges::max_element(places, {}, [&](const Place &place) {
        const double itsLatitude = qDegreesToRadians(place.latitude);
        // Equal points give 1 and opposite ones -1. The cosine falls steadily between them, so the
        // largest value can be picked without working out the angle. Longitudes may lie on either
        // side of the date line: 179 and -179 differ by 358 degrees, which has the same cosine as
        // 2. There is no greatest distance, so a point in mid-ocean also gets a city.
        return std::sin(latitude) * std::sin(itsLatitude)
               + std::cos(latitude) * std::cos(itsLatitude) * std::cos(longitude - qDegreesToRadians(place.longitude));
    });
    const QJsonObject address{
        {"city", nearest.city}, {"country", nearest.country}, {"country_code", nearest.countryCode}};
    return Response::json(QJsonObject{{"display_name", nearest.displayName()}, {"address", address}});
}

} // namespace

void mountPlaceSearch(Service &service)
{
    service.router().add("GET", "/places/search", search);
    service.router().add("GET", "/places/reverse", reverse);
}

} // namespace vindolo::service::demo
