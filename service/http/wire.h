// The HTTP/1.1 wire format: requests out of a stream of bytes, and responses into one.
#pragma once

#include "http/message.h"

#include <optional>

namespace vindolo::service {

/// Collects one connection's bytes. Sizes are judged from the head, so an oversized body is never held in memory.
class RequestReader {
public:
    static constexpr qsizetype maxHeadSize = 32 * 1024;
    static constexpr qsizetype maxBodySize = 1024 * 1024;
    static constexpr qsizetype maxPutSize = 32 * 1024 * 1024; ///< Files arrive by PUT.

    void feed(const QByteArray &bytes) { m_buffer += bytes; }
    /// The next request, once all of it is there. Throws a `Refusal` after which the stream cannot be trusted.
    std::optional<Request> next();
    /// True once for a request whose client holds back the body until it hears "100 Continue".
    bool takeContinueRequest();
    qsizetype buffered() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    std::optional<Request> m_head;
    qsizetype m_bodySize = 0;
};

/// The status line and headers of a response, up to and including the empty line.
QByteArray responseHead(const Response &response, bool keepAlive);

} // namespace vindolo::service
