#include "api/uploads.h"

#include "api/quizzes.h"
#include "api/users.h"

namespace vindolo::service::api::uploads {
namespace {

/// The client's `filename` plays no part: the name of the stored file is ours.
QJsonObject slot(Call &call, const QString &quizId)
{
    const QString type = call.query().value("content_type");
    const UploadSlot opened = call.service().media().openSlot(type, quizId);
    return {{"upload_url", opened.uploadPath},
            {"target_url", opened.targetPath},
            {"headers", QJsonObject{{"Content-Type", type}}}};
}

} // namespace

QJsonValue slotForQuiz(Call &call)
{
    return slot(call, quizzes::own(call, call.param("quiz")).id());
}

QJsonValue slotForChannel(Call &call)
{
    users::requireOwnChannel(call, call.param("channel"));
    return slot(call, {});
}

} // namespace vindolo::service::api::uploads
