// The service acts, and its answer is lost on the way back: the press made again after the alert, or the request that
// the frame sends again by itself, leaves one result on the service and a usable screen.
#include "components/taker/stars.h"
#include "relay.h"
#include "support/author.h"
#include "support/playing.h"

#include <QRegularExpression>
#include <QUrl>

namespace vindolo::test {
namespace {

constexpr auto kitchen = "Fresh from the Kitchen";

struct LostAnswer {
    const char *name;
    /// The method, and a pattern of the end of the path, of the request whose answer is lost.
    const char *dropped;
    void (*reach)(Author &);
    void (*press)(Author &);
    /// The screen shows the result.
    void (*shows)(Author &);
    /// The results on the service, which the press adds one to; null for a change, which `shows` proves.
    int (*count)(Author &);
    /// The press made after the alert; null when it is `press` again.
    void (*pressAgain)(Author &) = nullptr;
    /// What the user is told when the answer is lost and the frame does not send again; null for an alert.
    void (*told)(Author &) = nullptr;
    /// What the press made again sends.
    enum class Again {
        Same,     ///< what the first did, with its key
        Changed,  ///< a request changed by what it finds
        Withheld, ///< nothing, since it finds that the first has arrived
    } again = Again::Same;
};

void PrintTo(const LostAnswer &answer, std::ostream *stream)
{
    *stream << answer.name;
}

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

void sendToBo(Author &app, const QString &button)
{
    app.tapKey(button).await(Screen::Share).tap("assets/share/share_friends.png");
    app.await(Screen::FriendShare).tap("Bo Madsen button");
}

/// The user's walls that are about a quiz.
int wallsAbout(Author &app, const QString &user, const QString &title)
{
    const QJsonArray walls = app.service.get(user, "walls.json?from_time=0").toArray();
    return int(
        std::ranges::count_if(walls, [&](const QJsonValue &wall) { return wall["custom"]["quiz_title"] == title; }));
}

/// A count of the user's runs, such as "open_sessions_count" or "closed_sessions_count".
int runs(Author &app, const char *count)
{
    return app.service.get("ada", "quiz_sessions/stats.json")[count].toInt();
}

/// The results screen of the user's earlier run of a quiz.
void openResults(Author &app, const QString &title)
{
    const QString quizId = app.quizId(title);
    for (const QJsonValue run : app.service.get("ada", "quiz_sessions.json?limit=20&offset=0")["page"].toArray()) {
        if (run["quiz_id"] == quizId)
            app.context().opener.openSessionResult(quizId, run["_id"].toString(), Screen::Library);
    }
    app.await(Screen::FinalScreen);
}

bool isStarFull(Author &app, int star)
{
    const auto &shown = dynamic_cast<const Image &>(app.find(QString("star %1").arg(star)));
    return shown.picture().name() == pictureOf(Star::Full, app.ui()).name();
}

/// The sheet of a card of the user's own channel.
void openCard(Author &app, const QString &title)
{
    app.openMenu("my_quizzes").await(Screen::MyChannel).tap(title);
}

/// The user's own quiz as the service lists it, or nothing.
QJsonObject ownQuiz(Author &app, const QString &title)
{
    for (const QJsonValue quiz : app.service.get("ada", "me/quizzes.json?per_page=100")["page"].toArray()) {
        if (quiz["title"] == title)
            return quiz.toObject();
    }
    return {};
}

/// From the question list, the map of the current quiz.
Node &openMap(Author &app)
{
    app.tapKey("settings").tapKey(app.quiz().location ? "edit_geo_tag" : "set_geo_tag");
    return app.find("map");
}

int questionsStored(Author &app)
{
    return app.quiz().id.isEmpty() ? 0 : int(app.storedQuiz()["questions"].toArray().size());
}

int answersStored(Author &app)
{
    const QJsonArray questions = app.storedQuiz()["questions"].toArray();
    return questions.isEmpty() ? 0 : int(questions.first()["answers"].toArray().size());
}

void writeQuestion(Author &app)
{
    writeCover(app);
    app.save().startQuestion("Which bird hunts at night?").giveAnswers("Grid4", {"Owl", "Hen", "Duck", "Swan"}, 1);
}

void fillSignUp(Author &app, const QString &email)
{
    app.go(Screen::Login, LoginParams{.signout = true}).await(Screen::Login).tapKey("sign_up");
    app.fill(app.text("username"), "Nora").fill(app.text("password"), "abcd").fill("Email", email);
}

int isNoraTaken(Author &app)
{
    return app.service.get({}, "users/names/nora/available.json")["status"] == false ? 1 : 0;
}

void writeReply(Author &app)
{
    app.openMenu("notifications").await(Screen::Notifications).wait(5s);
    app.tapKey("reply").type("Owls never sleep");
}

/// How often a text appears in what the user's walls hold.
int mentions(Author &app, const QString &user, const QString &text)
{
    const QJsonArray walls = app.service.get(user, "walls.json?from_time=0").toArray();
    return int(QString::fromUtf8(QJsonDocument(walls).toJson()).count(text));
}

const LostAnswer cases[] = {
    {"SignUp", "POST users/sign_up.json", [](Author &app) { fillSignUp(app, "nora@example.org"); },
     [](Author &app) { app.tapKey("sign_up"); },
     [](Author &app) {
         EXPECT_EQ(app.alert().message, app.text("account_success"));
         app.answer("OK");
         app.await(Screen::Library);
         EXPECT_EQ(app.storage().user().username, "nora");
     },
     isNoraTaken},
    // She corrects a slip in the address before she presses again, and is signed in to the account that was made.
    {"SignUpCorrectedBeforeTheRepeat", "POST users/sign_up.json",
     [](Author &app) { fillSignUp(app, "nora@exmaple.org"); }, [](Author &app) { app.tapKey("sign_up"); },
     [](Author &app) {
         const QString message = app.alert().message;
         if (message != app.text("account_success"))
             app.snap("lostAnswer-SignUpCorrectedBeforeTheRepeat-told");
         app.answer("OK");
         app.await(Screen::Library);
         EXPECT_EQ(app.storage().user().username, "nora");
         EXPECT_EQ(app.storage().user().email, "nora@exmaple.org");
         EXPECT_THAT(message, testing::AnyOf(app.text("account_success"),
                                             app.text("account_made_with").arg("nora@exmaple.org")));
     },
     isNoraTaken,
     [](Author &app) {
         app.fill("Email", "nora@example.org");
         app.tapKey("sign_up");
     },
     nullptr, LostAnswer::Again::Changed},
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
         // The first copy has changed the password, and the repeat has not refused the old one.
         app.tapKey("sign_out").signIn("ada", "new secret");
     },
     nullptr},
    {"FirstSaveOfACover", "POST quizzes.json", writeCover, [](Author &app) { app.tapKey("save"); },
     [](Author &app) {
         app.await(Screen::QuestionsIndex);
         EXPECT_EQ(app.storedQuiz()["title"], "Night Owls");
     },
     [](Author &app) { return int(app.service.get("ada", "me/quizzes.json?per_page=100")["page"].toArray().size()); }},
    {"QuestionSaved", "POST questions.json", writeQuestion, [](Author &app) { app.tapKey("save"); },
     [](Author &app) {
         app.await(Screen::QuestionsIndex);
         EXPECT_EQ(app.quiz().questions.size(), 1U);
         EXPECT_EQ(app.storedQuiz()["number_of_questions"], 1);
     },
     questionsStored},
    // The update that adds the answers: made again, it finds them on the service and adds none a second time.
    {"QuestionUpdate", "POST questions/[^/]+.json", writeQuestion, [](Author &app) { app.tapKey("save"); },
     [](Author &app) {
         app.await(Screen::QuestionsIndex);
         EXPECT_EQ(answersStored(app), 4);
         EXPECT_EQ(app.quiz().questions.at(0).answers.size(), 4U);
     },
     questionsStored,
     [](Author &app) {
         int most = 0;
         Owner watching;
         app.engine().http.sending.connect(watching,
                                           [&](const HttpRequest &) { most = std::max(most, answersStored(app)); });
         app.tapKey("save").await(Screen::QuestionsIndex);
         most = std::max(most, answersStored(app));
         EXPECT_EQ(most, 4) << "no answer is ever there twice";
     },
     nullptr, LostAnswer::Again::Changed},
    // Another layout for a stored question: the answers of the old one go with the save, and once.
    {"QuestionWithAnotherLayout", "POST questions/[^/]+.json",
     [](Author &app) {
         app.listQuestions("A Trip Through Space").tap("question 2");
         app.await(Screen::Create).tapKey("answers").tap("List3").answer(app.text("ok"));
         app.writeAnswer(1, "Mars").writeAnswer(2, "Venus").writeAnswer(3, "Pluto").tap("switch 3");
     },
     [](Author &app) { app.tapKey("save"); },
     [](Author &app) {
         app.await(Screen::QuestionsIndex);
         const QJsonArray stored = app.storedQuiz()["questions"].toArray().at(1)["answers"].toArray();
         ASSERT_EQ(stored.size(), 3);
         EXPECT_EQ(stored.at(2)["right"], true);
         const std::vector<Answer> &kept = app.quiz().questions.at(1).answers;
         ASSERT_EQ(kept.size(), 3U);
         for (int box = 0; box < 3; ++box)
             EXPECT_EQ(kept.at(size_t(box)).id, stored.at(box)["_id"].toString()) << "box " << box + 1;
     },
     nullptr, nullptr, nullptr, LostAnswer::Again::Changed},
    // The map after a lost answer shows the place that the service holds, and so Save has nothing to send.
    {"GeoTag", "PUT location.json",
     [](Author &app) {
         app.outside.location = LocationFix{{55.4, 10.4}, LocationFix::None};
         app.listQuestions("A Trip Through Space");
         app.tap(openMap(app)); // a pin where it is tapped
     },
     [](Author &app) { app.tapKey("save"); },
     [](Author &app) {
         app.await(Screen::QuestionsIndex);
         const QJsonArray stored = app.storedQuiz()["location"].toObject()["coordinates"].toArray();
         ASSERT_EQ(stored.size(), 2);
         ASSERT_TRUE(app.quiz().location);
         EXPECT_DOUBLE_EQ(app.quiz().location->latitude, stored[0].toDouble());
         EXPECT_DOUBLE_EQ(app.quiz().location->longitude, stored[1].toDouble());
     },
     nullptr,
     [](Author &app) {
         openMap(app);
         app.tapKey("save");
     },
     [](Author &app) {
         EXPECT_EQ(app.alert().message, app.text("alert_network_error"));
         app.answer(app.text("ok"));
         app.await(Screen::QuestionsIndex);
     },
     LostAnswer::Again::Withheld},
    {"Publish", "POST quizzes/[^/]+.json", [](Author &app) { openCard(app, "A Trip Through Space"); },
     [](Author &app) { app.tapKey("click_to_unpublish").tapKey("private").wait(2s); },
     [](Author &app) {
         EXPECT_TRUE(app.shows(app.text("published_label_private")));
         EXPECT_EQ(ownQuiz(app, "A Trip Through Space")["visibility"], "private");
     },
     nullptr,
     [](Author &app) { // a minute later, which the publication must not take for a new one
         app.rig.clock.setDate(app.rig.clock.date().addSecs(60));
         app.tapKey("click_to_unpublish").tapKey("private").wait(2s);
     }},
    {"DeleteAQuiz", "DELETE quizzes/[^/]+.json",
     [](Author &app) {
         openCard(app, "A Trip Through Space");
         app.tapKey("click_to_unpublish").tapKey("waiting").wait(2s);
     },
     [](Author &app) { app.tapKey("publish").tapKey("delete_quiz").answer(app.text("delete")); },
     [](Author &app) {
         app.require([&] { return app.lacks("A Trip Through Space"); }, "the card to go");
         EXPECT_TRUE(app.isUsable());
     },
     nullptr, [](Author &app) { app.tapKey("delete_quiz").answer(app.text("delete")); }},
    {"Battle", "POST walls/battle.json",
     [](Author &app) {
         play(app.openQuiz(kitchen), {3, 3, 1, 2});
         sendToBo(app, "btn_battle");
     },
     [](Author &app) { app.tapKey("send"); }, [](Author &app) { EXPECT_TRUE(app.shows(app.text("sent"))); },
     [](Author &app) { return wallsAbout(app, "bo", kitchen); }},
    {"ShareToAFriend", "POST walls/play.json",
     [](Author &app) {
         app.tapCard("Animal Champions", "share").await(Screen::Share).tap("assets/share/share_friends.png");
         app.await(Screen::FriendShare).tap("Bo Madsen button");
     },
     [](Author &app) { app.tapKey("send"); }, [](Author &app) { EXPECT_TRUE(app.shows(app.text("sent"))); },
     [](Author &app) { return wallsAbout(app, "bo", "Animal Champions"); }},
    {"WallReply", "POST message.json", writeReply, [](Author &app) { app.tapKey("send"); },
     [](Author &app) {
         app.require([&] { return app.findAll(app.text("send")).empty(); }, "the reply box to close");
         EXPECT_TRUE(app.shows("Owls never sleep"));
     },
     [](Author &app) { return mentions(app, "ada", "Owls never sleep"); }},
    // Changed before the press made again: the first reply had arrived, and the changed one waits for another press.
    {"WallReplyChangedBeforeTheRepeat", "POST message.json", writeReply, [](Author &app) { app.tapKey("send"); },
     [](Author &app) {
         app.require([&] { return app.hasAlert() || app.findAll(app.text("send")).empty(); }, "an end of the sending");
         if (app.hasAlert()) {
             EXPECT_EQ(app.alert().message, app.text("reply_arrived_before"));
             app.snap("lostAnswer-WallReplyChangedBeforeTheRepeat-told");
             app.answer(app.text("ok"));
             EXPECT_TRUE(app.shows("Owls never sleep at all")) << "the changed reply stays in its box";
         }
         EXPECT_TRUE(app.shows("Owls never sleep"));
     },
     [](Author &app) { return mentions(app, "ada", "Owls never sleep"); },
     [](Author &app) {
         app.tap("Owls never sleep").type(" at all");
         app.tapKey("send");
     },
     nullptr, LostAnswer::Again::Withheld},
    {"FeedbackToTheAuthor", "POST feedback",
     [](Author &app) {
         openResults(app, kitchen);
         app.tap("Feedback");
         app.await(Screen::Feedback).fill("Did you like my quiz?", "My egg floats.");
     },
     [](Author &app) { app.tapKey("send"); },
     [](Author &app) {
         EXPECT_EQ(app.alert().message, app.text("message_sent"));
         app.answer(app.text("ok"));
         app.await(Screen::FinalScreen);
     },
     [](Author &app) { return mentions(app, "cleo", "My egg floats."); }, nullptr,
     [](Author &app) {
         EXPECT_EQ(app.alert().message, app.text("alert_network_error"));
         app.answer(app.text("ok"));
         EXPECT_TRUE(app.isOn(Screen::Feedback) && app.shows("My egg floats.")) << "the text waits for another press";
         app.snap("lostAnswer-FeedbackToTheAuthor-told");
     }},
    {"StartARun", "POST quiz_sessions", [](Author &) {}, [](Author &app) { app.tapCard(kitchen, "play"); },
     [](Author &app) { app.await(Screen::TakerTitle); }, [](Author &app) { return runs(app, "open_sessions_count"); }},
    // The close follows the last pick, and after a lost answer the results screen offers Battle all the same.
    {"CloseARun", "PUT close",
     [](Author &app) {
         startQuiz(app.openQuiz(kitchen));
         for (const int box : {3, 3, 1})
             pick(app, box);
     },
     [](Author &app) { pick(app, 2); },
     [](Author &app) {
         app.tapKey("btn_battle").await(Screen::Share);
         const QList<HttpRequest> battles = app.sent("POST", "sharing_waves");
         ASSERT_FALSE(battles.empty());
         EXPECT_NE(QJsonDocument::fromJson(battles.last().body)["sharing_wave"]["quiz_session_id"].toString(), "");
     },
     [](Author &app) { return runs(app, "closed_sessions_count"); }, [](Author &) {},
     [](Author &app) {
         app.answer(app.text("ok"));
         app.await(Screen::FinalScreen).snap("lostAnswer-CloseARun-told");
         EXPECT_TRUE(app.shows(app.text("btn_battle")));
     }},
    {"Rate", "POST feedback", [](Author &app) { openResults(app, kitchen); },
     [](Author &app) { app.tap("star 4").wait(2s); },
     [](Author &app) {
         app.require([&] { return app.shows("You rated this quiz"); }, "thanks for the rating");
         EXPECT_TRUE(isStarFull(app, 4));
     },
     nullptr, nullptr,
     [](Author &app) {
         EXPECT_EQ(app.alert().message, app.text("alert_network_error"));
         app.answer(app.text("ok"));
         EXPECT_FALSE(isStarFull(app, 4)) << "the rating shows as not given";
         app.snap("lostAnswer-Rate-told");
     }},
};

struct LostAnswers : Journey, testing::WithParamInterface<LostAnswer> {
    QString method() const { return QString(GetParam().dropped).section(' ', 0, 0); }
    bool isOfTheKind(const HttpRequest &request) const
    {
        const QRegularExpression path('/' + QString(GetParam().dropped).section(' ', 1) + '$');
        return request.method == method() && path.match(QUrl(request.address).path()).hasMatch();
    }

    /// Loses the answer to the first request of the case's kind, once the service has acted on it.
    Handle loseFirstAnswer(App &app)
    {
        return relay.divert(
            app, [this, left = 1](const HttpRequest &request) mutable { return isOfTheKind(request) && left-- > 0; },
            [](const Scripted &) { return Scripted::noReply(); });
    }

    QList<HttpRequest> sentOfTheKind(App &app) const
    {
        QList<HttpRequest> sent = app.sent(method().toUtf8(), {});
        sent.removeIf([this](const HttpRequest &request) { return !isOfTheKind(request); });
        return sent;
    }

    int counted(Author &app) const { return GetParam().count ? GetParam().count(app) : -1; }

    Relay relay{rig, service};
};

TEST_P(LostAnswers, ThePressMadeAgainAfterTheAlertActsOnce)
{
    Author app(rig, service, Profile::Phone);
    app.engine().settings.set("idempotencyKeys", {}); // a service that says nothing of keys
    GetParam().reach(app);
    const int before = counted(app);
    const Handle loss = loseFirstAnswer(app);
    GetParam().press(app);
    ASSERT_TRUE(app.rig.until([&] { return relay.server.received.size() == 1; }));
    if (GetParam().told)
        GetParam().told(app);
    ASSERT_TRUE(recovers(app));              // past the alert, if the screen has one for this
    EXPECT_EQ(sentOfTheKind(app).size(), 1); // sent once, since this service may not know the copy for one

    (GetParam().pressAgain ? GetParam().pressAgain : GetParam().press)(app);
    GetParam().shows(app);
    const QList<HttpRequest> sent = sentOfTheKind(app);
    using enum LostAnswer::Again;
    ASSERT_EQ(sent.size(), GetParam().again == Withheld ? 1 : 2);
    if (GetParam().again == Same) {
        EXPECT_EQ(sent[1].headers.value(idempotencyKeyHeader), sent[0].headers.value(idempotencyKeyHeader))
            << "the press made again is the same action";
    }
    EXPECT_EQ(counted(app), before + (GetParam().count ? 1 : 0));
    EXPECT_TRUE(recovers(app));
    app.snap(QString("lostAnswer-") + GetParam().name);
}

TEST_P(LostAnswers, TheFrameSendsAgainByItselfAndActsOnce)
{
    Author app(rig, service, Profile::Phone);
    GetParam().reach(app);
    const int before = counted(app);
    const Handle loss = loseFirstAnswer(app);
    GetParam().press(app);
    GetParam().shows(app);
    EXPECT_EQ(relay.server.received.size(), 1);
    EXPECT_EQ(sentOfTheKind(app).size(), 2);
    EXPECT_EQ(counted(app), before + (GetParam().count ? 1 : 0));
    EXPECT_TRUE(recovers(app));
}

INSTANTIATE_TEST_SUITE_P(, LostAnswers, testing::ValuesIn(cases), [](const auto &each) { return each.param.name; });

} // namespace
} // namespace vindolo::test
