// The client of the web service: one member for each family of requests. ws/reply.h says how they call back.
//
// What it needs from the layers above is wired by the application:
//   preload.initStylesheets      the style sheets' `init`
//   preload.sidePanelsDue        the desktop edition's side panels
//   friends.fetchSocialFriends   the social-network bridge's `getFriends`
//   push.wallsUpdated            the menu's "update" event (its badge follows Notifications::badgeChanged)
#pragma once

#include "ws/avatar.h"
#include "ws/battles.h"
#include "ws/channel.h"
#include "ws/connect.h"
#include "ws/download.h"
#include "ws/feedback.h"
#include "ws/friends.h"
#include "ws/library.h"
#include "ws/location.h"
#include "ws/preload.h"
#include "ws/prizes.h"
#include "ws/push.h"
#include "ws/quiz.h"
#include "ws/sessions.h"
#include "ws/stats.h"
#include "ws/tags.h"
#include "ws/user.h"

namespace vindolo {
class Storage;
struct Ui;
} // namespace vindolo

namespace vindolo::ws {

class Client {
    // Comes first because every module is made with it.
    std::unique_ptr<Frame> m_frame;

public:
    Client(Ui &ui, Storage &storage);
    ~Client();

    UserRequests user{*m_frame};
    Connect connect{*m_frame, user};
    Avatar avatar{*m_frame};
    QuizRequests quiz{*m_frame};
    Download download{*m_frame};
    Stats stats{*m_frame};
    Sessions sessions{*m_frame, stats};
    Battles battles{*m_frame};
    ChannelRequests channel{*m_frame};
    LibraryRequests library{*m_frame};
    Friends friends{*m_frame};
    Location location{*m_frame};
    Tags tags{*m_frame};
    Feedback feedback{*m_frame};
    Prizes prizes{*m_frame};
    Push push{*m_frame, friends};
    Preload preload{*m_frame, *this};

    /// The owner for a request that must reach the web service although its screen is leaving.
    Owner background;

    /// Called where the user presses for something to be written, with the owner of its requests; see Frame.
    void startAction(const Owner &owner);
    /// Whether the action that `owner` started last repeats one whose answer was lost.
    bool isRepeat(const Owner &owner) const;
};

} // namespace vindolo::ws
