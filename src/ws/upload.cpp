/*
 * Uploads a file in two requests: the first obtains a slot with two addresses, the second puts the
 * file at one of them, and the other is handed to the callback.
 */
#include "ws/upload.h"

#include "ws/frame.h"

namespace vindolo::ws {

void upload(Frame &frame, Request slotRequest, const Path &file, const QString &fixedType, const Action &beforeReport,
            Owner &owner, const Reply<QString> &done)
{
    const Action failed = [done] { tell(done, std::nullopt); };
    const auto fillSlot = [=, &frame, &owner](const QJsonValue &slot) {
        const QString uploadUrl = slot["upload_url"].toString();
        const QString targetUrl = slot["target_url"].toString();
        const QString type = fixedType.isEmpty() ? slot["headers"]["Content-Type"].toString() : fixedType;
        // Returns true although the slot is unusable, because the alert is raised here and false
        // would mark the reply as misshapen.
        if (uploadUrl.isEmpty() || targetUrl.isEmpty()) {
            tell(beforeReport);
            frame.ui.dialogs.alert("alert_error", "alert_unknown_error_try_again", owner, failed);
            return true;
        }

        frame.outside("PUT", uploadUrl)
            .file(file)
            .header("Content-Type", type.simplified().toUtf8())
            .header("Cache-Control", "max-age=31536000")
            .exchange(owner, [=, &frame, &owner](const HttpResponse &response) {
                // Only the status counts, so an empty body passes: 201 is a success and 202 is
                // not.
                if (isAccepted(response)) // a storage service has nothing to say about a file that it took
                    return tell(done, targetUrl);
                tell(beforeReport);
                frame.report(Report::Standard, response, owner, failed);
            });
        return true;
    };
    slotRequest.report(Report::Standard, beforeReport).dispatch(owner, fillSlot, failed);
}

} // namespace vindolo::ws
