#include "rig.h"

#include "core/sign_in_guard.h"

#include <QDirIterator>
#include <QTcpSocket>

namespace vindolo::service::test {
namespace {

using namespace testing;

constexpr int patienceMs = 30'000;

constexpr auto adaSignsUp = "{'user': {'username': 'Ada L', 'email': 'Ada@Example.org', 'password': 'first secret'}}";

Reply signIn(Program &program, const QString &password)
{
    return program.nobody().attempt("POST", "users/sign_in.json",
                                    "{'username': 'ADA l', 'password': '" + password + "'}");
}

Reply signInAs(Program &program, const QString &name, const QString &password)
{
    return program.nobody().attempt("POST", "users/sign_in.json",
                                    "{'username': '" + name + "', 'password': '" + password + "'}");
}

/// A request on a socket of its own, so that many can be under way at once.
std::unique_ptr<QTcpSocket> sendAside(const Program &program, const QByteArray &request)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, quint16(QUrl(program.origin()).port()));
    socket->write(request);
    EXPECT_TRUE(socket->waitForBytesWritten());
    return socket;
}

QByteArray post(const QString &path, const QString &body, const QByteArray &key = {})
{
    const QByteArray bytes = body.toUtf8();
    return "POST /api/v1/" + path.toUtf8() + " HTTP/1.1\r\nContent-Length: " + QByteArray::number(bytes.size())
           + (key.isEmpty() ? QByteArray() : "\r\nIdempotency-Key: " + key) + "\r\n\r\n" + bytes;
}

/// The whole answer, whose JSON body ends it.
QByteArray answerOf(QTcpSocket &socket)
{
    QByteArray answer = socket.readAll();
    while (!answer.endsWith('}') && socket.waitForReadyRead(patienceMs))
        answer += socket.readAll();
    return answer;
}

QByteArray bodyOf(const QByteArray &answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

bool isReplay(const QByteArray &answer)
{
    return answer.toLower().contains("\r\nidempotent-replayed: true\r\n");
}

TEST(Accounts, SignUpSignInAndChangeOfLogin)
{
    Program program;
    const User nobody = program.nobody();
    EXPECT_EQ(nobody.send("GET", "users/names/Ada%20L/available.json", "{'username': 'Ada L'}")["status"], true);
    const QJsonValue made = nobody.post("users/sign_up.json?create_own_channel=1", adaSignsUp);
    EXPECT_EQ(made["username"], "ada l");
    EXPECT_EQ(made["display_name"], "Ada L");
    EXPECT_EQ(made["roles"][0]["channel"]["short_name"], "adal");
    EXPECT_EQ(nobody.get("users/names/ADA%20l/available.json")["status"], false);
    EXPECT_EQ(nobody.get("users/emails/ada%40example.org/available.json")["status"], false);

    EXPECT_EQ(signIn(program, "wrong").status, 401);
    const Reply second = signIn(program, "first secret");
    EXPECT_EQ(second.status, 201);
    EXPECT_EQ(second["si_count"], 2);
    const User phone{&program, idOf(made), made["token"].toString()};
    const User desktop{&program, idOf(made), second["token"].toString()};
    EXPECT_EQ(phone.get("users/current.json")["success"], true);

    const QJsonValue changed =
        desktop.post("users/current.json", "{'user': {'email': 'new@example.org', 'password': 'second secret'}}");
    EXPECT_EQ(changed["email"], "new@example.org");
    EXPECT_EQ(changed["token"], desktop.token);
    EXPECT_EQ(desktop.attempt("GET", "users/current.json").status, 200);
    EXPECT_EQ(phone.attempt("GET", "users/current.json").status, 401) << "a new password ends other sign-ins";
    EXPECT_EQ(signIn(program, "first secret").status, 401);
    EXPECT_EQ(signIn(program, "second secret").status, 201);
}

TEST(Accounts, TheDataFolderHoldsNoPasswordOrToken)
{
    Program program;
    const QJsonValue made = program.nobody().post("users/sign_up.json", adaSignsUp);
    QByteArray everything;
    for (QDirIterator files(program.dataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        everything += file.readAll();
    }
    EXPECT_TRUE(everything.contains("$argon2id$"));
    EXPECT_FALSE(everything.contains("first secret"));
    EXPECT_FALSE(everything.contains(made["token"].toString().toUtf8()));
}

TEST(Accounts, AShortLivedTokenServesOnceAndOnlyAsAnExchange)
{
    Program program;
    const User ada = program.addUser("ada");
    Service office = program.backOffice();
    const QString fresh = office.accounts().issueShortLivedToken(ada.id);
    office.clock().set(office.clock().now() - 3'600'000);
    const QString stale = office.accounts().issueShortLivedToken(ada.id);
    const auto exchange = [&](const QString &token) {
        return program.nobody().attempt("GET", "users/current?short_lived_token=" + token);
    };

    EXPECT_EQ((User{&program, {}, fresh}.attempt("GET", "friends.json").status), 401);
    const User signedIn{&program, {}, exchange(fresh)["token"].toString()};
    EXPECT_EQ(idOf(signedIn.get("users/current.json")), ada.id);
    for (const QString &token : {fresh, stale, ada.token})
        EXPECT_EQ(exchange(token).status, 401);
}

TEST(Accounts, ASocialSignInNeedsTheNetworksWordAndToleratesATakenName)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    service.accounts().create({.username = "Bo Berg"});
    const auto exchange = [&](const char *token) {
        return service.call("GET", "users/current", {{"fb_access_token", token}});
    };
    EXPECT_EQ(exchange("good").status, 401);

    service.outside().verifySocialToken = [](const QString &token) {
        return token == "good" ? std::optional(SocialIdentity{"77", "Bo Berg"}) : std::nullopt;
    };
    EXPECT_EQ(exchange("bad").status, 401);
    const QJsonValue first = exchange("good").object();
    EXPECT_EQ(idOf(exchange("good").object()), idOf(first));

    const QJsonValue updated =
        service
            .call("POST", "users/current.json", {{"authentication_token", first["authentication_token"].toString()}},
                  json("{'user': {'username': 'Bo Berg', 'name': 'Bo Berg', 'email': 'bo@example.org'}}").toObject())
            .object();
    EXPECT_EQ(updated["username"], "bo berg2");
    EXPECT_EQ(updated["display_name"], "Bo Berg");
    EXPECT_EQ(updated["email"], "bo@example.org");
}

TEST(SignIns, OtherCallersAreAnsweredWhilePasswordsAreChecked)
{
    Program program;
    const QStringList names{"ada", "bo", "cy", "di"};
    for (const QString &name : names)
        program.addUser({.username = name, .password = "right one"});
    std::vector<std::unique_ptr<QTcpSocket>> guesses;
    for (int i = 0; i < 4 * names.size(); ++i) {
        guesses.push_back(sendAside(
            program,
            post("users/sign_in.json",
                 QString(R"({"username": "%1", "password": "wrong %2"})").arg(names[i % names.size()]).arg(i))));
    }
    const auto other = sendAside(program, "GET /api/v1/users/names/eve/available.json HTTP/1.1\r\n\r\n");
    EXPECT_THAT(answerOf(*other).toStdString(), HasSubstr(R"({"status":true})"));
    const auto answeredFirst = std::ranges::count_if(guesses, [](auto &guess) { return guess->waitForReadyRead(0); });
    EXPECT_LT(answeredFirst, std::ssize(guesses) / 2) << "the other caller waited for the password checks";

    for (const auto &guess : guesses) {
        const QByteArray refusal = answerOf(*guess);
        EXPECT_TRUE(refusal.startsWith("HTTP/1.1 401 ")) << refusal.toStdString();
    }
}

TEST(SignUps, OtherCallersAreAnsweredWhileNewPasswordsAreHashed)
{
    Program program;
    const QStringList changers{"ada", "bo", "cy", "di"};
    std::vector<User> users;
    for (const QString &name : changers)
        users.push_back(program.addUser({.username = name, .password = "old one"}));
    std::vector<std::unique_ptr<QTcpSocket>> hashing;
    constexpr int signUps = 12;
    for (int i = 0; i < signUps; ++i) {
        hashing.push_back(sendAside(
            program,
            post("users/sign_up.json",
                 QString(R"({"user": {"username": "new%1", "email": "new%1@example.org", "password": "secret %1"}})")
                     .arg(i))));
    }
    for (const User &user : users) {
        hashing.push_back(sendAside(program, post("users/current.json?authentication_token=" + user.token,
                                                  R"({"user": {"password": "new one of )" + user.id + R"("}})")));
    }
    const auto other = sendAside(program, "GET /api/v1/users/names/eve/available.json HTTP/1.1\r\n\r\n");
    EXPECT_THAT(answerOf(*other).toStdString(), HasSubstr(R"({"status":true})"));
    const auto answeredFirst = std::ranges::count_if(hashing, [](auto &socket) { return socket->waitForReadyRead(0); });
    EXPECT_LT(answeredFirst, std::ssize(hashing) / 2) << "the other caller waited for the hashing";

    for (int i = 0; i < std::ssize(hashing); ++i) {
        const QByteArray answer = answerOf(*hashing[i]);
        EXPECT_TRUE(answer.startsWith(i < signUps ? "HTTP/1.1 201 " : "HTTP/1.1 200 ")) << answer.toStdString();
    }
    // Each hash went to the request that it was made for.
    for (int i = 0; i < signUps; ++i)
        EXPECT_EQ(signInAs(program, QString("new%1").arg(i), QString("secret %1").arg(i)).status, 201) << i;
    for (qsizetype i = 0; i < changers.size(); ++i) {
        EXPECT_EQ(users[i].attempt("GET", "users/current.json").status, 200) << "the changer's own sign-in stays";
        EXPECT_EQ(signInAs(program, changers[i], "old one").status, 401) << i;
        EXPECT_EQ(signInAs(program, changers[i], "new one of " + users[i].id).status, 201) << i;
    }
}

TEST(SignUps, CopiesThatAreHashedAtOnceActOnceAndGetOneAnswer)
{
    Program program;
    const User bo = program.addUser({.username = "bo", .password = "old one"});
    const User elsewhere{&program, bo.id, signInAs(program, "bo", "old one")["token"].toString()};
    const struct {
        QByteArray request;
        const char *status;
    } rows[]{
        {post("users/sign_up.json", R"({"user": {"username": "cy", "email": "cy@example.org", "password": "secret"}})",
              "k1"),
         "HTTP/1.1 201 "},
        {post("users/current.json?authentication_token=" + bo.token, R"({"user": {"password": "new one"}})", "k2"),
         "HTTP/1.1 200 "},
    };
    for (const auto &row : rows) {
        const auto first = sendAside(program, row.request);
        const auto copy = sendAside(program, row.request);
        const QByteArray answers[]{answerOf(*first), answerOf(*copy)};
        for (const QByteArray &answer : answers)
            EXPECT_TRUE(answer.startsWith(row.status)) << answer.toStdString();
        EXPECT_EQ(bodyOf(answers[1]).toStdString(), bodyOf(answers[0]).toStdString());
        EXPECT_EQ(std::ranges::count_if(answers, isReplay), 1) << "the one that finished later";
    }
    EXPECT_EQ(program.backOffice().db().value("SELECT count(*) FROM users WHERE username = 'cy'").toInteger(), 1);
    EXPECT_EQ(signInAs(program, "cy", "secret").status, 201);
    EXPECT_EQ(bo.attempt("GET", "users/current.json").status, 200);
    EXPECT_EQ(elsewhere.attempt("GET", "users/current.json").status, 401);
    EXPECT_EQ(signInAs(program, "bo", "new one").status, 201);
}

TEST(SignIns, FailuresLockTheAccountAndThenTheAddressForAWhile)
{
    Program program;
    for (const char *name : {"ada", "bo", "cy", "di", "eve"})
        program.addUser({.username = name, .password = "right one"});
    const struct {
        const char *name;
        const char *password;
        int times;
        int status;
        QByteArray retryAfter = {};
    } rows[]{
        {"ada", "wrong", 4, 401},
        {"ada", "right one", 1, 201}, // forgets the account's failures
        {"ada", "wrong", 5, 401},
        {"ada", "right one", 1, 429, "60"}, // the account is locked, for the right password too
        {"bo", "right one", 1, 201},        // and no other
        {"bo", "wrong", 4, 401},
        {"cy", "wrong", 4, 401},
        {"di", "wrong", 3, 401},            // the address's twentieth failure
        {"eve", "right one", 1, 429, "60"}, // locks the address
    };
    for (const auto &row : rows) {
        for (int time = 0; time < row.times; ++time) {
            const Reply reply = signInAs(program, row.name, row.password);
            EXPECT_EQ(reply.status, row.status) << row.name << ' ' << row.password << ' ' << time;
            EXPECT_EQ(reply.headers.value("retry-after"), row.retryAfter) << row.name;
        }
    }
    EXPECT_EQ(signInAs(program, "eve", "right one")["error"]["message"],
              "Too many failed sign-ins. Please try again later.");
}

TEST(SignIns, EachLockOfAnAccountLastsTwiceAsLongAsTheOneBefore)
{
    SignInGuard guard({.failuresPerAccount = 2,
                       .failuresPerAddress = 100,
                       .windowMs = 1000,
                       .firstLockMs = 10'000,
                       .longestLockMs = 25'000});
    qint64 now = 0;
    const auto fail = [&] {
        EXPECT_EQ(guard.admit("ada", "a", now), 0);
        guard.settle("ada", "a", false, now);
    };
    fail();
    fail();
    EXPECT_EQ(guard.admit("ada", "b", now), 10'000) << "from any address";
    EXPECT_EQ(guard.admit("bo", "a", now), 0) << "only that account";
    guard.settle("bo", "a", true, now);
    now += 10'000;
    fail();
    fail();
    EXPECT_EQ(guard.admit("ada", "a", now), 20'000);
    now += 20'000;
    fail();
    fail();
    EXPECT_EQ(guard.admit("ada", "a", now), 25'000) << "never longer than the longest";
    now += 25'000 + 25'001;
    fail();
    fail();
    EXPECT_EQ(guard.admit("ada", "a", now), 10'000) << "a quiet as long as the longest lock forgets the locks";

    now += 10'000;
    fail();
    now += 1001;
    fail();
    EXPECT_EQ(guard.admit("ada", "a", now), 0) << "failures further apart than the window do not add up";
    EXPECT_EQ(guard.admit("ada", "a", now), 1000) << "the limit is taken up by tries under way";
    guard.settle("ada", "a", true, now);
    EXPECT_EQ(guard.admit("ada", "a", now), 0);
}

TEST(Friends, AreFoundAddedAndRemovedWithoutShowingPrivateFields)
{
    Program program;
    const User ada = program.addUser("ada");
    const User bo = program.addUser("bo");
    program.addUser({.username = "cy", .providerName = provider::social, .providedId = "77"});

    const QJsonValue hit = json("[{'_id': '" + bo.id + "', 'username': 'bo', 'display_name': 'bo'}]");
    EXPECT_EQ(ada.get("users.json?username=bo"), hit);
    EXPECT_EQ(ada.get("users.json?email=bo%40example.org"), hit);
    EXPECT_EQ(ada.get("users.json?email=nobody%40example.org"), json("[]"));

    ada.post("friends.json?friend_ids[]=" + bo.id + "&friend_ids[]=" + bo.id + "&friend_ids[]=" + ada.id);
    EXPECT_EQ(ada.get("friends.json"), hit);
    ada.post("friends.json?facebook_ids[]=77&facebook_ids[]=78");
    ada.send("DELETE", "friends.json?friend_id=" + bo.id);
    EXPECT_THAT(each(ada.get("friends.json"), "username"), ElementsAre("cy"));
}

} // namespace
} // namespace vindolo::service::test
