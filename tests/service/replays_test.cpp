// Idempotency keys: the copies of one request are acted on once.
#include "api/replays.h"
#include "rig.h"

#include <QJsonDocument>

namespace vindolo::service::test {
namespace {

struct Caller {
    Service &service;
    QString token; ///< empty for someone who has not signed in

    Response send(const QByteArray &method, const QString &path, const QByteArray &key, const QString &body = {}) const
    {
        Request request{.method = method,
                        .path = apiPrefix + path.section('?', 0, 0),
                        .query = Query::parse(path.section('?', 1).toUtf8()),
                        .body = QString(body).replace('\'', '"').toUtf8()};
        if (!token.isEmpty())
            request.query.add("authentication_token", token);
        if (!key.isEmpty())
            request.headers.insert(api::idempotencyKeyHeader, key);
        return service.handle(request);
    }
};

Caller signedIn(Service &service, const QString &name)
{
    const QString id = service.accounts().create({.username = name, .email = name + "@example.org"});
    return {service, service.accounts().issueToken(id)};
}

bool isReplay(const Response &response)
{
    return std::ranges::count(response.headers, std::pair<QByteArray, QByteArray>(api::replayedHeader, "true")) == 1;
}

qint64 quizCount(Service &service)
{
    return service.db().value("SELECT count(*) FROM quizzes").toInteger();
}

constexpr auto newQuiz = "{'quiz': {'title': 'Capitals'}}";

TEST(Replays, ARepeatGetsTheFirstAnswerWithoutActingAgain)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada = signedIn(service, "ada");

    const Response first = ada.send("POST", "quizzes.json", "k1", newQuiz);
    const Response again = ada.send("POST", "quizzes.json", "k1", newQuiz);
    EXPECT_EQ(first.status, 201);
    EXPECT_FALSE(isReplay(first));
    EXPECT_TRUE(isReplay(again));
    EXPECT_EQ(again.status, first.status);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(quizCount(service), 1);

    // A refusal is kept as well, so the repeat of a request that changed nothing still changes nothing.
    const Response refused = ada.send("POST", "quizzes/nothing/questions.json", "k2", "{'question': {}}");
    EXPECT_EQ(refused.status, 404);
    EXPECT_TRUE(isReplay(ada.send("POST", "quizzes/nothing/questions.json", "k2", "{'question': {}}")));

    // Without a key, or with another one, each copy is a request of its own.
    ada.send("POST", "quizzes.json", {}, newQuiz);
    ada.send("POST", "quizzes.json", {}, newQuiz);
    ada.send("POST", "quizzes.json", "k3", newQuiz);
    EXPECT_EQ(quizCount(service), 4);
}

TEST(Replays, AKeyThatComesWithAnotherRequestIsRefused)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada = signedIn(service, "ada");
    const QString quiz = ada.send("POST", "quizzes.json", "k1", newQuiz).object()["_id"].toString();

    const struct {
        const char *method;
        QString path;
        const char *body;
    } others[] = {
        {"POST", "quizzes.json", "{'quiz': {'title': 'Rivers'}}"},
        {"POST", "quizzes.json?app=other", newQuiz},
        {"POST", "quizzes/" + quiz + ".json", newQuiz},
        {"PUT", "quizzes/" + quiz + "/location.json", "{'location': {'latitude': 1, 'longitude': 2}}"},
    };
    for (const auto &other : others) {
        const Response refused = ada.send(other.method, other.path, "k1", other.body);
        EXPECT_EQ(refused.status, 422) << other.method << ' ' << other.path.toStdString();
        EXPECT_FALSE(isReplay(refused));
    }
    EXPECT_EQ(quizCount(service), 1);
    EXPECT_EQ(ada.send("GET", "quizzes/" + quiz + ".json", {}).object()["title"], "Capitals");

    // A new token of the same user is the same caller, and the same request.
    const Caller again{service, service.accounts().issueToken(service.accounts().byUsername("ada")->id())};
    EXPECT_TRUE(isReplay(again.send("POST", "quizzes.json", "k1", newQuiz)));
    EXPECT_EQ(ada.send("POST", "quizzes.json", QByteArray(300, 'k'), newQuiz).status, 400);
}

TEST(Replays, EachCallerHasKeysOfItsOwn)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada = signedIn(service, "ada");
    const Caller bo = signedIn(service, "bo");

    const Response adas = ada.send("POST", "quizzes.json", "same", newQuiz);
    const Response bos = bo.send("POST", "quizzes.json", "same", newQuiz);
    EXPECT_FALSE(isReplay(bos));
    EXPECT_NE(bos.object()["_id"], adas.object()["_id"]);
    EXPECT_EQ(quizCount(service), 2);

    // Someone who has not signed in gets no other caller's answer either; a token that is not known gets none at all.
    const Response signUp = Caller{service}.send("POST", "users/sign_up.json", "same",
                                                 "{'user': {'username': 'cy', 'email': 'cy@example.org', "
                                                 "'password': 'open sesame'}}");
    EXPECT_EQ(signUp.status, 201);
    EXPECT_FALSE(isReplay(signUp));
    EXPECT_EQ((Caller{service, "unknown"}.send("POST", "quizzes.json", "same", newQuiz).status), 401);
}

TEST(Replays, ASignUpMadeAgainSignsInToTheOneNewAccount)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller nobody{service};
    const auto signUp = [&](const QByteArray &key) {
        return nobody.send("POST", "users/sign_up.json?create_own_channel=1", key,
                           "{'user': {'username': 'cy', 'email': 'cy@example.org', 'password': 'open sesame'}}");
    };
    const Response first = signUp("signup-k1");
    const Response again = signUp("signup-k1");
    EXPECT_EQ(again.status, 201);
    EXPECT_EQ(again.body, first.body);
    const QString token = again.object()["token"].toString();
    EXPECT_EQ(Caller(service, token).send("GET", "users/current.json", {}).status, 200);
    EXPECT_EQ(service.db().value("SELECT count(*) FROM users").toInteger(), 1);
    EXPECT_EQ(signUp("k2").status, 409);

    // Neither the key, nor the token that the answer holds, nor the password is in the store.
    const QByteArray stored = QJsonDocument(service.db().array("SELECT * FROM kept_answers")).toJson();
    EXPECT_EQ(service.db().value("SELECT count(*) FROM kept_answers").toInteger(), 2);
    for (const QString &secret : {QString("signup-k1"), token, QString("open sesame")})
        EXPECT_FALSE(stored.contains(secret.toUtf8())) << secret.toStdString();
}

TEST(Replays, AnswersAreKeptForADayAlsoAcrossARestart)
{
    const QTemporaryDir folder;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    QString token;
    {
        Service service(folder.path(), VINDOLO_RESOURCE_DIR);
        service.clock().set(start);
        const Caller ada = signedIn(service, "ada");
        token = ada.token;
        ada.send("POST", "quizzes.json", "k1", newQuiz);
    }
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada{service, token};
    service.clock().set(start + api::keptAnswerLifeMs - 1);
    EXPECT_TRUE(isReplay(ada.send("POST", "quizzes.json", "k1", newQuiz)));
    EXPECT_EQ(quizCount(service), 1);

    service.clock().set(start + api::keptAnswerLifeMs);
    EXPECT_FALSE(isReplay(ada.send("POST", "quizzes.json", "k1", newQuiz)));
    EXPECT_EQ(quizCount(service), 2);
    // The old answer has gone, and only the new one is kept.
    EXPECT_EQ(service.db().value("SELECT count(*) FROM kept_answers").toInteger(), 1);
}

} // namespace
} // namespace vindolo::service::test
