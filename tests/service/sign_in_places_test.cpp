// Sign-ins on the service's own clock and with callers' addresses of our choosing.
#include "http/peer.h"
#include "rig.h"

#include <QJsonDocument>

namespace vindolo::service::test {
namespace {

using namespace testing;

constexpr qint64 day = 24 * 3'600'000;

struct Place {
    Service &service;
    QString address;

    Response signIn(const QString &name, const QString &password, const QString &device = {}) const
    {
        QJsonObject body{{"username", name}, {"password", password}};
        if (!device.isEmpty())
            body["device_token"] = device;
        return service.handle({.method = "POST",
                               .path = QString(apiPrefix) + "users/sign_in.json",
                               .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
                               .peer = callerNetwork(QHostAddress(address))});
    }
};

struct Fixture {
    QTemporaryDir folder;
    Service service{folder.path(), VINDOLO_RESOURCE_DIR};

    Fixture()
    {
        service.clock().set(1'000 * day);
        for (const char *name : {"ada", "bo", "cy"})
            service.accounts().create({.username = name, .password = QString(name) + "'s secret"});
    }
    Place at(const QString &address) { return {service, address}; }
};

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
    rig.service.passwordChecks().finish();
    for (const auto &answer : answers) {
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->status, 500);
    }
}

} // namespace
} // namespace vindolo::service::test
