// Sign-ins from the places where an account is known, on the service's own clock and with callers' addresses of our
// choosing, IPv6 ones among them.
#include "http/peer.h"
#include "rig.h"

#include <QJsonDocument>

namespace vindolo::service::test {
namespace {

using namespace testing;

// The length of a day in milliseconds. It is 64 bits wide because 1'000 * day is 86'400'000'000,
// more than a 32-bit int can hold.
constexpr qint64 day = 24 * 3'600'000;

// A caller at one address. It only refers to the service, so it must not outlive the Fixture that
// made it.
struct Place {
    Service &service;
    QString address;

    // Hands the request straight to the service, with no socket between. The device token is left
    // out of the body when empty, so the default caller is one who presents no device at all.
    Response signIn(const QString &name, const QString &password, const QString &device = {}) const
    {
        QJsonObject body{{"username", name}, {"password", password}};
        if (!device.isEmpty())
            body["device_token"] = device;
        // The peer goes through callerNetwork, so a test can name a full address and have it
        // counted as the network that it belongs to.
        return service.handle({.method = "POST",
                               .path = QString(apiPrefix) + "users/sign_in.json",
                               .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
                               .peer = callerNetwork(QHostAddress(address))});
    }
};

// The folder is declared before the service, so it exists when the service is built and is removed
// only after the service is gone.
struct Fixture {
    QTemporaryDir folder;
    Service service{folder.path(), VINDOLO_RESOURCE_DIR};

    Fixture()
    {
        // A fixed start makes ages exact: a test moves this clock forward instead of waiting.
        service.clock().set(1'000 * day);
        for (const char *name : {"ada", "bo", "cy"})
            service.accounts().create({.username = name, .password = QString(name) + "'s secret"});
    }
    Place at(const QString &address) { return {service, address}; }
};

TEST(SignInPlaces, WhileAnAccountIsGuessedItsOwnerGetsInFromAKnownPlaceOnly)
{
    Fixture rig;
    // This success is what makes both the address and the returned device token known for ada.
    const Response home = rig.at("198.51.100.7").signIn("ada", "ada's secret");
    ASSERT_EQ(home.status, 201);
    const QString adasDevice = home.object()["device_token"].toString();
    const QString bosDevice = rig.at("203.0.113.9").signIn("bo", "bo's secret").object()["device_token"].toString();

    // Four addresses with five guesses each make 20 failures for the account, while no address
    // goes beyond the five that one pair of name and caller is allowed. All 20 are therefore still
    // answered with 401.
    for (int address = 0; address < 4; ++address) {
        for (int guess = 0; guess < 5; ++guess)
            EXPECT_EQ(rig.at(QString("192.0.2.%1").arg(address + 1)).signIn("ada", "guess").status, 401);
    }
    // Every row gives the right password, so only the place decides between 201 and 429. Each row
    // has an address of its own, lest a success in one make the place known for the next.
    const struct {
        const char *who;
        const char *address;
        QString device;
        int status;
    } rows[]{
        {"at home", "198.51.100.7", {}, 201},
        {"on her own device elsewhere", "192.0.2.200", adasDevice, 201},
        {"on a new device at a new address", "192.0.2.201", {}, 429},
        {"with another user's device token", "192.0.2.202", bosDevice, 429},
        {"at another user's known address", "203.0.113.9", {}, 429},
    };
    for (const auto &row : rows)
        EXPECT_EQ(rig.at(row.address).signIn("ada", "ada's secret", row.device).status, row.status) << row.who;

    // The known places are now 31 days old. The account is guessed at afresh, once from each of 20
    // addresses, so that the refusal below does not depend on guesses from a month ago.
    rig.service.clock().set(rig.service.clock().now() + 31 * day);
    for (int guess = 0; guess < 20; ++guess)
        rig.at(QString("192.0.2.%1").arg(guess + 10)).signIn("ada", "guess");
    EXPECT_EQ(rig.at("198.51.100.7").signIn("ada", "ada's secret").status, 429) << "a month later, home is new";
}

TEST(SignInPlaces, EveryLimitCountsAnIPv6CallerByItsNetwork)
{
    Fixture rig;
    // Makes the network known for ada before strangers use up its allowance.
    ASSERT_EQ(rig.at("2001:db8:5:6::1").signIn("ada", "ada's secret").status, 201);
    // Fifty failures from 2001:db8:5:6:1::1 to 2001:db8:5:6:32::1, the fifth group being
    // hexadecimal. Each has its own address and its own name, so only a count over the shared
    // first four groups can reach a limit.
    for (int time = 0; time < 50; ++time)
        rig.at(QString("2001:db8:5:6:%1::1").arg(time + 1, 0, 16)).signIn(QString("made up %1").arg(time), "wrong");

    // The network is closed to bo but not to ada, who is known there. The third row differs in the
    // fourth group alone, and so counts as another network.
    const struct {
        const char *who;
        const char *address;
        const char *name;
        int status;
    } rows[]{
        {"a stranger to the network", "2001:db8:5:6:ffff::2", "bo", 429},
        {"one who signed in from another address of it", "2001:db8:5:6:abcd::3", "ada", 201},
        {"a stranger on the next network", "2001:db8:5:7::1", "bo", 201},
        {"a stranger at an IPv4 address mapped", "::ffff:192.0.2.1", "cy", 201},
    };
    for (const auto &row : rows)
        EXPECT_EQ(rig.at(row.address).signIn(row.name, QString(row.name) + "'s secret").status, row.status) << row.who;

    // The pair's own limit holds at a known place.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(rig.at(QString("2001:db8:5:6::%1").arg(guess + 100)).signIn("ada", "guess").status, 401);
    // The right password from a sixth address is refused, since the five guesses before it were
    // counted for the name and the whole network together.
    EXPECT_EQ(rig.at("2001:db8:5:6::200").signIn("ada", "ada's secret").status, 429);
}

TEST(SignInPlaces, TheWorkersLineCountsAnIPv6CallerByItsNetwork)
{
    // Declared before the rig, so that it outlives the service whose callbacks write into it. Its
    // size never changes, which keeps the references they hold valid.
    std::vector<std::optional<Response>> answers(2 + 64 + 2); // two running, as many waiting as one caller may have
    Fixture rig;
    // Of the 68 requests, 0 to 65 fill the network's share, 66 is one too many, and 67 comes from
    // the next network.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const QString address =
            i + 1 < answers.size() ? QString("2001:db8:5:6:%1::1").arg(i + 1, 0, 16) : "2001:db8:5:7::1";
        Request request{.method = "POST",
                        .path = QString(apiPrefix) + "users/sign_in.json",
                        .body = QString(R"({"username": "made up %1", "password": "wrong"})").arg(i).toUtf8(),
                        .peer = callerNetwork(QHostAddress(address))};
        auto &answer = answers[i];
        // The answer arrives through send, perhaps long after dispatch has returned. The waiting
        // callback holds true until then.
        rig.service.router().dispatch(request, {.send = [&answer](const Response &response) { answer = response; },
                                                .waiting = [&answer] { return !answer.has_value(); }});
    }
    for (std::size_t i = 0; i + 2 < answers.size(); ++i)
        EXPECT_FALSE(answers[i].has_value()) << i;
    // The surplus request is answered at once, before any check is finished. This has to be an
    // ASSERT, as the next line reads the optional.
    ASSERT_TRUE(answers[answers.size() - 2].has_value()) << "one too many from the network";
    EXPECT_EQ(answers[answers.size() - 2]->status, 503);
    EXPECT_FALSE(answers.back().has_value()) << "the next network waits in a line of its own";
    // Brings the waiting checks to their end, after which the last request has its ordinary answer
    // for a made-up name.
    rig.service.passwordChecks().finish();
    EXPECT_EQ(answers.back()->status, 401);
}

TEST(SignInPlaces, AStoreThatFailsWhenTheTurnComesIsAnswered)
{
    Fixture rig;
    std::vector<std::optional<Response>> answers(3);
    for (auto &answer : answers) {
        Request request{.method = "POST",
                        .path = QString(apiPrefix) + "users/sign_in.json",
                        .body = R"({"username": "ada", "password": "ada's secret"})",
                        .peer = "192.0.2.1"};
        rig.service.router().dispatch(request, {.send = [&answer](const Response &response) { answer = response; },
                                                .waiting = [&answer] { return !answer.has_value(); }});
    }
    // Two checks run on the workers, and the third reads its hash when one of them is done.
    rig.service.db().run("ALTER TABLE users RENAME TO users_gone");
    // All three are expected to fail, also the two whose checks had begun before the table was
    // renamed.
    rig.service.passwordChecks().finish();
    for (const auto &answer : answers) {
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->status, 500);
    }
}

} // namespace
} // namespace vindolo::service::test
