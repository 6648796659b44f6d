/*
 * Builds the service in the order its parts need and lets requests run through the router without
 * a socket. The constructor prepares the folder, opens the database in it, migrates it and only
 * then loads kept answers and mounts the routes. `call` wraps its arguments into a request for
 * `handle`, which turns the router's callbacks into a plain return value.
 */
#include "service.h"

#include "api/replays.h"
#include "api/routes.h"
#include "core/secrets.h"
#include "store/schema.h"

#include <QJsonDocument>

#include <memory>

namespace vindolo::service {
namespace {

/// A folder that we create is private, since it will hold password hashes and e-mail addresses.
QString prepared(const QString &folder)
{
    const QDir dir(folder);
    // Only a folder made here gets its permissions set; an existing one keeps its own.
    if (!dir.exists()
        && !(dir.mkpath(".") && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
        throw std::runtime_error("cannot create the data folder " + folder.toStdString());
    return dir.absolutePath();
}

} // namespace

Service::Service(const QString &dataFolder, const QString &resourceFolder)
    : m_dataFolder(prepared(dataFolder)),
      m_resourceFolder(resourceFolder),
      m_db(m_dataFolder + "/vindolo.sqlite"),
      m_media(m_db, m_clock, m_dataFolder + "/media"),
      m_styleSheets(resourceFolder)
{
    secrets::initialise();
    // Must come before the kept answers are loaded, since their table is made by a migration.
    migrate(m_db);
    m_keptAnswers.load(m_db, m_clock.now() - api::keptAnswerLifeMs);
    m_media.mount(m_router);
    m_styleSheets.mount(m_router);
    api::mount(*this);
}

Response Service::handle(Request request)
{
    // Shared, because the callbacks hold it too and a copy of them may outlive this call.
    const auto answer = std::make_shared<std::optional<Response>>();
    m_router.dispatch(std::move(request), {.send = [answer](const Response &response) { *answer = response; },
                                           .waiting = [answer] { return !answer->has_value(); }});
    // No answer yet may mean that a password is still being checked; finishing the checks gives
    // the route its chance to send.
    if (!*answer)
        m_passwordChecks.finish();
    if (!*answer)
        *answer = Response::error(500, "This route answers later, which needs a connection.");
    return **answer;
}

Response Service::call(const QByteArray &method, const QString &path, const Query &query, const QJsonObject &body)
{
    return handle({.method = method,
                   .path = apiPrefix + path,
                   .query = query,
                   .body = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact)});
}

} // namespace vindolo::service
