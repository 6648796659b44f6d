// Where the answers kept for the copies of keyed requests lie. The store keeps them as a log, a row for each write and
// no index beside it, so that keeping one costs the write of about one page; what finds an answer by its key, a
// caller's totals and its oldest answers live here in memory, read from the log when the service starts. The log is
// what counts: an answer found here is looked up in it again, so a row that a rolled-back write never kept is not
// replayed, and nothing here deletes a row of another caller.
#pragma once

#include "store/database.h"

#include <QHash>

#include <map>

namespace vindolo::service {

class KeptAnswers {
public:
    struct Totals {
        qint64 answers = 0;
        qint64 bytes = 0;
    };

    /// Forgets what it knew and reads the log's answers kept after `since`.
    void load(Database &db, qint64 since);

    /// The row of the log for the caller's key, if it has one.
    std::optional<qint64> find(const QString &caller, const QString &key) const;
    void add(const QString &caller, const QString &key, qint64 row, qint64 size);
    /// Does nothing for a row that it does not know for this caller.
    void remove(const QString &caller, qint64 row);
    Totals totals(const QString &caller) const;
    /// The caller's oldest rows, oldest first, at most `count` of them and never `spared`.
    QList<qint64> oldest(const QString &caller, qsizetype count, qint64 spared) const;

private:
    struct Entry {
        QString key;
        qint64 size = 0;
    };
    struct Kept {
        std::map<qint64, Entry> rows; ///< rows grow with time, so the oldest come first
        QHash<QString, qint64> byKey;
        qint64 bytes = 0;
    };

    QHash<QString, Kept> m_callers;
};

} // namespace vindolo::service
