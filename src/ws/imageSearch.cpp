/*
 * Runs a picture search or a single picture download as timed stages on one owner. A search asks
 * for its result pages in parallel, collects the usable entries and, once the pages are in,
 * downloads the thumbnails as a second stage. finish() ends either operation through the one
 * stored callback, so starting another replaces that callback and the earlier caller hears
 * nothing.
 */
#include "ws/imageSearch.h"

#include "data/fileNames.h"
#include "engine/net/address.h"

#include <QJsonArray>

namespace vindolo::ws {

namespace {
constexpr int pageSize = 8;
constexpr int pageCount = 2;
constexpr auto stageTime = 15s;
constexpr auto graceTime = 1s; // for the thumbnails that are slower than the last
constexpr QLatin1StringView idMark("q=tbn:");

std::optional<ImageSearchItem> itemOf(const QJsonValue &entry)
{
    const QJsonValue image = entry["image"];
    const QString thumbnail = image["thumbnailLink"].toString();
    // An entry needs the mark because the text after it becomes the file name: a thumbnail link
    // that ends in "q=tbn:abc" yields "abc.jpg".
    if (entry["mime"] != "image/jpeg" || !thumbnail.contains(idMark))
        return std::nullopt;
    return ImageSearchItem{entry["link"].toString(), thumbnail, pathSegment(thumbnail.section(idMark, 1)) + ".jpg",
                           QSize(image["width"].toInt(), image["height"].toInt())};
}
} // namespace

bool ImageSearch::isAvailable() const
{
    return !m_engine.settings.value("imageSearch").isEmpty();
}

void ImageSearch::startStage()
{
    // Releasing the owner first calls off what the stage before still had under way, so late
    // replies cannot reach the new one.
    cancel();
    m_timeout = m_engine.clock.after(stageTime, m_stage, [this] { finish(false); });
}

void ImageSearch::finish(bool succeeded)
{
    cancel();
    // The callback is taken out before it is called, so it may start a new search or download
    // without its own `m_done` being overwritten afterwards.
    std::exchange(m_done, {})(succeeded);
}

void ImageSearch::search(const QString &text, std::function<void(std::optional<Items>)> done)
{
    m_items.clear();
    m_replies = 0;
    m_done = [this, done = std::move(done)](bool found) { done(found ? std::optional(m_items) : std::nullopt); };
    startStage();
    const Settings &settings = m_engine.settings;
    // Results count from 1, so the two pages start at 1 and 9.
    for (int page = 0; page < pageCount; ++page) {
        const QString address = withQuery(settings.value("imageSearch") + "customsearch/v1",
                                          {{"key", settings.value("imageSearchKey")},
                                           {"cx", settings.value("imageSearchEngine")},
                                           {"q", text},
                                           {"searchType", "image"},
                                           {"num", QString::number(pageSize)},
                                           {"start", QString::number(page * pageSize + 1)}});
        m_engine.http.send({.address = address}, m_stage, [this](const HttpResponse &response) { receive(response); });
    }
}

void ImageSearch::receive(const HttpResponse &response)
{
    m_timeout.cancel();
    const QJsonValue reply = response.json();
    if (!response.isSuccess() || reply.isUndefined())
        return finish(false);
    for (const QJsonValue entry : reply["items"].toArray()) {
        if (const auto item = itemOf(entry))
            m_items.push_back(*item);
    }
    // Entries stand in the order in which the pages answered, which need not be the page order.
    if (++m_replies == pageCount)
        fetchThumbnails();
}

void ImageSearch::fetchThumbnails()
{
    startStage();
    for (const ImageSearchItem &item : m_items) {
        // The last item is recognised by its address, so `m_items` must not change during this
        // loop. It is the last in the list, not the last to arrive.
        const auto arrived = [this, isLast = &item == &m_items.back()](const HttpResponse &response) {
            if (!response.isSuccess())
                return finish(false);
            if (isLast) {
                m_timeout.cancel();
                // The stage stays open during the grace time, so a thumbnail that fails in it
                // still fails the whole search.
                m_engine.clock.after(graceTime, m_stage, [this] { finish(true); });
            }
        };
        m_engine.http.download(item.thumbnailLink, item.thumbnailFile(), m_stage, arrived);
    }
}

void ImageSearch::download(const ImageSearchItem &item, std::function<void(bool)> done)
{
    m_done = std::move(done);
    startStage();
    m_engine.http.download(item.link, item.pictureFile(), m_stage,
                           [this](const HttpResponse &response) { finish(response.isSuccess()); });
}

} // namespace vindolo::ws
