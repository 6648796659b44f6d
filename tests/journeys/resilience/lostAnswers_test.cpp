// The service acts, and its answer is lost on the way back: the press made again, or the request that the frame sends
// again by itself, leaves one result on the service and a usable screen.
#include "relay.h"
#include "support/author.h"

#include <QUrl>

namespace vindolo::test {
namespace {

struct LostAnswer {
    const char *name;
    const char *dropped; ///< the method and the end of the path of the request whose answer is lost
    void (*reach)(Author &);
    void (*press)(Author &);
    /// There is one result on the service, and the screen shows it.
    void (*check)(Author &);
};

void fillRow(App &app, const QString &key, const QString &text)
{
    app.tapAt({20, 500}); // beside the form, which brings all its rows back
    app.wait(600ms).fill(app.text(key) + " field", text);
}

void writeCover(Author &app)
{
    app.startQuiz().add("add_text").type("Who is awake?");
    app.finishEditing().describe("Night Owls", "Up late");
    app.tap("tags").tap("#Animals").tap(app.text("ok"));
}

/// How many of the user's own quizzes have this title.
int ownQuizzesTitled(Author &author, const QString &title)
{
    const QJsonValue channel = author.service.get("ada", "me/quizzes.json?per_page=100");
    const QJsonArray quizzes = channel.isArray() ? channel.toArray() : channel["page"].toArray();
    return int(std::ranges::count_if(quizzes, [&](const QJsonValue &quiz) { return quiz["title"] == title; }));
}

const LostAnswer cases[] = {
    {"SignUp", "POST users/sign_up.json",
     [](Author &app) {
         app.go(Screen::Login, LoginParams{.signout = true}).await(Screen::Login).tapKey("sign_up");
         app.fill(app.text("username"), "Nora").fill(app.text("password"), "abcd").fill("Email", "nora@example.org");
     },
     [](Author &app) { app.tapKey("sign_up"); },
     [](Author &app) {
         EXPECT_EQ(app.alert().message, app.text("account_success"));
         app.answer("OK");
         app.await(Screen::Library);
         EXPECT_EQ(app.storage().user().username, "nora");
         EXPECT_EQ(app.service.get({}, "users/names/nora/available.json")["status"], false);
     }},
    {"ChangeOfLogin", "POST users/current.json",
     [](Author &app) {
         app.openMenu("profile").await(Screen::Profile).tapKey("change_email_password").await(Screen::ChangeLogin);
         fillRow(app, "new_password", "new secret");
         fillRow(app, "confirm_new_password", "new secret");
         fillRow(app, "old_password", LocalService::password);
     },
     [](Author &app) { app.tapKey("submit"); },
     [](Author &app) {
         EXPECT_EQ(app.alert().message, app.text("alert_changed_your") + ' ' + app.text("password").toLower());
         app.answer(app.text("ok"));
         app.await(Screen::Profile);
         // Still signed in with the session that made the change.
         EXPECT_EQ(app.service.ask({}, "GET", "users/current.json?authentication_token=" + app.storage().user().token)
                       ["username"],
                   "ada");
         app.tapKey("sign_out").signIn("ada", "new secret");
     }},
    {"FirstSaveOfACover", "POST quizzes.json",
     [](Author &app) { writeCover(app); },
     [](Author &app) { app.tapKey("save"); },
     [](Author &app) {
         app.await(Screen::QuestionsIndex);
         EXPECT_EQ(ownQuizzesTitled(app, "Night Owls"), 1);
         EXPECT_EQ(ownQuizzesTitled(app, "nil"), 0);
     }},
    {"QuestionSaved", "POST questions.json",
     [](Author &app) {
         writeCover(app);
         app.save();
         app.startQuestion("Which bird hunts at night?").giveAnswers("Grid4", {"Owl", "Hen", "Duck", "Swan"}, 1);
     },
     [](Author &app) { app.tapKey("save"); },
     [](Author &app) {
         app.await(Screen::QuestionsIndex);
         const QJsonObject stored = app.storedQuiz();
         EXPECT_EQ(stored["questions"].toArray().size(), 1);
         EXPECT_EQ(stored["number_of_questions"], 1);
         EXPECT_EQ(app.quiz().questions.size(), 1U);
     }},
};

struct LostAnswers : Journey, testing::WithParamInterface<LostAnswer> {
    /// Loses the answer to the first request of the case's kind, once the service has acted on it.
    Handle loseFirstAnswer(App &app)
    {
        const QString method = QString(GetParam().dropped).section(' ', 0, 0);
        const QString path = QString(GetParam().dropped).section(' ', 1);
        return relay.divert(
            app,
            [=, left = 1](const HttpRequest &request) mutable {
                return request.method == method && QUrl(request.address).path().endsWith('/' + path) && left-- > 0;
            },
            [](const Scripted &) { return Scripted::noReply(); });
    }

    int sentOfTheKind(App &app) const
    {
        const QString path = QString(GetParam().dropped).section(' ', 1);
        return int(std::ranges::count_if(app.sent(QString(GetParam().dropped).section(' ', 0, 0).toUtf8(), path),
                                         [&](const HttpRequest &request) {
                                             return QUrl(request.address).path().endsWith('/' + path);
                                         }));
    }

    Relay relay{rig, service};
};

TEST_P(LostAnswers, ThePressMadeAgainAfterTheAlertActsOnce)
{
    Author app(rig, service, Profile::Phone);
    app.engine().settings.set("idempotencyKeys", {}); // a service that says nothing of keys
    GetParam().reach(app);
    const Handle loss = loseFirstAnswer(app);
    GetParam().press(app);
    ASSERT_TRUE(app.rig.until([&] { return app.hasAlert(); }));
    EXPECT_EQ(relay.server.received.size(), 1);
    EXPECT_EQ(sentOfTheKind(app), 1);
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(app.isUsable());
    GetParam().press(app);
    GetParam().check(app);
    EXPECT_EQ(sentOfTheKind(app), 2);
    EXPECT_TRUE(recovers(app));
}

TEST_P(LostAnswers, TheFrameSendsAgainByItselfAndActsOnce)
{
    Author app(rig, service, Profile::Phone);
    GetParam().reach(app);
    const Handle loss = loseFirstAnswer(app);
    GetParam().press(app);
    GetParam().check(app);
    EXPECT_EQ(relay.server.received.size(), 1);
    EXPECT_EQ(sentOfTheKind(app), 2);
    EXPECT_TRUE(recovers(app));
}

INSTANTIATE_TEST_SUITE_P(, LostAnswers, testing::ValuesIn(cases), [](const auto &each) { return each.param.name; });

} // namespace
} // namespace vindolo::test
