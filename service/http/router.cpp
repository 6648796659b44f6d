/*
 * Keeps routes in the order they were added and finds the first whose pattern and method both fit
 * a request. Patterns and paths are split and decoded by the same function, so they compare
 * segment by segment. The search may run twice for one request: on a copy of its head, to judge a
 * body before it is read, and at dispatch, which fills in the parameters and runs the handler.
 */
#include "http/router.h"

#include <QUrl>

#include <optional>

namespace vindolo::service {
namespace {

// Splitting comes before decoding, so "/a%2Fb.json" gives the single segment "a/b".
QStringList segmentsOf(const QString &path)
{
    constexpr QLatin1String formatSuffix(".json");
    QStringList segments = path.split('/', Qt::SkipEmptyParts);
    if (!segments.isEmpty() && segments.last().endsWith(formatSuffix))
        segments.last().chop(formatSuffix.size());
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    return segments;
}

std::optional<QHash<QString, QString>> match(const QStringList &pattern, const QStringList &path)
{
    const bool openEnded = !pattern.isEmpty() && pattern.last() == u'*';
    const qsizetype fixed = pattern.size() - (openEnded ? 1 : 0);
    if (openEnded ? path.size() < fixed : path.size() != fixed)
        return std::nullopt;

    QHash<QString, QString> params;
    for (qsizetype i = 0; i < fixed; ++i) {
        if (pattern[i].startsWith(':'))
            params.insert(pattern[i].mid(1), path[i]);
        else if (pattern[i] != path[i])
            return std::nullopt;
    }
    if (openEnded)
        params.insert("*", path.mid(fixed).join('/'));
    return params;
}

} // namespace

void Router::add(const QByteArray &method, const QString &pattern, Handler handler, std::optional<Intake> intake)
{
    addDeferred(
        method, pattern,
        [handler = std::move(handler)](const Request &request, const Responder &responder) {
            responder.send(handler(request));
        },
        std::move(intake));
}

void Router::addDeferred(const QByteArray &method, const QString &pattern, DeferredHandler handler,
                         std::optional<Intake> intake)
{
    if (!intake)
        intake = method == "GET" ? Intake{} : Intake::form();
    m_routes.push_back({method, segmentsOf(pattern), std::move(handler), std::move(*intake)});
}

// The head is a copy because `find` writes the matched parameters into it, where `admit` can read
// them. The result refers into `m_routes`, so it holds only until another route is added.
const Intake &Router::intake(Request head) const
{
    const Route &route = find(head);
    const qint64 size = head.headers.value("content-length").toLongLong();
    if (route.intake.maxSize == 0)
        throw Refusal(413, "This address takes no body.");
    if (size > route.intake.maxSize)
        throw Refusal(
            413, QString("The body is too large: this address takes at most %1 KiB.").arg(route.intake.maxSize / 1024));
    if (route.intake.admit)
        route.intake.admit(head);
    return route.intake;
}

void answerSafely(const Responder &responder, const std::function<void()> &work)
{
    try {
        work();
    } catch (const Refusal &refusal) {
        // A response sent before the throw stands, since a responder ignores a second one.
        responder.send(refusal.response());
    } catch (const std::exception &failure) {
        // The address stays out of the log: queries carry tokens, and an upload's path is a secret itself.
        qWarning("A request failed: %s", failure.what());
        responder.send(Response::error(500, "The service could not handle the request."));
    }
}

void Router::dispatch(Request request, const Responder &responder) const
{
    answerSafely(responder, [&] { find(request).handler(request, responder); });
}

const Router::Route &Router::find(Request &request) const
{
    // Checked decoded, so "%2E%2E" is caught as well; a name such as "a..b" is refused too.
    if (QUrl::fromPercentEncoding(request.path.toUtf8()).contains(".."))
        throw Refusal::malformed("A path must not contain \"..\".");

    const QStringList path = segmentsOf(request.path);
    const QByteArray method = request.method == "HEAD" ? "GET" : request.method;
    bool pathIsKnown = false;
    for (const Route &route : m_routes) {
        auto params = match(route.segments, path);
        if (!params)
            continue;
        if (route.method == method) {
            request.params = std::move(*params);
            return route;
        }
        // The search goes on, since a later route may take the same path by this method.
        pathIsKnown = true;
    }
    throw pathIsKnown ? Refusal(405, "This address does not take that method.") : Refusal::missing("address");
}

} // namespace vindolo::service
