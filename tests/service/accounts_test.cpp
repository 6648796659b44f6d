#include "rig.h"

#include <QDirIterator>

namespace vindolo::service::test {
namespace {

using namespace testing;

constexpr auto adaSignsUp = "{'user': {'username': 'Ada L', 'email': 'Ada@Example.org', 'password': 'first secret'}}";

Reply signIn(Program &program, const QString &password)
{
    return program.nobody().attempt("POST", "users/sign_in.json",
                                    "{'username': 'ADA l', 'password': '" + password + "'}");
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
