// Idempotency keys: which requests carry one, how long an action keeps its keys, and when the frame sends again.
#include "ws/clientRig.h"

namespace vindolo::test {
namespace {

constexpr auto keyHeader = "idempotency-key";

class Keys : public ScriptedClient {
protected:
    /// A quiz is created, as the first Save of a cover does.
    Calls<std::optional<Quiz>> created;
    void createQuiz(const QString &title = "Capitals") { client.quiz.createQuiz({.title = title}, owner, created()); }

    QByteArrayList keys() const
    {
        QByteArrayList found;
        for (const Received &request : server.received)
            found += request.headers.value(keyHeader);
        return found;
    }

    qsizetype distinctKeys() const
    {
        const QByteArrayList all = keys();
        return QSet(all.begin(), all.end()).size();
    }

    void honourKeys() { device.engine().settings.set("idempotencyKeys", "honoured"); }
    /// Answers the first `lost` requests by breaking off, and the rest with a new quiz.
    void loseAnswers(int lost)
    {
        server.otherwise = [this, lost](const Received &) {
            return server.received.size() <= lost ? Scripted::noReply() : Scripted::json("{'_id': 'q1'}", 201);
        };
    }
};

TEST_F(Keys, EveryRequestButAPlainGetCarriesOneOfItsOwn)
{
    replyWith(Scripted::json("{'_id': 'q1'}"));
    createQuiz();
    createQuiz();
    client.quiz.deleteQuiz("q1", owner, {});
    client.location.remove("q1", owner, {});
    client.friends.get(owner, {});
    client.connect.signUp({"ada@example.org", "ada", "secret"}, owner, {}); // its check is a GET with a body
    rig.wait(1s);

    ASSERT_EQ(server.received.size(), 6);
    for (const Received &request : server.received) {
        const bool isPlainGet = request.method == "GET" && request.body.isEmpty();
        EXPECT_EQ(request.headers.value(keyHeader).size(), isPlainGet ? 0 : 36) << request.target.toStdString();
    }
    EXPECT_EQ(distinctKeys(), 6); // five keys, and the empty text of the plain GET
    EXPECT_EQ(std::ranges::count(keys(), ""), 1);
}

TEST_F(Keys, TowardsAServiceThatHonoursThemABrokenOffRequestGoesAgainWithItsKey)
{
    honourKeys();
    loseAnswers(2);
    createQuiz();
    flush();
    EXPECT_EQ(server.received.size(), 1);
    // The pauses grow, on the engine's clock.
    for (const auto &[pause, count] : {std::pair(1s, 2), std::pair(3s, 3)}) {
        rig.wait(pause - 10ms);
        EXPECT_EQ(server.received.size(), count - 1);
        rig.wait(10ms);
        EXPECT_EQ(server.received.size(), count);
    }
    rig.wait(1s);
    EXPECT_FALSE(device.hasAlert());
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created[0]->id, "q1");
    EXPECT_EQ(keys(), QByteArrayList(3, keys()[0]));
}

TEST_F(Keys, OnlyAfterTheLastTryComesTheAlert)
{
    honourKeys();
    replyWith(Scripted::noReply());
    createQuiz();
    rig.wait(12s);
    EXPECT_TRUE(created.empty() && !device.hasAlert());
    EXPECT_EQ(device.closeAlert(), device.alertOf("alert_error", "alert_network_error"));
    EXPECT_EQ(server.received.size(), 4);
    EXPECT_EQ(created.size(), 1);
    EXPECT_FALSE(created[0]);
}

TEST_F(Keys, NothingElseIsSentAgain)
{
    const struct {
        const char *name;
        bool honours;
        Scripted reply;
    } cases[] = {
        {"a service that does not say that it honours keys", false, Scripted::noReply()},
        {"an answer with a failing status", true, Scripted::json("{}", 500)},
        {"a time-out", true, Scripted::hang()},
    };
    for (const auto &each : cases) {
        server.received.clear();
        device.engine().settings.set("idempotencyKeys", each.honours ? "honoured" : "");
        replyWith(each.reply);
        createQuiz();
        rig.wait(40s);
        EXPECT_FALSE(device.closeAlert().isEmpty());
        rig.wait(20s);
        EXPECT_EQ(server.received.size(), 1) << each.name;
    }
}

TEST_F(Keys, AnActionKeepsItsKeysUntilItHasAnAnswer)
{
    replyWith(Scripted::noReply());
    const auto press = [&](const QString &title) {
        client.startAction(owner);
        createQuiz(title);
        rig.wait(1s);
        if (device.hasAlert())
            device.closeAlert();
    };
    press("Capitals");
    press("Capitals"); // the same request after a transport failure
    press("Rivers");   // another request
    replyWith(Scripted::json("{'_id': 'q1'}", 201));
    press("Capitals"); // a repeat again, which is answered
    press("Capitals"); // so this is a new action
    const QByteArrayList sent = keys();
    ASSERT_EQ(sent.size(), 5);
    EXPECT_EQ(sent[1], sent[0]);
    EXPECT_NE(sent[2], sent[0]);
    EXPECT_EQ(sent[3], sent[0]);
    EXPECT_NE(sent[4], sent[0]);

    // Without a press, and for another owner, each request has a key of its own.
    Owner other;
    client.quiz.createQuiz({.title = "Capitals"}, other, {});
    client.quiz.createQuiz({.title = "Capitals"}, other, {});
    rig.wait(1s);
    EXPECT_EQ(server.received.size(), 7);
    EXPECT_EQ(distinctKeys(), 5);
}

TEST_F(Keys, ARepeatedSignUpSkipsTheCheckOfTheName)
{
    server.otherwise = [](const Received &request) {
        return request.method == "GET" ? Scripted::json("{'status': true}") : Scripted::noReply();
    };
    const auto press = [&] {
        client.connect.startAction(owner);
        client.connect.signUp({"nora@example.org", "nora", "secret"}, owner, {});
        rig.wait(1s);
        device.closeAlert();
    };
    press();
    press();
    ASSERT_EQ(server.received.size(), 3);
    EXPECT_EQ(server.received[0].method, "GET");
    EXPECT_TRUE(server.received[1].target.contains("sign_up") && server.received[2].target.contains("sign_up"));
    EXPECT_EQ(server.received[2].headers.value(keyHeader), server.received[1].headers.value(keyHeader));
}

} // namespace
} // namespace vindolo::test
