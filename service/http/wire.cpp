/*
 * Parses requests step by step out of buffered bytes, and writes response heads. `head` waits for
 * the empty line, parses what precedes it and notes the body's length; `takeBody` then moves up to
 * that many bytes and leaves the rest for the next request. After a head, `takeBody` must
 * therefore have returned true before `head` is called again. `next` does both, for callers who
 * need no look at the head in between.
 */
#include "http/wire.h"

#include <QIODevice>
#include <QRegularExpression>

#include <utility>

namespace vindolo::service {
namespace {

constexpr QByteArrayView endOfHead("\r\n\r\n");

Request parseHead(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    if (start.size() != 3 || !start[1].startsWith('/') || !start[2].startsWith("HTTP/1."))
        throw Refusal::malformed("This is not an HTTP/1 request.");

    Request request{.method = start[0]};
    const qsizetype mark = start[1].indexOf('?');
    request.path = QString::fromUtf8(mark < 0 ? start[1] : start[1].left(mark));
    if (mark >= 0)
        request.query = Query::parse(start[1].mid(mark + 1));

    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            throw Refusal::malformed("A header line is malformed.");
        // Repeated headers join into a list, which also makes two lengths an invalid one.
        QByteArray &value = request.headers[line.left(colon).toLower()];
        // Two lengths of 5 become "5, 5", which `bodySize` refuses as no number.
        value += (value.isEmpty() ? "" : ", ") + line.mid(colon + 1).trimmed();
    }
    // Overrides what the client asked for, so an HTTP/1.0 connection closes after its answer.
    if (start[2] == "HTTP/1.0")
        request.headers["connection"] = "close";

    // A host of any other form leaves `origin` empty, and the connection then fills in its own.
    static const QRegularExpression plainHost(R"(\A([\w.-]+|\[[0-9a-fA-F:]+\])(:\d+)?\z)");
    if (const QString host = QString::fromLatin1(request.headers.value("host")); plainHost.match(host).hasMatch())
        request.origin = "http://" + host;
    return request;
}

qsizetype bodySize(const Request &request)
{
    // Only a length given in advance tells where the body ends; chunks are not read.
    if (request.headers.contains("transfer-encoding"))
        throw Refusal(411, "A body needs a Content-Length.");
    bool isNumber = false;
    const qint64 size = request.headers.value("content-length", "0").toLongLong(&isNumber);
    if (!isNumber || size < 0)
        throw Refusal::malformed("The Content-Length is not a size.");
    if (size > RequestReader::maxBodySize)
        throw Refusal(413, "The body is too large.");
    return size;
}

const char *reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

std::optional<Request> RequestReader::head()
{
    const qsizetype end = m_buffer.indexOf(endOfHead);
    // Until the end is found the whole buffer counts as head, so one that never ends is refused
    // once past 32 KiB; bytes after the end do not count.
    if ((end < 0 ? m_buffer.size() : end) > maxHeadSize)
        throw Refusal(431, "The address and headers are too long.");
    if (end < 0)
        return std::nullopt;
    Request request = parseHead(m_buffer.left(end));
    m_bodyLeft = bodySize(request);
    m_buffer.remove(0, end + endOfHead.size());
    return request;
}

bool RequestReader::takeBody(Request &request, QIODevice *sink)
{
    // With 10 bytes left and 14 buffered, 10 are taken and 4 stay as the start of the next
    // request.
    const qsizetype taken = std::min(m_bodyLeft, m_buffer.size());
    if (taken > 0) {
        // The view points into `m_buffer`, so the bytes may be removed only after they are
        // written.
        const QByteArrayView part = QByteArrayView(m_buffer).first(taken);
        if (!sink)
            request.body += part;
        else if (sink->write(part.data(), taken) != taken)
            throw std::runtime_error("cannot store a body: " + sink->errorString().toStdString());
        m_buffer.remove(0, taken);
        if (m_buffer.isEmpty())
            m_buffer.clear(); // and let go of its room, which a large body may have widened
        m_bodyLeft -= taken;
    }
    return m_bodyLeft == 0;
}

std::optional<Request> RequestReader::next()
{
    // `m_pending` keeps the head, and the part of the body already taken, from one call to the
    // next.
    if (!m_pending && !(m_pending = head()))
        return std::nullopt;
    if (!takeBody(*m_pending))
        return std::nullopt;
    // A moved-from optional would still count as holding a request, so it is emptied by the
    // exchange.
    return std::exchange(m_pending, std::nullopt);
}

QByteArray responseHead(const Response &response, bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    const auto add = [&head](const QByteArray &name, const QByteArray &value) {
        head += name + ": " + value.simplified() + "\r\n"; // no value can smuggle in a line of its own
    };
    if (!response.contentType.isEmpty())
        add("Content-Type", response.contentType);
    // For a HEAD request too this is the body's size, though the connection leaves the body out.
    add("Content-Length", QByteArray::number(response.body.size()));
    add("X-Content-Type-Options", "nosniff");
    if (!keepAlive)
        add("Connection", "close");
    for (const auto &[name, value] : response.headers)
        add(name, value);
    return head + "\r\n";
}

} // namespace vindolo::service
