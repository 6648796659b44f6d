// Requests that are safe to repeat. A client sends the same idempotency key with each copy of one request; the first
// copy is acted on, and its answer is kept for a day, on the service's clock, for the copies that follow.
#pragma once

#include "api/call.h"

namespace vindolo::service::api {

inline constexpr auto idempotencyKeyHeader = "idempotency-key";
/// Set on an answer that was kept from an earlier copy of the request.
inline constexpr auto replayedHeader = "Idempotent-Replayed";
inline constexpr qint64 keptAnswerLifeMs = 24LL * 60 * 60 * 1000;

/// The answer kept for an earlier copy of the request, if there is one; a 422 when its key came with another request.
std::optional<Response> keptAnswer(Call &call, const Request &request, const QString &caller);
/// Serves a request through `act`, unless it carries a key that this caller has used before: then the kept answer
/// comes back, or a 422 when the key came with another request. Refusals are kept as well, and failures of the
/// service itself are not, so that a copy may succeed where the first one failed.
Response servedOnce(Call &call, const Request &request, const QString &caller, const std::function<Response()> &act);

} // namespace vindolo::service::api
