/*
 * Runs SQL through cached SQLite statements and ties in-memory effects to the outcome of
 * transactions. The calls that take values end in `scan`, which prepares or reuses a statement,
 * binds, steps and resets it; the richer readers turn its rows into JSON values. A `Transaction`
 * is a savepoint on the database's single connection. Effects queue up in the database while
 * transactions are open, run after the outermost commit, and are cut back to their earlier number
 * on a rollback.
 */
#include "store/database.h"

#include <QJsonDocument>
#include <QScopeGuard>

#include <sqlite3.h>

#include <stdexcept>

namespace vindolo::service {
namespace {

constexpr int busyTimeoutMs = 5000;

int bindText(sqlite3_stmt *statement, int position, const QByteArray &text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because callers pass
    // temporaries that are gone before the statement runs.
    return sqlite3_bind_text64(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int bind(sqlite3_stmt *statement, int position, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return sqlite3_bind_int(statement, position, value.toBool());
    case QJsonValue::Double:
        // `toInteger` gives 0 for a number that is not whole, so 2.5 fails the comparison and is
        // bound as a double, while 3.0 is bound as the integer 3.
        if (double(value.toInteger()) == value.toDouble())
            return sqlite3_bind_int64(statement, position, value.toInteger());
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QJsonValue::String: return bindText(statement, position, value.toString().toUtf8());
    case QJsonValue::Array:
        return bindText(statement, position, QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return bindText(statement, position, QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default: return sqlite3_bind_null(statement, position);
    }
}

QJsonValue column(sqlite3_stmt *statement, int index)
{
    // Only a plain table column has a declared type. An expression such as count(*) has none, so
    // it arrives as a bare number or text.
    const QByteArrayView declared(sqlite3_column_decltype(statement, index));
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return QJsonValue::Undefined;
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_column_int64(statement, index);
        return declared.startsWith("BOOLEAN") ? QJsonValue(number != 0) : QJsonValue(number);
    }
    default: break;
    }
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, index));
    // Borrows SQLite's buffer, which lasts only until the next step or reset; both conversions
    // below copy out of it.
    const QByteArray text = QByteArray::fromRawData(bytes, sqlite3_column_bytes(statement, index));
    if (!declared.startsWith("JSON"))
        return QString::fromUtf8(text);
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

Row currentRow(sqlite3_stmt *statement)
{
    QJsonObject columns;
    for (int index = 0; index < sqlite3_column_count(statement); ++index)
        columns.insert(QLatin1String(sqlite3_column_name(statement, index)), column(statement, index));
    return Row(std::move(columns));
}

Bindings valuesOf(const QJsonObject &columns)
{
    // A QJsonObject iterates in the sorted order of its keys, the same order as `keys()`. `insert`
    // and `update` rely on that to match values to column names.
    Bindings values;
    for (const QJsonValue value : columns)
        values.append(value);
    return values;
}

} // namespace

QJsonObject Row::pick(std::initializer_list<const char *> columns) const
{
    QJsonObject picked;
    for (const char *name : columns)
        picked.insert(QLatin1String(name), (*this)[name]);
    return picked;
}

Database::Database(const QString &path)
{
    // A constructor that throws gets no destructor call, so the guard closes the handle, which
    // SQLite usually allocates even when opening fails.
    auto closeOnFailure = qScopeGuard([this] { sqlite3_close(m_handle); });
    check(sqlite3_open(path.toUtf8().constData(), &m_handle));
    sqlite3_busy_timeout(m_handle, busyTimeoutMs);
    // A commit is in the write-ahead log before it is acknowledged, so it outlives a killed process.
    script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    closeOnFailure.dismiss();
}

Database::~Database()
{
    // SQLite refuses to close a connection that still has statements, so they go first.
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    sqlite3_close(m_handle);
}

void Database::script(const char *sql)
{
    check(sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr));
}

int Database::run(const QString &sql, const Bindings &values)
{
    rows(sql, values);
    // SQLite counts only INSERT, UPDATE and DELETE here; after other statements the number is left
    // from an earlier one.
    return sqlite3_changes(m_handle);
}

QList<Row> Database::rows(const QString &sql, const Bindings &values)
{
    QList<Row> found;
    scan(sql, values, [&found](const Columns &columns) { found.append(currentRow(columns.statement)); });
    return found;
}

std::optional<Row> Database::row(const QString &sql, const Bindings &values)
{
    const QList<Row> found = rows(sql, values);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

QJsonArray Database::array(const QString &sql, const Bindings &values)
{
    QJsonArray objects;
    for (const Row &found : rows(sql, values))
        objects.append(found.json());
    return objects;
}

QJsonValue Database::value(const QString &sql, const Bindings &values)
{
    return valuesOf(row(sql, values).value_or(Row()).json()).value(0, QJsonValue::Undefined);
}

void Database::insert(const QString &table, const QJsonObject &columns)
{
    const QString marks = QStringList(columns.size(), "?").join(", ");
    run(QString("INSERT INTO %1 (\"%2\") VALUES (%3)").arg(table, columns.keys().join("\", \""), marks),
        valuesOf(columns));
}

void Database::update(const QString &table, const QString &id, const QJsonObject &columns)
{
    if (columns.isEmpty())
        return;
    // The keys "a" and "b" give SET "a" = ?, "b" = ? WHERE _id = ?, so the id has to be bound
    // last.
    run(QString("UPDATE %1 SET \"%2\" = ? WHERE _id = ?").arg(table, columns.keys().join("\" = ?, \"")),
        valuesOf(columns) << id);
}

QByteArrayView Database::Columns::text(int column) const
{
    // The text is fetched before its size, since fetching may convert the value and change its
    // length.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return {bytes, sqlite3_column_bytes(statement, column)};
}

qint64 Database::Columns::integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

void Database::scan(const QString &sql, const Bindings &values, const std::function<void(const Columns &)> &each)
{
    // There is one statement for each SQL text, so `each` must not run the same text again while
    // its rows are being read.
    sqlite3_stmt *statement = prepared(sql);
    // Also runs when `each` or a check throws, so that the cached statement holds no read open and
    // no old values.
    const auto reset = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    for (int index = 0; index < values.size(); ++index)
        check(bind(statement, index + 1, values[index]));
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        each(Columns{statement});
    check(result);
}

void Database::afterCommit(std::function<void()> effect)
{
    // Autocommit is on exactly when no transaction is open, and then no commit would come to run
    // the effect.
    if (sqlite3_get_autocommit(m_handle))
        throw std::logic_error("an effect after a commit needs a transaction");
    m_afterCommit.push_back(std::move(effect));
}

void Database::setFaults(std::function<bool()> fails, std::function<void()> committed)
{
    m_failsCommit = std::move(fails);
    m_committed = std::move(committed);
    using Hook = int (*)(void *);
    // A nonzero result makes SQLite turn the commit into a rollback.
    const Hook hook = [](void *db) { return int(static_cast<Database *>(db)->m_failsCommit()); };
    sqlite3_commit_hook(m_handle, m_failsCommit ? hook : nullptr, this);
}

void Database::committed()
{
    if (m_committed)
        m_committed();
    std::vector<std::function<void()>> effects;
    // Emptied before any effect runs: an effect may commit a transaction of its own, which comes
    // back here and must not find this list again.
    effects.swap(m_afterCommit);
    for (const auto &effect : effects)
        effect();
}

sqlite3_stmt *Database::prepared(const QString &sql)
{
    // A reference into the cache, so preparing fills the entry. After a failure it stays null and
    // the next call tries again.
    sqlite3_stmt *&statement = m_statements[sql];
    if (!statement)
        check(sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &statement, nullptr));
    return statement;
}

void Database::check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_handle));
}

Transaction::Transaction(Database &db) : m_db(db), m_effectsBefore(qsizetype(db.m_afterCommit.size()))
{
    // Outside a transaction a savepoint starts one. Nested ones share the name, and SQLite takes
    // the innermost match.
    m_db.run("SAVEPOINT work");
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        // ROLLBACK TO undoes the work but keeps the savepoint open; the RELEASE removes it.
        m_db.script("ROLLBACK TO work; RELEASE work;");
    } catch (const std::exception &failure) {
        // After some failures, such as a full disk, SQLite has rolled back already.
        qWarning("Rolling back: %s", failure.what());
    }
    // Drops the effects added since the start, those of committed inner transactions included:
    // with 2 waiting before and 3 added, 2 remain.
    m_db.m_afterCommit.resize(std::size_t(m_effectsBefore));
}

void Transaction::commit()
{
    // If this throws, `m_open` is still true and the destructor rolls back.
    m_db.run("RELEASE work");
    m_open = false;
    // Autocommit returns only with the outermost release; after an inner one the effects keep
    // waiting.
    if (sqlite3_get_autocommit(m_db.m_handle))
        m_db.committed();
}

} // namespace vindolo::service
