// The form in which a user changes the e-mail address, the password or both, confirming with the current password.
#pragma once

#include "components/shared/scrollingForm.h"
#include "data/user.h"
#include "scenes/appScene.h"

namespace vindolo {

class ChangeLoginScene : public AppScene {
public:
    ChangeLoginScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void submit();
    void send(const UserChanges &changes);
    void confirm(const UserChanges &changes);
    void leave();

    ScrollingForm *m_form = nullptr;
    bool m_isSending = false; ///< until it has failed, or the screen has gone
    TouchHold m_leaving;      ///< from the success alert's closing until the scene change holds touches
};

} // namespace vindolo
