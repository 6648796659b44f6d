// Finds the handler of a request by its method and path, and turns what handlers throw into error responses.
#pragma once

#include "http/message.h"

#include <functional>
#include <optional>
#include <vector>

namespace vindolo::service {

/// The way back to one client. It may be copied, kept and used later, which is how a long poll is answered.
struct Responder {
    /// Sends the response. Does nothing the second time, or when the client has gone.
    std::function<void(const Response &)> send;
    /// Whether the client is still there and unanswered.
    std::function<bool()> waiting;
};

/// Runs a handler's work, and answers with an error response for what it throws. For the later part of a deferred
/// handler, which runs outside `Router::dispatch`.
void answerSafely(const Responder &responder, const std::function<void()> &work);

/// What a route takes as a body, judged from the request's head before any of the body is read.
struct Intake {
    static constexpr qsizetype formSize = 1024 * 1024;

    qsizetype maxSize = 0; ///< 0 for a route that takes no body.
    /// Throws a `Refusal` for a caller who may not send this request, such as one who has not signed in.
    std::function<void(const Request &)> admit;
    /// Where the body is written as it arrives, as `Request::bodyFile`, instead of being held; empty to hold it.
    QString folder;

    /// A form or JSON body from anyone.
    static Intake form() { return {formSize}; }
};

class Router {
public:
    using Handler = std::function<Response(const Request &)>;
    using DeferredHandler = std::function<void(const Request &, const Responder &)>;

    /// In a pattern, ":name" matches one segment and a last "*" the rest; both land in `Request::params`.
    /// A ".json" at the end of a path or pattern, and a trailing "/", are ignored. The first route that fits wins.
    /// A GET takes no body; other methods take a form unless the route says otherwise.
    void add(const QByteArray &method, const QString &pattern, Handler handler, std::optional<Intake> intake = {});
    void addDeferred(const QByteArray &method, const QString &pattern, DeferredHandler handler,
                     std::optional<Intake> intake = {});

    /// For a request that comes with a body: the intake of its route, once the head has passed it. Throws a `Refusal`
    /// (404, 405, 413, or the route's own) otherwise.
    const Intake &intake(Request head) const;
    void dispatch(Request request, const Responder &responder) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        DeferredHandler handler;
        Intake intake;
    };

    const Route &find(Request &request) const;

    std::vector<Route> m_routes;
};

} // namespace vindolo::service
