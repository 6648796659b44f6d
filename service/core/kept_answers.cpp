#include "core/kept_answers.h"

namespace vindolo::service {

void KeptAnswers::load(Database &db, qint64 since)
{
    m_callers.clear();
    for (const Row &row :
         db.rows("SELECT rowid, caller, key, size FROM kept_answers WHERE created_at > ? ORDER BY rowid", {since}))
        add(row.text("caller"), row.text("key"), row.integer("rowid"), row.integer("size"));
}

std::optional<qint64> KeptAnswers::find(const QString &caller, const QString &key) const
{
    const auto kept = m_callers.constFind(caller);
    if (kept == m_callers.cend())
        return std::nullopt;
    const auto row = kept->byKey.constFind(key);
    return row == kept->byKey.cend() ? std::nullopt : std::optional(*row);
}

void KeptAnswers::add(const QString &caller, const QString &key, qint64 row, qint64 size)
{
    Kept &kept = m_callers[caller];
    if (const auto earlier = kept.byKey.constFind(key); earlier != kept.byKey.cend())
        remove(caller, *earlier);
    Kept &same = m_callers[caller]; // remove may have let the caller go
    same.rows[row] = {key, size};
    same.byKey[key] = row;
    same.bytes += size;
}

void KeptAnswers::remove(const QString &caller, qint64 row)
{
    const auto kept = m_callers.find(caller);
    if (kept == m_callers.end())
        return;
    const auto entry = kept->rows.find(row);
    if (entry == kept->rows.end())
        return;
    if (kept->byKey.value(entry->second.key) == row)
        kept->byKey.remove(entry->second.key);
    kept->bytes -= entry->second.size;
    kept->rows.erase(entry);
    if (kept->rows.empty())
        m_callers.erase(kept);
}

KeptAnswers::Totals KeptAnswers::totals(const QString &caller) const
{
    const auto kept = m_callers.constFind(caller);
    return kept == m_callers.cend() ? Totals() : Totals{qint64(kept->rows.size()), kept->bytes};
}

QList<qint64> KeptAnswers::oldest(const QString &caller, qsizetype count, qint64 spared) const
{
    QList<qint64> rows;
    const auto kept = m_callers.constFind(caller);
    if (kept == m_callers.cend())
        return rows;
    for (auto entry = kept->rows.cbegin(); entry != kept->rows.cend() && rows.size() < count; ++entry) {
        if (entry->first != spared)
            rows.append(entry->first);
    }
    return rows;
}

} // namespace vindolo::service
