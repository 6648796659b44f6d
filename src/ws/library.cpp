/*
 * Turns a library query into one request for a page of quizzes and keeps its handle, so that a
 * newer query replaces the one under way. Whether the user is browsing the public list or
 * searching decides the sort order and the language filter.
 */
#include "ws/library.h"

#include "ws/frame.h"

namespace vindolo::ws {

namespace {
constexpr std::chrono::seconds popularPeriod = std::chrono::days(30);

QString sortClause(LibrarySort sort, qint64 now)
{
    switch (sort) {
    case LibrarySort::Featured: return "sort=featured_at:desc";
    case LibrarySort::Friends: return "from_friends=true&sort=published_at:desc";
    // Thirty days are 2592000 seconds, so at 1700000000 the clause asks for quizzes since
    // 1697408000.
    case LibrarySort::Popular: return "most_popular_since=" + QString::number(now - popularPeriod.count());
    case LibrarySort::Recent: break;
    }
    return "sort=published_at:desc";
}
} // namespace

void LibraryRequests::getIndex(const LibraryQuery &query, Owner &owner, const Reply<QuizIndexPage> &done)
{
    // A query without a visibility does not count as browsing either, so it gets no language
    // filter and the most recent come first.
    const bool isBrowsing = query.q.isEmpty() && query.visibility == Visibility::Public;
    // A refused list is shown as an empty page instead of an alert. Returning false leaves other
    // responses to the usual handling.
    const auto forbiddenIsEmpty = [done](const HttpResponse &response) {
        if (response.status != status::forbidden)
            return false;
        tell(done, fromJson<QuizIndexPage>(response.json()).value_or(QuizIndexPage()));
        return true;
    };

    m_pending.cancel();
    Request request = m_frame.get("quizzes.json");
    request.query("page", query.page)
        .query("per_page", query.perPage)
        .queryIfSet("q", query.q)
        .queryIfSet("visibility", query.visibility ? spell(*query.visibility) : QString())
        .queryIfSet("language_code", isBrowsing ? m_frame.ui.language.tagsCode() : QString())
        .queryIfSet("author_id", query.authorId);
    if (query.channelShortName)
        request.query("channel%5Bshort_name%5D", *query.channelShortName);
    // The sort clause is added as ready text, since it can hold two parameters joined by "&".
    m_pending =
        request.queryIfSet("group_ids[]", query.groupId)
            .fixedQuery(sortClause(isBrowsing ? query.sort : LibrarySort::Recent, m_frame.ui.clock.epochSeconds()))
            .except(forbiddenIsEmpty)
            .report(Report::AlertOnly)
            .send(owner, done);
}

} // namespace vindolo::ws
