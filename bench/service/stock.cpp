/*
 * Stocks a store with content whose amounts a benchmark can rely on. fill() makes a reader, then
 * authors whose quizzes go through the service's own POST requests, then runs that are inserted
 * straight into the database. One transaction spans it all and is committed at the end. A refused
 * request throws out of fill().
 */
#include "stock.h"

#include "core/popularity.h"
#include "core/secrets.h"

#include <random>

namespace vindolo::service::bench {
namespace {

constexpr int quizzesPerAuthor = 10;
constexpr int answersPerQuestion = 4;
constexpr int measuredQuestions = 10;
constexpr int featuredEvery = 10;
constexpr qint64 historyMs = 60LL * 24 * 60 * 60 * 1000;

struct Author {
    Service &service;
    QString token;

    QString post(const QString &path, const char *root, const QJsonObject &record) const
    {
        const Response response = service.call("POST", path, {{"authentication_token", token}}, {{root, record}});
        if (!response.ok())
            throw std::runtime_error(response.body.toStdString());
        return response.object().value("_id").toString();
    }

    QString canvas() const
    {
        const QJsonObject text{{"object_type", "text"}, {"content", "Which of these is it?"}, {"x", 20}, {"y", 30}};
        const QJsonObject preview{{"uri", "/media/own/" + secrets::newId() + ".jpg"}, {"width", 640}, {"height", 360}};
        return post("canvases", "canvas", {{"objects", QJsonArray{text}}, {"previews", QJsonArray{preview}}});
    }

    // Six canvases go with a quiz of one question (four answers, the question and the cover), and
    // 51 with one of ten. The quiz is made public last, when its questions are in place.
    QString quiz(const QString &title, int questions) const
    {
        QString id = post("quizzes", "quiz", {{"title", title}, {"tags", QJsonArray{"Science", "School"}}});
        for (int i = 0; i < questions; ++i) {
            QJsonArray answers;
            // `isEmpty()` is evaluated before the answer is appended, so the first of the four is
            // the right one.
            while (answers.size() < answersPerQuestion)
                answers.append(QJsonObject{{"canvas_id", canvas()}, {"right", answers.isEmpty()}});
            post("quizzes/" + id + "/questions", "question", {{"canvas_id", canvas()}, {"answers", answers}});
        }
        post("quizzes/" + id, "quiz", {{"visibility", "public"}, {"quiz_image_canvas_id", canvas()}});
        return id;
    }
};

} // namespace

Stock fill(Service &service, int quizzes, int runs)
{
    Accounts &accounts = service.accounts();
    Transaction transaction(service.db());
    const QString reader = accounts.create({.username = "reader"});
    Stock stock{.token = accounts.issueToken(reader)};

    QStringList userIds;
    QStringList quizIds;
    // The count is checked between authors, so it is rounded up to a whole ten: 95 would give 100.
    while (quizIds.size() < quizzes) {
        userIds.append(accounts.create({.username = QString("author%1").arg(userIds.size())}));
        const Author author{service, accounts.issueToken(userIds.last())};
        for (int i = 0; i < quizzesPerAuthor; ++i) {
            // Of 100 quizzes, the one at index 50 gets the title and the ten questions to be
            // measured; `stock.quizId` is read from the same index below.
            const bool isMeasured = quizIds.size() == quizzes / 2;
            quizIds.append(isMeasured ? author.quiz("Volcanoes", measuredQuestions)
                                      : author.quiz(QString("Quiz number %1").arg(quizIds.size()), 1));
            if (quizIds.size() % featuredEvery == 0)
                service.editorial().feature(quizIds.last(), quizIds.size());
        }
    }
    stock.quizId = quizIds[quizzes / 2];
    service.db().insert("friends", {{"user_id", reader}, {"friend_id", userIds.first()}});

    // The fixed seed picks the same positions and ages each time. The generator has 64 bits
    // because 60 days are 5,184,000,000 ms, more than 32 bits hold.
    std::mt19937_64 random(1);
    const qint64 now = service.clock().now();
    for (int i = 0; i < runs; ++i) {
        const QString quizId = quizIds[qsizetype(random() % quizIds.size())];
        const qint64 closedAt = now - qint64(random() % historyMs);
        service.db().insert("runs", {{"_id", secrets::newId()},
                                     {"quiz_id", quizId},
                                     {"quiz_title", "Quiz"},
                                     {"user_id", userIds[i % userIds.size()]},
                                     {"created_at", closedAt},
                                     {"closed_at", closedAt}});
        // The run was inserted directly, so the popularity count has to be kept up by hand.
        popularity::countTake(service.db(), quizId, closedAt);
    }
    transaction.commit();
    return stock;
}

} // namespace vindolo::service::bench
