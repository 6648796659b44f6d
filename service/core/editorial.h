// What only the operator of the service sets on a quiz; the application has no request for any of it.
#pragma once

#include "store/database.h"

namespace vindolo::service {

class Editorial {
public:
    explicit Editorial(Database &db) : m_db(db) {}

    /// Puts the quiz at the front of the featured list, the latest time first.
    void feature(const QString &quizId, qint64 time);
    void makePoll(const QString &quizId);
    /// The canvas whose first preview is shown behind the countdown.
    void setCountdown(const QString &quizId, const QString &canvasId);
    /// Bands of {name, explanation, from, to}, in place of the stock ones of the quiz's language.
    void setResultBands(const QString &quizId, const QJsonArray &bands);
    /// Takes the fields of a prize as the quiz record shows them, and returns the prize's id.
    QString setPrize(const QString &quizId, const QJsonObject &prize);

private:
    Database &m_db;
};

} // namespace vindolo::service
