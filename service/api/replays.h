// Requests that are safe to repeat. A client sends the same idempotency key with each copy of one request; the first
// copy is acted on, and what its answer needs is kept for a day, on the service's clock, for the copies that follow.
#pragma once

#include "api/call.h"

namespace vindolo::service::api {

inline constexpr auto idempotencyKeyHeader = "idempotency-key";
/// Set on an answer that was kept from an earlier copy of the request.
inline constexpr auto replayedHeader = "Idempotent-Replayed";
inline constexpr qint64 keptAnswerLifeMs = 24LL * 60 * 60 * 1000;
/// What one caller can have kept at once; past either, its oldest answers go first.
inline constexpr qint64 keptAnswersPerCaller = 1000;
inline constexpr qint64 keptBytesPerCaller = 256 * 1024;

/// Gives the answer to a write again from the current state of its result, which the answer names by `_id`. A write
/// whose answer grows with what it writes to (a wall with all its messages, a canvas) has one, so that each copy keeps
/// no more than an id; a write without one keeps its answer, which is then of a bounded size.
using Shown = QJsonValue (*)(Call &call, const QString &id);

/// Writes what a copy of the request needs into the act's own transaction, before it commits.
using Keeper = std::function<void(const QJsonValue &result, const Response &answer)>;

/// Whether a kept answer still says what the request would get now, for answers that a later change may end: one that
/// does not is not given again, and the copy is served as a request of its own, whose answer is then kept instead.
using StillHolds = bool (*)(Call &call, const Response &kept);

/// Whose keys a request's are: the signed-in user's, or for someone who has not signed in, those of the network it
/// comes from (`Request::peer`), so that strangers elsewhere neither reach nor push out each other's answers.
QString callerOf(const QString &userId, const QString &peer);

/// The answer kept for an earlier copy of the request, if there is one; a 422 when its key came with another request.
std::optional<Response> keptAnswer(Call &call, const Request &request, const QString &caller, StillHolds holds);
/// Serves a request through `act`, unless it carries a key that this caller has used before: then the kept answer
/// comes back, or a 422 when the key came with another request. Only what was done is kept: a refusal changed
/// nothing, so its copy is served as the first one was, and so is a failure of the service itself.
Response servedOnce(Call &call, const Request &request, const QString &caller, Shown shown, StillHolds holds,
                    const std::function<Response(const Keeper &)> &act);

} // namespace vindolo::service::api
