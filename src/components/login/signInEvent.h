// What the sign-in form and the provider buttons report.
#pragma once

#include "data/appState.h"

namespace vindolo {

struct SignInEvent {
    enum class Kind {
        Started, ///< the screen disables itself
        Succeeded,
        Failed, ///< the user has been told, or has cancelled
        Error,  ///< no user could be obtained, and nobody has said so
    };

    Kind kind;
    SignInWay way = SignInWay::Login;
    User user;
    QString service; ///< the provider of a single sign-on
};

} // namespace vindolo
