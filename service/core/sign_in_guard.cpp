#include "core/sign_in_guard.h"

#include <algorithm>

namespace vindolo::service {
namespace {

constexpr qint64 busyRetryMs = 1000; // when the limit is taken up by tries whose passwords are still being checked
constexpr qsizetype recordsBeforeCleaning = 10'000;

} // namespace

qint64 SignInGuard::admit(const QString &account, const QString &address, qint64 now)
{
    forgetTheIdle(m_accounts, now);
    forgetTheIdle(m_addresses, now);
    Record &byAccount = m_accounts[account];
    Record &byAddress = m_addresses[address];
    const qint64 wait = std::max(waitFor(byAccount, m_limits.failuresPerAccount, now),
                                 waitFor(byAddress, m_limits.failuresPerAddress, now));
    if (wait > 0)
        return wait;
    ++byAccount.underWay;
    ++byAddress.underWay;
    return 0;
}

void SignInGuard::settle(const QString &account, const QString &address, bool succeeded, qint64 now)
{
    Record &byAccount = m_accounts[account];
    Record &byAddress = m_addresses[address];
    byAccount.underWay = std::max(byAccount.underWay - 1, 0);
    byAddress.underWay = std::max(byAddress.underWay - 1, 0);
    if (succeeded) {
        byAccount = {.underWay = byAccount.underWay};
        return;
    }
    fail(byAccount, m_limits.failuresPerAccount, now);
    fail(byAddress, m_limits.failuresPerAddress, now);
}

qint64 SignInGuard::waitFor(Record &record, int limit, qint64 now) const
{
    if (record.lockedUntil > now)
        return record.lockedUntil - now;
    record.failures.removeIf([&](qint64 time) { return time <= now - m_limits.windowMs; });
    // A lock is forgotten once as much time as the longest one has passed without a failure.
    if (record.locks > 0 && record.failures.isEmpty() && now - record.lockedUntil > m_limits.longestLockMs)
        record.locks = 0;
    return record.failures.size() + record.underWay >= limit ? busyRetryMs : 0;
}

void SignInGuard::fail(Record &record, int limit, qint64 now) const
{
    record.failures.append(now);
    if (record.failures.size() < limit)
        return;
    const qint64 lock = m_limits.firstLockMs << std::min(record.locks, 30);
    record.lockedUntil = now + std::min(lock, m_limits.longestLockMs);
    ++record.locks;
    record.failures.clear();
}

void SignInGuard::forgetTheIdle(QHash<QString, Record> &records, qint64 now) const
{
    if (records.size() < recordsBeforeCleaning)
        return;
    for (auto record = records.begin(); record != records.end();) {
        const bool isIdle =
            record->underWay == 0 && record->lockedUntil + m_limits.longestLockMs < now
            && std::ranges::all_of(record->failures, [&](qint64 time) { return time <= now - m_limits.windowMs; });
        record = isIdle ? records.erase(record) : std::next(record);
    }
}

} // namespace vindolo::service
