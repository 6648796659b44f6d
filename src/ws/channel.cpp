/*
 * Fetches pages of the user's quizzes, finds out whether the first page differs from an index held
 * before, and lists a teacher's classes. Both page calls share one request builder, which keeps
 * the handle for cancelling and sends a 502 again. The comparison itself is a free function
 * without requests or storage, so the saving of a changed index is left to the code around it.
 */
#include "ws/channel.h"

#include "ws/frame.h"

#include <ranges>

namespace vindolo::ws {

namespace {
constexpr auto pageTimeout = 60s;
constexpr int mostRetries = 2;
constexpr int entriesCompared = 10;
} // namespace

namespace {
/// What a card shows of its entry. A play changes the counts but not the updated time, so both are compared.
bool looksTheSame(const QuizSummary &old, const QuizSummary &fresh)
{
    return old.id == fresh.id && old.updatedAt == fresh.updatedAt && old.numberOfTakes == fresh.numberOfTakes
           && old.numberOfQuestions == fresh.numberOfQuestions && old.numberOfStars == fresh.numberOfStars;
}
} // namespace

IndexUpdate detectChanges(const QuizIndexPage &old, QuizIndexPage fresh)
{
    // With nothing on one side there is nothing to compare, so the page counts as changed, even
    // when both are empty, and no entry is marked.
    if (old.page.empty() || fresh.page.empty())
        return {true, std::move(fresh)};
    // Every fetched entry against the one at its place. Entries that the old index holds beyond the fetched page are
    // not asked for, and the total tells whether any have come or gone.
    const bool isSame = old.totalCount == fresh.totalCount && old.page.size() >= fresh.page.size()
                        && std::ranges::equal(fresh.page, old.page | std::views::take(fresh.page.size()),
                                              [](const QuizSummary &now, const QuizSummary &before) {
                                                  return looksTheSame(before, now);
                                              });
    // Ten fetched entries against an old page of 25 compare only the first ten; against an old
    // page of four, the size test already makes it a change.
    if (isSame)
        return {false, std::move(fresh)};
    for (QuizSummary &entry : fresh.page) {
        // Looked up by id, not by place, because an edited quiz moves to the front of the list. A
        // quiz missing from the old page is not marked, nor is one with only new plays, whose
        // updated time is the same.
        const auto before = std::ranges::find(old.page, entry.id, &QuizSummary::id);
        entry.shouldUpdate = before != old.page.end() && before->updatedAt < entry.updatedAt;
    }
    return {true, std::move(fresh)};
}

void ChannelRequests::getIndex(int page, int perPage, Owner &owner, const Reply<QuizIndexPage> &done)
{
    // Reset here and not in the builder, which runs again for each retry and would otherwise never
    // reach the limit.
    m_retries = 0;
    fetch(page, perPage, owner, done);
}

void ChannelRequests::updateIndex(const std::optional<QuizIndexPage> &old, Owner &owner, const Reply<IndexUpdate> &done)
{
    // The callback holds its own copy of the old index, so the caller may change its own
    // meanwhile.
    fetch(0, entriesCompared, owner, [=, this](const std::optional<QuizIndexPage> &fresh) {
        if (!fresh)
            return tell(done, std::nullopt);
        const IndexUpdate update = old ? detectChanges(*old, *fresh) : IndexUpdate{true, *fresh};
        if (old && update.changed)
            m_frame.storage.saveIndex(*fresh);
        tell(done, update);
    });
}

void ChannelRequests::fetch(int page, int perPage, Owner &owner, const Reply<QuizIndexPage> &done)
{
    const auto retry = [=, this, &owner](const HttpResponse &response) {
        if (response.status != status::badGateway || m_retries >= mostRetries)
            return false;
        ++m_retries;
        fetch(page, perPage, owner, done);
        return true;
    };
    // A retry comes through here too and replaces the handle, so a cancellation reaches the
    // request that is now running.
    m_pending = m_frame.get("me/quizzes.json")
                    .token()
                    .query("channel_id", m_frame.storage.user().channel().id)
                    .query("per_page", perPage)
                    .query("page", page)
                    .fixedQuery("sort=updated_at:desc&p=header")
                    .header("Content-Type", "application/json")
                    .timeout(pageTimeout)
                    .onProgress([this](qint64 moved, qint64 expected) { showProgress(moved, expected); })
                    .except(retry)
                    .report(Report::Flagged)
                    .send(owner, done);
}

// 300 of 1200 bytes show 25 %. An unknown total, given as zero or less, fails the first test,
// which also keeps the division from a zero.
void ChannelRequests::showProgress(qint64 moved, qint64 expected)
{
    // Paging runs without the indicator, and nobody would hide one that appeared here.
    if (moved < expected && m_frame.ui.extension.showsActivity())
        m_frame.showActivity(m_frame.ui.text("getting_quizzes") + QString(" %1 %").arg(100 * moved / expected));
}

void ChannelRequests::getGroups(Owner &owner, const Reply<std::vector<ClassGroup>> &done)
{
    const Role *teacher = m_frame.storage.user().teacherRole();
    if (!teacher)
        return tell(done, std::vector<ClassGroup>());
    const auto accept = [done](const QJsonValue &reply) {
        const auto groups = decoded<std::vector<ClassGroup>>(reply["groups"]);
        if (groups)
            tell(done, groups);
        return groups.has_value();
    };
    m_frame.get("quiz_channel/{}/groups", {teacher->channel.id})
        .report(Report::Flagged)
        .dispatch(owner, accept, [done] { tell(done, std::nullopt); });
}

} // namespace vindolo::ws
