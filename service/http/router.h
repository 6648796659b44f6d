// Finds the handler of a request by its method and path, and turns what handlers throw into error responses.
#pragma once

#include "http/message.h"

#include <functional>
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

class Router {
public:
    using Handler = std::function<Response(const Request &)>;
    using DeferredHandler = std::function<void(const Request &, const Responder &)>;

    /// In a pattern, ":name" matches one segment and a last "*" the rest; both land in `Request::params`.
    /// A ".json" at the end of a path or pattern, and a trailing "/", are ignored. The first route that fits wins.
    void add(const QByteArray &method, const QString &pattern, Handler handler);
    void addDeferred(const QByteArray &method, const QString &pattern, DeferredHandler handler);

    void dispatch(Request request, const Responder &responder) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        DeferredHandler handler;
    };

    const Route &find(Request &request) const;

    std::vector<Route> m_routes;
};

} // namespace vindolo::service
