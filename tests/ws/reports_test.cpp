// The six ways of reporting a failure, and the statuses that single requests treat in their own way.
#include "ws/clientRig.h"

namespace vindolo::test {
namespace {

// The defaults describe a quiet failure: no alert, one call back with false, and the user stays
// signed in.
struct Outcome {
    QString alert; ///< the message's key, or the message; empty for none
    bool callsBack = true;
    bool signsOut = false;
};

class Reports : public ScriptedClient {
protected:
    // Makes one call that is bound to fail and checks the whole outcome. It starts by going back
    // to the library, because the call before may have ended at sign-in.
    void expectOutcome(const std::function<void(ws::Done)> &call, const Outcome &expected)
    {
        Extension &extension = device.ui.extension;
        extension.gotoScene(Screen::Library, {.time = 0ms});
        rig.wait(Clock::frame);
        extension.setActivityIndicator(true);
        // Switched on beforehand so that its absence at the end proves that signing out has
        // removed it.
        device.engine().alerts.setSystemActivityIndicator(expected.signsOut);

        Calls<bool> calls;
        call(calls());
        flush();
        // An alert holds back both the callback and the sign-out until it is closed, so neither
        // may have happened yet.
        if (!expected.alert.isEmpty()) {
            EXPECT_TRUE(calls.empty() && !device.isAtSignIn()) << "something happened before the alert was closed";
            EXPECT_EQ(device.closeAlert(),
                      device.alertOf(expected.signsOut ? "warning" : "alert_error", expected.alert));
        }
        // Leaves time for the change to sign-in and for a second alert, which must not come.
        rig.wait(1s);
        EXPECT_FALSE(device.hasAlert());
        // One false or an empty list, so a second call back would fail the test too.
        EXPECT_EQ(calls, std::vector<bool>(expected.callsBack ? 1 : 0, false));
        EXPECT_EQ(device.isAtSignIn(), expected.signsOut);
        if (expected.signsOut) {
            EXPECT_TRUE(extension.canChangeScene());
            EXPECT_FALSE(device.engine().alerts.showsSystemActivityIndicator());
        }
    }
};

// Adapts a bare success callback to a call that hands over an optional record; true means there
// was one.
auto gotRecord(const ws::Done &done)
{
    return [done](const auto &reply) { done(reply.has_value()); };
}

TEST_F(Reports, EachFamilyThroughEachFailure)
{
    // The last reply has a well-formed body, so only its status 202 can make it a failure.
    const std::array failures{Scripted::noReply(),
                              Scripted{200},
                              Scripted::json("{}", 401),
                              Scripted::json("{}", 500),
                              Scripted{200, "<html"},
                              Scripted::json("{'error': {}}"),
                              Scripted::json("{'_id': 'a', 'page': []}", 202)};
    const Outcome network{"alert_network_error"}, unknown{"alert_unknown_error"};
    const Outcome warning{"please_sign_in", false, true};
    // Each row lists its outcomes in the order of failures. On a 401, for instance, the standard
    // family signs out without alert or callback, the flagged one also calls back, the third warns
    // first, and "alert only" shows the status and stays signed in. An empty list gives the
    // default outcome for all seven.
    const struct {
        const char *name;
        std::function<void(ws::Done)> call;
        std::array<Outcome, failures.size()> outcomes;
    } families[]{
        {"standard",
         [&](auto done) { client.location.remove("q", owner, gotRecord(done)); },
         {network, unknown, {{}, false, true}, {"500"}, unknown, unknown, {"202"}}},
        {"flagged",
         [&](auto done) { client.channel.getIndex(0, 10, owner, gotRecord(done)); },
         {network, unknown, {{}, true, true}, {"500"}, unknown, unknown, {"202"}}},
        {"sign-in warning",
         [&](auto done) { client.stats.getSessions(owner, gotRecord(done)); },
         {network, unknown, warning, warning, unknown, unknown, network}},
        {"alert only",
         [&](auto done) { client.library.getIndex({}, owner, gotRecord(done)); },
         {network, unknown, {"401"}, {"500"}, unknown, unknown, {"202"}}},
        {"silent", [&](auto done) { client.friends.add("u2", owner, done); }, {}},
    };
    for (const auto &family : families) {
        for (size_t position = 0; position < failures.size(); ++position) {
            SCOPED_TRACE(testing::Message() << family.name << ", failure " << position);
            replyWith(failures[position]);
            expectOutcome(family.call, family.outcomes[position]);
        }
    }
}

TEST_F(Reports, JsonOfAnotherShapeIsNoEmptySuccess)
{
    // The third body has the expected keys with values of the wrong type, so checking for the keys
    // alone would not do.
    for (const char *body : {"{}", "[1]", "{'page': 3, '_id': 7}"}) {
        SCOPED_TRACE(body);
        replyWith(Scripted::json(body));
        const Outcome unknown{"alert_unknown_error"};
        expectOutcome([&](auto done) { client.library.getIndex({}, owner, gotRecord(done)); }, unknown);
        expectOutcome([&](auto done) { client.sessions.create("q", {}, owner, gotRecord(done)); }, unknown);
        expectOutcome(
            [&](auto done) {
                client.quiz.uploadFile({"q", "a.jpg"}, owner, gotRecord(done));
            },
            {"alert_unknown_error_try_again"});
        expectOutcome([&](auto done) { client.friends.get(owner, gotRecord(done)); }, {});
    }
}

TEST_F(Reports, DeletedInvalidAndForbiddenNeedNoAlert)
{
    Calls<ws::QuizReply> quizzes;
    Calls<ws::Deletion> deletions;
    Calls<std::optional<QuizIndexPage>> pages;
    replyWith(Scripted::json("{}", 404));
    client.quiz.getQuiz("q", owner, quizzes());
    client.quiz.deleteQuiz("q", owner, deletions());
    flush();
    replyWith(Scripted::json("{}", 403));
    client.quiz.updateQuiz({.id = "q"}, owner, quizzes());
    // Matches the library's address but not quizzes/q.json, which the update goes to.
    server.on("quizzes.json", {403});
    client.library.getIndex({}, owner, pages());
    flush();

    EXPECT_FALSE(device.hasAlert());
    ASSERT_EQ(quizzes.size(), 2);
    EXPECT_TRUE(quizzes[0].isDeleted && quizzes[1].isInvalid);
    EXPECT_EQ(deletions, std::vector{ws::Deletion::AlreadyDeleted});
    // A forbidden library gives an empty page rather than no page, which would mean a failure.
    EXPECT_TRUE(pages.at(0).value().page.empty());
}

TEST_F(Reports, TheOwnChannelIsAskedThreeTimesBehindABadGateway)
{
    replyWith(Scripted::json("{}", 502));
    expectOutcome([&](auto done) { client.channel.getIndex(0, 10, owner, gotRecord(done)); }, {"502"});
    EXPECT_EQ(server.received.size(), 3);
    // The two calls share their retries: the first uses them up in three requests, so updateIndex
    // makes just one, and 3 + 1 = 4.
    expectOutcome([&](auto done) { client.channel.updateIndex({}, owner, gotRecord(done)); }, {"502"});
    EXPECT_EQ(server.received.size(), 4) << "only getIndex earns new retries";
}

TEST_F(Reports, CancelledRequestsCallNothingBack)
{
    replyWith(Scripted::json("{'page': []}"));
    Calls<std::optional<QuizIndexPage>> cancelled, newest;
    client.library.getIndex({}, owner, cancelled());
    // A newer library request replaces the one still under way, whose callback is dropped
    // altogether instead of getting an empty result.
    client.library.getIndex({}, owner, newest());
    client.channel.getIndex(0, 10, owner, cancelled());
    client.channel.cancelRequest();
    flush();
    EXPECT_TRUE(cancelled.empty());
    EXPECT_EQ(newest.size(), 1);
}

} // namespace
} // namespace vindolo::test
