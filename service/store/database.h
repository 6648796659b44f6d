// A thin layer over SQLite: cached statements with bound values, rows read by column name, and transactions.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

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

private:
    sqlite3_stmt *prepared(const QString &sql);
    void check(int result) const;

    sqlite3 *m_handle = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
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
};

} // namespace vindolo::service
