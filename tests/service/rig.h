// The real service program on a free port with a data folder of its own, and users who talk to it over HTTP.
#pragma once

#include "service.h"

#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

void PrintTo(const QString &text, std::ostream *stream);
void PrintTo(const QJsonValue &value, std::ostream *stream);

namespace vindolo::service::test {

struct Reply {
    int status = 0;
    QByteArray body;
    QJsonValue json;
    QUrl address;                          ///< Where it came from, after any redirects.
    QHash<QByteArray, QByteArray> headers; ///< By lower-case name.

    QJsonValue operator[](const char *key) const { return json[QLatin1String(key)]; }
};

class Program;

/// Paths are those below "/api/v1/", with their query; the token is added. Bodies are JSON with ' for ".
struct User {
    Program *program;
    QString id;
    QString token;

    /// For a request that may be refused.
    Reply attempt(const QByteArray &method, const QString &path, QString body = {}) const;
    /// These fail the test unless the application would count the reply as a success.
    QJsonValue send(const QByteArray &method, const QString &path, const QString &body = {}) const;
    QJsonValue get(const QString &path) const { return send("GET", path); }
    QJsonValue post(const QString &path, const QString &body = {}) const { return send("POST", path, body); }

    /// Returns the address of the stored file.
    QString upload(const QString &quizId, const QString &type, const QByteArray &bytes) const;
    /// A quiz whose questions each have a right first and a wrong second answer. `fields` are set on publishing.
    QJsonValue publish(const QString &title, const QString &fields = "'visibility': 'public'", int questions = 1) const;
    /// Plays the first questions of the quiz, a second each, and returns the closed run.
    QJsonValue play(const QJsonValue &quiz, const QList<bool> &rightPicks, const QString &battleCode = {}) const;
    /// Makes a battle of the run, sends it, and returns its code.
    QString challenge(const QJsonValue &run, const QList<User> &opponents) const;
};

class Program {
public:
    static constexpr auto demoPassword = "open sesame";

    /// With a file limit, the program runs with at most that many open files.
    explicit Program(QStringList options = {}, int fileLimit = 0)
        : m_options(std::move(options)), m_fileLimit(fileLimit)
    {
        start();
    }
    ~Program();

    /// Kills the program without warning, unless it has ended by itself, and starts it again on a copy of its data and
    /// another port. When `crashAfterCommits` is above 0, the new program ends as a killed one would right after that
    /// many of its transactions have committed.
    void crashAndMove(int crashAfterCommits = 0);
    /// Stops the program as a user would, and starts it again on the same data.
    void restart();
    /// Waits until the program has ended by itself.
    bool waitForCrash() { return m_process.waitForFinished(); }

    const QString &origin() const { return m_origin; }
    qint64 processId() const { return m_process.processId(); }
    /// What the program holds in memory, as the system counts it; 0 when that cannot be read.
    qint64 residentBytes() const;
    QString dataFolder() const { return m_folder.filePath(QString("data%1").arg(m_moves)); }
    /// Opens the running program's store, for what no request can set up.
    Service backOffice() const { return {dataFolder(), VINDOLO_RESOURCE_DIR}; }
    User addUser(const NewAccount &account);
    User addUser(const QString &name) { return addUser({.username = name, .email = name + "@example.org"}); }
    User nobody() { return {this}; }

    Reply fetch(const QByteArray &method, const QString &address, const QByteArray &body = {});
    /// Writes the bytes to a fresh connection as they are, and reads until the first response is complete.
    Reply sendBytes(const QByteArray &bytes) const;

private:
    void start();

    QStringList m_options;
    int m_fileLimit;
    QTemporaryDir m_folder;
    int m_moves = 0;
    int m_crashAfterCommits = 0;
    QProcess m_process;
    QString m_origin;
    QNetworkAccessManager m_network;
};

QJsonValue json(QString text);
QString idOf(const QJsonValue &record);
QString quizPath(const QJsonValue &quiz, const QString &rest = ".json");
/// The members named by the key of each entry of a list, as texts.
QStringList each(const QJsonValue &list, const char *key);
QString inputFor(const QJsonValue &question, int answer, double time);

} // namespace vindolo::service::test
