/*
 * Checks what users see and callbacks get when the account requests are refused, cut off or
 * answered with the wrong record, and how avatars reach the cache. A test scripts the server's
 * reply, sends a request with a Calls collector as its callback, and moves the rig's clock on so
 * that the reply can arrive. It then compares the alerts, the collected results, the requests the
 * server received and what was stored. The collector has to outlive the request, because the
 * callback holds a pointer to it.
 */
#include "ws/clientRig.h"

namespace vindolo::test {
namespace {

using AccountRequests = ScriptedClient;

TEST_F(AccountRequests, EachRefusalShowsOneAlertAndThenFails)
{
    using Call = std::function<void(ws::Reply<User>)>;
    const Call signUp = [&](auto done) { client.connect.signUp({"a@b.c", "Bo", "pw"}, owner, done); };
    const Call login = [&](auto done) { client.connect.login({"Bo", "pw"}, owner, done); };
    const Call social = [&](auto done) { client.connect.facebook("F", {}, owner, done); };
    const Call change = [&](auto done) { client.user.changeLogin({"ada", "pw"}, {.email = "n@x.org"}, owner, done); };
    const auto refusal = [](const QString &message, int status) {
        return Scripted::json("{'error': {'message': '" + message + "'}}", status);
    };
    // Sign-up and a change of login first ask whether the name or address is available: a true
    // status lets the second request go out, a false one ends the action there.
    const Scripted free = Scripted::json("{'status': true}"), taken = Scripted::json("{'status': false}");
    const Scripted someoneElse = Scripted::json("{'_id': 'u3', 'username': 'cleo'}");
    // In the third row the name has just been found free, so a 409 that still says the name is
    // taken is reported as a taken email.
    const struct {
        Call call;
        Scripted first, later;
        QString title, message;
    } cases[]{
        {signUp, Scripted::noReply(), {}, "alert_error", "alert_unknown_error"},
        {signUp, taken, {}, "alert_error", "username_taken"},
        {signUp, free, refusal(device.ui.text("username_taken"), 409), "alert_error", "email_taken"},
        {signUp, free, Scripted::noReply(), "alert_no_connection", "alert_check_connection_try_again"},
        {login, refusal("No", 401), {}, "alert_error", "unknown_username_or_password"},
        {login, refusal("Locked", 403), {}, "alert_error", "Locked"},
        {login, refusal("Too many failed sign-ins.", 429), {}, "alert_error", "too_many_sign_ins"},
        {login, Scripted{429}, {}, "alert_error", "too_many_sign_ins"},
        {login, Scripted::json("{}", 401), {}, "alert_error", "alert_unknown_error"},
        {login, someoneElse, {}, "alert_error", "alert_unknown_error"},
        {social, Scripted::json("{'success': false}"), {}, "alert_error", "facebook_error"},
        {social, Scripted::json("{'success': true, 'authentication_token': 'X'}"), refusal("", 500), "alert_error",
         "500"},
        {change, refusal("Down", 500), {}, "alert_error", "alert_unknown_error"},
        {change, taken, {}, "warning", "alert_email_not_available"},
        {change, free, refusal("No", 401), "alert_error", "alert_unknown_password"},
        {change, free, someoneElse, "alert_error", "alert_unknown_error"}, // only 201 counts
    };
    for (const auto &each : cases) {
        // The pointer difference is the row's index, so a failure in the fourth row is reported
        // with 3.
        SCOPED_TRACE(&each - cases);
        // The reply is chosen by the number of requests received, so the count has to start from
        // zero for every row.
        server.received.clear();
        server.otherwise = [&](const Received &) { return server.received.size() == 1 ? each.first : each.later; };
        Calls<std::optional<User>> calls;
        each.call(calls());
        EXPECT_EQ(device.closeAlert(), device.alertOf(each.title, each.message));
        // This gives a second alert time to appear before its absence is checked.
        rig.wait(500ms);
        EXPECT_FALSE(device.hasAlert());
        EXPECT_TRUE(calls.size() == 1 && !calls[0]);
        // Two rows reply with the record of u3, which must not replace the signed-in user.
        EXPECT_EQ(storage.user().id, "u1");
    }
}

TEST_F(AccountRequests, TheTokenCheckTellsItsFailuresApart)
{
    using enum ws::TokenCheck::Outcome;
    for (const auto &[reply, outcome] : {std::pair{Scripted::json("{'_id': 'u1', 'success': true}"), Valid},
                                         {Scripted::json("{'_id': 'u1'}"), Failed},
                                         {Scripted{200, "<html"}, Failed},
                                         {Scripted{401}, Expired},
                                         {Scripted::hang(), NoConnection}}) {
        replyWith(reply);
        Calls<ws::TokenCheck> calls;
        client.connect.authenticate("T", true, owner, calls());
        // The hanging reply is what needs this long: it has to end as NoConnection within 6.1
        // seconds, or at(0) finds no result and throws.
        rig.wait(6100ms);
        EXPECT_EQ(calls.at(0).outcome, outcome);
        EXPECT_EQ(calls.at(0).user.has_value(), outcome == Valid);
    }
    EXPECT_FALSE(device.hasAlert());
}

TEST_F(AccountRequests, TheSingleSignOnExchangeGoesOutOnceSinceItSpendsItsToken)
{
    replyWith(Scripted::closed());
    Calls<std::optional<User>> calls;
    client.connect.exchangeShortLivedToken("S", owner, calls());
    // The wait leaves time for a repeat, which would raise the count below to two.
    rig.wait(1s);
    EXPECT_EQ(server.received.size(), 1);
    EXPECT_TRUE(calls.size() == 1 && !calls[0]);
}

TEST_F(AccountRequests, OnlyAnAddressThatNobodyHasCanBeInvited)
{
    Calls<ws::UserSearch> calls;
    for (const Scripted &reply : {Scripted::json("[]"), Scripted::json("[]", 500), Scripted::json("[{'_id': 'u2'}]")}) {
        replyWith(reply);
        client.user.search({.email = "Bo@x.org"}, owner, calls());
        flush();
    }
    // Three results joined by two spaces: the address from the successful empty list, then two
    // empty texts. The 500 has the same empty list as its body but does not prove the address
    // unknown.
    EXPECT_EQ(joined(calls, &ws::UserSearch::unknownEmail), "Bo@x.org  ");
    EXPECT_EQ(calls.at(2).found.at(0).id, "u2");
}

TEST_F(AccountRequests, AnAvatarIsStoredOnceARunEvenWhenItsScreenHasGone)
{
    replyWith({200, "fetched"});
    {
        // This owner ends before the reply is delivered, so its callback must stay silent while
        // the file is still written.
        Owner screen;
        client.avatar.saveImage("u2", server.origin() + "/u2.png", false, screen, [](bool) { FAIL(); });
    }
    // The image of u2 has already been requested in this run, so this other address is not
    // fetched.
    client.avatar.saveImage("u2", server.origin() + "/again.png", true, owner);
    Calls<bool> calls;
    client.avatar.saveImage("../u3", "data:image/png;base64,aW5saW5l", false, owner, calls());
    rig.wait(100ms);

    EXPECT_EQ(server.received.size(), 1);
    EXPECT_EQ(device.engine().files.read(inCaches("users/u2.png")), "fetched");
    // The slash in the id is stored as %2F, which keeps the name a single file within users. The
    // data address supplies the content itself, so the request count stays at one.
    EXPECT_EQ(device.engine().files.read(inCaches("users/..%2Fu3.png")), "inline");
    EXPECT_EQ(calls, std::vector{true});
}

} // namespace
} // namespace vindolo::test
