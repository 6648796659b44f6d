/*
 * Stores posted JSON objects in two lists held in memory and returns a whole list on GET. Both
 * lists share one check and one size limit, while the support list also demands a credential for
 * writing and for reading. The handlers capture this object, so it has to live as long as the
 * router may call them.
 */
#include "demo/sinks.h"

#include "demo/settings.h"

#include <QJsonDocument>

namespace vindolo::service::demo {
namespace {

constexpr int maxRecords = 1000;
constexpr int maxRecordBytes = 16 * 1024;

Response keep(QJsonArray &records, const Request &request)
{
    const QJsonDocument record = QJsonDocument::fromJson(request.body);
    if (!record.isObject() || request.body.size() > maxRecordBytes)
        throw Refusal::malformed("The body must be a small JSON object.");
    records.append(record.object());
    // Each call adds a single record, so dropping the oldest one is enough to stay at 1000.
    if (records.size() > maxRecords)
        records.removeFirst();
    return Response::json(QJsonObject{{"success", true}});
}

void requireSupportCredential(const Request &request)
{
    if (request.headers["authorization"] != "Basic " + QByteArray(setting::supportCredential).toBase64())
        throw Refusal(401, "The credential is missing or wrong.");
}

} // namespace

Sinks::Sinks(Router &router)
{
    router.add("POST", "/analytics/collect", [this](const Request &request) { return keep(m_analytics, request); });
    router.add("GET", "/analytics/collect", [this](const Request &) { return Response::json(m_analytics); });
    router.add("POST", "/support/users", [this](const Request &request) {
        // Comes before keep, so a refused call leaves no record.
        requireSupportCredential(request);
        return keep(m_supportUsers, request);
    });
    router.add("GET", "/support/users", [this](const Request &request) {
        requireSupportCredential(request);
        return Response::json(m_supportUsers);
    });
}

} // namespace vindolo::service::demo
