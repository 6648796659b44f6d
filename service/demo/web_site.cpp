/*
 * Turns rows of the service's database into the HTML pages of the quiz site. Each route goes
 * through one wrapper, which shows a Refusal thrown by a handler as a page. The handlers share one
 * query for quizzes with their authors, end in sitePage for the common footer, and only read the
 * database. Buttons that lead back to the application carry a JSON object, percent-encoded into
 * the address or its fragment.
 */
#include "demo/web_site.h"

#include "demo/html.h"

#include <QJsonDocument>
#include <QLocale>

namespace vindolo::service::demo {
namespace {

// Ends in a space so that a WHERE clause can be appended. The join drops a quiz whose author has
// no user row.
constexpr auto selectQuizzes =
    "SELECT quizzes.*, display_name, channel_short_name FROM quizzes JOIN users ON users._id = author_id ";
constexpr int libraryLength = 60;

QString encodedJson(const QJsonObject &object)
{
    // Quotes and braces cannot stand in an address as they are: {"speak":"Hi"} becomes
    // %7B%22speak%22%3A%22Hi%22%7D.
    return QUrl::toPercentEncoding(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString quizAddress(const Row &quiz)
{
    return "/quiz/" + quiz.text("channel_short_name") + '/' + quiz.id();
}

QString byline(const Row &quiz)
{
    const qint64 count = quiz.integer("number_of_questions");
    return QString::number(count) + (count == 1 ? " question by " : " questions by ") + quiz.text("display_name");
}

Html cover(const Row &quiz)
{
    return Html::image(quiz.text("thumbnail_uri"), "cover");
}

QString scoreText(const Row &run)
{
    // The English locale is named so that the grouping does not depend on the computer's settings:
    // 12500 points with 8 of 10 right reads "12,500 points with 8 of 10 right".
    return QString("%1 points with %2 of %3 right")
        .arg(QLocale(QLocale::English).toString(run.integer("score")))
        .arg(run.integer("correct_inputs_count"))
        .arg(run.integer("inputs_count"));
}

Response sitePage(const QString &title, const Html &content)
{
    const Html links = Html::link("Quiz library", "/quizlibrary") + Html::link("Make a quiz", "/quizcreator")
                       + Html::link("Terms and privacy", "/legal");
    return (content + Html::element("footer", links)).page(productName, title);
}

/// `search` is a tag or a word of the title, or a channel's name.
Response library(Service &service, const Request &request)
{
    const QString search = request.params["search"];
    // The numbered parameters let the time be used three times and the search twice while each is
    // bound once. Without an expiry date, coalesce compares the time with itself, so the quiz
    // never expires. SQLite sorts NULL lowest, so quizzes that were never featured come after the
    // featured ones.
    const QList<Row> quizzes = service.db().rows(selectQuizzes + QString(R"sql(
        WHERE visibility = 'public' AND published_at <= ?1 AND coalesce(expired_at, ?1) >= ?1
            AND (channel_short_name = ?2 OR instr(lower(title || tags), lower(?2)))
        ORDER BY featured_at DESC, published_at DESC LIMIT ?3)sql"),
                                                 {service.clock().now(), search, libraryLength});

    Html cards;
    for (const Row &quiz : quizzes)
        cards +=
            tile("card", quiz.text("thumbnail_uri"), Html::link(quiz.text("title"), quizAddress(quiz)), byline(quiz));
    const QString title = search.isEmpty() ? "Quiz library" : "Quizzes for " + search;
    return sitePage(
        title, heading(title) + (quizzes.isEmpty() ? note("No quiz was found.") : Html::element("div", cards, "grid")));
}

// Looser than the library, which lists only public quizzes: here any visibility but "waiting" will
// do, so a quiz that is not listed can still be opened by its id.
Row publishedQuiz(Service &service, const QString &id)
{
    const auto quiz =
        service.db().row(selectQuizzes + QString("WHERE quizzes._id = ? AND visibility != 'waiting'"), {id});
    if (!quiz)
        throw Refusal::missing("quiz");
    return *quiz;
}

Response quizPage(Service &service, const Request &request)
{
    // Only the id selects the quiz; the channel in the path is not compared with it.
    const Row quiz = publishedQuiz(service, request.params["quiz"]);
    Html tags;
    for (const QJsonValue tag : quiz["tags"].toArray())
        tags += Html::link('#' + tag.toString(), "/quizzes/" + percentEncoded(tag.toString()), "tag");
    const QString channel = quiz.text("channel_short_name");
    const QJsonObject play{{"action", "play"}, {"quiz_id", quiz.id()}, {"channel_short_name", channel}};
    return sitePage(quiz.text("title"), cover(quiz) + heading(quiz.text("title")) + note(byline(quiz))
                                            + paragraph(quiz.text("description")) + paragraph(tags)
                                            + button("Play in Vindolo", "vindolo://" + encodedJson(play))
                                            + quietButton("More by this author", "/quizzes/" + channel));
}

Response battlePage(Service &service, const Request &request)
{
    const QString code = request.params["battle"];
    // The LEFT JOIN keeps a battle that has no run. Its score is then NULL, and the wording of the
    // dare below depends on whether there is one.
    const auto battle = service.db().row(R"sql(
        SELECT battles.quiz_id, display_name, score, correct_inputs_count, inputs_count FROM battles
        JOIN users ON users._id = battles.user_id LEFT JOIN runs ON runs._id = run_id WHERE reference_code = ?)sql",
                                         {code});
    if (!battle)
        throw Refusal::missing("battle");
    // A battle is shown only while its quiz can be, so one for a waiting quiz is refused as a
    // missing quiz.
    const Row quiz = publishedQuiz(service, battle->text("quiz_id"));
    const QString title = battle->text("display_name") + " challenges you";
    const QString dare = battle->has("score") ? "Can you beat " + scoreText(*battle) + '?' : "Are you up to it?";
    const QJsonObject accept{{"action", "battle"}, {"quiz_id", quiz.id()}, {"battle_id", code}};
    return sitePage(title, cover(quiz) + heading(title) + note(quiz.text("title")) + paragraph(dare)
                               + button("Battle in Vindolo", "vindolo://" + encodedJson(accept)));
}

/// Made to be shown inside the application, which acts on the links and on the messages in their fragments.
Response resultPage(Service &service, const Request &request)
{
    const auto viewer = service.accounts().byToken(request.query.value("authentication_token"));
    if (!viewer)
        throw Refusal(401, "Open this result from Vindolo, where you are signed in.");
    // Finds only the viewer's own finished runs; someone else's run and one still open are both
    // reported as missing. A run without a battle is kept, with no reference code.
    const auto run = service.db().row(R"sql(
        SELECT runs.*, reference_code FROM runs LEFT JOIN battles ON run_id = _id
        WHERE _id = ? AND runs.user_id = ? AND closed_at IS NOT NULL)sql",
                                      {request.params["run"], viewer->id()});
    if (!run)
        throw Refusal::missing("result");

    const Row quiz = publishedQuiz(service, run->text("quiz_id"));
    const QString summary = "You scored " + scoreText(*run) + '.';
    QJsonObject challenge;
    challenge.insert("battle_id", (*run)["reference_code"]);
    return sitePage(
        quiz.text("title"),
        cover(quiz) + heading(quiz.text("title")) + paragraph(summary)
            + button("Play again", withQuery(quizAddress(quiz), {{"app_id", request.query.value("app_id")}}))
            + quietButton("Challenge a friend", '#' + encodedJson(challenge))
            + quietButton("Read aloud", '#' + encodedJson({{"speak", summary}}))
            + quietButton("More by this author", "/quizzes/" + quiz.text("channel_short_name")));
}

// The first three patterns share one handler, and only the third supplies a search.
constexpr std::pair<const char *, Response (*)(Service &, const Request &)> pages[] = {
    {"/", library},
    {"/quizlibrary", library},
    {"/quizzes/:search", library},
    {"/quiz/:channel/:quiz", quizPage},
    {"/quiz/:channel/battle/:battle", battlePage},
    {"/quiz/:channel/:quiz/result/:run", resultPage},
};

} // namespace

void mountWebSite(Service &service)
{
    for (const auto &[pattern, page] : pages) {
        // The function pointer is copied into the handler, so the handler needs nothing from the
        // loop once it has ended.
        service.router().add("GET", pattern, [&service, show = page](const Request &request) {
            try {
                // For an unknown quiz, publishedQuiz throws, and the reader gets a "Sorry" page
                // with the refusal's own status. Exceptions of other types pass through.
                return show(service, request);
            } catch (const Refusal &refusal) {
                return notice(productName, "Sorry", QString::fromUtf8(refusal.what()), refusal.response().status);
            }
        });
    }
}

} // namespace vindolo::service::demo
