/*
 * Decodes form-style queries and builds the responses the service sends: JSON, HTML, redirects,
 * files and errors. A Refusal becomes a response through the same error object, so clients can
 * read every error made here in one way.
 */
#include "http/message.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUrl>

namespace vindolo::service {
namespace {

constexpr auto jsonType = "application/json; charset=utf-8";
constexpr auto htmlType = "text/html; charset=utf-8";

constexpr std::pair<const char *, const char *> mediaTypes[] = {
    {"jpg", "image/jpeg"}, {"png", "image/png"}, {"svg", "image/svg+xml"}, {"mp3", "audio/mpeg"},
    {"aif", "audio/aiff"}, {"wav", "audio/wav"}, {"css", "text/css"},      {"html", htmlType},
};

QByteArray mediaType(const QString &extension)
{
    for (const auto &[known, type] : mediaTypes) {
        // The comparison is exact, so "JPG" in capitals falls through to the general type.
        if (extension == QLatin1String(known))
            return type;
    }
    return "application/octet-stream";
}

QString decoded(QByteArray text)
{
    // Plus signs are replaced before the percent codes are decoded: "a+b%2Bc" becomes "a b+c". The
    // other order would turn the encoded plus into a space as well.
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

Query Query::parse(const QByteArray &encoded)
{
    Query query;
    for (const QByteArray &item : encoded.split('&')) {
        // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. Only
        // the first equals sign divides: "a=b=c" is a with "b=c", while "flag" alone gets an empty
        // value.
        const qsizetype equals = item.indexOf('=');
        if (equals >= 0)
            query.add(decoded(item.left(equals)), decoded(item.mid(equals + 1)));
        else if (!item.isEmpty())
            query.add(decoded(item), {});
    }
    return query;
}

QStringList Query::values(const QString &key) const
{
    QStringList found;
    for (const auto &[name, value] : m_items) {
        if (name == key)
            found.append(value);
    }
    return found;
}

Response Response::json(const QJsonObject &object, int status)
{
    return {status, jsonType, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Response Response::json(const QJsonArray &array, int status)
{
    return {status, jsonType, QJsonDocument(array).toJson(QJsonDocument::Compact)};
}

Response Response::html(const QString &page, int status)
{
    return {status, htmlType, page.toUtf8()};
}

Response Response::redirect(const QString &address)
{
    return {.status = 302, .headers = {{"Location", QUrl(address).toEncoded()}}};
}

Response Response::file(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an error response and throws nothing, so callers can
    // return the result directly.
    if (!file.open(QIODevice::ReadOnly))
        return Refusal::missing("file").response();
    return {200, mediaType(QFileInfo(path).suffix()), file.readAll()};
}

Response Response::error(int status, const QString &message)
{
    return json(QJsonObject{{"success", false}, {"error", QJsonObject{{"message", message}}}}, status);
}

Response Refusal::response() const
{
    Response refusal = Response::error(m_status, QString::fromUtf8(what()));
    // Rounds up to whole seconds so that a client does not come back too early: 1500 ms gives 2
    // and 2000 ms also gives 2.
    if (m_retryAfterMs > 0)
        refusal.headers.append({"Retry-After", QByteArray::number((m_retryAfterMs + 999) / 1000)});
    return refusal;
}

QJsonObject Response::object() const
{
    // A body that is not a JSON object yields an empty object and no error.
    return QJsonDocument::fromJson(body).object();
}

QJsonArray Response::array() const
{
    return QJsonDocument::fromJson(body).array();
}

} // namespace vindolo::service
