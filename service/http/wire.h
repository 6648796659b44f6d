// The HTTP/1.1 wire format: requests out of a stream of bytes, and responses into one.
#pragma once

#include "http/message.h"

#include <optional>

class QIODevice;

namespace vindolo::service {

/// Collects one connection's bytes. A request's head comes first, so that the route that takes it can judge its body,
/// by size and by sender, before any of the body is held.
class RequestReader {
public:
    static constexpr qsizetype maxHeadSize = 32 * 1024;
    static constexpr qsizetype maxBodySize = 32 * 1024 * 1024; ///< The most that any route takes: a file.

    void feed(const QByteArray &bytes) { m_buffer += bytes; }
    /// The head of the next request, once all of it is there; its body is then still to be taken by `takeBody`.
    /// Throws a `Refusal` after which the stream cannot be trusted.
    std::optional<Request> head();
    /// Moves what has come of the current request's body into `sink`, or into the request when there is none, and
    /// says whether all of it is there. Throws when the sink cannot take it.
    bool takeBody(Request &request, QIODevice *sink = nullptr);
    /// What is still to come of the current request's body.
    qsizetype bodyLeft() const { return m_bodyLeft; }
    /// The whole request, head and body, once it is all there.
    std::optional<Request> next();
    qsizetype buffered() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    std::optional<Request> m_pending;
    qsizetype m_bodyLeft = 0;
};

/// The status line and headers of a response, up to and including the empty line.
QByteArray responseHead(const Response &response, bool keepAlive);

} // namespace vindolo::service
