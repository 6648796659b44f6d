// Idempotency keys: the copies of one request are acted on once.
#include "api/replays.h"
#include "rig.h"

#include <QJsonDocument>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <random>

namespace vindolo::service::test {
namespace {

// Passes requests straight to Service::handle() in the test's own process, with no socket between.
// It holds a reference, so a Caller must not outlive its Service. The peer address counts for
// someone without a token, whose keys are told apart by it.
struct Caller {
    Service &service;
    QString token; ///< empty for someone who has not signed in
    QString peer = "192.0.2.1";

    Response send(const QByteArray &method, const QString &path, const QByteArray &key, const QString &body = {}) const
    {
        // The path is split at its first question mark: users/sign_up.json?create_own_channel=1
        // gives the path users/sign_up.json and one query item, and a path without a mark gives an
        // empty query. The single quotes of the body become double ones, so no text in it may hold
        // an apostrophe.
        Request request{.method = method,
                        .path = apiPrefix + path.section('?', 0, 0),
                        .query = Query::parse(path.section('?', 1).toUtf8()),
                        .body = QString(body).replace('\'', '"').toUtf8(),
                        .peer = peer};
        if (!token.isEmpty())
            request.query.add("authentication_token", token);
        if (!key.isEmpty())
            request.headers.insert(api::idempotencyKeyHeader, key);
        return service.handle(request);
    }
};

Caller signedIn(Service &service, const QString &name)
{
    // Makes the account directly and not by a sign-up request, so no answer is kept for it and the
    // row counts below start from zero.
    const QString id = service.accounts().create({.username = name, .email = name + "@example.org"});
    return {service, service.accounts().issueToken(id)};
}

bool isReplay(const Response &response)
{
    // A response counts as a replay by its header alone, so the tests check the body and the
    // number of rows separately. Two such headers would fail as none does.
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

    // Without a key, or with another one, each copy is a request of its own.
    ada.send("POST", "quizzes.json", {}, newQuiz);
    ada.send("POST", "quizzes.json", {}, newQuiz);
    ada.send("POST", "quizzes.json", "k3", newQuiz);
    // One quiz from k1, two from the copies without a key and one from k3.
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
    // The token travels in the query, and the row with ?app=other shows that the query is part of
    // what is compared; so the token has to be left out of the comparison for this to be a replay.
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
    // The extra parentheses keep the comma inside the braces from being read as one between macro
    // arguments.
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
    // Taken from the copy, not from the first answer: a client that lost the first answer has to
    // be able to go on with this token.
    const QString token = again.object()["token"].toString();
    EXPECT_EQ(Caller(service, token).send("GET", "users/current.json", {}).status, 200);
    EXPECT_EQ(service.db().value("SELECT count(*) FROM users").toInteger(), 1);
    // With another key it is a new request, which finds the name taken. The refusal is not kept,
    // so the count below is still one.
    EXPECT_EQ(signUp("k2").status, 409);

    // Neither the key, nor the token that the answer holds, nor the password is in the store.
    const QByteArray stored = QJsonDocument(service.db().array("SELECT * FROM kept_answers")).toJson();
    EXPECT_EQ(service.db().value("SELECT count(*) FROM kept_answers").toInteger(), 1);
    for (const QString &secret : {QString("signup-k1"), token, QString("open sesame")})
        EXPECT_FALSE(stored.contains(secret.toUtf8())) << secret.toStdString();
}

TEST(Replays, AnswersAreKeptForADayAlsoAcrossARestart)
{
    const QTemporaryDir folder;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    QString token;
    {
        // The block ends the first Service, so that the second one opens the same folder after it
        // and knows the answer from the store alone. Only the text of the token is carried over.
        Service service(folder.path(), VINDOLO_RESOURCE_DIR);
        service.clock().set(start);
        const Caller ada = signedIn(service, "ada");
        token = ada.token;
        ada.send("POST", "quizzes.json", "k1", newQuiz);
    }
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada{service, token};
    // The last millisecond at which the answer still counts; at an age of exactly the life, below,
    // it has expired. The replay here does not lengthen the life, or the request one millisecond
    // later would be a replay too.
    service.clock().set(start + api::keptAnswerLifeMs - 1);
    EXPECT_TRUE(isReplay(ada.send("POST", "quizzes.json", "k1", newQuiz)));
    EXPECT_EQ(quizCount(service), 1);

    service.clock().set(start + api::keptAnswerLifeMs);
    EXPECT_FALSE(isReplay(ada.send("POST", "quizzes.json", "k1", newQuiz)));
    EXPECT_EQ(quizCount(service), 2);
    // The old answer has gone, and only the new one is kept.
    EXPECT_EQ(service.db().value("SELECT count(*) FROM kept_answers").toInteger(), 1);
}

qint64 keptCount(Service &service, const QString &where = "1")
{
    return service.db().value("SELECT count(*) FROM kept_answers WHERE " + where).toInteger();
}

TEST(Replays, ARefusalIsNotKeptSoItsCopyMeetsTheStateAsItIsThen)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada = signedIn(service, "ada");
    const QString quiz = ada.send("POST", "quizzes.json", {}, newQuiz).object()["_id"].toString();
    const QString publish = "{'quiz': {'visibility': 'public'}}";

    const struct {
        QString path;
        QString body;
        int status;
    } refusals[] = {
        {"quizzes/nothing/questions.json", "{'question': {}}", 404},
        {"quizzes.json", "not a record", 400},
        {"quizzes/" + quiz + ".json", publish, 403},
    };
    for (const auto &refusal : refusals) {
        for (int copy = 0; copy < 2; ++copy) {
            const Response refused = ada.send("POST", refusal.path, "k-" + refusal.path.toUtf8(), refusal.body);
            EXPECT_EQ(refused.status, refusal.status) << refusal.path.toStdString();
            EXPECT_FALSE(isReplay(refused));
        }
    }
    EXPECT_EQ(keptCount(service), 0);

    // The refused publication did nothing, so its copy is acted on once the quiz can be published, and only once.
    ada.send("POST", "quizzes/" + quiz + "/questions.json", {}, "{'question': {}}");
    // Key, path and body are those of the 403 above. Had the refusal been kept, this would bring
    // back the 403 although the quiz now has a question.
    const Response published =
        ada.send("POST", "quizzes/" + quiz + ".json", "k-quizzes/" + quiz.toUtf8() + ".json", publish);
    EXPECT_EQ(published.status, 200);
    EXPECT_FALSE(isReplay(published));
    EXPECT_TRUE(
        isReplay(ada.send("POST", "quizzes/" + quiz + ".json", "k-quizzes/" + quiz.toUtf8() + ".json", publish)));
}

TEST(Replays, ACopyOfAWriteToALongWallKeepsAboutWhatTheReplyTakesAndGetsTheWallAsItIsNow)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada = signedIn(service, "ada");
    const Caller bo = signedIn(service, "bo");
    const QString quiz = ada.send("POST", "quizzes.json", {}, newQuiz).object()["_id"].toString();
    const QString boId = service.accounts().byUsername("bo")->id();
    const QString wall =
        ada.send("POST", "walls/play.json", {}, "{'quiz_id': '" + quiz + "', 'users': [{'id': '" + boId + "'}]}")
            .object()["_id"]
            .toString();
    const QString longReply = "{'message': '" + QString(10000, 'x') + "'}";
    // Thirty replies of 10,000 characters make a wall of more than 300,000, and the size asserted
    // for the last answer shows that the whole wall comes back with a reply.
    for (int reply = 0; reply < 30; ++reply)
        ada.send("POST", "walls/" + wall + "/message.json", "k" + QByteArray::number(reply), longReply);
    const Response last = ada.send("POST", "walls/" + wall + "/message.json", "last", "{'message': 'Your turn'}");
    ASSERT_EQ(last.status, 201);
    ASSERT_GT(last.body.size(), 300'000);

    // Each of the 31 replies keeps a row of a fixed small size, whatever the size of the wall it answered with.
    const QJsonValue largest = service.db().value("SELECT max(length(caller) + length(key) + length(request_digest) "
                                                  "+ length(body) + length(result_id)) FROM kept_answers");
    EXPECT_LT(largest.toInteger(), 300);
    EXPECT_EQ(keptCount(service), 31);

    // Sent without a key so that it adds no kept row, and placed between the write and its copy so
    // that the two answers must differ.
    bo.send("POST", "walls/" + wall + "/message.json", {}, "{'message': 'Coming'}");
    const Response again = ada.send("POST", "walls/" + wall + "/message.json", "last", "{'message': 'Your turn'}");
    EXPECT_TRUE(isReplay(again));
    EXPECT_EQ(again.status, 201);
    EXPECT_EQ(again.object()["_id"], wall);
    // Unlike the replays in the first tests, this one is not the same bytes as the first answer:
    // it is made anew from the wall and holds bo's message too.
    EXPECT_GT(again.body.size(), last.body.size());
    EXPECT_TRUE(again.body.contains("Coming"));
    EXPECT_EQ(service.db().value("SELECT count(*) FROM wall_messages WHERE message = 'Your turn'").toInteger(), 1);
}

TEST(Replays, AKeyOnASmallWriteAddsAboutAPageToWhatTheWriteWrites)
{
    constexpr int saves = 60;
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada = signedIn(service, "ada");
    const QString quiz = ada.send("POST", "quizzes.json", {}, newQuiz).object()["_id"].toString();
    // The journal grows by a page and a small header for each page that a commit writes, until it is checkpointed.
    const auto journalGrowth = [&](bool keyed) {
        // Empties the journal file, so that the size read at the end belongs to this run's saves
        // and to nothing before them.
        service.db().script("PRAGMA wal_checkpoint(TRUNCATE)");
        for (int save = 0; save < saves; ++save) {
            const QByteArray key = keyed ? "save " + QByteArray::number(save) : QByteArray();
            const QString title = QString("{'quiz': {'title': 'Capitals %1 %2'}}").arg(keyed).arg(save);
            EXPECT_EQ(ada.send("POST", "quizzes/" + quiz + ".json", key, title).status, 200);
        }
        return QFileInfo(folder.path() + "/vindolo.sqlite-wal").size();
    };
    const qint64 plain = journalGrowth(false), keyed = journalGrowth(true);
    const qint64 page = service.db().value("PRAGMA page_size").toInteger();
    // A journal frame is a page and a header of 24 bytes. One further frame a save stays under the
    // bound, which with pages of 4096 bytes is 2 * 4096 * 60 = 491,520; two further frames would
    // each bring their header and go over it.
    EXPECT_LT(keyed - plain, 2 * page * saves) << "about a page a save: the kept row, and no index beside it";
}

/// Rows written into the store behind the service's back are read as a start reads them.
void restartedOn(Service &service)
{
    // Rows inserted by SQL are not known to the service's memory until load() has read them. The
    // cutoff is taken from the service's clock, so the clock has to be set before this call.
    service.keptAnswers().load(service.db(), service.clock().now() - api::keptAnswerLifeMs);
}

TEST(Replays, ACallerKeepsABoundedNumberAndSizeOfAnswersTheOldestGoingFirst)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    service.clock().set(QDateTime::currentMSecsSinceEpoch());
    // Moves the clock by a millisecond before a write, so that the answers differ in age and it is
    // clear which is the oldest.
    const auto later = [&] { service.clock().set(service.clock().now() + 1); };
    const Caller ada = signedIn(service, "ada");
    const Caller bo = signedIn(service, "bo");
    const QString adaId = service.accounts().byUsername("ada")->id();
    const QString boId = service.accounts().byUsername("bo")->id();
    bo.send("POST", "quizzes.json", "bo's", newQuiz);

    // The loop runs to the bound and one further: with a bound of N it writes k0 to kN, N + 1
    // answers, so at least one has to go.
    for (qint64 write = 0; write <= api::keptAnswersPerCaller; ++write) {
        later();
        ada.send("POST", "quizzes.json", "k" + QByteArray::number(write), newQuiz);
    }
    EXPECT_LE(keptCount(service, "caller = '" + adaId + "'"), api::keptAnswersPerCaller);
    // The count may drop below the bound, since more than one answer can go at a time, but the
    // caller must not lose half of them.
    EXPECT_GT(keptCount(service, "caller = '" + adaId + "'"), api::keptAnswersPerCaller / 2);
    EXPECT_TRUE(
        isReplay(ada.send("POST", "quizzes.json", "k" + QByteArray::number(api::keptAnswersPerCaller), newQuiz)));
    EXPECT_FALSE(isReplay(ada.send("POST", "quizzes.json", "k0", newQuiz)));
    EXPECT_TRUE(isReplay(bo.send("POST", "quizzes.json", "bo's", newQuiz)));

    // Answers that add up to the size bound give way to a new one.
    for (const char *key : {"first", "second", "third", "fourth"}) {
        later();
        // The bodies are empty and size says a quarter of the bound: the total goes by the size
        // column. Four quarters fill the bound, so the next answer is over it.
        service.db().run("INSERT INTO kept_answers (caller, key, request_digest, status, content_type, body, size, "
                         "created_at) VALUES (?, ?, '', 200, '', '', ?, ?)",
                         {boId, key, api::keptBytesPerCaller / 4, service.clock().now()});
    }
    restartedOn(service);
    later();
    bo.send("POST", "quizzes.json", "newest", newQuiz);
    // Picks out the four rows written by hand, whose keys have five or six letters; a key that
    // came with a request is stored as a digest, which is longer. None of the four may be left.
    const QJsonArray left = service.db().array(
        "SELECT key FROM kept_answers WHERE caller = ? AND length(key) < 10 ORDER BY created_at", {boId});
    EXPECT_EQ(left, QJsonArray());
    EXPECT_TRUE(isReplay(bo.send("POST", "quizzes.json", "newest", newQuiz)));
}

TEST(Replays, AnswersPastTheirDayOrOverTheBoundGoInSmallStepsAndExpiredOnesAreNeverReplayed)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    service.clock().set(QDateTime::currentMSecsSinceEpoch());
    const Caller ada = signedIn(service, "ada");
    const QString adaId = service.accounts().byUsername("ada")->id();
    const auto fill = [&](const QString &caller, const QString &prefix) {
        service.db().run(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
            INSERT INTO kept_answers (caller, key, request_digest, status, content_type, body, size, created_at)
            SELECT ?, ? || i, '', 201, 'application/json', '', 190, ? FROM n)",
                         {caller, prefix, service.clock().now()});
    };
    ada.send("POST", "quizzes.json", "old", newQuiz);
    fill("someone", "expired");
    // Moves on by exactly one life: old and the rows of someone have expired, and the rows filled
    // in next are fresh but over ada's bound.
    service.clock().set(service.clock().now() + api::keptAnswerLifeMs);
    // As many as a caller could have kept before there was a bound.
    fill(adaId, "unbounded");
    restartedOn(service);

    // Must not be replayed although rows past their life are still in the table. The reload and
    // this write both lie before the counts, and together they may take away at least one but
    // fewer than 1,000 rows of either kind.
    EXPECT_FALSE(isReplay(ada.send("POST", "quizzes.json", "old", newQuiz)));
    const qint64 expired = keptCount(service, "key LIKE 'expired%'");
    const qint64 unbounded = keptCount(service, "key LIKE 'unbounded%'");
    EXPECT_GT(expired, 99000);
    EXPECT_LT(expired, 100000);
    EXPECT_GT(unbounded, 99000);
    EXPECT_LT(unbounded, 100000);
    EXPECT_TRUE(isReplay(ada.send("POST", "quizzes.json", "old", newQuiz)));
}

QString signUpBody(const QString &name, const QString &password = "open sesame")
{
    return "{'user': {'username': '" + name + "', 'email': '" + name + "@example.org', 'password': '" + password
           + "'}}";
}

TEST(Replays, StrangersElsewhereNeitherReachNorPushOutTheAnswersOfThoseWhoHaveNotSignedIn)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    service.clock().set(QDateTime::currentMSecsSinceEpoch());
    const QString school = "198.51.100.7", stranger = "203.0.113.9", elsewhere = "2001:db8:1:2::/64";
    const auto signUp = [&](const QString &from, const QString &name) {
        return Caller{service, {}, from}.send("POST", "users/sign_up.json", "lost " + name.toUtf8(), signUpBody(name));
    };
    const Response first = signUp(school, "cy");
    ASSERT_EQ(first.status, 201);

    // The same key with the same request from elsewhere is a request of its own, which gets no token of cy's.
    const Response fromElsewhere = signUp(elsewhere, "cy");
    EXPECT_EQ(fromElsewhere.status, 409);
    EXPECT_FALSE(isReplay(fromElsewhere));

    // A stranger who has kept as much as one caller may: the next answer pushes out their own oldest ones.
    service.db().run(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
        INSERT INTO kept_answers (caller, key, request_digest, status, content_type, body, size, created_at)
        SELECT ?, 'earlier ' || i, '', 201, 'application/json', '', ?, ? FROM n)",
                     {api::keptAnswersPerCaller, api::callerOf({}, stranger),
                      api::keptBytesPerCaller / api::keptAnswersPerCaller, service.clock().now()});
    // The stranger's rows fill both bounds: N rows, each with the byte bound divided by N as its
    // size. They must be read into memory before the sign-up, or it would count as the stranger's
    // first answer.
    restartedOn(service);
    service.clock().set(service.clock().now() + 1);
    ASSERT_EQ(signUp(stranger, "dee").status, 201);
    EXPECT_LT(keptCount(service, "key LIKE 'earlier %'"), api::keptAnswersPerCaller);

    // The school's answer is at least as old as the stranger's rows, so dropping the oldest
    // without regard to the caller could have taken it.
    const Response copy = signUp(school, "cy");
    EXPECT_TRUE(isReplay(copy));
    EXPECT_EQ(copy.body, first.body);
}

TEST(Replays, ACommitThatFailsLeavesWhatIsKnownInMemoryAsTheLogIs)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller ada = signedIn(service, "ada");
    const QString adaId = service.accounts().byUsername("ada")->id();
    bool full = false;
    service.db().setFaults([&] { return full; });
    // Holds the totals that the service keeps in memory against a count of the rows. The count
    // takes the whole table, which is right here because ada is the one caller. coalesce turns the
    // null sum of an empty table into 0.
    const auto matchesTheLog = [&] {
        const KeptAnswers::Totals known = service.keptAnswers().totals(adaId);
        const Row logged =
            *service.db().row("SELECT count(*) AS answers, coalesce(sum(size), 0) AS bytes FROM kept_answers");
        EXPECT_EQ(known.answers, logged.integer("answers"));
        EXPECT_EQ(known.bytes, logged.integer("bytes"));
    };
    const QString rivers = "{'quiz': {'title': 'Rivers'}}";

    full = true;
    EXPECT_EQ(ada.send("POST", "quizzes.json", "first", newQuiz).status, 500);
    full = false;
    // The quiz and its kept answer fail together: a quiz that stayed without its answer would be
    // made a second time by the copy.
    EXPECT_EQ(quizCount(service), 0);
    matchesTheLog();
    // The log gives the row that the failed commit left out to the next answer.
    const Response second = ada.send("POST", "quizzes.json", "second", rivers);
    EXPECT_EQ(second.status, 201);
    matchesTheLog();

    // Had memory kept the failed answer, the key first would now point at the row that second has
    // taken.
    EXPECT_FALSE(isReplay(ada.send("POST", "quizzes.json", "first", newQuiz)));
    const Response copy = ada.send("POST", "quizzes.json", "second", rivers);
    EXPECT_TRUE(isReplay(copy));
    EXPECT_EQ(copy.body, second.body);
    EXPECT_EQ(quizCount(service), 2);
    matchesTheLog();
}

TEST(Replays, ACopyOfASignInGetsWhatASignInWithItsPasswordGetsNow)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    const Caller nobody{service};
    ASSERT_EQ(nobody.send("POST", "users/sign_up.json", {}, signUpBody("cy")).status, 201);
    const auto signIn = [&](const QByteArray &key, const QString &password) {
        return nobody.send("POST", "users/sign_in.json", key, "{'username': 'cy', 'password': '" + password + "'}");
    };
    const auto setPassword = [&](const QString &token, const QString &password) {
        ASSERT_EQ(Caller(service, token)
                      .send("POST", "users/current.json", {}, "{'user': {'password': '" + password + "'}}")
                      .status,
                  200);
    };
    const auto signsIn = [&](const Response &answer) {
        return Caller(service, answer.object()["token"].toString()).send("GET", "users/current.json", {}).status == 200;
    };

    const Response first = signIn("k1", "open sesame");
    ASSERT_EQ(first.status, 201);
    EXPECT_TRUE(isReplay(signIn("k1", "open sesame")));
    // A change of password made with the token of the sign-in, as the application's change of login makes it, leaves
    // that token, and the copy its answer.
    setPassword(first.object()["token"].toString(), "second one");
    const Response afterTheChange = signIn("k1", "open sesame");
    EXPECT_TRUE(isReplay(afterTheChange));
    EXPECT_EQ(afterTheChange.body, first.body);

    // A change made elsewhere ends the token: the copy is a sign-in of its own, refused for the old password, or
    // answered anew when the password is still the one it carries, which the copies after it then get.
    const auto copyAfterAChangeElsewhere = [&](const QByteArray &key, const QString &password, const QString &changed) {
        const Response kept = signIn(key, password);
        // Signs in once more without a key and changes the password with that second token, so
        // that the change ends the token of the kept answer. The keyed request is then sent again,
        // and its answer is returned.
        setPassword(signIn({}, password).object()["token"].toString(), changed);
        EXPECT_FALSE(signsIn(kept)) << key.data();
        return signIn(key, password);
    };
    const Response refused = copyAfterAChangeElsewhere("k2", "second one", "third one");
    EXPECT_EQ(refused.status, 401);
    EXPECT_FALSE(isReplay(refused));

    // Here the new password is the same as the old. The change still ends the token, but the
    // copy's password is right, so it signs in and the new answer takes the place of the old one
    // under k3.
    const Response anew = copyAfterAChangeElsewhere("k3", "third one", "third one");
    EXPECT_EQ(anew.status, 201);
    EXPECT_FALSE(isReplay(anew));
    EXPECT_TRUE(signsIn(anew));
    const Response copy = signIn("k3", "third one");
    EXPECT_TRUE(isReplay(copy));
    EXPECT_EQ(copy.body, anew.body);
}

TEST(Replays, AMillionKeptAnswersTakeLittleMemoryAndHoldUpTheStartLittle)
{
    constexpr qint64 answers = 1'000'000;
    constexpr qint64 users = 1000; // each under its bound
    constexpr qint64 mostBytesAnAnswer = 250;
#ifdef __SANITIZE_ADDRESS__
    constexpr qint64 longestStartMs = 10'000; // unoptimised, and every access checked
#else
    constexpr qint64 longestStartMs = 2000;
#endif
    Program program;
    // Measured before the rows are there; the difference after the restart is what knowing the
    // answers costs. The bound of 250 bytes allows a growth of 250 MB for the million.
    const qint64 before = program.residentBytes();
    // As keyed saves keep them: the user, the key's digest, the request's digest and the id of the result.
    program.backOffice().db().run(R"(
        WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1)
        INSERT INTO kept_answers (caller, key, request_digest, status, content_type, body, result_id, size, created_at)
        SELECT printf('%024x', i % ?), lower(hex(randomblob(32))), lower(hex(randomblob(32))), 201,
               'application/json', '', printf('%024x', i), 190, ? FROM n)",
                                  {answers, users, QDateTime::currentMSecsSinceEpoch()});

    QElapsedTimer start;
    start.start();
    program.restart();
    EXPECT_LT(start.elapsed(), longestStartMs);
    EXPECT_LT((program.residentBytes() - before) / answers, mostBytesAnAnswer);
}

/// A keyed write as it goes over the wire.
QByteArray keyedCanvas(const User &user, const QByteArray &key, const QByteArray &body)
{
    // Built by hand so that several writes can be sent without waiting for their answers.
    // Content-Length has to be the exact size of the body in bytes, or the service would wait for
    // more or take the rest for another request.
    return "POST " + (apiPrefix + QString("canvases.json?authentication_token=") + user.token).toUtf8()
           + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\nIdempotency-Key: " + key
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

TEST(Replays, AfterAKillAtAnyMomentEachCopyIsReplayedOrActedOnForTheFirstTime)
{
    constexpr int rounds = 24;
    constexpr int longestWaitMs = 12; // about what a canvas of this size takes to save
    Program program;
    const QJsonValue signedUp = program.nobody().post(
        "users/sign_up.json", "{'user': {'username': 'ada', 'email': 'ada@example.org', 'password': 'open sesame'}}");
    const User ada{&program, idOf(signedUp), signedUp["token"].toString()};
    // The 600,000 characters make a save last some milliseconds, long enough for a kill to land
    // inside it.
    const QByteArray canvas =
        R"({"canvas": {"objects": [{"object_type": "text", "text": ")" + QByteArray(600'000, 'x') + R"("}]}})";
    std::mt19937 random(26);
    std::vector<int> counts(rounds);
    // From 2 to 6 writes a round. The counts are drawn ahead, because the crash point of a round
    // is handed over when the round before it ends and must lie within the count.
    std::ranges::generate(counts, [&] { return 2 + int(random() % 5); });
    QList<QByteArray> keys;
    // Every other round, the program ends by itself right after one of the writes has committed, before anything else:
    // a moment that a kill from outside could only hit by chance.
    int crashAfter = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        const int count = counts[round];
        for (int write = 0; write < count; ++write) {
            keys.append(QByteArray::number(round) + '-' + QByteArray::number(write));
            auto &socket = sockets.emplace_back(std::make_unique<QTcpSocket>());
            socket->setProxy(QNetworkProxy::NoProxy);
            socket->connectToHost(QHostAddress::LocalHost, QUrl(program.origin()).port());
            ASSERT_TRUE(socket->waitForConnected());
            socket->write(keyedCanvas(ada, keys.last(), canvas));
            socket->flush();
        }
        if (crashAfter > 0) {
            ASSERT_TRUE(program.waitForCrash()) << "round " << round;
        } else {
            // The writes are served one after another. A moment within the one that follows the answered ones can
            // only be picked on the real clock, since it is another process that is killed.
            const int answered = int(random() % count);
            // Between none and count - 1 answers are awaited without a time limit, so
            // sockets[answered] below exists. The wait for that one lasts at most 0 to 11 ms, and
            // then the kill comes.
            for (int write = 0; write < answered; ++write)
                sockets[write]->waitForReadyRead(-1);
            sockets[answered]->waitForReadyRead(int(random() % longestWaitMs));
        }
        const bool last = round + 1 == rounds;
        // After round 0, 2, 4 and so on, the next round gets a crash point from 1 to its own
        // count, so the writes it sends are enough to reach it. Otherwise 0 leaves the moment to
        // the random wait. Testing last first keeps counts[round + 1] inside the vector.
        crashAfter = round % 2 == 0 && !last ? 1 + int(random() % counts[round + 1]) : 0;
        program.crashAndMove(crashAfter);
    }

    // Sends each key again. 201 comes back both for a replay and for a write that was lost and is
    // now made for the first time, so the status alone does not tell whether a write was doubled;
    // the count below does.
    for (const QByteArray &key : keys)
        EXPECT_EQ(program.sendBytes(keyedCanvas(ada, key, canvas)).status, 201) << key.toStdString();
    // One canvas for each key: more would mean that a copy was acted on twice, fewer that an
    // answer was kept without its canvas.
    EXPECT_EQ(program.backOffice().db().value("SELECT count(*) FROM canvases").toInteger(), keys.size());
}

} // namespace
} // namespace vindolo::service::test
