/*
 * Sends a shared quiz or battle to the friends picked in a list. willShow copies the scene's
 * parameters into m_shared, and the list, the wall post and the way back all work from that copy.
 * The buttons bound in didShow drive the rest: one returns to the share panel, the other posts to
 * the selected friends and marks their rows once the reply reports success.
 */
#include "scenes/friendShare.h"

#include "components/friends/wallPosts.h"
#include "components/menu.h"
#include "ws/client.h"

namespace vindolo {

FriendShareScene::FriendShareScene(Group &parent, Context &context)
    : AppScene(parent, context), m_list(add<FriendList>({}, ui, app.storage, app.ws, RowKind::Share))
{
    addBackdrop();
    m_list.guestSearched.connect(*this, [this] { app.menu.showSignUpAlert(); });
}

void FriendShareScene::willShow()
{
    m_shared = params<SendParams>() ? *params<SendParams>() : SendParams();
    m_list.open(&m_shared);
    app.gui.hideButtonBar();
    app.gui.setHeadline(ui.text("share_quiz"));
}

void FriendShareScene::didShow()
{
    app.gui.setButtonLabels(bar::back, bar::none, bar::send);
    app.gui.showButtonBar();
    onButton(bar::back, [this] { returnToSharePanel(ui.extension, m_shared); });
    onButton(bar::send, [this] { sendToFriends(); });
    // The timer hangs on whileShown, so a guest who leaves within the half second is not followed
    // by the alert.
    if (app.storage.user().isGuest)
        clock().after(500ms, whileShown(), [this] { app.menu.showSignUpAlert(); });
}

void FriendShareScene::sendToFriends()
{
    const QStringList ids = m_list.selectedFriendIds();
    if (ids.isEmpty())
        return;
    ui.extension.setActivityIndicator(true);
    app.ws.startAction(*this);
    const WallPost post =
        wallPostFor(m_shared, app.storage.user(), ui.text("share_push_message"), ids, provider::local);
    app.ws.push.send(actionOf(m_shared), post, *this, [this](bool isSent) {
        // This comes before the result is looked at, so that success and failure both end the
        // indicator.
        ui.extension.setActivityIndicator(false);
        if (!isSent)
            return ui.dialogs.alert("warning", "alert_unknown_error_try_again");
        m_list.markSelectedSent();
        after(300ms, [this] { app.ws.push.askForPermission(false); });
    });
}

} // namespace vindolo
