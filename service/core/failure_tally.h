// Counts what one kind of caller did lately, by a key, and says how long the key must wait once it has done too much:
// each lock in a row lasts twice as long as the one before. The memory of quiet keys is given up in small steps.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <deque>

namespace vindolo::service {

struct TallyRule {
    int limit = 5; ///< counted within `windowMs`, after which the key is locked
    qint64 windowMs = 60'000;
    qint64 firstLockMs = 60'000;
    qint64 longestLockMs = 3'600'000; ///< also the quiet after which the locks in a row are forgotten
};

class FailureTally {
public:
    explicit FailureTally(const TallyRule &rule) : m_rule(rule) {}

    /// Milliseconds until the key may act again; 0 when it may now.
    qint64 wait(const QString &key, qint64 now) const;
    void count(const QString &key, qint64 now);
    /// Forgets what the key did, locks included.
    void forget(const QString &key);
    qsizetype size() const { return m_records.size(); }

private:
    struct Record {
        QList<qint64> times; ///< of what was counted within the window
        int locks = 0;       ///< in a row
        qint64 lockedUntil = 0;
        qint64 lastTime = 0;
    };

    qint64 quietFrom(const Record &record) const;
    void forgetTheQuiet(qint64 now);

    TallyRule m_rule;
    QHash<QString, Record> m_records;
    /// Each record's key with the time from which it may be quiet, in about that order.
    std::deque<std::pair<qint64, QString>> m_quietFrom;
};

} // namespace vindolo::service
