/*
 * Stores canvases and answers with them. create() inserts a bare row and update() checks the
 * owner, after which both go through save(), which writes the parts that were sent and reads the
 * row back. record() is the lenient look-up, and shown() the one that refuses.
 */
#include "api/canvases.h"

#include "core/secrets.h"

namespace vindolo::service::api::canvases {
namespace {

QJsonArray checkedPreviews(const Fields &canvas)
{
    QJsonArray previews;
    for (const Fields &preview : canvas.records("previews")) {
        // The value is not used; the call is there for its check of the address.
        preview.optional("uri", Type::Address);
        previews.append(preview.json());
    }
    return previews;
}

/// Objects are the editor's business and are kept as sent, except that a recording learns where its MP3 is. Their
/// text is checked as every text is.
QJsonArray completedObjects(Call &call, const Fields &canvas)
{
    QJsonArray objects;
    for (const Fields &sent : canvas.records("objects")) {
        sent.optionalText("content");
        QJsonObject object = sent.json();
        const QString resource = sent.optional("resource_url", Type::Address).value_or("").toString();
        if (sent.text("object_type").contains("audio", Qt::CaseInsensitive)) {
            if (const auto mp3 = call.service().media().convertedPath(resource))
                object["alt_resource_urls"] = QJsonObject{{"mp3", *mp3}};
        }
        objects.append(object);
    }
    return objects;
}

// A column whose key is absent from the body keeps what it holds. An `effect_attributes` sent as
// null is present, so it clears the effect.
QJsonValue save(Call &call, const QString &id)
{
    const Fields canvas = call.body().record("canvas");
    QJsonObject columns;
    if (canvas.json().contains("effect_attributes"))
        columns["effect"] = canvas.optional("effect_attributes", Type::Record).value_or(QJsonValue::Null);
    if (canvas.json().contains("previews"))
        columns["previews"] = checkedPreviews(canvas);
    if (canvas.json().contains("objects"))
        columns["objects"] = completedObjects(call, canvas);
    call.db().update("canvases", id, columns);
    return record(call, id);
}

} // namespace

QJsonValue create(Call &call)
{
    const QString id = secrets::newId();
    // save() updates by id, so the row has to be there first.
    call.db().insert("canvases", {{"_id", id}, {"user_id", call.user().id()}});
    return save(call, id);
}

QJsonValue update(Call &call)
{
    requireOwn(call, call.param("canvas"));
    return save(call, call.param("canvas"));
}

QJsonValue shown(Call &call, const QString &id)
{
    const QJsonValue canvas = record(call, id);
    if (canvas.isUndefined())
        throw Refusal::missing("canvas");
    return canvas;
}

// Gives Undefined for an id that is not a string, such as null, as well as for one that is not
// found.
QJsonValue record(Call &call, const QJsonValue &id)
{
    const auto canvas = id.isString() ? call.db().row("SELECT * FROM canvases WHERE _id = ?", {id}) : std::nullopt;
    return canvas ? QJsonValue(canvas->json()) : QJsonValue::Undefined;
}

void requireOwn(Call &call, const QJsonValue &id)
{
    // An id that is not a string names no canvas, so there is no owner to check.
    if (!id.isString())
        return;
    const QJsonValue owner = call.db().value("SELECT user_id FROM canvases WHERE _id = ?", {id});
    if (owner.isUndefined())
        throw Refusal::missing("canvas");
    if (owner != call.user().id())
        throw Refusal::forbidden("This canvas belongs to someone else.");
}

// Deletes those of the given canvases that no quiz of the user refers to, whether as cover,
// countdown, question or answer. References must be removed before the call: of [a, b], b stays
// while a question still shows it. Canvases of other users are passed over.
void sweep(Call &call, const QJsonArray &ids)
{
    call.db().run(R"(
        WITH own AS (SELECT * FROM quizzes WHERE author_id = ?1),
             asked AS (SELECT questions.* FROM own JOIN questions ON quiz_id = own._id)
        DELETE FROM canvases WHERE user_id = ?1 AND _id IN (
            SELECT value FROM json_each(?2)
            EXCEPT SELECT quiz_image_canvas_id FROM own EXCEPT SELECT countdown_canvas_id FROM own
            EXCEPT SELECT canvas_id FROM asked
            EXCEPT SELECT answers.canvas_id FROM asked JOIN answers ON question_id = asked._id))",
                  {call.user().id(), ids});
}

} // namespace vindolo::service::api::canvases
