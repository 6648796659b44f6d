// Whether a user name or an e-mail address is free.
#pragma once

#include "ws/request.h"

namespace vindolo::ws {

/// Marks a request of the account family, which is sent without a token and answered in English.
Request asAccountRequest(Request request);

/// Sends the check. `free` runs when the answer is yes; `refused` follows the alert about a no, or about a check that
/// failed.
void checkAvailability(Frame &frame, Request check, const QString &takenTitleKey, const QString &takenKey, Owner &owner,
                       const Action &free, const Action &refused);

} // namespace vindolo::ws
