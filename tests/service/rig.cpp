/*
 * Runs the real service as a child process, talks to it over HTTP and turns its replies into
 * values that tests can compare. A User's API calls go through attempt, which adds prefix and
 * token and hands them to Program::fetch; send puts a check for success on top, and publish, play
 * and challenge are chains of such calls. The address comes from the first line the child prints,
 * so nothing can be fetched before start has returned. Users hold a bare pointer to their Program,
 * which must outlive them.
 */
#include "rig.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>

#include <sys/resource.h>

#include <filesystem>

// GoogleTest finds this by the namespace of its argument, so it has to stay global, beside
// QString.
void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text.toStdString() << '"';
}

// A JSON document holds just an array or an object, so the value is wrapped to let plain ones
// print too: 5 shows as [5].
void PrintTo(const QJsonValue &value, std::ostream *stream)
{
    *stream << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

namespace vindolo::service::test {
namespace {

// Bounds a single wait, not a whole test. Waits end as soon as what they wait for happens, so the
// length costs time only when something fails.
constexpr int patienceMs = 30'000;

// A body that is not JSON gives an empty object, so looking up a key in it finds nothing instead
// of failing; the raw bytes stay in `body`.
Reply replyOf(int status, const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return {status, body, document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object())};
}

} // namespace

Reply User::attempt(const QByteArray &method, const QString &path, QString body) const
{
    // A path with a query gets the token after "&", one without gets it after "?".
    const QString signature = (path.contains('?') ? "&" : "?") + QString("authentication_token=") + token;
    // Every apostrophe becomes a quotation mark, so no text within a body can contain one.
    return program->fetch(method, program->origin() + apiPrefix + path + signature, body.replace('\'', '"').toUtf8());
}

QJsonValue User::send(const QByteArray &method, const QString &path, const QString &body) const
{
    const Reply reply = attempt(method, path, body);
    // The expectation does not end the test: the caller still gets the JSON of a refused request
    // and goes on with it.
    EXPECT_THAT(reply.status, testing::AnyOf(200, 201)) << path.toStdString() << ": " << reply.body.toStdString();
    return reply.json;
}

QString User::upload(const QString &quizId, const QString &type, const QByteArray &bytes) const
{
    const QJsonValue slot = get("quizzes/" + quizId + "/put_fields.json?filename=wav.mp3&content_type=" + type);
    EXPECT_EQ(slot["headers"]["Content-Type"], type);
    // The service hands out a complete address, so it goes straight to fetch; attempt would put
    // the API prefix in front and a token behind.
    EXPECT_EQ(program->fetch("PUT", slot["upload_url"].toString(), bytes).status, 200);
    return slot["target_url"].toString();
}

QJsonValue User::publish(const QString &title, const QString &fields, int questions) const
{
    const QJsonValue quiz = post("quizzes.json", "{'quiz': {'title': '" + title + "', 'language_code': 'en'}}");
    for (int i = 0; i < questions; ++i)
        post(quizPath(quiz, "/questions.json"), "{'question': {'answers': [{'right': true}, {'right': false}]}}");
    // `fields` is spliced in after a comma, so it has to hold at least one member. This last reply
    // is the one returned, because the first was made before the quiz had questions, and play
    // reads their ids from it.
    return post(quizPath(quiz), "{'quiz': {'state': 'finalized', " + fields + "}}");
}

QJsonValue User::play(const QJsonValue &quiz, const QList<bool> &rightPicks, const QString &battleCode) const
{
    const QJsonValue run = post(quizPath(quiz, "/quiz_sessions?sharing_wave_reference_code=" + battleCode), "{}");
    const QString path = quizPath(quiz, "/quiz_sessions/" + idOf(run));
    // The negated pick is the index of the answer: true gives 0, the right one, and false gives 1,
    // the wrong one, as publish lays them out. There may be no more picks than questions.
    for (int i = 0; i < rightPicks.size(); ++i)
        post(path + "/inputs", "{'quiz_session_input': " + inputFor(quiz["questions"][i], !rightPicks[i], 1000) + "}");
    return send("PUT", path + "/close");
}

QString User::challenge(const QJsonValue &run, const QList<User> &opponents) const
{
    const QJsonValue wave = post("sharing_waves.json", QString("{'sharing_wave': {'quiz_id': '%1', 'battle': true, "
                                                               "'quiz_session_id': '%2'}}")
                                                           .arg(run["quiz_id"].toString(), idOf(run)));
    QString code = wave["reference_code"].toString();
    QStringList users;
    for (const User &opponent : opponents)
        users.append("{'id': '" + opponent.id + "', 'provider_name': 'local'}");
    // The code of the wave just made serves as the battle's id, so the wave has to come first.
    post("walls/battle.json",
         QString("{'battle_id': '%1', 'message': 'Beat this', 'users': [%2]}").arg(code, users.join(',')));
    return code;
}

// The child has to handle the request to terminate and leave with code 0; one that dies of the
// signal counts as crashed.
Program::~Program()
{
    m_process.terminate();
    EXPECT_TRUE(m_process.waitForFinished(patienceMs));
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
    EXPECT_EQ(m_process.readAll().toStdString(), "") << "the service logs nothing unless it fails";
}

void Program::start()
{
    // Requests go to loopback, which a proxy from the system's settings could not reach for us.
    m_network.setProxy(QNetworkProxy::NoProxy);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The environment set below replaces the child's whole environment, so it starts from a copy
    // of the current one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VINDOLO_DEMO_PASSWORD", demoPassword);
    if (m_crashAfterCommits > 0)
        environment.insert("VINDOLO_CRASH_AFTER_COMMITS", QString::number(m_crashAfterCommits));
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed memory back, 256 MB of it unless told otherwise, to catch late uses. The tests
    // of floods read how much memory the program holds, so it may hold back only a little.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    // Options already set are kept, as in "detect_leaks=1:quarantine_size_mb=16".
    environment.insert("ASAN_OPTIONS", (sanitizer.isEmpty() ? "" : sanitizer + ":") + "quarantine_size_mb=16");
#endif
    m_process.setProcessEnvironment(environment);
    if (m_fileLimit > 0) {
        // Runs in the child between fork and exec, so the test's own limit stays as it is. It may
        // only make calls that are allowed there, and takes the limit by value. The hard limit is
        // lowered too, or the child could raise the soft one again.
        m_process.setChildProcessModifier([limit = rlim_t(m_fileLimit)] {
            const rlimit files{limit, limit};
            setrlimit(RLIMIT_NOFILE, &files);
        });
    }
    // Port 0 lets the system choose a free one, so tests can run side by side.
    m_process.start(VINDOLO_SERVICE_PROGRAM,
                    QStringList{"--listen", "127.0.0.1:0", "--data", dataFolder()} + m_options);
    // Output may come in pieces, so this waits for a whole line. It also ends when the child dies
    // or stays silent too long; the check below then throws.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(patienceMs)) {
    }
    const QString line = m_process.readLine().trimmed();
    if (!line.startsWith("listening on http://"))
        throw std::runtime_error("the service did not start: " + line.toStdString());
    m_origin = line.section(' ', -1);
}

// The port may change, but attempt asks for the origin on each call, so users stay usable. A crash
// count set by crashAndMove stays in force.
void Program::restart()
{
    m_process.terminate();
    EXPECT_TRUE(m_process.waitForFinished(patienceMs));
    EXPECT_EQ(m_process.exitCode(), 0);
    start();
}

void Program::crashAndMove(int crashAfterCommits)
{
    m_process.kill();
    // The copy may start only once the process is gone and its files have stopped changing. The
    // result is not checked, as the process may have ended before.
    m_process.waitForFinished(patienceMs);
    const std::filesystem::path old = dataFolder().toStdString();
    // dataFolder() depends on this count: `old` is data0 and the copy goes to data1. The old
    // folder is then removed, so data still looked for there would be missed.
    ++m_moves;
    std::filesystem::copy(old, dataFolder().toStdString(), std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(old);
    m_crashAfterCommits = crashAfterCommits;
    start();
}

qint64 Program::residentBytes() const
{
    QFile status(QString("/proc/%1/status").arg(processId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:   12345 kB" is simplified to single spaces, its second word is 12345, and times
        // 1024 that is 12641280 bytes.
        if (line.startsWith("VmRSS:"))
            return line.simplified().split(' ').value(1).toLongLong() * 1024;
    }
    return 0;
}

User Program::addUser(const NewAccount &account)
{
    // Writes straight to the store that the running program uses, so the account needs no request.
    Service office = backOffice();
    const QString id = office.accounts().create(account);
    return {this, id, office.accounts().issueToken(id)};
}

Reply Program::fetch(const QByteArray &method, const QString &address, const QByteArray &body)
{
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(patienceMs);
    const std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A timeout also finishes the reply, so the loop ends either way. Without any response the
    // status is 0.
    loop.exec();
    Reply result = replyOf(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
    result.address = reply->url();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        result.headers.insert(name.toLower(), value);
    return result;
}

Reply Program::sendBytes(const QByteArray &bytes) const
{
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress(QUrl(m_origin).host()), QUrl(m_origin).port());
    socket.write(bytes);
    QByteArray received;
    // The end is recognised by a closing brace, so this suits JSON replies; for others it reads
    // until the connection closes or goes quiet.
    while (!received.endsWith('}') && socket.waitForReadyRead(patienceMs))
        received += socket.readAll();
    // The second word of "HTTP/1.1 400 Bad Request" is the status. The body keeps the blank line
    // in front, which JSON skips as white space.
    return replyOf(received.split(' ').value(1).toInt(), received.mid(received.indexOf("\r\n\r\n")));
}

QJsonValue json(QString text)
{
    // The brackets let a plain value parse as well: 'a' becomes ["a"], whose first entry is taken.
    return QJsonDocument::fromJson('[' + text.replace('\'', '"').toUtf8() + ']')[0];
}

QString idOf(const QJsonValue &record)
{
    return record["_id"].toString();
}

QString quizPath(const QJsonValue &quiz, const QString &rest)
{
    return "quizzes/" + idOf(quiz) + rest;
}

QStringList each(const QJsonValue &list, const char *key)
{
    EXPECT_TRUE(list.isArray());
    QStringList members;
    // Going through a variant turns numbers and booleans into text, 3 into "3", where toString()
    // on the JSON value would give nothing. An entry without the key adds an empty text, so
    // positions still match.
    for (const QJsonValue entry : list.toArray())
        members.append(entry[QLatin1String(key)].toVariant().toString());
    return members;
}

QString inputFor(const QJsonValue &question, int answer, double time)
{
    return QString("{'question_id': '%1', 'answer_id': '%2', 'time': %3}")
        .arg(idOf(question), idOf(question["answers"][answer]))
        .arg(time);
}

} // namespace vindolo::service::test
