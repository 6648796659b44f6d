/*
 * Runs the service as a child process for as long as a LocalService lives, and talks to it over
 * blocking HTTP. The constructor returns once the child has printed its address, on which the
 * other calls build. JSON calls go through ask, which gets a token from user when a name is given;
 * ask and fetch both end in exchange.
 */
#include "support/localService.h"

#include "engine/net/address.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <csignal>
#include <sys/prctl.h>

namespace vindolo::test {

namespace {
constexpr int patienceMs = 120'000;
}

LocalService::LocalService()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VINDOLO_DEMO_PASSWORD", password);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); }); // also when a test crashes
    // Port 0 lets the system pick a free port, so the address is known only from what the child
    // prints.
    m_process.start(VINDOLO_BUILD_DIR "/vindolo-service",
                    {"--listen", "127.0.0.1:0", "--data", m_data.path(), "--demo"});
    while (m_origin.isEmpty()) {
        // One read can bring several lines, so buffered lines are used up before waiting for more.
        // The limit holds for each wait, not for the whole start.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(patienceMs))
            throw std::runtime_error("the local service did not start");
        m_origin = QString(m_process.readLine()).section("listening on ", 1).trimmed();
    }
}

LocalService::~LocalService()
{
    // The child should be gone before m_data removes the folder that it was given.
    m_process.terminate();
    m_process.waitForFinished(patienceMs);
}

Settings LocalService::settings()
{
    return Settings(get({}, "/settings.json")["production"].toObject());
}

QJsonObject LocalService::user(const QString &name)
{
    // The sign-in asks without a name, so it does not come back here for a token.
    if (!m_users.contains(name))
        m_users[name] =
            ask({}, "POST", "users/sign_in", QString("{'username': '%1', 'password': '%2'}").arg(name, password))
                .toObject();
    return m_users[name];
}

QJsonValue LocalService::ask(const QString &name, const QByteArray &method, const QString &path, const QString &body)
{
    QString address = m_origin + (path.startsWith('/') ? "" : "/api/v1/") + path;
    if (!name.isEmpty())
        address = withQuery(address, {{"authentication_token", user(name)["token"].toString()}});
    // The brackets let a bare value parse: 3 becomes [3], whose first element is returned. An
    // empty reply gives an undefined value.
    return QJsonDocument::fromJson('[' + exchange(method, address, QString(body).replace('\'', '"').toUtf8()) + ']')[0];
}

QString LocalService::publish(const QString &name, const QString &title, const QByteArray &cover)
{
    // ask turns each single quote into a double one, so the title must hold neither kind.
    QString id = ask(name, "POST", "quizzes.json", "{'quiz': {'title': '" + title + "', 'language_code': 'en'}}")["_id"]
                     .toString();
    ask(name, "POST", "quizzes/" + id + "/questions.json", "{'question': {'answers': [{'right': true}]}}");
    QString fields = "'state': 'finalized', 'visibility': 'public'";
    if (!cover.isEmpty()) {
        const QJsonValue slot = get(name, "quizzes/" + id + "/put_fields.json?content_type=image/jpg");
        exchange("PUT", slot["upload_url"].toString(), cover);
        fields += ", 'thumbnail_uri': '" + slot["target_url"].toString() + "'";
    }
    ask(name, "POST", "quizzes/" + id + ".json", "{'quiz': {" + fields + "}}");
    return id;
}

QByteArray LocalService::fetch(const QString &address)
{
    return exchange("GET", address, {});
}

QByteArray LocalService::exchange(const QByteArray &method, const QString &address, const QByteArray &body)
{
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(patienceMs);
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Read before the check, so that a failure can show the body. HTTP error statuses count as
    // errors too, and the content is returned even then.
    QByteArray content = reply->readAll();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << address << ": " << content.toStdString();
    return content;
}

} // namespace vindolo::test
