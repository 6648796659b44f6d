#include "api/replays.h"

#include "core/secrets.h"

namespace vindolo::service::api {
namespace {

constexpr qsizetype longestKey = 255;
constexpr int unprocessable = 422;
constexpr int firstServiceFailure = 500;

/// What makes two copies the same request: the method, the address apart from the token, and the body.
QByteArray requestText(const Request &request)
{
    QString text = QString::fromLatin1(request.method) + ' ' + request.path;
    for (const auto &[key, value] : request.query.items()) {
        if (key != "authentication_token")
            text += '\n' + key + '=' + value;
    }
    return text.toUtf8() + "\n\n" + request.body;
}

/// The request's key, when it is one that answers are kept for.
QString keyOf(const Request &request)
{
    if (request.method == "GET")
        return {};
    QString key = QString::fromLatin1(request.headers.value(idempotencyKeyHeader));
    if (key.size() > longestKey)
        throw Refusal::malformed(QString("An idempotency key has at most %1 characters.").arg(longestKey));
    return key;
}

} // namespace

std::optional<Response> keptAnswer(Call &call, const Request &request, const QString &caller)
{
    const QString key = keyOf(request);
    if (key.isEmpty())
        return std::nullopt;
    Database &db = call.db();
    db.run("DELETE FROM kept_answers WHERE created_at <= ?", {call.now() - keptAnswerLifeMs});
    const secrets::Sealer sealer(key.toUtf8());
    const auto kept = db.row("SELECT * FROM kept_answers WHERE caller = ? AND key = ?", {caller, secrets::digest(key)});
    if (!kept)
        return std::nullopt;
    if (kept->text("request_digest") != sealer.digest(requestText(request)))
        throw Refusal(unprocessable, "This idempotency key came with another request.");
    Response replay{.status = int(kept->integer("status")),
                    .contentType = kept->text("content_type").toUtf8(),
                    .body = sealer.open(QByteArray::fromBase64(kept->text("body").toLatin1()))};
    replay.headers.append(std::pair<QByteArray, QByteArray>(replayedHeader, "true"));
    return replay;
}

Response servedOnce(Call &call, const Request &request, const QString &caller, const std::function<Response()> &act)
{
    const QString key = keyOf(request);
    if (key.isEmpty())
        return act();
    if (auto kept = keptAnswer(call, request, caller))
        return *kept;

    Database &db = call.db();
    const qint64 now = call.now();
    // The answer to a sign-in holds a token, and the request a password: the store keeps neither, nor the key, in a
    // form that a copy of the database could use.
    const secrets::Sealer sealer(key.toUtf8());
    const QString keyDigest = secrets::digest(key);
    const QString digest = sealer.digest(requestText(request));

    Response response;
    try {
        response = act();
    } catch (const Refusal &refusal) {
        response = refusal.response();
    }
    if (response.status < firstServiceFailure) {
        db.insert("kept_answers", {{"caller", caller},
                                   {"key", keyDigest},
                                   {"request_digest", digest},
                                   {"status", response.status},
                                   {"content_type", QString::fromUtf8(response.contentType)},
                                   {"body", QString::fromLatin1(sealer.seal(response.body).toBase64())},
                                   {"created_at", now}});
    }
    return response;
}

} // namespace vindolo::service::api
