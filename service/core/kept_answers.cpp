/*
 * Keeps an index in memory of the answers in the table kept_answers, so that a copy of a write can
 * be matched to its row without a query. Each caller has a list of entries sorted by row, with the
 * sum of their sizes beside it. The binary searches rely on that order and the totals on that sum,
 * so entries should come and go through add and remove. Nothing here writes to the database.
 */
#include "core/kept_answers.h"

#include <algorithm>
#include <ranges>

namespace vindolo::service {
namespace {

// The seed is fixed so that a key hashes alike whether it comes as bytes from the log or as text
// from a request. Entries hold this hash and not the key.
quint64 hashOf(QByteArrayView key)
{
    return qHash(key, 0);
}

} // namespace

void KeptAnswers::load(Database &db, qint64 since)
{
    // A caller is looked up by the bytes that the log holds, and named only once all are read.
    QHash<QByteArray, qsizetype> found;
    // The map holds positions in this vector, not pointers, because the vector moves its elements
    // as it grows.
    std::vector<Caller> callers;
    db.scan("SELECT caller, key, rowid, size FROM kept_answers WHERE created_at > ? ORDER BY rowid", {since},
            [&](const Database::Columns &columns) {
                const QByteArrayView name = columns.text(0);
                auto known = found.constFind(QByteArray::fromRawData(name.data(), name.size()));
                if (known == found.cend()) {
                    // The look-up above borrows the column's bytes, but the map must own its key,
                    // hence the copy.
                    known = found.insert(name.toByteArray(), qsizetype(callers.size()));
                    callers.emplace_back();
                }
                add(callers[std::size_t(*known)], hashOf(columns.text(1)), columns.integer(2), columns.integer(3));
            });
    // The former index is replaced only after the scan has finished.
    m_callers.clear();
    m_callers.reserve(found.size());
    for (auto each = found.cbegin(); each != found.cend(); ++each) {
        Caller &caller = callers[std::size_t(each.value())];
        caller.rows.shrink_to_fit();
        m_callers.insert(QString::fromUtf8(each.key()), std::move(caller));
    }
}

std::optional<KeptAnswers::Kept> KeptAnswers::find(const QString &caller, const QString &key) const
{
    const auto kept = m_callers.constFind(caller);
    if (kept == m_callers.cend())
        return std::nullopt;
    const quint64 hash = hashOf(key.toUtf8());
    // The newest first, since copies come soon after the first.
    const auto found = std::ranges::find(kept->rows | std::views::reverse, hash, &Entry::key);
    if (found == (kept->rows | std::views::reverse).end())
        return std::nullopt;
    return Kept{found->row, found->size};
}

std::optional<qint64> KeptAnswers::size(const QString &caller, qint64 row) const
{
    const auto kept = m_callers.constFind(caller);
    if (kept == m_callers.cend())
        return std::nullopt;
    const auto found = std::ranges::lower_bound(kept->rows, row, {}, &Entry::row);
    return found != kept->rows.end() && found->row == row ? std::optional(found->size) : std::nullopt;
}

void KeptAnswers::add(const QString &caller, const QString &key, qint64 row, qint64 size)
{
    const quint64 hash = hashOf(key.toUtf8());
    Caller &kept = m_callers[caller];
    // A key has one entry per caller: an earlier one gives way, and its size leaves the sum.
    // Replacing 300 bytes by 500 adds 200 to the total.
    if (const auto earlier = std::ranges::find(kept.rows, hash, &Entry::key); earlier != kept.rows.end()) {
        kept.bytes -= earlier->size;
        kept.rows.erase(earlier);
    }
    add(kept, hash, row, size);
}

void KeptAnswers::add(Caller &caller, quint64 key, qint64 row, qint64 size)
{
    // Rows grow with time, so a new one goes at the end; the search is for a log that was written out of order.
    auto place = caller.rows.end();
    // With rows 3, 7 and 9 present, a row 8 goes before 9, which keeps the list sorted.
    if (!caller.rows.empty() && caller.rows.back().row >= row)
        place = std::ranges::lower_bound(caller.rows, row, {}, &Entry::row);
    caller.rows.insert(place, Entry{row, key, size});
    caller.bytes += size;
}

void KeptAnswers::remove(const QString &caller, qint64 row)
{
    const auto kept = m_callers.find(caller);
    if (kept == m_callers.end())
        return;
    const auto found = std::ranges::lower_bound(kept->rows, row, {}, &Entry::row);
    if (found == kept->rows.end() || found->row != row)
        return;
    kept->bytes -= found->size;
    kept->rows.erase(found);
    // A caller without entries is dropped, so that the map does not fill up with empty lists.
    if (kept->rows.empty())
        m_callers.erase(kept);
}

KeptAnswers::Totals KeptAnswers::totals(const QString &caller) const
{
    const auto kept = m_callers.constFind(caller);
    return kept == m_callers.cend() ? Totals() : Totals{qint64(kept->rows.size()), kept->bytes};
}

// Spared rows do not use up the count: of rows 3, 5 and 8 with 5 spared, a count of 2 gives 3 and
// 8. The result is shorter when the entries run out.
QList<qint64> KeptAnswers::oldest(const QString &caller, qsizetype count, const QList<qint64> &spared) const
{
    QList<qint64> rows;
    const auto kept = m_callers.constFind(caller);
    if (kept == m_callers.cend())
        return rows;
    for (auto entry = kept->rows.cbegin(); entry != kept->rows.cend() && rows.size() < count; ++entry) {
        if (!spared.contains(entry->row))
            rows.append(entry->row);
    }
    return rows;
}

} // namespace vindolo::service
