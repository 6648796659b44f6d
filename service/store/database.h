// A thin layer over SQLite: cached statements with bound values, rows read by column name, and transactions.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vindolo::service {

/// One result row. NULL columns are absent; columns declared BOOLEAN or JSON arrive as such.
class Row {
public:
    Row() = default;
    explicit Row(QJsonObject columns) : m_columns(std::move(columns)) {}

    bool has(const char *column) const { return m_columns.contains(QLatin1String(column)); }
    /// Undefined for NULL, so that inserting it into an object leaves the key out.
    QJsonValue operator[](const char *column) const { return m_columns.value(QLatin1String(column)); }
    QString id() const { return text("_id"); }
    QString text(const char *column) const { return (*this)[column].toString(); }
    qint64 integer(const char *column) const { return (*this)[column].toInteger(); }
    bool flag(const char *column) const { return (*this)[column].toBool(); }

    const QJsonObject &json() const { return m_columns; }
    QJsonObject pick(std::initializer_list<const char *> columns) const;

private:
    QJsonObject m_columns;
};

/// Values for the "?" or "?1" marks of a statement. Arrays and objects are bound as JSON text.
using Bindings = QList<QJsonValue>;

/// Every operation throws `std::runtime_error` when SQLite reports a failure.
class Database {
public:
    explicit Database(const QString &path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs several statements without values.
    void script(const char *sql);
    /// Runs one statement and returns how many rows it changed.
    int run(const QString &sql, const Bindings &values = {});
    QList<Row> rows(const QString &sql, const Bindings &values = {});
    std::optional<Row> row(const QString &sql, const Bindings &values = {});
    /// The rows as an array of objects.
    QJsonArray array(const QString &sql, const Bindings &values = {});
    /// The only column of the first row; undefined when there is none.
    QJsonValue value(const QString &sql, const Bindings &values = {});
    bool exists(const QString &sql, const Bindings &values = {}) { return row(sql, values).has_value(); }

    /// Table and column names become part of the statement, so they must come from code, never from a request.
    void insert(const QString &table, const QJsonObject &columns);
    void update(const QString &table, const QString &id, const QJsonObject &columns);

    /// Reads many rows without making a `Row` of each: `each` gets the text of the columns asked for as text, and
    /// the others as integers, by position. The texts last until `each` returns.
    struct Columns {
        sqlite3_stmt *statement;
        QByteArrayView text(int column) const;
        qint64 integer(int column) const;
    };
    void scan(const QString &sql, const Bindings &values, const std::function<void(const Columns &)> &each);

    /// Runs `effect` once the outermost transaction that is open now has committed, and never if it is rolled back:
    /// for what is kept in memory beside the store, which must say what the store says.
    void afterCommit(std::function<void()> effect);

    /// Faults made on purpose, for tests of what a failed commit or a crash leaves. `fails` is asked before each
    /// commit, and one that it fails is rolled back as one on a full disk would be; `committed` is called when the
    /// outermost `Transaction` has committed, before anything else happens.
    void setFaults(std::function<bool()> fails, std::function<void()> committed = {});

private:
    friend class Transaction;
    sqlite3_stmt *prepared(const QString &sql);
    void check(int result) const;
    void committed();

    sqlite3 *m_handle = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
    std::vector<std::function<void()>> m_afterCommit;
    std::function<bool()> m_failsCommit;
    std::function<void()> m_committed;
};

/// Rolls back unless committed. Transactions nest; only the outermost commit reaches the disk.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database &m_db;
    bool m_open = true;
    qsizetype m_effectsBefore; ///< the effects waiting for a commit when the transaction began
};

} // namespace vindolo::service
