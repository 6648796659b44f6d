// The social network's kit: login, graph requests and the app-request dialog, through "socialNetwork" in the settings.
#pragma once

#include "engine/device/settings.h"
#include "engine/display/stage.h"
#include "engine/net/address.h"
#include "engine/net/http.h"
#include "engine/outside/outside.h"

namespace vindolo {

class SocialNetwork {
public:
    SocialNetwork(Stage &stage, Files &files, Http &http, Outside &outside, const Settings &settings)
        : m_stage(stage), m_files(files), m_http(http), m_outside(outside), m_settings(settings)
    {}

    bool isAvailable() const { return !m_settings.value("socialNetwork").isEmpty(); }

    /// Calls back with the access token, or with an empty text. A login lasts until `logout`, also across runs, and
    /// the login page shows only when there is none that still holds.
    void login(const QStringList &permissions, Owner &owner, std::function<void(const QString &)> done);
    void logout();

    /// Calls back with the decoded reply; undefined after a failure. The path may carry a query of its own.
    void request(const QByteArray &method, const QString &path, const Query &parameters, Owner &owner,
                 std::function<void(const QJsonValue &)> done);
    /// Shows a dialog such as "apprequests". Calls back with the address that it ended on, or with an empty text
    /// when it was closed or failed.
    void showDialog(const QString &name, const Query &parameters, Owner &owner,
                    std::function<void(const QString &)> done);

private:
    QString token() const;
    void showPage(const QString &name, Query parameters, Owner &owner, std::function<void(const QString &)> done);

    Stage &m_stage;
    Files &m_files;
    Http &m_http;
    Outside &m_outside;
    const Settings &m_settings;
};

} // namespace vindolo
