// The statistics card of a friend, with the way to their quizzes, or of the signed-in user.
#pragma once

#include "data/statistics.h"
#include "data/user.h"
#include "scenes/appScene.h"

namespace vindolo {

/// Without these the screen keeps the card that it has.
struct FriendProfileParams {
    std::optional<Friend> user; ///< not needed for the own card
    std::optional<UserStatistics> stats;
    bool isUser = false; ///< the signed-in user's own card
};

class FriendProfileScene : public AppScene {
public:
    FriendProfileScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void didHide() override;

    void addFigures(const UserStatistics &statistics);
    void addHeader(bool isUser);
    Rect &addPlate(Group &parent, double y, double height, double cornerRadius);

    Group &m_card;
    Friend m_user;
    Screen m_backTarget = Screen::Friends;
    bool m_keepsCard = false;
};

} // namespace vindolo
