#include "core/failure_tally.h"

#include <algorithm>

namespace vindolo::service {
namespace {

// Each count looks at this many of the oldest records at most, and gives up those that have gone quiet. As each count
// adds one record at most, the records of quiet keys never pile up, and no count walks them all.
constexpr int cleaningSteps = 4;

} // namespace

qint64 FailureTally::wait(const QString &key, qint64 now) const
{
    const auto record = m_records.constFind(key);
    return record != m_records.cend() && record->lockedUntil > now ? record->lockedUntil - now : 0;
}

void FailureTally::count(const QString &key, qint64 now)
{
    forgetTheQuiet(now);
    auto found = m_records.find(key);
    if (found == m_records.end()) {
        found = m_records.insert(key, {});
        m_quietFrom.emplace_back(now + m_rule.windowMs + m_rule.longestLockMs, key);
    }
    Record &record = *found;
    if (record.locks > 0 && record.lockedUntil <= now && now - record.lastTime > m_rule.longestLockMs)
        record.locks = 0;
    record.lastTime = now;
    record.times.removeIf([&](qint64 time) { return time <= now - m_rule.windowMs; });
    record.times.append(now);
    if (record.times.size() < m_rule.limit)
        return;
    const qint64 lock = m_rule.firstLockMs << std::min(record.locks, 30);
    record.lockedUntil = now + std::min(lock, m_rule.longestLockMs);
    ++record.locks;
    record.times.clear();
}

void FailureTally::forget(const QString &key)
{
    // The record stays until its turn to be cleaned comes, so that it never has two places in that line.
    if (const auto found = m_records.find(key); found != m_records.end())
        *found = {};
}

qint64 FailureTally::quietFrom(const Record &record) const
{
    return std::max(record.lastTime + m_rule.windowMs, record.lockedUntil) + m_rule.longestLockMs;
}

void FailureTally::forgetTheQuiet(qint64 now)
{
    for (int step = 0; step < cleaningSteps && !m_quietFrom.empty() && m_quietFrom.front().first <= now; ++step) {
        auto [_, key] = std::move(m_quietFrom.front());
        m_quietFrom.pop_front();
        const auto record = m_records.find(key);
        if (record == m_records.end())
            continue;
        if (const qint64 quiet = quietFrom(*record); quiet > now)
            m_quietFrom.emplace_back(quiet, std::move(key));
        else
            m_records.erase(record);
    }
}

} // namespace vindolo::service
