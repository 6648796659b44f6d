// The local service's request handling. An input is "METHOD target body"; @q, @n, @r and @u stand for the ids of a
// quiz, its question, a run of it and the user. No input may end in a server error.
#include "http/wire.h"
#include "service.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace vindolo::service;

namespace {
struct World {
    QString made(const QString &path, const QJsonObject &body)
    {
        return service.call("POST", path, {{"authentication_token", token}}, body).object()["_id"].toString();
    }

    QTemporaryDir folder;
    Service service{folder.path(), folder.path()};
    QString user = service.accounts().create({.username = "fuzz"});
    QString token = service.accounts().issueToken(user);
    QString quiz = made("quizzes", {{"quiz", QJsonObject{{"title", "Fuzz"}}}});
    QString question = made("quizzes/" + quiz + "/questions", {{"question", QJsonObject{{"type", "text"}}}});
    QString run = made("quizzes/" + quiz + "/quiz_sessions", {});
};

std::optional<Request> parsed(const QByteArray &bytes)
{
    try {
        RequestReader reader;
        reader.feed(bytes);
        return reader.next();
    } catch (const Refusal &) {
        return std::nullopt;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    // The service hashes and checks passwords on worker threads and takes their answers back through the
    // application's event queue.
    static int argc = 1;
    static char name[] = "fuzz-requests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static std::optional<World> world;
    static int uses = 0;
    if (uses++ % 2000 == 0) // inputs delete and change things
        world.emplace();

    QByteArray input(data, qsizetype(size));
    parsed(input);
    input.replace("@q", world->quiz.toUtf8()).replace("@n", world->question.toUtf8());
    input.replace("@r", world->run.toUtf8()).replace("@u", world->user.toUtf8());
    const QByteArrayList words = input.split(' ');
    const QByteArray body = words.mid(2).join(' ');
    auto request = parsed(words[0] + " /api/v1/" + words.value(1) + " HTTP/1.1\r\nHost: a\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    if (!request)
        return 0;
    request->query.add("authentication_token", world->token);
    if (world->service.handle(*request).status == 500)
        std::abort();
    return 0;
}
