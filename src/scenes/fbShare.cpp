/*
 * Lists the user's friends on the network and invites the picked ones to a quiz or a battle. After
 * a successful invitation, those who also use the app get a push message through the web service.
 * The list is kept between visits, while the shared item is read from the parameters at each
 * showing.
 */
#include "scenes/fbShare.h"

#include "components/friends/wallPosts.h"
#include "components/login/fb.h"
#include "library/storage.h"
#include "ws/client.h"

namespace vindolo {

FbShareScene::FbShareScene(Group &parent, Context &context, bool isBattle)
    : AppScene(parent, context), m_isBattle(isBattle)
{
    addBackdrop();
}

void FbShareScene::willShow()
{
    // One id is always cleared, so at most one remains. In battle mode, quiz "q1" with battle "b7"
    // leaves just "b7"; in share mode just "q1" is left. send() gives up if neither remains.
    m_shared = params<SendParams>() ? *params<SendParams>() : SendParams();
    (m_isBattle ? m_shared.quizId : m_shared.battle).clear();

    // An empty list is removed so that the code below makes a new one, which asks for the friends
    // again. A filled list is merely reset.
    if (m_list && m_list->isEmpty()) // the network may answer this time
        m_list->remove();
    if (m_list)
        m_list->reset();
    else
        m_list = add<FbFriends>({}, ui, app.fb, m_isBattle ? RowKind::Battle : RowKind::Share);
    app.gui.hideButtonBar();
    app.gui.setHeadline(m_isBattle ? ui.text("battle") : "Facebook");
}

void FbShareScene::didShow()
{
    app.gui.setButtonLabels(bar::back, bar::none, bar::send);
    app.gui.showButtonBar();
    onButton(bar::back, [this] { returnToSharePanel(ui.extension, m_shared); });
    onButton(bar::send, [this] { send(); });
}

void FbShareScene::send()
{
    const FbFriends::Selection picked = m_list->getSelected();
    if (picked.all.isEmpty() || (m_shared.quizId.isEmpty() && m_shared.battle.isEmpty()))
        return;
    const SocialInvitation invitation{.to = picked.all,
                                      .data = {.action = actionOf(m_shared),
                                               .quizId = m_shared.quizId,
                                               .battleId = m_shared.battle,
                                               .quizTitle = m_shared.title,
                                               .channelShortName = m_shared.channel},
                                      .isShare = !m_isBattle,
                                      .isOwnChannel =
                                          !m_isBattle && app.storage.user().channel().shortName == m_shared.channel};
    // The answer counts just while this screen is shown. The selection is captured by value, so
    // marking the rows as sent cannot change who gets the push message.
    app.fb.invite(invitation, whileShown(), [this, picked](bool isSent) {
        if (!isSent)
            return;
        m_list->markSent();
        if (!picked.appUsers.isEmpty())
            startWall(picked.appUsers);
    });
}

void FbShareScene::startWall(const QStringList &ids)
{
    ui.extension.setActivityIndicator(true);
    const QString deed = ui.text(m_isBattle ? "battle_push_message" : "share_push_message");
    // This request is tied to the scene and not to the visit, so its answer still turns the
    // activity indicator off after the user has left. The question about push permission follows
    // 300 ms later, whether or not the sending worked.
    app.ws.push.send(actionOf(m_shared), wallPostFor(m_shared, app.storage.user(), deed, ids, provider::facebook),
                     *this, [this](bool isSent) {
                         ui.extension.setActivityIndicator(false);
                         if (!isSent)
                             ui.dialogs.alert("warning", "alert_unknown_error_try_again");
                         after(300ms, [this] { app.ws.push.askForPermission(false); });
                     });
}

} // namespace vindolo
