/*
 * Makes content by sending requests to the service as one user. Each request through `send`
 * carries the token issued at construction, and a reply that is not ok becomes an exception naming
 * its subject.
 */
#include "demo/actor.h"

#include "demo/sample_files.h"

namespace vindolo::service::demo {
namespace {

QJsonValue replyOf(const Response &response, const QString &subject)
{
    if (!response.ok())
        throw std::runtime_error("cannot make the sample content: " + subject.toStdString() + ": "
                                 + response.body.toStdString());
    // A body that does not start with a bracket is read as an object.
    return response.body.startsWith('[') ? QJsonValue(response.array()) : QJsonValue(response.object());
}

} // namespace

Actor::Actor(Service &service, const QString &userId)
    : m_service(service),
      m_user(service.accounts().byId(userId).value()),
      m_token(service.accounts().issueToken(userId))
{}

QString Actor::upload(const QString &file, const QString &quizId) const
{
    const QString extension = file.section('.', -1);
    // The type follows from the extension: "cat.png" is sent as "image/png", and only "wav" counts
    // as audio.
    const UploadSlot slot = m_service.media().openSlot((extension == "wav" ? "audio/" : "image/") + extension, quizId);
    replyOf(m_service.handle({.method = "PUT", .path = slot.uploadPath, .body = readSample(file)}), file);
    return slot.targetPath;
}

QJsonValue Actor::send(const QByteArray &method, const QString &path, Query query, const QJsonObject &body) const
{
    // `query` is a copy, so the caller's own stays without the token.
    query.add("authentication_token", m_token);
    return replyOf(m_service.call(method, path, query, body), path);
}

} // namespace vindolo::service::demo
