// What is loaded behind the start-up cover, at launch and after every sign-in.
#pragma once

#include "data/quiz.h"
#include "engine/signal.h"
#include "ws/reply.h"

namespace vindolo::ws {

class Client;

class Preload {
public:
    Preload(Frame &frame, Client &client);

    /// Leaves the cover and the activity indicator on, for the first screen to take down. It does not call back when
    /// the web service sends the user to the sign-in screen.
    void init(Owner &owner, const Action &done);

    /// Makes the style sheets ready.
    std::function<void(Owner &, Action)> initStylesheets;
    /// The moment for the desktop edition's side panels to appear.
    Signal<> sidePanelsDue;

private:
    // The steps, in their order.
    void covered();
    void fetchChannel();
    void fetchCards(QuizIndexPage index);
    void fetchFriends();
    void fetchMessages(const Action &next);
    void finish();

    void clearActivityText();

    Frame &m_frame;
    Client &m_client;
    Action m_done;
    Owner m_run;
    Owner m_owner;
};

} // namespace vindolo::ws
