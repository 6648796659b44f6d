// The mail that invites somebody without an account, in Danish or English.
#pragma once

#include "data/user.h"
#include "engine/device/settings.h"

namespace vindolo {

struct InvitationMail {
    QString subject;
    QString body;
};

struct Invitation {
    QString language; ///< of the interface
    bool isHtml = false;
    QString channel; ///< with `quizId`, the quiz that the mail points to; otherwise it points to the library
    QString quizId;
};

namespace emailInvites {
InvitationMail get(const User &sender, const Invitation &invitation, const Settings &settings);
}

} // namespace vindolo
