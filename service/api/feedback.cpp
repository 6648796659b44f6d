/*
 * Takes in ratings, messages and competition entries for a quiz that the user may read. give
 * refuses a body that holds none of its parts before it writes anything, then stores stars and
 * comment separately, so either can come alone. A message is also handed to walls::startFeedback.
 * enterCompetition checks the prize, the quiz, the running time and the accepted terms in that
 * order before it stores the entry.
 */
#include "api/feedback.h"

#include "api/quizzes.h"
#include "api/walls.h"

#include <QDateTime>

namespace vindolo::service::api::feedback {
namespace {

constexpr int maxStars = 5;

/// A user has one rating for each quiz: the latest.
void rate(Call &call, const Row &quiz, qint64 stars)
{
    // Checked before either statement runs, so a refused rating changes neither the ratings nor
    // the average.
    if (stars < 1 || stars > maxStars)
        throw Refusal::malformed(QString("A rating is 1 to %1 stars.").arg(maxStars));
    call.db().run("INSERT OR REPLACE INTO ratings VALUES (?, ?, ?)", {quiz.id(), call.user().id(), stars});
    // The average is computed afresh, so a replaced rating counts once: 5 and 3 give 4.0, and
    // after the 3 becomes a 4 the quiz holds 4.5.
    call.db().run("UPDATE quizzes SET number_of_stars = (SELECT avg(rating) FROM ratings WHERE quiz_id = ?1) "
                  "WHERE _id = ?1",
                  {quiz.id()});
}

bool isRunning(const QJsonValue &prize, qint64 now)
{
    // A bound that is missing or unreadable is replaced by now itself, so its comparison holds and
    // that side stays open. Both ends are inclusive.
    const auto time = [&prize](const char *key, qint64 whenMissing) {
        const QDateTime given = QDateTime::fromString(prize[QLatin1String(key)].toString(), Qt::ISODate);
        return given.isValid() ? given.toMSecsSinceEpoch() : whenMissing;
    };
    return prize["status"] == "active" && time("valid_from", now) <= now && now <= time("valid_to", now);
}

} // namespace

QJsonValue give(Call &call)
{
    const Row quiz = quizzes::readable(call, call.param("quiz"));
    const Fields sent = call.body().record("quiz_feedback");
    // With a message, the application sends the text "null" for "no rating".
    const auto stars = sent.json()["rating"] == "null" ? std::nullopt : sent.optional("rating", Type::Integer);
    const QString message = sent.optionalText("message");
    const bool hasMessage = !message.trimmed().isEmpty();
    // A bare flag is stored as a comment too. Stars alone leave no feedback row, and a message of
    // white space counts as none.
    const bool isComment = hasMessage || sent.flag("flagged");
    if (!stars && !isComment)
        throw Refusal::malformed("Feedback needs a rating, a flag or a message.");

    if (stars)
        rate(call, quiz, stars->toInteger());
    if (isComment) {
        call.db().insert("feedback", {{"quiz_id", quiz.id()},
                                      {"user_id", call.user().id()},
                                      {"flagged", sent.flag("flagged")},
                                      {"flagged_reason", sent.optionalText("flagged_reason")},
                                      {"message", message},
                                      {"created_at", call.now()}});
    }
    if (hasMessage)
        walls::startFeedback(call, quiz, message);
    return success();
}

QJsonValue enterCompetition(Call &call)
{
    // The application names the quiz when it has no prize id at hand.
    const auto prize = call.db().row("SELECT * FROM prizes WHERE _id = ?1 OR quiz_id = ?1", {call.param("prize")});
    if (!prize)
        throw Refusal::missing("prize");
    // Called for its refusal; the row it returns is not needed.
    quizzes::readable(call, prize->text("quiz_id"));
    if (!isRunning((*prize)["details"], call.now()))
        throw Refusal::malformed("This competition is not running.");

    const Fields sent = call.body().record("submission");
    if (!sent.flag("terms_accepted"))
        throw Refusal::malformed("The terms must be accepted.");
    const QJsonObject entry{{"first_name", sent.text("first_name")},
                            {"last_name", sent.text("last_name")},
                            {"email", sent.text("email")},
                            {"title", sent.optionalText("title")},
                            {"phone_number", sent.optionalText("phone_number")}};
    // Entering again corrects the entry; it does not improve the odds.
    call.db().run("INSERT OR REPLACE INTO prize_submissions VALUES (?, ?, ?, ?)",
                  {prize->id(), call.user().id(), entry, call.now()});
    return success();
}

} // namespace vindolo::service::api::feedback
