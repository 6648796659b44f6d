/*
 * Turns the reply to an availability check into one of three outcomes: free, taken or failed.
 */
#include "ws/availability.h"

#include "ws/frame.h"

namespace vindolo::ws {

Request asAccountRequest(Request request)
{
    return request.anonymous().header("Accept-Language", "en-US");
}

void checkAvailability(Frame &frame, Request check, const QString &takenTitleKey, const QString &takenKey, Owner &owner,
                       const Action &free, const Action &refused)
{
    check.exchange(owner, [=, &frame, &owner](const HttpResponse &response) {
        // The type is tested first because toBool() gives false for a missing value: a reply
        // without "status" would otherwise be announced as a name already taken.
        const QJsonValue isFree = response.json()["status"];
        if (!isFree.isBool())
            frame.ui.dialogs.alert("alert_error", "alert_unknown_error", owner, refused);
        else if (!isFree.toBool())
            frame.ui.dialogs.alert(takenTitleKey, takenKey, owner, refused);
        else
            free();
    });
}

} // namespace vindolo::ws
