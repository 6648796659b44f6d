/*
 * Most changes to a quiz take one path: a handler gets the row through `own`, `save` turns the
 * sent fields into columns, and `change` writes them, moves `updated_at` and reads the quiz back
 * for the answer. Making a quiz inserts a bare row and then joins that path at `save`; the
 * location handlers join it at `change`. Records are built from rows that carry the author's
 * columns of `selectWithAuthor`. Deleting goes its own way, since canvases and files are cleared
 * with the quiz.
 */
#include "api/quizzes.h"

#include "api/canvases.h"
#include "api/questions.h"
#include "api/tags.h"
#include "api/users.h"
#include "core/scoring.h"
#include "core/secrets.h"

#include <cmath>

namespace vindolo::service::api::quizzes {
namespace {

constexpr int idLength = 6;
constexpr double maxLatitude = 90;
constexpr double maxLongitude = 180;

// Used in both directions: `save` takes the columns named here from the request, and `fullRecord`
// copies the same names into the answer. A new entry thus becomes writable and visible at once.
constexpr Field quizFields[] = {
    {"title", Type::Text, false},
    {"description"},
    {"language_code", Type::Text, false},
    {"style_sheet_id"},
    {"thumbnail_uri", Type::Address},
    {"title_preview_uri", Type::Address},
    {"quiz_image_canvas_id"},
    {"show_correct_answers", Type::Flag},
    {"question_order"},
    {"shuffle_answers"},
    {"visibility", Type::Text, false, "public parent group channel private waiting"},
    {"state", Type::Text, false, "editing finalized"},
    {"published_at", Type::Integer},
    {"expired_at", Type::Integer},
    {"app"},
    {"app_version"},
};

// The join with `users` is an inner one, so a quiz whose author has no row there counts as missing
// too.
Row find(Call &call, const QString &id)
{
    const auto quiz = call.db().row(QString(selectWithAuthor) + "WHERE q._id = ?", {id});
    if (!quiz)
        throw Refusal::missing("quiz");
    return *quiz;
}

QJsonValue prizeOf(Call &call, const Row &quiz)
{
    const auto prize = call.db().row("SELECT * FROM prizes WHERE quiz_id = ?", {quiz.id()});
    // Inserting an undefined value into a QJsonObject removes the key, so a quiz without a prize
    // has no "prize" in its record, rather than a null.
    if (!prize)
        return QJsonValue::Undefined;
    QJsonObject record = (*prize)["details"].toObject();
    // Set after the details are copied, so that the row's id wins over an `_id` among them.
    record["_id"] = prize->id();
    return record;
}

QJsonObject fullRecord(Call &call, const Row &quiz)
{
    QJsonObject record = summary(quiz);
    for (const Field &field : quizFields)
        record.insert(QLatin1String(field.name), quiz[field.name]);
    record.insert("channel_id", quiz["channel_id"]);
    record.insert("questions", questions::records(call, quiz.id()));
    record.insert("quiz_image_canvas", canvases::record(call, quiz["quiz_image_canvas_id"]));
    record.insert("active_countdown_image_canvas", canvases::record(call, quiz["countdown_canvas_id"]));
    record.insert("active_style_sheet", call.service().styleSheets().active(quiz.text("style_sheet_id")));
    record.insert("active_result_value_table", QJsonObject{{"result_values", resultBands(quiz)}});
    record.insert("prize", prizeOf(call, quiz));
    return record;
}

/// What else changes when a quiz gets another visibility. Its school and class are those its author has now.
void preparePublication(Call &call, const Row &quiz, QJsonObject &columns)
{
    // A visibility that was not sent reads as an empty string and stops here, as does a repeated
    // one: "private" to "private" changes nothing, "private" to "group" goes on.
    const QString visibility = columns.value("visibility").toString();
    if (visibility.isEmpty() || visibility == "waiting" || visibility == quiz.text("visibility"))
        return;
    if (quiz.integer("number_of_questions") == 0)
        throw Refusal::forbidden("A quiz without questions cannot be published.");

    const QList<Row> classes = call.accounts().classesOf(call.user().id());
    if ((visibility == "parent" && !call.user().has("school_id")) || (visibility == "group" && classes.isEmpty()))
        throw Refusal::forbidden("You have no such school or class to publish to.");
    // Written for "public" and "private" as well, replacing what an earlier publication stored. Of
    // several classes the first counts.
    columns.insert("school_id", call.user()["school_id"]);
    columns.insert("class_id", classes.value(0)["_id"]);
    // The first publication sets the time; one stored earlier or sent with this request stays.
    if (!quiz.has("published_at") && !columns.contains("published_at"))
        columns["published_at"] = call.now();
}

QJsonObject change(Call &call, const QString &id, const QJsonObject &columns)
{
    call.db().update("quizzes", id, columns);
    // Comes before the quiz is read back, so that the answer carries the new `updated_at`.
    touch(call, id);
    return fullRecord(call, find(call, id));
}

QJsonObject save(Call &call, const Row &quiz, const Fields &sent)
{
    QJsonObject columns = sent.columns(quizFields);
    canvases::requireOwn(call, columns.value("quiz_image_canvas_id"));
    preparePublication(call, quiz, columns);
    if (sent.json().contains("tags"))
        columns["tags"] = tags::assign(call, quiz.id(), sent.texts("tags"));
    return change(call, quiz.id(), columns);
}

} // namespace

QJsonValue styleSheets(Call &call)
{
    return call.service().styleSheets().all();
}

QJsonValue create(Call &call)
{
    const Fields sent = call.body().record("quiz");
    // The channel is checked but not saved: it is not among `quizFields`.
    if (const auto channel = sent.optional("channel_id", Type::Text))
        users::requireOwnChannel(call, channel->toString());

    // The runs of a deleted quiz remain, and must not pass to a new one.
    QString id = secrets::randomCode(idLength);
    while (call.db().exists("SELECT 1 FROM quizzes WHERE _id = ?1 UNION SELECT 1 FROM runs WHERE quiz_id = ?1", {id}))
        id = secrets::randomCode(idLength);
    // `save` touches the row right after, which adds at least 1. At time 5000 the row starts with
    // 4999 and `touch` makes it max(4999 + 1, 5000) = 5000, level with `created_at`; a start at
    // 5000 would end at 5001.
    call.db().insert(
        "quizzes",
        {{"_id", id}, {"author_id", call.user().id()}, {"created_at", call.now()}, {"updated_at", call.now() - 1}});
    return save(call, find(call, id), sent);
}

QJsonValue show(Call &call)
{
    return fullRecord(call, readable(call, call.param("quiz")));
}

QJsonValue update(Call &call)
{
    const Row quiz = own(call, call.param("quiz"));
    return save(call, quiz, call.body().record("quiz"));
}

QJsonValue remove(Call &call)
{
    const Row quiz = own(call, call.param("quiz"));
    // Gathered before the DELETE, while the quiz's questions can still be asked for their
    // canvases.
    QJsonArray shown = questions::canvasIds(call, quiz.id());
    shown << quiz["quiz_image_canvas_id"] << quiz["countdown_canvas_id"];
    call.db().run("DELETE FROM quizzes WHERE _id = ?", {quiz.id()});
    canvases::sweep(call, shown);
    // `release` runs now, inside the transaction, but the files wait for the commit, since a
    // rollback could not bring them back.
    call.afterCommit([files = call.service().media().release(quiz.id())] {
        for (const QString &file : files)
            QFile::remove(file);
    });
    return success();
}

QJsonValue setLocation(Call &call)
{
    const Row quiz = own(call, call.param("quiz"));
    if (call.query().value("type") != "Point")
        throw Refusal::malformed("A location is of the type \"Point\".");
    const Place place = placeIn(call, "coordinates[]");
    const QJsonObject location{{"type", "Point"}, {"coordinates", QJsonArray{place.latitude, place.longitude}}};
    return change(call, quiz.id(), {{"location", location}});
}

QJsonValue removeLocation(Call &call)
{
    return change(call, own(call, call.param("quiz")).id(), {{"location", QJsonValue::Null}});
}

QJsonValue shown(Call &call, const QString &id)
{
    return fullRecord(call, find(call, id));
}

Row readable(Call &call, const QString &id)
{
    Row quiz = find(call, id);
    if (quiz.text("visibility") == "waiting" && quiz.text("author_id") != call.user().id())
        throw Refusal::missing("quiz");
    return quiz;
}

Row own(Call &call, const QString &id)
{
    Row quiz = find(call, id);
    if (quiz.text("author_id") != call.user().id())
        throw Refusal::forbidden("Only the author of a quiz may do that.");
    return quiz;
}

QJsonObject summary(const Row &quiz)
{
    QJsonObject record =
        quiz.pick({"_id", "title", "description", "tags", "language_code", "thumbnail_uri", "poll", "location",
                   "visibility", "state", "number_of_questions", "number_of_takes", "number_of_stars", "created_at",
                   "updated_at", "published_at", "expired_at", "featured_at"});
    record["author"] = QJsonObject{{"_id", quiz["author_id"]}};
    record["display_author"] = quiz.pick({"display_name", "channel_short_name", "avatar_uri"});
    return record;
}

void touch(Call &call, const QString &id)
{
    // `max` keeps the value rising even when two changes share one time or the clock steps back:
    // 1000 becomes 1001 at time 1000, and 5000 at time 5000.
    call.db().run("UPDATE quizzes SET updated_at = max(updated_at + 1, ?) WHERE _id = ?", {call.now(), id});
}

Place placeIn(const Call &call, const QString &key)
{
    const QStringList values = call.query().values(key);
    bool hasLatitude = false;
    bool hasLongitude = false;
    const Place place{values.value(0).toDouble(&hasLatitude), values.value(1).toDouble(&hasLongitude)};
    // The range is tested as "not within" because comparisons with NaN are false: "nan" is refused
    // too, while 90 and 180 themselves pass.
    if (values.size() != 2 || !hasLatitude || !hasLongitude
        || !(std::abs(place.latitude) <= maxLatitude && std::abs(place.longitude) <= maxLongitude))
        throw Refusal::malformed(QString("\"%1\" must be a latitude and a longitude.").arg(key));
    return place;
}

} // namespace vindolo::service::api::quizzes
