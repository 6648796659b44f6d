// Where the answers kept for the copies of keyed requests lie. The store keeps them as a log, a row for each write and
// no index beside it, so that keeping one costs the write of about one page; what finds an answer by its key, a
// caller's totals and its oldest answers live here in memory, read from the log when the service starts. The log is
// what counts: an answer found here is looked up in it again, and this index changes only once the transaction that
// changed the log has committed, so it never points at a row that a rolled-back write left out.
#pragma once

#include "store/database.h"

#include <QHash>

#include <vector>

namespace vindolo::service {

class KeptAnswers {
public:
    struct Totals {
        qint64 answers = 0;
        qint64 bytes = 0;
    };
    struct Kept {
        qint64 row = 0;
        qint64 size = 0;
    };

    /// Forgets what it knew and reads the log's answers kept after `since`.
    void load(Database &db, qint64 since);

    /// The row of the log that may hold the caller's key, and what it takes. Keys are known here by a 64-bit hash, so
    /// the row must be read with the key to be sure.
    std::optional<Kept> find(const QString &caller, const QString &key) const;
    /// What the caller's row takes, if it is known.
    std::optional<qint64> size(const QString &caller, qint64 row) const;
    /// Rows come newer than those known; a row with the key of one known replaces it.
    void add(const QString &caller, const QString &key, qint64 row, qint64 size);
    /// Does nothing for a row that it does not know for this caller.
    void remove(const QString &caller, qint64 row);
    Totals totals(const QString &caller) const;
    /// The caller's oldest rows, oldest first, at most `count` of them and none of `spared`.
    QList<qint64> oldest(const QString &caller, qsizetype count, const QList<qint64> &spared) const;

private:
    /// 24 bytes an answer, beside a little for each caller.
    struct Entry {
        qint64 row;
        quint64 key;
        qint64 size;
    };
    struct Caller {
        std::vector<Entry> rows; ///< in the order of the log, which is that of time
        qint64 bytes = 0;
    };

    void add(Caller &caller, quint64 key, qint64 row, qint64 size);

    QHash<QString, Caller> m_callers;
};

} // namespace vindolo::service
