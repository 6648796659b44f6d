// Limits on failed sign-ins, for each account and for each address, so that guessing passwords slows the guesser
// down and no one else.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace vindolo::service {

struct SignInLimits {
    int failuresPerAccount = 5;  ///< within `window`, after which the account is locked
    int failuresPerAddress = 20; ///< the same for everything tried from one address
    qint64 windowMs = 60'000;
    qint64 firstLockMs = 60'000; ///< each lock of the same account or address lasts twice as long as the one before
    qint64 longestLockMs = 3'600'000;
};

class SignInGuard {
public:
    explicit SignInGuard(const SignInLimits &limits = {}) : m_limits(limits) {}

    void setLimits(const SignInLimits &limits) { m_limits = limits; }

    /// Milliseconds until the account may be tried from the address; 0 when it may be now, and then the try counts as
    /// under way until `settle`. Tries under way count against the limits, so a flood cannot pass them all at once.
    qint64 admit(const QString &account, const QString &address, qint64 now);
    /// Ends a try that was admitted. A success forgets the account's failures, not the address's.
    void settle(const QString &account, const QString &address, bool succeeded, qint64 now);

private:
    struct Record {
        QList<qint64> failures; ///< within the window
        int underWay = 0;
        int locks = 0; ///< in a row, each longer than the one before
        qint64 lockedUntil = 0;
    };

    qint64 waitFor(Record &record, int limit, qint64 now) const;
    void fail(Record &record, int limit, qint64 now) const;
    void forgetTheIdle(QHash<QString, Record> &records, qint64 now) const;

    SignInLimits m_limits;
    QHash<QString, Record> m_accounts;
    QHash<QString, Record> m_addresses;
};

} // namespace vindolo::service
