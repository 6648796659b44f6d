// Every text field of the program keeps the keys that a quick typist presses right after the tap that opens it, while
// the screen is still moving.
#include "engine/native/textInput.h"
#include "support/author.h"

namespace vindolo::test {
namespace {

const QString space = "A Trip Through Space";
const QString kitchen = "Fresh from the Kitchen";

/// A field, the way to it, and the tap (the last step) after which the typing starts at once.
struct Field {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits and underscores, as GoogleTest demands.
    const char *name;
    std::function<void(Author &)> openAndTap;
    QString typed;
    /// What the field that has the keyboard then holds; a line break in what is typed moves to another field.
    QString kept;
    /// Also shown by then, such as a field left by a Return.
    QString shown = {};
    // When false, the test skips this field on the desktop profile and runs it on the others.
    bool onDesktop = true;
};

// GoogleTest finds this through the namespace of Field and uses it in its messages; otherwise it
// would print the struct as raw bytes.
void PrintTo(const Field &field, std::ostream *out)
{
    *out << field.name;
}

App &openRun(App &app, const QString &title)
{
    const QString quizId = app.quizId(title);
    // Looks through the first twenty of ada's runs, whoever is signed in to the app. The loop does
    // not stop at a match, so the title should belong to a quiz with a single run there. With no
    // match nothing opens, and the await below has to notice.
    for (const QJsonValue run : app.service.get("ada", "quiz_sessions.json?limit=20&offset=0")["page"].toArray()) {
        if (run["quiz_id"] == quizId)
            app.context().opener.openSessionResult(quizId, run["_id"].toString(), Screen::Library);
    }
    // The five seconds let the final screen come to rest before the callers tap on it. The
    // movement that matters to the test begins with a later tap.
    app.await(Screen::FinalScreen).wait(5s);
    return app;
}

App &openChangeLogin(App &app)
{
    return app.openMenu("profile").await(Screen::Profile).tapKey("change_email_password").await(Screen::ChangeLogin);
}

App &openNewQuestion(Author &ada)
{
    ada.listQuestions(space).tap("add question");
    return ada.await(Screen::Create);
}

/// The front page of one of the user's quizzes, the way a user opens it.
App &openStoredQuiz(App &app, const QString &title)
{
    return app.openMenu("my_quizzes").await(Screen::MyChannel).tapCard(title, "edit").await(Screen::New);
}

App &openStoredQuestion(App &app)
{
    openStoredQuiz(app, space).tapKey("questions").await(Screen::QuestionsIndex).tap("question 1");
    return app.await(Screen::Create);
}

/// A quiz whose cover holds a text, saved and then opened again.
App &openStoredCover(Author &ada)
{
    // The cover text has to be finished before the title and description are filled in, and saving
    // leads to the question list. Opening the quiz again from there makes the fields start from
    // stored text.
    ada.startQuiz().add("add_text").type("Who is awake?");
    ada.finishEditing().describe("Night Owls", "Up late");
    ada.tap("tags").tap("#Animals").tap(ada.text("ok"));
    ada.tapKey("save").await(Screen::QuestionsIndex);
    return openStoredQuiz(ada, "Night Owls");
}

App &openSignIn(App &app)
{
    return app.openMenu("profile").await(Screen::Profile).tapKey("sign_out").await(Screen::Login);
}

// The steps are functions because the table is built before any app exists. The titles must stay
// defined above it: StoredTitle joins one into its expected text while the table is initialised,
// and the variables of one source file are set up from top to bottom. The Stored entries expect
// "Qwerty" behind the old text, so the tap must put the cursor at the end. For "Ada\nLindgren" the
// focused field holds "Lindgren", and "Ada" has to show in the row before it.
const std::vector<Field> fields{
    {"WallReply",
     [](Author &ada) {
         // The wait settles the list beforehand. There must be none after the last tap, or the
         // keys would no longer arrive during the movement.
         ada.openMenu("notifications").await(Screen::Notifications).wait(5s);
         ada.tapKey("write");
     },
     "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"},
    {"QuizTitle", [](Author &ada) { ada.startQuiz().tap(ada.text("write_quiz_title_here")); }, "Sunsets I have seen",
     "Sunsets I have seen"},
    {"Tags", [](Author &ada) { ada.startQuiz().tap("tags"); }, "sunsetsandmore", "sunsetsandmore"},
    {"ChangeOfLoginRow", [](Author &ada) { openChangeLogin(ada).tap(ada.text("old_password") + " field"); }, "secret",
     "secret"},
    {"ChangeOfLoginAfterSubmit",
     [](Author &ada) {
         openChangeLogin(ada).tapKey("submit"); // the keyboard goes to the blank current password
     },
     "secret", "secret"},
    {"ChangeOfLoginAfterReturn", [](Author &ada) { openChangeLogin(ada).tap(ada.text("new_password") + " field"); },
     "new secret\nnew secret", "new secret"},
    {"Competition",
     [](Author &ada) {
         openRun(ada, kitchen).tap("Enter the competition");
         ada.await(Screen::Competition).tapKey("enter"); // the keyboard goes to the first blank row
     },
     "Ada\nLindgren", "Lindgren", "Ada"},
    {"Feedback",
     [](Author &ada) {
         openRun(ada, kitchen).tap("Feedback");
         ada.await(Screen::Feedback).tap("Did you like my quiz?");
     },
     "My egg floats.", "My egg floats."},
    {"SignUp", [](Author &ada) { openSignIn(ada).tapKey("sign_up").tap(ada.text("username")); }, "Nora\nabcd", "abcd",
     "Nora"},
    {"SignIn", [](Author &ada) { openSignIn(ada).tap(ada.text("username")); }, "ada\nsecret", "secret", "ada"},
    {"FriendSearch",
     [](Author &ada) {
         ada.openMenu("friends").await(Screen::Friends).tap("library_x2");
         ada.tap(ada.text("username_or_email"));
     },
     "tess", "tess"},
    {"QuestionText", [](Author &ada) { openNewQuestion(ada).tap("empty canvas"); }, "Is Pluto a planet?",
     "Is Pluto a planet?"},
    {"AnswerText", [](Author &ada) { openNewQuestion(ada).tapKey("answers").tap("List3").tap("box 1"); },
     "Not any more", "Not any more"},
    {"Explanation",
     [](Author &ada) {
         openNewQuestion(ada);
         ada.add("info").tap("explanation");
     },
     "Its dust is rusty.", "Its dust is rusty."},
    {"StoredQuestionText", [](Author &ada) { openStoredQuestion(ada).tap("Which planet is known as the Red Planet?"); },
     "Qwerty", "Which planet is known as the Red Planet?Qwerty"},
    {"StoredAnswerText", [](Author &ada) { openStoredQuestion(ada).tap("Earth"); }, "Qwerty", "EarthQwerty"},
    {"StoredExplanation",
     [](Author &ada) {
         openStoredQuestion(ada);
         ada.add("info").tap("explanation");
     },
     "Qwerty", "The dust on Mars is full of iron oxide. In other words, the whole planet is rusty.Qwerty"},
    {"StoredTitle", [](Author &ada) { openStoredQuiz(ada, space).tap(space); }, "Qwerty", space + "Qwerty"},
    {"StoredDescription", [](Author &ada) { openStoredCover(ada).tap("Up late"); }, "Qwerty", "Up lateQwerty"},
    {"StoredCoverText", [](Author &ada) { openStoredCover(ada).tap("Who is awake?"); }, "Qwerty",
     "Who is awake?Qwerty"},
    {"ImageSearch",
     [](Author &ada) {
         openNewQuestion(ada);
         ada.add("add_image").tapKey("google");
     },
     "animal", "animal"},
    {"QuizDescription", [](Author &ada) { ada.startQuiz().tap(ada.text("write_quiz_description_here")); },
     "Red, then gold", "Red, then gold"},
    {"LibrarySearch",
     [](Author &ada) {
         // Off the tablet the search field has to be brought up by a button first; on the tablet
         // it can be tapped directly.
         if (!ada.device().isTablet())
             ada.tap("library_search");
         ada.tapKey("quiz_category_or_hashtag");
     },
     "animals", "animals"},
    {"PlaceSearch",
     [](Author &ada) {
         ada.listQuestions(space).tapKey("settings").tapKey("set_geo_tag");
         ada.find("map");
         ada.tap(ada.text("place_or_address"));
     },
     "Madrid",
     "Madrid",
     {},
     false}, // the desktop edition has no map
};

struct EveryField : Journey, testing::WithParamInterface<std::tuple<Profile, Field>> {};

TEST_P(EveryField, KeepsEveryKeyTypedRightAfterTheTap)
{
    const auto &[profile, field] = GetParam();
    if (profile == Profile::Desktop && !field.onDesktop)
        GTEST_SKIP();
    // A fresh app for each case, so no text or focus is left over from another field.
    Author ada(rig, service, profile);
    field.openAndTap(ada);
    // Goes out without waiting for the screen. A pause here would let a field that takes the
    // keyboard late pass unnoticed.
    ada.typeAtOnce(field.typed);
    // The cast gives null when nothing has the keyboard as well as when something other than a
    // text field has it. The assertion below stops the test in both cases, before the pointer is
    // used.
    const auto *focus = dynamic_cast<const TextInput *>(ada.engine().stage.input().keyboardFocus());
    ASSERT_TRUE(focus) << "a field has the keyboard";
    EXPECT_EQ(focus->text(), field.kept);
    // An entry without a shown text passes here; the check matters where a Return has moved on
    // from a filled field.
    EXPECT_TRUE(field.shown.isEmpty() || ada.shows(field.shown));
}

// Pairs each of the five profiles with each of the 24 fields, which makes 120 tests, with
// PlaceSearch skipped on the desktop. The empty first argument leaves out the prefix of the test
// names.
INSTANTIATE_TEST_SUITE_P(, EveryField,
                         testing::Combine(testing::Values(Profile::Desktop, Profile::Phone, Profile::Compact,
                                                          Profile::Tablet, Profile::Android),
                                          testing::ValuesIn(fields)),
                         [](const auto &each) {
                             // Profile and field name are both needed: either alone would repeat,
                             // and GoogleTest rejects duplicate names.
                             return nameOf(std::get<0>(each.param)).toStdString() + "_" + std::get<1>(each.param).name;
                         });

} // namespace
} // namespace vindolo::test
