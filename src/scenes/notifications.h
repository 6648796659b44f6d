// The notifications screen: the user's walls, from which quizzes and battles are played and replies are sent.
#pragma once

#include "components/walls/wallList.h"
#include "scenes/appScene.h"

namespace vindolo {

class NotificationsScene : public AppScene {
public:
    NotificationsScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void buildWallList();
    void showEmptyText();
    void refreshWalls();
    void deleteWall(const QString &id);
    void deleteAllWalls();
    void openWallQuiz(WallCard &card);
    void sendWallReply(WallCard &card, const QString &text);
    void findLostReply(WallCard &card, const QString &reply, const std::function<void(std::optional<bool>)> &found);
    void deliverWallReply(WallCard &card, const WallPost &post);
    void alertUndelivered();

    Text &m_emptyText;
    Ref<WallList> m_list;
    bool m_updatePending = false;
    Handle m_refresh;
    bool m_isUpdating = false; ///< the indicator is up for a refresh
    Handle m_retry;
    std::map<QString, QString> m_unsettledReplies; ///< by wall: a reply whose sending failed, which may have arrived
};

} // namespace vindolo
