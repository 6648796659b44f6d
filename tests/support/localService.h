// The real local service with its sample content (see docs/demo.md), on a free port and a data folder of its own.
#pragma once

#include "engine/device/settings.h"
#include "support/rig.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vindolo::test {

class LocalService {
public:
    static constexpr auto password = "open sesame";

    LocalService();
    ~LocalService();

    const QString &origin() const { return m_origin; }
    /// The application's settings for this service.
    Settings settings();

    /// A sample account's record, token included.
    QJsonObject user(const QString &name);
    /// Asks as a user (or as nobody, without a name), behind the application's back, and fails the test unless that
    /// succeeds. The path is below "/api/v1/", or below the origin when it starts with "/"; the body has ' for ".
    QJsonValue ask(const QString &name, const QByteArray &method, const QString &path, const QString &body = {});
    QJsonValue get(const QString &name, const QString &path) { return ask(name, "GET", path); }
    /// Publishes a quiz of one bare question for a user, with a JPEG for its card if one is given. Returns its id.
    QString publish(const QString &name, const QString &title, const QByteArray &cover = {});
    /// The bytes at any address.
    QByteArray fetch(const QString &address);

private:
    QByteArray exchange(const QByteArray &method, const QString &address, const QByteArray &body);

    QTemporaryDir m_data;
    QProcess m_process;
    QString m_origin;
    QHash<QString, QJsonObject> m_users;
};

} // namespace vindolo::test
