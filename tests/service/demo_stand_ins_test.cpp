/*
 * Plays a visitor to the local substitutes that the demo service offers for sign-in providers, a
 * social network, push delivery, searches and data sinks. Their addresses come from the service's
 * settings, and the tests go on by following links on the returned pages. Tokens, request ids and
 * errors are read from the address where a link ends, then passed to the next call. Push tests
 * need a fixed order: register a device, give its token to a user, then send the challenge.
 */
#include "demo_rig.h"

#include <QTcpSocket>

namespace vindolo::service::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

QString escaped(const QString &text)
{
    // Encodes everything but letters, digits and a few marks, so a value cannot break up the query
    // around it: "1002, invite3" becomes 1002%2C%20invite3.
    return QUrl::toPercentEncoding(text);
}

/// The JSON object that a link hands to the application, after the given prefix.
QJsonValue payloadOf(const QString &link, const QString &prefix)
{
    EXPECT_TRUE(link.startsWith(prefix)) << link.toStdString();
    return json(QUrl::fromPercentEncoding(link.mid(prefix.size()).toUtf8()));
}

class StandIns : public DemoTest {
protected:
    Reply providerPage(const QString &provider)
    {
        return visit(setting("accountSite") + "users/auth/" + provider
                     + "?create_own_channel=1&vd_redirect_uri=" + escaped(setting("webSite")));
    }
    Reply dialog(const QString &nameAndQuery)
    {
        const QString network = setting("socialNetwork");
        // The redirect address is appended with &, so nameAndQuery has to bring its own ? and a
        // first parameter, as in oauth?scope=email.
        return visit(network + "dialog/" + nameAndQuery + "&redirect_uri=" + escaped(network + "connect/done"));
    }
    Reply socialLogin() { return dialog("oauth?scope=email&client_id=" + setting("socialAppId")); }
    QString socialToken(const QString &name) { return queryValue(follow(socialLogin(), name), "access_token"); }
    Reply graph(const QString &path, const QString &token, const QByteArray &method = "GET")
    {
        // The path may already have a query: me gets ?access_token=, while
        // me/invitable_friends?limit=20 gets &access_token=.
        return program.fetch(method, setting("socialGraph") + path + (path.contains('?') ? '&' : '?')
                                         + "access_token=" + token);
    }
};

TEST_F(StandIns, EachProviderSignsInTheChosenAccountOrDenies)
{
    // The name in the address and the provider_name of the user can differ, as google_oauth2 and
    // google do.
    const std::tuple<QString, QString, QString> cases[] = {{"facebook", "Fiona Hale", "facebook"},
                                                           {"twitter", "Tess Okafor", "twitter"},
                                                           {"google_oauth2", "Gus Moreno", "google"},
                                                           {"unilogin", "Karen Holm", "unilogin"}};
    for (const auto &[segment, name, provider] : cases) {
        const Reply page = providerPage(segment);
        // Choosing an account ends at an address with a short-lived token, which the endpoint
        // takes in place of a password. The same page is followed again for Deny, so a choice must
        // not use it up.
        const Reply user = visit(setting("endpoint") + "users/current?short_lived_token="
                                 + queryValue(follow(page, name), "short_lived_token"));
        EXPECT_EQ(user["display_name"], name);
        EXPECT_EQ(user["provider_name"], provider);
        EXPECT_EQ(follow(page, "Deny").address.toString(), setting("webSite") + "/?denied=1");
    }
}

TEST_F(StandIns, TheSocialNetworkSignsInAndPagesThroughFriends)
{
    EXPECT_EQ(queryValue(follow(socialLogin(), "Deny"), "error"), "access_denied");
    const QString token = socialToken("Fiona Hale");
    // The token was issued before the restart and must still work after it. setting() reads the
    // settings anew on each call, so the addresses below are those of the restarted service.
    program.crashAndMove();
    EXPECT_EQ(graph("me", token)["email"], "fiona@example.org");
    EXPECT_EQ(visit(setting("endpoint") + "users/current?fb_access_token=" + token)["username"], "fiona");
    EXPECT_THAT(each(graph("me/friends", token)["data"], "name"), ElementsAre("Felix Brandt", "Farah Noor"));
    EXPECT_TRUE(visit(setting("socialGraph") + "1002/picture?type=square").body.contains("PNG"));

    Reply page = graph("me/invitable_friends?limit=20", token);
    EXPECT_EQ(visit(page["data"][0]["picture"]["data"]["url"].toString()).status, 200);
    QStringList names = each(page["data"], "name");
    EXPECT_EQ(names.size(), 20);
    while (page["paging"]["next"].isString()) {
        // The next address is visited as it comes, so it has to carry the token and the position
        // itself. At 20 a page, 55 names take pages of 20, 20 and 15.
        page = visit(page["paging"]["next"].toString());
        names += each(page["data"], "name");
    }
    // removeDuplicates() returns how many names it took out, so 0 means that the pages do not
    // overlap.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_EQ(names.size(), 55);
}

TEST_F(StandIns, AnAppRequestReachesOnlyItsRecipients)
{
    // The characters &, + and % have a meaning in a query and Æ is not ASCII, yet the text has to
    // reach Felix unchanged.
    const QString data = R"({"quiz_title":"Tom & Æble 100%+"})";
    const Reply page =
        dialog("apprequests?access_token=" + socialToken("Fiona Hale") + "&to=" + escaped("1002, invite3")
               + "&message=" + escaped("<b>Play</b>") + "&data=" + escaped(data));
    EXPECT_THAT(page.body.toStdString(), HasSubstr("&lt;b&gt;Play"));
    EXPECT_EQ(queryValue(follow(page, "Cancel"), "error"), "cancelled");

    const Reply sent = follow(page, "Send");
    const QString id = queryValue(sent, "request");
    EXPECT_EQ(queryValue(sent, "to"), "1002,invite3");
    EXPECT_EQ(queryValue(follow(page, "Send"), "request"), id) << "a Send that comes twice is one request";
    const Reply waiting = visit(setting("socialNetwork"));
    EXPECT_EQ(waiting.body.count("Open as Felix Brandt"), 1);
    EXPECT_TRUE(linkOn(waiting, "Open as Felix Brandt").contains("request_ids=" + id));
    // Farah is not a recipient, so her DELETE gets 404 and, as the next lines show, leaves the
    // request in place for Felix.
    EXPECT_EQ(graph(id, socialToken("Farah Noor"), "DELETE").status, 404);
    const QString felix = socialToken("Felix Brandt");
    EXPECT_EQ(graph(id, felix)["data"], data);
    EXPECT_EQ(graph(id, felix, "DELETE").status, 200);
    EXPECT_EQ(graph(id, felix).status, 404);
}

TEST_F(StandIns, APushWakesAWaitingPollOrWaitsForTheNextAndArrivesOnce)
{
    const User ada = signIn("ada"), bo = signIn("bo");
    const Reply device = program.fetch("POST", setting("pushService") + "devices", R"({"device_id": "phone"})");
    ASSERT_EQ(device.status, 201);
    const QString token = device["token"].toString();
    ada.post("users/device_token/" + token + ".json", "{'allow_push': true}");
    const QString path = "/push/devices/" + token + "/notifications";
    const QJsonValue run = bo.play(quizTitled(bo, "space"), {true});

    // A plain socket keeps the poll open while the challenge is sent from the same thread;
    // program.fetch() would first wait for its reply.
    QTcpSocket poll;
    poll.connectToHost(QHostAddress::LocalHost, QUrl(program.origin()).port());
    poll.write("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    ASSERT_TRUE(poll.waitForBytesWritten());
    bo.challenge(run, {ada});
    QByteArray received = poll.readAll();
    // The answer may come in pieces, so reading goes on until the closing brace of the JSON or
    // until waitForReadyRead() gives up.
    while (!received.endsWith('}') && poll.waitForReadyRead())
        received += poll.readAll();
    EXPECT_THAT(received.toStdString(), HasSubstr("Beat this"));

    // No poll is open this time, so the push waits in the mailbox. Exactly one alert may be there,
    // as the first was already delivered.
    bo.challenge(run, {ada});
    const QJsonValue waiting = visit(path)["notifications"];
    EXPECT_THAT(each(waiting, "alert"), ElementsAre("Beat this"));
    EXPECT_EQ(waiting[0]["custom"]["user_id"], ada.id);
    EXPECT_EQ(visit(path + "?wait=1")["notifications"], QJsonArray());
}

TEST_F(StandIns, APushStaysUntilThePollAfterItAcknowledgesIt)
{
    const User ada = signIn("ada"), bo = signIn("bo");
    const QString token =
        program.fetch("POST", setting("pushService") + "devices", R"({"device_id": "phone"})")["token"].toString();
    ada.post("users/device_token/" + token + ".json", "{'allow_push': true}");
    // A cursor in the query, even an empty one, changes the delivery: a push is handed out again
    // until a poll brings the cursor of the answer that held it. Without a cursor, as in the test
    // above, handing it out removes it.
    const QString path = "/push/devices/" + token + "/notifications?wait=0&cursor=";
    const QJsonValue run = bo.play(quizTitled(bo, "space"), {true});
    bo.challenge(run, {ada});

    const Reply first = visit(path);
    EXPECT_THAT(each(first["notifications"], "alert"), ElementsAre("Beat this"));
    EXPECT_EQ(visit(path)["notifications"], first["notifications"]) << "the same poll again, as after a lost answer";
    EXPECT_EQ(visit(path + "elsewhere:9")["notifications"], first["notifications"]) << "a cursor of another mailbox";

    const QString cursor = first["cursor"].toString();
    bo.challenge(run, {ada});
    // This poll acknowledges the first push and fetches the second in one step; a single alert
    // shows that the first is gone.
    const Reply second = visit(path + cursor);
    EXPECT_THAT(each(second["notifications"], "alert"), ElementsAre("Beat this"));
    EXPECT_EQ(visit(path + second["cursor"].toString())["notifications"], QJsonArray());
    EXPECT_EQ(visit(path + cursor)["notifications"], QJsonArray()) << "what is acknowledged is gone";
}

TEST_F(StandIns, TheWebSiteLeadsIntoTheApplicationAndEscapesWhatUsersWrote)
{
    const User bo = signIn("bo");
    // The title has markup, which the page must escape, and %2, which QString::arg() would take
    // for a placeholder.
    const QJsonValue quiz = bo.publish("<script>%2", "'visibility': 'public', 'published_at': 1");
    const Reply page = follow(visit("/quizzes/bo"), "&lt;script&gt;%2");
    EXPECT_THAT(page.body.toStdString(), Not(HasSubstr("<script>")));
    EXPECT_EQ(payloadOf(linkOn(page, "Play in Vindolo"), "vindolo://")["quiz_id"], quiz["_id"]);

    const QJsonValue run = bo.play(quiz, {true});
    const QString code = bo.challenge(run, {signIn("ada")});
    const Reply battle = visit(setting("shareUrl") + "bo/battle/" + code);
    EXPECT_EQ(payloadOf(linkOn(battle, "Battle in Vindolo"), "vindolo://")["battle_id"], code);

    const QString result =
        setting("shareUrl") + "bo/" + idOf(quiz) + "/result/" + idOf(run) + "?app_id=a.b.c&authentication_token=";
    const Reply resultPage = visit(result + bo.token);
    EXPECT_EQ(payloadOf(linkOn(resultPage, "Challenge a friend"), "#")["battle_id"], code);
    // The exact address shows that app_id is passed on to the next page and the authentication
    // token is not.
    EXPECT_EQ(linkOn(resultPage, "Play again"), "/quiz/bo/" + idOf(quiz) + "?app_id=a.b.c");
    // Cleo did not play this run, so the page answers her as if it did not exist.
    EXPECT_EQ(visit(result + signIn("cleo").token).status, 404);

    EXPECT_EQ(visit(setting("shareUrl") + "bo/" + idOf(bo.publish("Draft", "'visibility': 'waiting'"))).status, 404);
    bo.publish("Unlisted", "'visibility': 'private', 'published_at': 1");
    EXPECT_THAT(visit("/quizlibrary").body.toStdString(),
                testing::AllOf(HasSubstr("Danmark rundt"), Not(HasSubstr("Unlisted")), Not(HasSubstr("Sjov med"))));
}

TEST_F(StandIns, SearchesFindPicturesAndPlaces)
{
    const auto pictures = [&](const QString &query) {
        return visit(setting("imageSearch") + "customsearch/v1?num=8&key=" + setting("imageSearchKey")
                     + query)["items"];
    };
    const QJsonValue food = pictures("&q=Food&start=1");
    EXPECT_THAT(each(food, "title"), ElementsAre("pizza", "watermelon"));
    EXPECT_EQ(visit(food[0]["link"].toString()).status, 200);
    EXPECT_EQ(visit(food[0]["image"]["thumbnailLink"].toString()).status, 200);
    // Food has two hits, so with 8 a page the one from 9 is empty, and items must then be an empty
    // array rather than absent. The query zzz still fills a page there.
    EXPECT_EQ(pictures("&q=food&start=9"), QJsonArray());
    EXPECT_EQ(pictures("&q=zzz&start=9").toArray().size(), 8);

    EXPECT_THAT(each(visit(setting("geocoder") + "search?q=" + escaped("københavn")).json, "lat"),
                ElementsAre("55.68"));
    EXPECT_EQ(visit(setting("geocoder") + "search?q=atlantis").json, QJsonArray());
    // Longitude -179 equals 181, about 30 degrees from Sydney at 151. Plain subtraction would make
    // that 330 and could favour a city much farther away.
    EXPECT_EQ(visit(setting("geocoder") + "reverse?lat=-30&lon=-179")["address"]["city"], "Sydney");
}

TEST_F(StandIns, SinksKeepWhatTheyAreSent)
{
    program.fetch("POST", setting("analyticsService") + "collect", R"({"action": "Open app"})");
    EXPECT_THAT(each(visit(setting("analyticsService") + "collect").json, "action"), ElementsAre("Open app"));

    // The head leaves out the method and the last line break, because the POST and the GET add
    // their own. Content-Length 14 is the exact size of the JSON body.
    const QByteArray head = " /support/users/ HTTP/1.1\r\nHost: localhost\r\nAuthorization: Basic "
                            + setting("supportCredential").toUtf8().toBase64();
    EXPECT_EQ(program.sendBytes("POST" + head + "\r\nContent-Length: 14\r\n\r\n{\"name\":\"Ada\"}").status, 200);
    EXPECT_THAT(each(program.sendBytes("GET" + head + "\r\nConnection: close\r\n\r\n").json, "name"),
                ElementsAre("Ada"));
}

TEST_F(StandIns, AnswerWithTheRightStatus)
{
    const QString forum = setting("teacherForum") + "discourse_sso/sign_in_and_redirect_back?authentication_token=";
    // With .example.org behind it, as in one case below, the address still begins with the
    // service's origin but leads elsewhere, so comparing prefixes is not enough to give the
    // expected 400.
    const QString home = "?vd_redirect_uri=" + escaped(program.origin());
    // The table is filled before the first request, so settings are read and both users signed in
    // by then. Qt parses nan as a number, so the geocoder needs more than a successful conversion
    // to refuse it. The POST cases go out with neither a body nor credentials.
    const std::tuple<QByteArray, QString, int> cases[] = {
        {"GET", setting("webSite") + "/legal", 200},
        {"GET", setting("webSite") + "/forgot-password", 200},
        {"GET", setting("iosStore"), 200},
        {"GET", setting("socialSharePage") + "sharer.php?u=http://a/b", 200},
        {"GET", setting("microblogSharePage") + "intent/tweet?text=Hi", 200},
        {"GET", forum + signIn("karen").token, 200},
        {"GET", forum + signIn("alma").token, 403},
        {"GET", setting("accountSite") + "users/auth/twitter/2001" + home + ".example.org", 400},
        {"GET", setting("accountSite") + "users/auth/twitter/sample-1" + home, 404},
        {"GET", setting("accountSite") + "users/auth/local/sample-1" + home, 404},
        {"GET", setting("socialNetwork") + "dialog/oauth/1001?redirect_uri=http://example.org/", 400},
        {"GET", setting("socialGraph") + "me?access_token=guess", 401},
        {"GET", setting("endpoint") + "users/current?fb_access_token=guess", 401},
        {"GET", setting("imageSearch") + "customsearch/v1?q=fox", 403},
        {"GET", setting("geocoder") + "reverse?lat=nan&lon=0", 400},
        {"GET", program.origin() + "/samples/quizzes/space/quiz.json", 404},
        {"POST", setting("pushService") + "devices", 400},
        {"POST", setting("analyticsService") + "collect", 400},
        {"POST", setting("supportService") + "users/", 401},
    };
    for (const auto &[method, address, status] : cases)
        EXPECT_EQ(program.fetch(method, address).status, status) << address.toStdString();
}

} // namespace
} // namespace vindolo::service::test
