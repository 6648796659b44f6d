/*
 * Writes the operator's settings straight to the quiz row, each replacing the former value, while
 * a prize gets a row of its own in another table.
 */
#include "core/editorial.h"

#include "core/addresses.h"
#include "core/secrets.h"

namespace vindolo::service {

void Editorial::feature(const QString &quizId, qint64 time)
{
    m_db.update("quizzes", quizId, {{"featured_at", time}});
}

void Editorial::makePoll(const QString &quizId)
{
    m_db.update("quizzes", quizId, {{"poll", true}});
}

void Editorial::setCountdown(const QString &quizId, const QString &canvasId)
{
    m_db.update("quizzes", quizId, {{"countdown_canvas_id", canvasId}});
}

void Editorial::setResultBands(const QString &quizId, const QJsonArray &bands)
{
    m_db.update("quizzes", quizId, {{"result_values", bands}});
}

QString Editorial::setPrize(const QString &quizId, const QJsonObject &prize)
{
    QString id = secrets::newId();
    // A quiz has one prize at a time, so the former one goes first, and its id with it.
    m_db.run("DELETE FROM prizes WHERE quiz_id = ?", {quizId});
    // With an empty origin, paths that begin with a slash stay as they are, and full addresses of
    // media files are still shortened.
    m_db.insert("prizes", {{"_id", id}, {"quiz_id", quizId}, {"details", addresses::toStored(prize, {})}});
    return id;
}

} // namespace vindolo::service
