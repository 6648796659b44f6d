// The whole service apart from its socket: the store, the routes, and what they work with.
#pragma once

#include "core/accounts.h"
#include "core/editorial.h"
#include "core/kept_answers.h"
#include "core/media.h"
#include "core/outside.h"
#include "core/password_checks.h"
#include "core/sign_in_guard.h"
#include "core/style_sheets.h"
#include "http/router.h"

namespace vindolo::service {

inline constexpr auto apiPrefix = "/api/v1/";

class Service {
public:
    /// Opens the data folder, creating it when it is missing. `resourceFolder` holds "stylesheets".
    Service(const QString &dataFolder, const QString &resourceFolder);
    Q_DISABLE_COPY_MOVE(Service)

    const QString &dataFolder() const { return m_dataFolder; }
    const QString &resourceFolder() const { return m_resourceFolder; }
    Clock &clock() { return m_clock; }
    Database &db() { return m_db; }
    Accounts &accounts() { return m_accounts; }
    Editorial &editorial() { return m_editorial; }
    Media &media() { return m_media; }
    StyleSheets &styleSheets() { return m_styleSheets; }
    Outside &outside() { return m_outside; }
    SignInGuard &signInGuard() { return m_signInGuard; }
    KeptAnswers &keptAnswers() { return m_keptAnswers; }
    PasswordChecks &passwordChecks() { return m_passwordChecks; }
    Router &router() { return m_router; }

    /// Handles a request without a socket; the route must answer at once, or once its password is checked or hashed,
    /// which is waited for. When the request has no origin, addresses in
    /// the reply are paths, which can be sent back as they are (also as the path of a PUT to an upload slot).
    Response handle(Request request);
    /// The same for a path below "/api/v1/", such as "quizzes.json". The token goes into the query.
    Response call(const QByteArray &method, const QString &path, const Query &query = {}, const QJsonObject &body = {});

private:
    QString m_dataFolder;
    QString m_resourceFolder;
    Clock m_clock;
    Database m_db;
    Accounts m_accounts{m_db, m_clock};
    Editorial m_editorial{m_db};
    Media m_media;
    StyleSheets m_styleSheets;
    Outside m_outside;
    SignInGuard m_signInGuard;
    KeptAnswers m_keptAnswers;
    Router m_router;
    PasswordChecks m_passwordChecks{m_clock}; // last, so that no check answers into a service that is going
};

} // namespace vindolo::service
