/*
 * Tests how walls are fetched, merged, counted and announced, and how push messages and device
 * tokens are handled. In the Walls tests a scripted list of walls is offered, updateMessages
 * fetches it, and flush delivers the reply to the store of the signed-in user. The badge follows
 * later on the rig's clock, so tests wait before they read it. The last two tests build their own
 * device, because they need other settings or another kind of device.
 */
#include "ws/clientRig.h"

namespace vindolo::test {
namespace {

class Walls : public ScriptedClient {
protected:
    // Posts to friends.json get an answer of their own. Otherwise they would receive the list of
    // walls that offer sets for the remaining requests.
    Walls() { server.on("POST /api/v1/friends.json", Scripted::json("[]")); }

    static Wall wall(const QString &id, Timestamp updatedAt, const QString &sender = {})
    {
        return {.id = id, .updatedAt = updatedAt, .custom = {.sender = {.id = sender}}};
    }
    void offer(const std::vector<Wall> &walls) { replyWith({200, json::encode(json::write(walls))}); }
    void fetch(const std::vector<Wall> &walls)
    {
        offer(walls);
        client.push.updateMessages(owner);
        flush();
    }

    Notifications &store = storage.notifications;
};

// The second fetch brings a newer a and an unknown c. The order becomes a at 40, c at 30, b at 20,
// and the badge goes from 2 to 4 because the replaced wall counts again.
TEST_F(Walls, AFetchMergesByIdCountsEveryWallAndMarksThemAfterTheFirstRun)
{
    fetch({wall("a", 10), wall("b", 20)});
    EXPECT_EQ(joined(store.data, &Wall::id), "b a");
    EXPECT_FALSE(store.data[0].isNew);
    EXPECT_EQ(storage.data.badgeCount, 0);
    rig.wait(1s);
    EXPECT_EQ(storage.data.badgeCount, 2);

    store.firstRun = false;
    // The newest wall comes first, so index 1 is a. Its update must clear the opened mark.
    store.data[1].opened = true;
    fetch({wall("a", 40), wall("c", 30)});
    rig.wait(1s);
    // The fetch asks from the newest stored time, which is the 20 of wall b.
    EXPECT_TRUE(server.received.last().target.endsWith("from_time=20"));
    // Loading again shows that the merged list was saved and not just held in memory.
    store.load("u1");
    EXPECT_EQ(joined(store.data, &Wall::id), "a c b");
    EXPECT_TRUE(store.data[0].isNew && !store.data[0].opened && store.data[1].isNew && !store.data[2].isNew);
    EXPECT_EQ(storage.data.badgeCount, 4);
}

TEST_F(Walls, OnlyTheNewestFiftyAreKept)
{
    std::vector<Wall> walls;
    for (int number = 1; number <= 60; ++number)
        walls.push_back(wall(QString::number(number), number));
    fetch(walls);
    store.load("u1");
    ASSERT_EQ(store.data.size(), 50);
    // Of the walls 60 down to 1, the first fifty end at 11.
    EXPECT_EQ(store.data.back().id, "11");
}

TEST_F(Walls, OnlyUnknownSendersOfNewWallsBecomeFriends)
{
    storage.friends = {Friend{.id = "u2"}};
    // Neither sender leads to a post: u1 is the user and u2 is already a friend.
    fetch({wall("a", 1, "u1"), wall("b", 2, "u2")});
    // Wall a is known by now, so its unknown sender u4 is ignored.
    fetch({wall("a", 3, "u4")});
    EXPECT_TRUE(storage.friends && device.sent("POST", "friends").isEmpty());

    fetch({wall("c", 4, "u3"), wall("d", 5, "u2")});
    // The text &auth directly after u3 shows that u2 was not sent along. After this post the
    // stored friends are dropped.
    EXPECT_EQ(device.sent("POST", "friends.json?friend_ids[]=u3&auth").size(), 1);
    EXPECT_FALSE(storage.friends);
}

TEST_F(Walls, OverlappingCallersShareOneFetchAndAreAllCalledBack)
{
    offer({wall("a", 1)});
    Calls<bool> calls;
    {
        Owner gone;
        // This call starts the one request that the next two share. Its owner is gone before the
        // reply, so it adds no result, yet the fetch goes on for the others.
        client.push.updateMessages(gone, calls());
    }
    client.push.updateMessages(owner, calls());
    client.push.updateMessages(owner, calls());
    flush();
    EXPECT_EQ(server.received.size(), 1);

    replyWith(Scripted::noReply());
    client.push.updateMessages(owner, calls());
    flush();
    // Two results come from the shared fetch, and the false one from the failed fetch, which
    // leaves the stored wall in place.
    EXPECT_EQ(calls, std::vector({true, true, false}));
    EXPECT_EQ(store.data.size(), 1);
}

TEST_F(Walls, OneUsersWallsNeverReachAnothersStore)
{
    fetch({wall("a", 1)});
    offer({wall("late", 2)});
    // There is no flush here: the user must change while this request is still open, so that its
    // reply arrives for someone who has left.
    client.push.updateMessages(owner);
    storage.data.user = User{.id = "u2", .token = "T2"};
    rig.wait(1s);
    EXPECT_EQ(storage.data.badgeCount, 0);
    fetch({wall("b", 3)});

    EXPECT_EQ(joined(store.data, &Wall::id), "b");
    store.load("u1");
    // The store of u1 holds a but not late, so the reply that came after the change was dropped
    // for both users.
    EXPECT_EQ(joined(store.data, &Wall::id), "a");
}

TEST_F(Walls, OnTheirScreenTheyAreAnnouncedAndTheBadgeClearsItself)
{
    int updates = 0;
    client.push.wallsUpdated.connect(owner, [&] { ++updates; });
    device.ui.extension.gotoScene(Screen::Notifications);
    fetch({wall("a", 1)});
    rig.wait(4900ms);
    // At 4.9 seconds the badge still shows 1, and at 5.1 seconds it has gone back to 0.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(storage.data.badgeCount, 1);
    rig.wait(200ms);
    EXPECT_EQ(storage.data.badgeCount, 0);
}

TEST_F(Walls, APushFetchesForItsRecipientAndAsksAnyoneElseToSignIn)
{
    client.push.init();
    // The signed-in user is u1, so a message for u2 shows an alert with the recipient's name and
    // sends no request.
    device.engine().push.received.emit({"Hi!", {{"user_id", "u2"}, {"user_name", "Bo"}}});
    EXPECT_EQ(device.alert().message,
              device.ui.text("message_for") + " Bo. Hi! " + device.ui.text("please_sign_in_to_view"));
    EXPECT_TRUE(device.requests.isEmpty());
    device.engine().push.received.emit({"Hi!", {{"user_id", "u1"}}});
    EXPECT_EQ(device.sent("GET", "walls.json").size(), 1);
}

TEST_F(Walls, TheDeviceTokenIsSentUntilItHasBeenAccepted)
{
    client.push.init();
    device.engine().push.registered.emit("p1");
    flush();
    replyWith(Scripted::json("{}"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        client.push.askForPermission(true);
        flush();
    }
    // The send at registration was not accepted, the first attempt in the loop was, and so the
    // second attempt sends nothing: two posts in all.
    EXPECT_EQ(device.sent("POST", "device_token/p1").size(), 2);
    EXPECT_TRUE(storage.user().pushAssigned);
}

TEST(PushDelivery, EachPollAcknowledgesTheAnswerBeforeIt)
{
    Rig rig;
    ScriptedServer push(rig);
    ClientDevice device(rig, Settings({{"pushService", push.origin() + "/push/"}}));
    QStringList alerts;
    device.engine().push.received.connect(device.owner,
                                          [&](const PushNotification &notification) { alerts += notification.alert; });
    push.on("/notifications", Scripted::json("{'notifications': [{'alert': 'Hi'}], 'cursor': 'm:1'}"));
    device.engine().push.listen("p1");
    ASSERT_TRUE(rig.untilInRealTime([&] { return !alerts.isEmpty(); }));
    // The answer is replaced once the first alert is in, so the second poll hangs and does not
    // deliver the same notification again.
    push.on("/notifications", Scripted::hang());
    ASSERT_TRUE(rig.until([&] { return push.received.size() == 2; }));

    EXPECT_EQ(push.received[0].target, "/push/devices/p1/notifications?cursor=");
    // The cursor m:1 from the first answer comes back with its colon escaped as %3A, while the
    // first poll had an empty cursor.
    EXPECT_EQ(push.received[1].target, "/push/devices/p1/notifications?cursor=m%3A1");
    EXPECT_EQ(alerts, QStringList("Hi"));
}

TEST(PushPermission, OnlyARealIphoneOrIpadWithoutATokenIsToldHowToAllowNotifications)
{
    const std::tuple<Device, QString, bool> cases[] = {
        {{.profile = Profile::Phone}, "", true},
        {{.profile = Profile::Tablet}, "", true},
        {{.profile = Profile::Phone}, "p1", false},
        {{.profile = Profile::Phone, .isSimulator = true}, "", false},
        {{.profile = Profile::Tablet, .isSimulator = true}, "", false},
        {{.profile = Profile::Android}, "", false},
        {{.profile = Profile::Desktop}, "", false},
    };
    for (const auto &[kind, token, asks] : cases) {
        SCOPED_TRACE(nameOf(kind.profile) + (kind.isSimulator ? " in the simulator" : "") + " " + token);
        // The kind of device is fixed when it is built, so each case needs its own rig and device.
        Rig rig;
        ClientDevice device(rig, {}, kind);
        device.storage.data.user = User{.id = "u1", .token = "T"};
        device.storage.data.pushToken = token;
        device.client.push.askForPermission(false);
        rig.wait(1s);
        ASSERT_EQ(device.hasAlert(), asks);
        if (!asks)
            continue;
        EXPECT_EQ(device.alert().message, device.ui.text("allow_notifications"));
        device.answer(device.ui.text("allow"));
        EXPECT_EQ(device.alert().message, device.ui.text("allow_notifications_instructions_ios>8"));
        device.answer(device.ui.text("ios_settings"));
        EXPECT_EQ(device.outside.opened, QStringList("app-settings:"));
        EXPECT_TRUE(device.requests.isEmpty()) << "it only explains";
    }
}

} // namespace
} // namespace vindolo::test
