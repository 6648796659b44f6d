// HTTP requests and responses as handlers see them, and the exception with which a handler refuses a request.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <stdexcept>

class QTemporaryFile;

namespace vindolo::service {

/// Decoded key-value pairs of a query string or a posted form; a key may repeat.
class Query {
public:
    Query() = default;
    Query(std::initializer_list<std::pair<QString, QString>> items) : m_items(items) {}
    static Query parse(const QByteArray &encoded);

    bool has(const QString &key) const { return !values(key).isEmpty(); }
    /// The first value of the key, or an empty text.
    QString value(const QString &key) const { return values(key).value(0); }
    QStringList values(const QString &key) const;
    void add(const QString &key, const QString &value) { m_items.append({key, value}); }
    const QList<std::pair<QString, QString>> &items() const { return m_items; }

private:
    QList<std::pair<QString, QString>> m_items;
};

struct Request {
    QByteArray method;
    QString path; ///< Still percent-encoded, so that an escaped "/" stays inside its segment.
    Query query;
    QHash<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
    /// The body of a route that writes it to a file as it arrives (see `Intake::folder`), in place of `body`; a
    /// temporary file, removed with the last copy of the request unless the handler takes it over.
    std::shared_ptr<QTemporaryFile> bodyFile;
    QString origin;                 ///< "http://host:port" as the client reached us.
    QString peer;                   ///< The client's network (see `callerNetwork`); empty without a socket.
    QHash<QString, QString> params; ///< What the route's ":name" and "*" segments matched, decoded.
};

struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;

    static Response json(const QJsonObject &object, int status = 200);
    static Response json(const QJsonArray &array, int status = 200);
    static Response html(const QString &page, int status = 200);
    static Response redirect(const QString &address);
    /// The file with the media type of its extension, or a 404.
    static Response file(const QString &path);
    /// {"success": false, "error": {"message": ...}}
    static Response error(int status, const QString &message);

    bool ok() const { return status >= 200 && status < 300; }
    QJsonObject object() const;
    QJsonArray array() const;
};

/// Thrown by a handler to answer with `Response::error`; an open transaction is rolled back on the way.
class Refusal : public std::runtime_error {
public:
    /// A refusal that says when to try again carries `Retry-After`, in whole seconds.
    Refusal(int status, const QString &message, qint64 retryAfterMs = 0)
        : std::runtime_error(message.toStdString()), m_status(status), m_retryAfterMs(retryAfterMs)
    {}

    static Refusal malformed(const QString &message) { return {400, message}; }
    static Refusal forbidden(const QString &message) { return {403, message}; }
    static Refusal missing(const QString &what) { return {404, "There is no such " + what + "."}; }

    Response response() const;

private:
    int m_status;
    qint64 m_retryAfterMs;
};

} // namespace vindolo::service
