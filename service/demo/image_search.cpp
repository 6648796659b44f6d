/*
 * Answers image searches from the index of sample pictures. A request must bring the right key;
 * its terms then select pictures, `start` and `num` cut out one page, and each picture left
 * becomes an item with absolute links.
 */
#include "demo/image_search.h"

#include "demo/sample_files.h"
#include "demo/settings.h"

#include <algorithm>

namespace vindolo::service::demo {
namespace {

constexpr int defaultCount = 10;

/// Loose enough that "ani" and "animals" both find "animal".
bool matches(const QJsonValue &picture, const QStringList &wanted)
{
    const QStringList words = picture["words"].toString().split(' ') << picture["name"].toString();
    // One fitting term is enough, so "red animals" also finds animals of another colour. The terms
    // come in lower case and the words are taken as they stand, so the index has to be in lower
    // case.
    return std::ranges::any_of(wanted, [&](const QString &term) {
        return std::ranges::any_of(words,
                                   [&](const QString &word) { return word.startsWith(term) || term.startsWith(word); });
    });
}

QJsonObject item(const QJsonValue &picture, const QString &origin)
{
    const QString name = picture["name"].toString();
    // Both files share this stem: "cat" leads to "cat.jpg" and "cat_small.jpg".
    const QString stem = origin + "/samples/pictures/" + name;
    // The application names its copy of a thumbnail by what follows "q=tbn:".
    const QJsonObject image{{"thumbnailLink", stem + "_small.jpg?q=tbn:" + name},
                            {"width", picture["width"]},
                            {"height", picture["height"]}};
    return {{"title", name}, {"mime", "image/jpeg"}, {"link", stem + ".jpg"}, {"image", image}};
}

Response search(const Service &service, const Request &request)
{
    const Query &query = request.query;
    if (query.value("key") != setting::imageSearchKey)
        throw Refusal::forbidden("The key is missing or wrong.");

    const QJsonArray pictures = readSampleJson(samplePath(service, "pictures/index.json")).array();
    // A search without terms matches nothing here and so ends up with all pictures below.
    const QStringList wanted = query.value("q").toLower().split(' ', Qt::SkipEmptyParts);
    QList<QJsonValue> found;
    for (const QJsonValue picture : pictures) {
        if (matches(picture, wanted))
            found.append(picture);
    }
    // With so few pictures most searches would find none, so those get them all.
    if (found.isEmpty())
        found = {pictures.begin(), pictures.end()};

    // `start` counts from 1: 11 with a `num` of 10 gives the list positions 10 to 19. A missing or
    // unreadable start is 0 and becomes 1.
    const int first = std::max(query.value("start").toInt(), 1) - 1;
    // A negative number is raised to 0, since `mid` would take -1 as everything that is left.
    const int count = query.has("num") ? std::max(query.value("num").toInt(), 0) : defaultCount;
    QJsonArray items;
    // A start beyond the end gives an empty list, not an error.
    for (const QJsonValue &picture : found.mid(first, count))
        items.append(item(picture, request.origin));
    return Response::json(QJsonObject{{"items", items}});
}

} // namespace

void mountImageSearch(Service &service)
{
    service.router().add("GET", "/images/customsearch/v1",
                         [&service](const Request &request) { return search(service, request); });
}

} // namespace vindolo::service::demo
