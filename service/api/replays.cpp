#include "api/replays.h"

#include "core/secrets.h"

namespace vindolo::service::api {
namespace {

constexpr qsizetype longestKey = 255;
constexpr int unprocessable = 422;
constexpr int firstRefusal = 400;
/// Expired answers deleted with each one kept: more than come in, and few enough that nobody waits for them.
constexpr int prunedAtOnce = 20;
/// A caller over its bound loses this many of its oldest answers at once: enough to make room for many more, few
/// enough that the write that does it does not wait.
constexpr int trimmedAtOnce = 100;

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

/// A keyed request as the store knows it. The answer to a sign-in holds a token, and the request a password: the
/// store keeps neither, nor the key, in a form that a copy of the database could use.
struct Copy {
    QString caller;
    QString key;
    secrets::Sealer sealer;
    QString requestDigest;

    Copy(const Request &request, QString from, const QString &plainKey)
        : caller(std::move(from)),
          key(secrets::digest(plainKey)),
          sealer(plainKey.toUtf8()),
          requestDigest(sealer.digest(requestText(request)))
    {}
};

std::optional<Response> replayed(Call &call, const Copy &copy, Shown shown, StillHolds holds)
{
    const auto found = call.service().keptAnswers().find(copy.caller, copy.key);
    if (!found)
        return std::nullopt;
    const auto kept =
        call.db().row("SELECT * FROM kept_answers WHERE rowid = ? AND caller = ? AND key = ? AND created_at > ?",
                      {found->row, copy.caller, copy.key, call.now() - keptAnswerLifeMs});
    if (!kept)
        return std::nullopt;
    if (kept->text("request_digest") != copy.requestDigest)
        throw Refusal(unprocessable, "This idempotency key came with another request.");
    const int status = int(kept->integer("status"));
    Response replay;
    if (kept->has("result_id") && shown) {
        replay = call.answer(shown(call, kept->text("result_id")), status);
    } else {
        replay = {.status = status,
                  .contentType = kept->text("content_type").toUtf8(),
                  .body = copy.sealer.open(QByteArray::fromBase64(kept->text("body").toLatin1()))};
    }
    if (holds && !holds(call, replay))
        return std::nullopt;
    replay.headers.append(std::pair<QByteArray, QByteArray>(replayedHeader, "true"));
    return replay;
}

/// Runs inside the act's transaction, so that the act and what says it was done reach the disk together. What is
/// known in memory follows once they have: a commit that fails leaves it as the log is.
void keep(Call &call, const Copy &copy, Shown shown, const QJsonValue &result, const Response &answer)
{
    Database &db = call.db();
    const KeptAnswers &index = call.service().keptAnswers();
    struct Gone {
        QString caller;
        qint64 row;
    };
    QList<Gone> gone;
    // The log's first rows are its oldest.
    for (const Row &pruned : db.rows("DELETE FROM kept_answers WHERE rowid IN "
                                     "(SELECT rowid FROM kept_answers ORDER BY rowid LIMIT ?) AND created_at <= ? "
                                     "RETURNING rowid, caller",
                                     {prunedAtOnce, call.now() - keptAnswerLifeMs}))
        gone.append({pruned.text("caller"), pruned.integer("rowid")});

    const QString resultId = shown ? result["_id"].toString() : QString();
    const QString body = resultId.isEmpty() ? QString::fromLatin1(copy.sealer.seal(answer.body).toBase64()) : QString();
    const qint64 size = copy.caller.size() + copy.key.size() + copy.requestDigest.size() + answer.contentType.size()
                        + resultId.size() + body.size();
    // An answer past its day that has not been pruned yet, or one that no longer holds, gives way.
    if (const auto earlier = index.find(copy.caller, copy.key);
        earlier
        && db.run("DELETE FROM kept_answers WHERE rowid = ? AND caller = ? AND key = ?",
                  {earlier->row, copy.caller, copy.key})
               > 0)
        gone.append({copy.caller, earlier->row});
    const qint64 row =
        db.value("INSERT INTO kept_answers "
                 "(caller, key, request_digest, status, content_type, body, result_id, size, created_at) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING rowid",
                 {copy.caller, copy.key, copy.requestDigest, answer.status, QString::fromUtf8(answer.contentType), body,
                  resultId.isEmpty() ? QJsonValue::Null : QJsonValue(resultId), size, call.now()})
            .toInteger();

    // The caller's totals once this commits.
    KeptAnswers::Totals totals = index.totals(copy.caller);
    totals.answers += 1;
    totals.bytes += size;
    QList<qint64> spared;
    for (const Gone &each : std::as_const(gone)) {
        if (each.caller != copy.caller)
            continue;
        spared.append(each.row);
        if (const auto known = index.size(copy.caller, each.row)) {
            totals.answers -= 1;
            totals.bytes -= *known;
        }
    }
    if (totals.answers > keptAnswersPerCaller || totals.bytes > keptBytesPerCaller) {
        // Over either bound, the caller's oldest answers go first, and never the one just kept.
        const QList<qint64> oldest = index.oldest(copy.caller, trimmedAtOnce, spared);
        QJsonArray rows;
        for (const qint64 each : oldest) {
            rows.append(each);
            gone.append({copy.caller, each});
        }
        db.run("DELETE FROM kept_answers WHERE caller = ? AND rowid IN (SELECT value FROM json_each(?))",
               {copy.caller, rows});
    }

    db.afterCommit([&index = call.service().keptAnswers(), gone, caller = copy.caller, key = copy.key, row, size] {
        for (const Gone &each : gone)
            index.remove(each.caller, each.row);
        index.add(caller, key, row, size);
    });
}

} // namespace

QString callerOf(const QString &userId, const QString &peer)
{
    return userId.isEmpty() ? "from " + peer : userId;
}

std::optional<Response> keptAnswer(Call &call, const Request &request, const QString &caller, StillHolds holds)
{
    const QString key = keyOf(request);
    if (key.isEmpty())
        return std::nullopt;
    return replayed(call, Copy(request, caller, key), nullptr, holds);
}

Response servedOnce(Call &call, const Request &request, const QString &caller, Shown shown, StillHolds holds,
                    const std::function<Response(const Keeper &)> &act)
{
    const QString key = keyOf(request);
    if (key.isEmpty())
        return act([](const QJsonValue &, const Response &) {});
    const Copy copy(request, caller, key);
    if (auto kept = replayed(call, copy, shown, holds))
        return *kept;
    try {
        return act([&](const QJsonValue &result, const Response &answer) {
            if (answer.status < firstRefusal)
                keep(call, copy, shown, result, answer);
        });
    } catch (const Refusal &refusal) {
        return refusal.response();
    }
}

} // namespace vindolo::service::api
