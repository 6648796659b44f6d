/*
 * Gives a handler what it may ask of a request, and turns what it returns into a response.
 * Addresses are brought to their stored form in body() and completed again in published(), which
 * answer() goes through. The signed-in user is looked up at the first call of user() and then
 * kept. Effects wait in a list until runEffects() carries them out in the order they were added.
 */
#include "api/call.h"

#include "core/addresses.h"
#include "http/router.h"

#include <QJsonDocument>

namespace vindolo::service::api {
namespace {

constexpr qint64 defaultPageSize = 10;
constexpr qint64 maxPageSize = 100;
constexpr double largestQueryNumber = 1e15; // leaves room to multiply by a page size, or seconds by 1000

qint64 pageSize(const Call &call, const QString &key)
{
    return std::min(call.number(key).value_or(defaultPageSize), maxPageSize);
}

} // namespace

// The request is held by reference and must outlive the call. The time is read once, so whatever a
// handler stamps with now() agrees.
Call::Call(Service &service, const Request &request, std::optional<HashedPassword> hashed)
    : m_service(service), m_request(request), m_now(service.clock().now()), m_hashed(std::move(hashed))
{
    if (request.body.size() > Intake::formSize)
        throw Refusal(413, "The body is too large.");
}

const Row &Call::user()
{
    if (!m_user)
        m_user = accounts().byToken(token());
    if (!m_user)
        throw Refusal(401, "Please sign in.");
    return *m_user;
}

PasswordHasher Call::passwordHasher() const
{
    // The hash is copied into the lambda, which so does not depend on the call. When there is
    // none, the throw carries the password out to be hashed; when the request is served again, the
    // hash is found here.
    return [hashed = m_hashed](const QString &password) {
        if (!hashed)
            throw PasswordToHash(password);
        if (hashed->password != password)
            throw std::logic_error("the hash came for another password");
        if (hashed->hash.isEmpty())
            throw std::runtime_error("not enough memory to hash a password");
        return hashed->hash;
    };
}

std::optional<qint64> Call::number(const QString &key) const
{
    if (!query().has(key))
        return std::nullopt;
    bool isNumber = false;
    const double value = query().value(key).toDouble(&isNumber);
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!isNumber || !(value >= 0 && value <= largestQueryNumber))
        throw Refusal::malformed(QString("\"%1\" must be a number, not below 0.").arg(key));
    return qint64(value);
}

Fields Call::body() const
{
    if (m_request.body.isEmpty())
        return Fields({});
    const QJsonDocument document = QJsonDocument::fromJson(m_request.body);
    if (!document.isObject())
        throw Refusal::malformed("The body is not a JSON object.");
    return Fields(addresses::toStored(document.object(), m_request.origin).toObject());
}

QJsonValue Call::published(const QJsonValue &record) const
{
    return addresses::toPublic(record, m_request.origin);
}

Response Call::answer(const QJsonValue &reply, int status) const
{
    const QJsonValue shown = published(reply);
    return shown.isArray() ? Response::json(shown.toArray(), status) : Response::json(shown.toObject(), status);
}

void Call::runEffects()
{
    for (const auto &effect : m_effects)
        effect();
}

Slice Slice::byPage(const Call &call)
{
    const qint64 size = pageSize(call, "per_page");
    // Page 2 with 25 per page is limit 25, offset 50. A `per_page` of 500 is cut to 100 before the
    // offset is worked out.
    return {size, size * call.number("page").value_or(0)};
}

Slice Slice::byOffset(const Call &call)
{
    return {pageSize(call, "limit"), call.number("offset").value_or(0)};
}

QJsonObject pageOf(const QJsonArray &entries, qint64 total)
{
    return {{"page", entries}, {"total_count", total}};
}

QJsonObject success()
{
    return {{"success", true}};
}

} // namespace vindolo::service::api
