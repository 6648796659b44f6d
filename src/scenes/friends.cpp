/*
 * Shows the friend list and opens a statistics card for the chosen row. The list reports a choice
 * through its chosen signal, view fetches that friend's statistics, and the reply carries person
 * and figures on to the profile screen.
 */
#include "scenes/friends.h"

#include "scenes/friendProfile.h"
#include "ws/client.h"

namespace vindolo {

FriendsScene::FriendsScene(Group &parent, Context &context)
    : AppScene(parent, context), m_list(add<FriendList>({}, ui, app.storage, app.ws, RowKind::View))
{
    addBackdrop();
    m_list.fetching.connect(*this, [this](bool on) { ui.extension.setActivityIndicator(on); });
    m_list.chosen.connect(*this, [this](FriendRow &row) { view(row); });
}

void FriendsScene::willShow()
{
    m_list.open(params<SendParams>());
    app.gui.hideButtonBar();
    app.gui.setHeadline(ui.text("friends"));
}

void FriendsScene::didShow()
{
    app.ws.friends.addFbFriends(*this, {});
}

void FriendsScene::view(FriendRow &row)
{
    // The activity indicator doubles as the lock: while it shows, a further tap just resets its
    // row, so two requests never race to open a card.
    if (!isCurrent() || ui.extension.showsActivity())
        return row.reset();
    ui.extension.setActivityIndicator(true);
    // After a failure the pressed button stays as it is until the rows are built again.
    app.ws.stats.getUser(
        row.person().id, *this, [this, person = row.person()](const std::optional<UserStatistics> &stats) {
            ui.extension.setActivityIndicator(false);
            // The reply may come after the user has left, and must not pull them to the profile
            // then.
            if (stats && isCurrent())
                ui.extension.gotoScene(Screen::FriendProfile, slideLeft(FriendProfileParams{person, stats}));
        });
}

} // namespace vindolo
