// Push notifications and walls. No request here alerts.
#pragma once

#include "data/wall.h"
#include "engine/outside/remote.h"
#include "ws/reply.h"

namespace vindolo::ws {

class Friends;

class Push {
public:
    Push(Frame &frame, Friends &friends) : m_frame(frame), m_friends(friends) {}

    /// Starts listening to the platform; once a run, after the state has been loaded.
    void init();
    /// Asks the platform for a device token, or registers the stored one for the user.
    void registerDevice();
    /// With `force` it registers; without, it explains how to allow notifications where they are not.
    void askForPermission(bool force);

    /// Play and Battle start a wall; Notify answers the wall whose id the post has.
    void send(WallAction kind, const WallPost &post, Owner &owner, const Done &done);
    void remove(const QString &wallId, Owner &owner, const Done &done);
    void removeAll(Owner &owner, const Done &done);

    void getMessages(Timestamp fromTime, Owner &owner, const Reply<std::vector<Wall>> &done);
    /// Fetches what has changed into the notification store, and tells whether anything came. Callers during a fetch
    /// share it. The fetch goes on when the owner has gone.
    void updateMessages(Owner &owner, const Done &done = {});

    /// Walls have come in while the notifications screen is the current one.
    Signal<> wallsUpdated;

private:
    void sendDeviceToken();
    void notified(const PushNotification &notification);
    void fetched(std::optional<std::vector<Wall>> walls);
    void announce(int count);
    void befriend(QStringList senders, const Action &done);

    Frame &m_frame;
    Friends &m_friends;
    QString m_fetchingFor; ///< the user whose walls are on their way, if any
    std::vector<Done> m_waiting;
    Owner m_fetching;
    Owner m_owner;
};

} // namespace vindolo::ws
