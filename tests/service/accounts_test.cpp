/*
 * Exercises accounts, sign-ins, sign-ups and friends, for the most part over HTTP against a
 * Program that each such test starts afresh, so that failure counts do not carry over. A User
 * sends one request and waits for its reply, while sendAside() writes a request on its own socket
 * and returns at once. The tests for concurrency send a whole batch that way and only then collect
 * it with answerOf() and replyOf(). Different loopback addresses play different callers, so the
 * address in a test decides which limits it meets. Limits that depend on exact times are tested on
 * SignInGuard and FailureTally directly, with the time passed in.
 */
#include "rig.h"

#include "core/sign_in_guard.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QTcpSocket>

namespace vindolo::service::test {
namespace {

using namespace testing;

// Bounds the wait for each further piece of an answer, not for the answer as a whole.
constexpr int patienceMs = 30'000;

// The capitals and the blank matter: the tests expect the username "ada l", the unchanged display
// name "Ada L" and the channel name "adal", and they look the address up in small letters.
constexpr auto adaSignsUp = "{'user': {'username': 'Ada L', 'email': 'Ada@Example.org', 'password': 'first secret'}}";

// Spells the name in other capitals than the sign-up did, so each successful use also shows that
// case is ignored.
Reply signIn(Program &program, const QString &password)
{
    return program.nobody().attempt("POST", "users/sign_in.json",
                                    "{'username': 'ADA l', 'password': '" + password + "'}");
}

// Name and password go into the text unescaped, so they must not contain quotes; signInRequest()
// escapes them.
Reply signInAs(Program &program, const QString &name, const QString &password)
{
    return program.nobody().attempt("POST", "users/sign_in.json",
                                    "{'username': '" + name + "', 'password': '" + password + "'}");
}

/// A request on a socket of its own, so that many can be under way at once, from any address of the loopback network.
std::unique_ptr<QTcpSocket> sendAside(const Program &program, const QByteArray &request,
                                      const QString &from = "127.0.0.1")
{
    auto socket = std::make_unique<QTcpSocket>();
    // Binding before connecting sets the address that the service sees as the caller's, while the
    // system picks the port. The system must let any 127.x.x.x address be bound, as Linux does.
    EXPECT_TRUE(socket->bind(QHostAddress(from)));
    socket->connectToHost(QHostAddress::LocalHost, quint16(QUrl(program.origin()).port()));
    socket->write(request);
    // No event loop runs here, so without this wait the request could stay in the socket's buffer
    // and the batch would not really be under way.
    EXPECT_TRUE(socket->waitForBytesWritten());
    return socket;
}

QByteArray post(const QString &path, const QString &body, const QByteArray &key = {})
{
    // The length has to count UTF-8 bytes, not characters: an accented letter takes two.
    const QByteArray bytes = body.toUtf8();
    return "POST /api/v1/" + path.toUtf8() + " HTTP/1.1\r\nContent-Length: " + QByteArray::number(bytes.size())
           + (key.isEmpty() ? QByteArray() : "\r\nIdempotency-Key: " + key) + "\r\n\r\n" + bytes;
}

/// The whole answer, whose JSON body ends it.
QByteArray answerOf(QTcpSocket &socket)
{
    // Takes first what has arrived already, for instance while a test polled the socket; the loop
    // then waits for more until a closing brace ends the bytes or nothing comes in time.
    QByteArray answer = socket.readAll();
    while (!answer.endsWith('}') && socket.waitForReadyRead(patienceMs))
        answer += socket.readAll();
    return answer;
}

QByteArray bodyOf(const QByteArray &answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

Reply replyOf(const QByteArray &answer)
{
    // The status follows the nine characters of "HTTP/1.1 ". An empty answer gives 0, which no
    // test expects, so a lost reply shows as a failure.
    Reply reply{.status = answer.mid(9, 3).toInt(), .body = bodyOf(answer)};
    reply.json = QJsonDocument::fromJson(reply.body).object();
    // Leaves out the status line. Trimming removes the carriage return that splitting at the line
    // feed keeps, and names are lowered because header names ignore case. The first colon
    // separates, so a value may contain others.
    for (const QByteArray &line : answer.left(answer.indexOf("\r\n\r\n")).split('\n').mid(1)) {
        const qsizetype colon = line.indexOf(':');
        reply.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return reply;
}

// Built as a JSON object, so that names and passwords are escaped. The device token is left out
// when empty, as from a computer that has none.
QByteArray signInRequest(const QString &name, const QString &password, const QString &device = {})
{
    QJsonObject body{{"username", name}, {"password", password}};
    if (!device.isEmpty())
        body["device_token"] = device;
    return post("users/sign_in.json", QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// The line ends on both sides make sure that a whole header line matches, and lowering the answer
// makes its case irrelevant.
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
    // The sign-up counts as the first sign-in, and the wrong password in between does not count.
    EXPECT_EQ(second["si_count"], 2);
    // Two sign-ins of one account, each with its own token: the phone holds that of the sign-up,
    // the desktop that of the later sign-in.
    const User phone{&program, idOf(made), made["token"].toString()};
    const User desktop{&program, idOf(made), second["token"].toString()};
    EXPECT_EQ(phone.get("users/current.json")["success"], true);

    const QJsonValue changed =
        desktop.post("users/current.json", "{'user': {'email': 'new@example.org', 'password': 'second secret'}}");
    EXPECT_EQ(changed["email"], "new@example.org");
    // The sign-in that makes the change keeps its token, so the user is not thrown out by her own
    // new password.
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
    // Joins the content of every file below the data folder, so the checks do not depend on which
    // file holds the accounts.
    QByteArray everything;
    for (QDirIterator files(program.dataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        everything += file.readAll();
    }
    // Shows that the stored hash was among the bytes read. Without it, the two checks below would
    // also pass on an empty folder.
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
    // Sets the office's clock back by an hour, so the next token is an hour old from the start,
    // without any waiting.
    office.clock().set(office.clock().now() - 3'600'000);
    const QString stale = office.accounts().issueShortLivedToken(ada.id);
    const auto exchange = [&](const QString &token) {
        return program.nobody().attempt("GET", "users/current?short_lived_token=" + token);
    };

    // Comes before the exchange, while the token is still unused, so the refusal is due to its
    // kind: it does not serve as a normal sign-in.
    EXPECT_EQ((User{&program, {}, fresh}.attempt("GET", "friends.json").status), 401);
    const User signedIn{&program, {}, exchange(fresh)["token"].toString()};
    EXPECT_EQ(idOf(signedIn.get("users/current.json")), ada.id);
    // One token that has been exchanged already, one that is too old, and one of the ordinary
    // kind, which cannot be exchanged.
    for (const QString &token : {fresh, stale, ada.token})
        EXPECT_EQ(exchange(token).status, 401);
}

TEST(Accounts, ASocialSignInNeedsTheNetworksWordAndToleratesATakenName)
{
    const QTemporaryDir folder;
    Service service(folder.path(), VINDOLO_RESOURCE_DIR);
    // Takes the name beforehand, so that the update below meets a conflict.
    service.accounts().create({.username = "Bo Berg"});
    const auto exchange = [&](const char *token) {
        return service.call("GET", "users/current", {{"fb_access_token", token}});
    };
    // No verifier is set yet, so even the token that is accepted later is refused.
    EXPECT_EQ(exchange("good").status, 401);

    service.outside().verifySocialToken = [](const QString &token) {
        return token == "good" ? std::optional(SocialIdentity{"77", "Bo Berg"}) : std::nullopt;
    };
    EXPECT_EQ(exchange("bad").status, 401);
    const QJsonValue first = exchange("good").object();
    // A second exchange for the same identity finds the account that the first one made.
    EXPECT_EQ(idOf(exchange("good").object()), idOf(first));

    const QJsonValue updated =
        service
            .call("POST", "users/current.json", {{"authentication_token", first["authentication_token"].toString()}},
                  json("{'user': {'username': 'Bo Berg', 'name': 'Bo Berg', 'email': 'bo@example.org'}}").toObject())
            .object();
    // The taken name does not fail the update: the username gets a number, while the display name
    // stays as it was asked for.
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
    // Sixteen guesses, four for each name: one fewer than the five that lock a name at an address,
    // so each is really checked and answered with 401 rather than 429.
    for (int i = 0; i < 4 * names.size(); ++i) {
        guesses.push_back(sendAside(
            program,
            post("users/sign_in.json",
                 QString(R"({"username": "%1", "password": "wrong %2"})").arg(names[i % names.size()]).arg(i))));
    }
    // Sent after the guesses, so a service that took requests strictly in turn would answer it
    // last.
    const auto other = sendAside(program, "GET /api/v1/users/names/eve/available.json HTTP/1.1\r\n\r\n");
    EXPECT_THAT(answerOf(*other).toStdString(), HasSubstr(R"({"status":true})"));
    // A wait of 0 ms only polls. Fewer than eight of the sixteen guesses may have been answered by
    // the time the late request was.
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
    // Each sign-up has a password of its own, so a hash that ended up with another request shows
    // when the users sign in below.
    for (int i = 0; i < signUps; ++i) {
        hashing.push_back(sendAside(
            program,
            post("users/sign_up.json",
                 QString(R"({"user": {"username": "new%1", "email": "new%1@example.org", "password": "secret %1"}})")
                     .arg(i))));
    }
    for (const User &user : users) {
        // The user's id makes each new password different, for the same reason.
        hashing.push_back(sendAside(program, post("users/current.json?authentication_token=" + user.token,
                                                  R"({"user": {"password": "new one of )" + user.id + R"("}})")));
    }
    const auto other = sendAside(program, "GET /api/v1/users/names/eve/available.json HTTP/1.1\r\n\r\n");
    EXPECT_THAT(answerOf(*other).toStdString(), HasSubstr(R"({"status":true})"));
    // Polls without waiting: of the twelve sign-ups and four changes, fewer than eight may be
    // done.
    const auto answeredFirst = std::ranges::count_if(hashing, [](auto &socket) { return socket->waitForReadyRead(0); });
    EXPECT_LT(answeredFirst, std::ssize(hashing) / 2) << "the other caller waited for the hashing";

    for (int i = 0; i < std::ssize(hashing); ++i) {
        const QByteArray answer = answerOf(*hashing[i]);
        // The order of sending tells the kinds apart: indexes 0 to 11 are sign-ups and expect 201,
        // 12 to 15 are changes and expect 200.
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
    // A second sign-in of the same account, made before the change, to show that the change still
    // ends the others when it is sent twice.
    const User elsewhere{&program, bo.id, signInAs(program, "bo", "old one")["token"].toString()};
    // Each row is sent twice with the same idempotency key, once for a request that makes an
    // account and once for one that changes it.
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
        // Sent before the first answer is read, so both copies can be in hashing together and
        // neither finds a finished answer at its start.
        const auto copy = sendAside(program, row.request);
        const QByteArray answers[]{answerOf(*first), answerOf(*copy)};
        for (const QByteArray &answer : answers)
            EXPECT_TRUE(answer.startsWith(row.status)) << answer.toStdString();
        EXPECT_EQ(bodyOf(answers[1]).toStdString(), bodyOf(answers[0]).toStdString());
        // Exactly one answer carries the replay header: with none both copies would have acted,
        // and with two neither would have reported its own work.
        EXPECT_EQ(std::ranges::count_if(answers, isReplay), 1) << "the one that finished later";
    }
    // Looks past the answers at the table itself: equal replies alone would not rule out a second
    // row.
    EXPECT_EQ(program.backOffice().db().value("SELECT count(*) FROM users WHERE username = 'cy'").toInteger(), 1);
    EXPECT_EQ(signInAs(program, "cy", "secret").status, 201);
    EXPECT_EQ(bo.attempt("GET", "users/current.json").status, 200);
    EXPECT_EQ(elsewhere.attempt("GET", "users/current.json").status, 401);
    EXPECT_EQ(signInAs(program, "bo", "new one").status, 201);
}

/// The status and body of a sign-in from an address of the loopback network, with a device token if one is given.
Reply signInFrom(const Program &program, const QString &address, const QString &name, const QString &password,
                 const QString &device = {})
{
    // Waits for the answer, so calls in a row are strictly one after the other; tests that need
    // overlap use sendAside() directly.
    const auto socket = sendAside(program, signInRequest(name, password, device), address);
    return replyOf(answerOf(*socket));
}

TEST(SignIns, AClassBehindOneAddressSignsInAtOnceAndThroughItsTypos)
{
    Program program;
    constexpr int pupils = 30;
    for (int i = 0; i < pupils; ++i)
        program.addUser({.username = QString("pupil%1").arg(i), .password = "right one"});
    // Sends the whole batch before it reads the first answer, so the sign-ins overlap at one
    // address.
    const auto allSignIn = [&](const QStringList &names) {
        std::vector<std::unique_ptr<QTcpSocket>> tries;
        for (const QString &name : names)
            tries.push_back(sendAside(program, signInRequest(name, "right one"), "127.0.0.5"));
        for (const auto &attempt : tries)
            EXPECT_EQ(replyOf(answerOf(*attempt)).status, 201);
    };
    QStringList everyone;
    for (int i = 0; i < pupils; ++i)
        everyone.append(QString("pupil%1").arg(i));
    allSignIn(everyone);
    allSignIn(QStringList(20, "pupil0")); // copies of one sign-in

    // Twenty typos over ten pupils are two for each, below the five that lock a pupil at an
    // address, and far below the fifty that lock the address.
    for (int typo = 0; typo < 20; ++typo)
        EXPECT_EQ(signInFrom(program, "127.0.0.5", QString("pupil%1").arg(typo % 10), "rihgt one").status, 401);
    // One pupil who made no mistake and one who made two, both at the address where all the typos
    // came from.
    EXPECT_EQ(signInFrom(program, "127.0.0.5", "pupil10", "right one").status, 201);
    EXPECT_EQ(signInFrom(program, "127.0.0.5", "pupil1", "right one").status, 201) << "two typos of one's own";
}

TEST(SignIns, GuessesLockOutTheGuesserButNotTheOwner)
{
    Program program;
    program.addUser({.username = "ada", .password = "right one"});
    // Signs in from a third address, so the later sign-in at the guesser's address rests on the
    // device token and not on a known place.
    const QString device = signInFrom(program, "127.0.0.3", "ada", "right one")["device_token"].toString();
    ASSERT_FALSE(device.isEmpty());

    std::vector<std::unique_ptr<QTcpSocket>> guesses;
    for (int i = 0; i < 50; ++i)
        guesses.push_back(sendAside(program, signInRequest("ada", QString("guess %1").arg(i)), "127.0.0.2"));
    QMap<int, int> statuses;
    for (const auto &guess : guesses)
        ++statuses[replyOf(answerOf(*guess)).status];
    // Five failures set the lock, but two more guesses may have passed the door before it fell.
    EXPECT_LE(statuses[401], 5 + 2) << "a few, and those under way on both workers when the lock fell";
    // Every guess ends in one of these two ways; an error or a lost answer would break the sum.
    EXPECT_EQ(statuses[401] + statuses[429], 50);
    const Reply locked = signInFrom(program, "127.0.0.2", "ada", "right one");
    EXPECT_EQ(locked.status, 429) << "whatever the password";
    EXPECT_EQ(locked["error"]["message"], "Too many failed sign-ins. Please try again later.");
    // In seconds, the length of a first lock.
    EXPECT_EQ(locked.headers.value("retry-after"), "60");
    EXPECT_EQ(signInFrom(program, "127.0.0.1", "ada", "right one").status, 201) << "from another address";
    EXPECT_EQ(signInFrom(program, "127.0.0.2", "ada", "right one", device).status, 201) << "from her own device";

    // Spread over many addresses, the guesses hold up every device that has not signed in to the account.
    guesses.clear();
    // One guess from each address stays below the limit for a single pair, so what stops them is
    // the account's own limit of twenty failures.
    for (int i = 0; i < 100; ++i)
        guesses.push_back(sendAside(program, signInRequest("ada", "spread guess"), QString("127.0.1.%1").arg(i + 1)));
    statuses.clear();
    for (const auto &guess : guesses)
        ++statuses[replyOf(answerOf(*guess)).status];
    EXPECT_LE(statuses[401], 20 + 2);
    // This address has not been used before, so the refusal comes from the lock on the account.
    EXPECT_EQ(signInFrom(program, "127.0.2.1", "ada", "right one").status, 429);
    // The same address and password as just refused; the device token alone makes the difference.
    const Reply own = signInFrom(program, "127.0.2.1", "ada", "right one", device);
    EXPECT_EQ(own.status, 201);
    EXPECT_EQ(own["device_token"], device) << "a known device keeps its token";
}

TEST(SignIns, AClassThatChangesComputersGetsInPastAPranksterAtItsAddressAndAfterAKill)
{
    Program program;
    constexpr int pupils = 10;
    for (int i = 0; i < pupils; ++i)
        program.addUser({.username = QString("pupil%1").arg(i), .password = "right one"});
    // Does not sign in before the pranks, so the school is not a known place for this account.
    program.addUser({.username = "newcomer", .password = "right one"});
    const QString school = "127.0.0.5";
    const auto theClassSignsIn = [&](const char *when) {
        std::vector<std::unique_ptr<QTcpSocket>> tries;
        for (int i = 0; i < pupils; ++i) // without device tokens: none of them sits at yesterday's computer
            tries.push_back(sendAside(program, signInRequest(QString("pupil%1").arg(i), "right one"), school));
        for (const auto &attempt : tries)
            EXPECT_EQ(replyOf(answerOf(*attempt)).status, 201) << when;
    };
    theClassSignsIn("the first time");

    // In each round the pranks lock the address before the class arrives. The second round runs
    // after the crash and has to lock it anew.
    for (const bool killed : {false, true}) {
        const char *when = killed ? "past the prankster after a kill" : "past the prankster";
        std::vector<std::unique_ptr<QTcpSocket>> pranks;
        // Each made-up name is tried once, so no name reaches a limit of its own; the sixty
        // failures together pass the fifty that an address may have.
        for (int i = 0; i < 60; ++i)
            pranks.push_back(sendAside(program, signInRequest(QString("made up %1").arg(i), "wrong"), school));
        for (const auto &prank : pranks)
            EXPECT_THAT(replyOf(answerOf(*prank)).status, AnyOf(401, 429));
        // Proves that the lock is in force. Otherwise the class could get in merely because
        // nothing held it up.
        EXPECT_EQ(signInFrom(program, school, "newcomer", "right one").status, 429) << "the school is locked";
        theClassSignsIn(when);
        if (!killed)
            program.crashAndMove(); // the places where the class signed in are kept, the failures are not
    }
}

TEST(SignIns, AChangeOfPasswordEndsEverySignInThatCheckedTheOldOne)
{
    Program program;
    const User bo = program.addUser({.username = "bo", .password = "old one"});
    // Two workers: whichever of the change and the first sign-in ends first, one sign-in checks the hash that the
    // change replaces while the change is under way.
    std::vector<std::unique_ptr<QTcpSocket>> requests;
    requests.push_back(sendAside(
        program, post("users/current.json?authentication_token=" + bo.token, R"({"user": {"password": "new one"}})")));
    for (int i = 0; i < 6; ++i)
        requests.push_back(sendAside(program, signInRequest("bo", "old one"), QString("127.0.0.%1").arg(i + 2)));
    EXPECT_EQ(replyOf(answerOf(*requests[0])).status, 200);
    for (qsizetype i = 1; i < std::ssize(requests); ++i) {
        const Reply reply = replyOf(answerOf(*requests[i]));
        // Both are right, depending on whether the old password was checked before or after the
        // change took effect.
        EXPECT_THAT(reply.status, AnyOf(201, 401)) << reply.body.toStdString();
        const User signedIn{&program, bo.id, reply["token"].toString()};
        // A sign-in that still got through must not have left a usable token: the change ends it
        // even if it was under way at the time.
        if (reply.status == 201) {
            EXPECT_EQ(signedIn.attempt("GET", "users/current.json").status, 401) << "outlived the change: " << i;
        }
    }
    EXPECT_EQ(signInAs(program, "bo", "new one").status, 201);
}

TEST(SignIns, LimitsCountTheFailuresOfThePairThatMadeThem)
{
    SignInGuard guard;
    // The guard is told the time in milliseconds, so hours pass here by adding to this number.
    qint64 now = 0;
    // Plays whole sign-ins: each must be admitted without a wait before its result is settled, so
    // a lock that falls too early fails here.
    const auto tries = [&](const SignInTry &attempt, bool succeeds, int times = 1) {
        for (int time = 0; time < times; ++time) {
            EXPECT_EQ(guard.admit(attempt, now), 0)
                << attempt.account.toStdString() << '@' << attempt.address.toStdString() << ' ' << time;
            guard.settle(attempt, succeeds, now);
        }
    };
    // One account at two addresses, and once with a known device at the first, to show what a lock
    // on the first pair leaves open.
    const SignInTry ada{.account = "ada", .address = "school"};
    const SignInTry adaAtHome{.account = "ada", .address = "home"};
    const SignInTry adasPhone{.account = "ada", .address = "school", .device = "phone"};

    tries(ada, false, 4);
    tries(ada, true); // forgets the pair's failures
    // If the success had not cleared the four failures before it, the first of these would already
    // lock the pair and the second would be refused.
    tries(ada, false, 5);
    EXPECT_EQ(guard.admit(ada, now), 60'000);
    EXPECT_EQ(guard.admit(adaAtHome, now), 0);
    EXPECT_EQ(guard.admit(adasPhone, now), 0);
    EXPECT_EQ(guard.admit({.account = "bo", .address = "school"}, now), 0);
    for (const qint64 lock : {120'000, 240'000, 480'000}) {
        // Moves to the very end of the running lock, when the pair is admitted again. Five more
        // failures then lock it for longer: 60, 120, 240 and 480 seconds.
        now += guard.admit(ada, now);
        tries(ada, false, 5);
        EXPECT_EQ(guard.admit(ada, now), lock) << "each lock lasts twice as long";
    }
    // Passes the last lock of 480 seconds and then an hour and a millisecond more, after which the
    // next lock starts at 60 seconds again.
    now += 3'600'000 + 480'000 + 1;
    tries(ada, false, 5);
    EXPECT_EQ(guard.admit(ada, now), 60'000) << "an hour's quiet forgets the locks";

    // Twenty accounts guessed from one address each lock the guesser out...
    now += 3'600'000;
    // Five failures on each of ten accounts make fifty from one address, and all of them are still
    // admitted, as tries() expects.
    for (int i = 0; i < 10; ++i)
        tries({.account = QString("pupil%1").arg(i), .address = "lab"}, false, 5);
    for (int i = 10; i < 50; ++i) {
        // Settles a try only if it was admitted, as a refused one has no password check to report.
        if (guard.admit({.account = QString("pupil%1").arg(i), .address = "lab"}, now) == 0)
            guard.settle({.account = QString("pupil%1").arg(i), .address = "lab"}, false, now);
    }
    EXPECT_EQ(guard.admit({.account = "cy", .address = "lab"}, now), 60'000) << "fifty failures from one address";
    EXPECT_EQ(guard.admit({.account = "cy", .address = "lab", .device = "cy's tablet"}, now), 0);

    // ... and an account guessed from many is held up on every device that has not signed in to it.
    for (int i = 0; i < 20; ++i)
        tries({.account = "di", .address = QString("10.0.0.%1").arg(i)}, false);
    EXPECT_EQ(guard.admit({.account = "di", .address = "home"}, now), 60'000);
    EXPECT_EQ(guard.admit({.account = "di", .address = "home", .device = "di's laptop"}, now), 0);
}

TEST(SignIns, AKnownPlaceIsHeldByItsPairAloneAndASuccessForgetsOnlyThePairs)
{
    const auto at = [](const QString &account, const QString &address, bool known = false) {
        return SignInTry{.account = account, .address = address, .knownAddress = known};
    };
    // Keeps the address the same and varies the device, so that the rows can tell whether a
    // device's failures are charged to the lab.
    const auto on = [](const QString &account, const QString &device) {
        return SignInTry{.account = account, .address = "lab", .device = device};
    };
    using Tries = std::vector<std::pair<SignInTry, bool>>; ///< each with whether it succeeds
    // Builds a history of so many failures, each made from its index, followed by the given tries
    // in order.
    const auto failures = [](int count, const std::function<SignInTry(int)> &each, const Tries &then = {}) {
        Tries tries;
        for (int i = 0; i < count; ++i)
            tries.emplace_back(each(i), false);
        tries.insert(tries.end(), then.begin(), then.end());
        return tries;
    };
    // The divisions keep the tries within a pair's limit: i / 4 spreads 49 failures over thirteen
    // pupils with at most four each, and i / 5 gives each pair exactly the five that lock it. The
    // first two rows stop one short of the limits of 50 and 20 and add a success, so the last
    // failure locks only if the success left the larger count alone.
    const struct {
        const char *what;
        Tries tries;
        SignInTry then;
        qint64 wait;
    } rows[]{
        {"49 failures from the lab, a success there, and one more lock the lab",
         failures(49, [&](int i) { return at(QString("pupil%1").arg(i / 4), "lab"); },
                  {{at("pupil0", "lab"), true}, {at("pupil20", "lab"), false}}),
         at("cy", "lab"), 60'000},
        {"19 failures at an account, a success, and one more lock it",
         failures(19, [&](int i) { return at("di", QString("10.0.0.%1").arg(i)); },
                  {{at("di", "home"), true}, {at("di", "10.0.1.1"), false}}),
         at("di", "cafe"), 60'000},
        {"60 failures at known addresses leave the lab open to others",
         failures(60, [&](int i) { return at(QString("pupil%1").arg(i / 5), "lab", true); }), at("cy", "lab"), 0},
        {"and lock each of those pairs", {}, at("pupil0", "lab", true), 60'000},
        {"25 failures on five known devices leave the account open elsewhere",
         failures(25, [&](int i) { return on("di", QString("device%1").arg(i / 5)); }), at("di", "home"), 0},
        {"and the lab open to others", {}, at("cy", "lab"), 0},
        {"and lock each of those devices", {}, on("di", "device0"), 60'000},
    };
    // Rows without tries of their own look again at what the row before them did.
    std::unique_ptr<SignInGuard> guard;
    for (const auto &row : rows) {
        // A row with tries starts with a fresh guard. The first row needs some, as there is no
        // guard before it.
        if (!row.tries.empty()) {
            guard = std::make_unique<SignInGuard>();
            for (const auto &[attempt, succeeds] : row.tries) {
                // Stops the test, since a try that was refused would make the counts of the row
                // meaningless.
                ASSERT_EQ(guard->admit(attempt, 0), 0) << row.what;
                guard->settle(attempt, succeeds, 0);
            }
        }
        // Time stands still at 0, so the wait is the full length of the lock.
        EXPECT_EQ(guard->admit(row.then, 0), row.wait) << row.what;
    }
}

TEST(SignIns, TheMemoryOfQuietGuessesIsGivenUpInSmallSteps)
{
    // Window and longest lock together last 2000 ms, so a record from time 0 is quiet at 2001.
    FailureTally tally({.limit = 5, .windowMs = 1000, .firstLockMs = 1000, .longestLockMs = 1000});
    constexpr int names = 10'000;
    for (int i = 0; i < names; ++i)
        tally.count(QString::number(i), 0);
    tally.count("late", 2001 + 10);
    // The late name makes 10,001 records, so a size above 9,990 means that this one count removed
    // at most ten.
    EXPECT_GT(tally.size(), names - 10) << "one count walks a few records, not all";
    // Enough further counts, each removing a few, to walk through all the records; the time moves
    // on by a millisecond with each.
    for (int i = 0; i < names; ++i)
        tally.count("late", 2001 + 10 + i);
    // What remains is the record of the name that is still being counted.
    EXPECT_EQ(tally.size(), 1) << "and in the end every quiet one is gone";
}

TEST(SignUps, TwoClassesAtOneAddressGetTheirAccountsAndAScriptThereIsBounded)
{
    Program program;
    const auto signUp = [&](const QString &name) {
        return post(
            "users/sign_up.json",
            QString(R"({"user": {"username": "%1", "email": "%1@example.org", "password": "secret"}})").arg(name));
    };
    int made = 0;
    // The crowds add up to 150 sign-ups, the number that one address gets through before the
    // refusal below.
    for (const int crowd : {60, 60, 30}) { // two classes, each at once, then their teachers and more
        std::vector<std::unique_ptr<QTcpSocket>> signUps;
        // Counting on from the earlier crowds keeps names and mail addresses unique: 0 to 59, 60
        // to 119, then 120 to 149.
        for (int i = 0; i < crowd; ++i)
            signUps.push_back(sendAside(program, signUp(QString("n%1").arg(made + i)), "127.0.0.7"));
        for (const auto &signedUp : signUps)
            EXPECT_EQ(replyOf(answerOf(*signedUp)).status, 201) << "after " << made;
        made += crowd;
    }
    const Reply refused = replyOf(answerOf(*sendAside(program, signUp("late"), "127.0.0.7")));
    EXPECT_EQ(refused.status, 429);
    // In seconds, so the address has to wait for an hour.
    EXPECT_EQ(refused.headers.value("retry-after"), "3600");
    EXPECT_EQ(replyOf(answerOf(*sendAside(program, signUp("late"), "127.0.0.8"))).status, 201);
}

TEST(Friends, AreFoundAddedAndRemovedWithoutShowingPrivateFields)
{
    Program program;
    const User ada = program.addUser("ada");
    const User bo = program.addUser("bo");
    program.addUser({.username = "cy", .providerName = provider::social, .providedId = "77"});

    // The whole record that another user may see. It is compared as a whole, so any further field
    // in the answer, such as the mail address, would fail.
    const QJsonValue hit = json("[{'_id': '" + bo.id + "', 'username': 'bo', 'display_name': 'bo'}]");
    EXPECT_EQ(ada.get("users.json?username=bo"), hit);
    EXPECT_EQ(ada.get("users.json?email=bo%40example.org"), hit);
    // No match is an empty list, not an error.
    EXPECT_EQ(ada.get("users.json?email=nobody%40example.org"), json("[]"));

    // Names bo twice and ada herself; the list below must still hold bo once and not ada.
    ada.post("friends.json?friend_ids[]=" + bo.id + "&friend_ids[]=" + bo.id + "&friend_ids[]=" + ada.id);
    EXPECT_EQ(ada.get("friends.json"), hit);
    // The id 77 belongs to cy, and 78 to nobody here, which must not spoil the request.
    ada.post("friends.json?facebook_ids[]=77&facebook_ids[]=78");
    ada.send("DELETE", "friends.json?friend_id=" + bo.id);
    // Only the removed friend is gone; the one added by the other kind of id stays.
    EXPECT_THAT(each(ada.get("friends.json"), "username"), ElementsAre("cy"));
}

} // namespace
} // namespace vindolo::service::test
