// The question list, with the settings sheet and the geo-tag map that it leads to.
#include "data/locations.h"
#include "engine/native/mapView.h"
#include "support/author.h"
#include "support/scriptedServer.h"

namespace vindolo::test {
namespace {

// Each test drives the application through an Author and then compares two copies of a quiz: the
// one the application holds, from `quiz()`, and the one on the service, from `storedQuiz()`. Lists
// of ids make the two comparable in order as well as in content. The fault tests put a
// ScriptedServer in front of chosen requests, let one fail, and check what the application keeps
// and sends next. The map tests feed a position through `outside.location` before the map opens,
// since the map starts from it.
const QString space = "A Trip Through Space";

QStringList idsOf(const Quiz &quiz)
{
    QStringList ids;
    for (const Question &question : quiz.questions)
        ids << question.id;
    return ids;
}

// Reads the same ids from the service's JSON. A quiz without a `questions` field gives an empty
// list, not an error.
QStringList idsOf(const QJsonObject &quiz)
{
    QStringList ids;
    for (const QJsonValue question : quiz["questions"].toArray())
        ids << question["_id"].toString();
    return ids;
}

struct QuestionList : JourneyOnEach {};
ON_DESKTOP_PHONE_AND_TABLET(QuestionList);

TEST_P(QuestionList, QuestionsAreReorderedAndDeleted)
{
    Author ada(rig, service, GetParam());
    ada.listQuestions(space).snap("questionsIndex");
    // Kept as a model of the order: each edit below is made here by hand too, and the service must
    // agree.
    QStringList expected = idsOf(ada.quiz());

    // Both points are taken before editing starts and stand for places in the list, not for
    // questions, so they stay valid after the drag.
    const QPointF last = ada.reach("question 5"), first = ada.reach("question 1");
    ada.tapKey("edit").tapKey("next").snap("questionsIndex-editing");
    // Dropping 30 to the left of the first card's point puts the dragged card before it: 1 2 3 4 5
    // becomes 5 1 2 3 4.
    ada.drag(last, first - QPointF(30, 0)).wait(1s);
    expected.move(4, 0);
    EXPECT_EQ(idsOf(ada.storedQuiz()), expected);

    // The offset leads from a card's point to its delete badge. Cancelling must change nothing, or
    // the removal below would leave the wrong ids.
    ada.tapAt(first + QPointF(73, -107)).answer(ada.text("cancel"));
    // The second card lies 252 further right and now holds the former question 1, so 5 1 2 3 4
    // becomes 5 2 3 4.
    ada.tapAt(first + QPointF(252 + 73, -107)).answer(ada.text("delete")).wait(2s);
    expected.removeAt(1);
    EXPECT_EQ(idsOf(ada.storedQuiz()), expected);
    EXPECT_EQ(idsOf(ada.storage().loadQuiz(ada.quiz().id).value()), expected);
    // The label goes by place: the former question 5 is still there, but as the first of four.
    EXPECT_TRUE(ada.lacks("question 5"));

    ada.tapKey("edit").tapKey("start").await(Screen::New);
    EXPECT_TRUE(ada.shows(space));
}

TEST_P(QuestionList, SettingsAreSavedWhenTheirSheetCloses)
{
    Author ada(rig, service, GetParam());
    ada.listQuestions(space).tapKey("settings").snap("questionsIndex-settings");
    // The sheet has one of the two labels, depending on whether the quiz has a location; on the
    // desktop it has neither.
    EXPECT_EQ(ada.findAll(ada.text("set_geo_tag")).size() + ada.findAll(ada.text("edit_geo_tag")).size(),
              GetParam() == Profile::Desktop ? 0 : 1);
    if (GetParam() != Profile::Desktop) {
        // The switches end where the full-width location button below them does.
        const QString location = ada.shows(ada.text("set_geo_tag")) ? "set_geo_tag" : "edit_geo_tag";
        // The label is a child of its button, so the button's edge comes from the parent.
        const double buttonEnd = ada.find(ada.text(location)).parent()->contentBounds().right();
        EXPECT_NEAR(ada.find("question_order").contentBounds().right(), buttonEnd, 3);
    }
    ada.tap("instant_validation").tap("question_order").wait(300ms).tap("language").wait(1s);
    ada.tap("Japanese").snap("questionsIndex-languages");
    // Nothing has tapped `done` so far, so leaving by `back` has to be enough to save.
    ada.tapKey("back").wait(1s);

    const QJsonObject stored = ada.storedQuiz();
    EXPECT_EQ(stored["show_correct_answers"], false);
    EXPECT_EQ(stored["question_order"], "Random");
    // The order of answers and the title were not touched, and the save must leave them as they
    // were.
    EXPECT_EQ(stored["shuffle_answers"], "ordered");
    EXPECT_EQ(stored["language_code"], "jp");
    EXPECT_EQ(stored["title"], space);

    ada.tapKey("settings").tapKey("done").wait(1s);
    // The one request is from the first closing of the sheet; closing it again unchanged adds
    // none.
    EXPECT_EQ(ada.sent("POST", "quizzes/").size(), 1) << "nothing has changed since";
}

struct QuestionListFaults : Journey {
    ScriptedServer faults{rig};
    Author ada{rig, service, Profile::Phone};
};

TEST_F(QuestionListFaults, SettingsThatFailedGoWithTheNextSave)
{
    ada.edit(space).tapKey("settings").tap("shuffle_answers").wait(300ms);
    faults.intercept(ada.engine().http, "POST quizzes/", Scripted::noReply());
    ada.tapKey("done");
    ada.acknowledge("alert_network_error").tapKey("questions").await(Screen::QuestionsIndex);
    // No switch is touched this time. The change that failed must still count as unsaved, although
    // the user has moved to another screen, or `done` would send nothing.
    ada.tapKey("settings").tapKey("done").wait(1s);
    EXPECT_EQ(ada.storedQuiz()["shuffle_answers"], "Random");
}

TEST_F(QuestionListFaults, AQuestionWhoseDeletionFailedStays)
{
    ada.listQuestions(space);
    const QPointF badge = ada.reach("question 1") + QPointF(73, -107);
    faults.intercept(ada.engine().http, "DELETE", Scripted::noReply());
    ada.tapKey("edit").wait(500ms).tapAt(badge).answer(ada.text("delete"));
    ada.acknowledge("alert_network_error").wait(1s);
    EXPECT_EQ(ada.quiz().questions.size(), 5);

    // Deletes the question behind the application's back, so its next deletion asks for something
    // that no longer exists.
    service.ask("ada", "DELETE", "quizzes/" + ada.quiz().id + "/questions/" + ada.quiz().questions[0].id + ".json");
    ada.tapAt(badge).answer(ada.text("delete")).wait(2s);
    EXPECT_FALSE(ada.hasAlert()) << "one that is gone already counts as deleted";
    EXPECT_EQ(idsOf(ada.quiz()), idsOf(ada.storedQuiz()));
}

TEST_F(QuestionListFaults, OnlyQuestionsWithoutAPreviewAreBroken)
{
    ada.edit(space);
    auto &questions = ada.storage().currentQuizData->questions;
    const Path missing = quizMediaFile(ada.quiz().id, questions[0].previewUri);
    // Asserted because the check at the end, that the file is back, proves nothing unless it was
    // there and went.
    ASSERT_TRUE(ada.engine().files.remove(missing));
    // Question 0 has lost its file but still knows its address, so it can be fetched again. The
    // other four have no address and must go.
    for (const int broken : {1, 2, 3, 4})
        questions[broken].previewUri.clear();
    // Copied now, since `questions` refers to the live quiz, which loses four entries below.
    const QString kept = questions[0].id;

    ada.tapKey("questions");
    ada.acknowledge("alert_broken_questions").wait(4s);
    EXPECT_EQ(idsOf(ada.storedQuiz()), QStringList{kept});
    EXPECT_TRUE(ada.engine().files.exists(missing));
    ada.tapKey("next");
    ada.acknowledge("create_questions_before_sharing");
}

struct GeoTag : Journey {
    static Node &openMap(Author &author)
    {
        // The button's label depends on the application's own copy of the quiz, so a stale copy
        // makes this look for the wrong one.
        author.tapKey("settings").tapKey(author.quiz().location ? "edit_geo_tag" : "set_geo_tag");
        return author.find("map");
    }
};

TEST_F(GeoTag, IsSetByATapMovedByASearchAndRemoved)
{
    // Both rounds share one service. Each ends by removing the location, so the tablet also starts
    // without one.
    for (const Profile profile : {Profile::Phone, Profile::Tablet}) {
        Author ada(rig, service, profile);
        ada.outside.location = LocationFix{{55.4, 10.4}, LocationFix::None};
        ada.listQuestions(space);
        ada.tap(openMap(ada)).snap("map-marked");
        ada.tapKey("standard").tapKey("save").await(Screen::QuestionsIndex);
        const QJsonArray point = ada.storedQuiz()["location"].toObject()["coordinates"].toArray();
        // The service stores latitude first, then longitude.
        EXPECT_NEAR(point[0].toDouble(), 55.4, 0.01);
        EXPECT_NEAR(point[1].toDouble(), 10.4, 0.01);

        openMap(ada);
        // The tap on `standard` must outlast the map: opened again, it shows `hybrid`.
        EXPECT_TRUE(ada.shows(space) && ada.shows(ada.text("hybrid")));
        ada.tapKey("save").await(Screen::QuestionsIndex);
        EXPECT_EQ(ada.sent("PUT", "location").size(), 1) << "an unchanged point is not sent";

        openMap(ada);
        ada.fill(ada.text("place_or_address"), "Madrid\n").wait(1s).tap(ada.text("save"));
        ada.await(Screen::QuestionsIndex);
        EXPECT_NEAR(ada.quiz().location.value().latitude, 40.4, 0.1);

        openMap(ada);
        ada.tapKey("remove").tapKey("save").await(Screen::QuestionsIndex);
        EXPECT_FALSE(ada.storedQuiz()["location"].isObject());
    }
}

TEST_F(GeoTag, ARefusedLocationOffersTheSettingsAndLeavesTheMapUsable)
{
    Author ada(rig, service, Profile::Phone);
    ada.outside.location = LocationFix{.errorCode = LocationFix::Refused};
    ada.edit(space).tapKey("settings").tapKey("set_geo_tag").answer(ada.text("ios_settings"));
    EXPECT_EQ(ada.outside.opened, QStringList{appSettingsAddress});

    ScriptedServer faults(rig);
    faults.intercept(ada.engine().http, "PUT location", Scripted::noReply());
    // The refusal must not block placing a pin by hand. The save then fails, and the quiz must not
    // keep a location that the service never confirmed.
    ada.tap("map").tap(ada.text("save"));
    ada.acknowledge("alert_network_error").await(Screen::New);
    EXPECT_FALSE(ada.quiz().location);
    EXPECT_TRUE(ada.isUsable());
}

TEST_F(GeoTag, TheMapStandsAsideForTheMenuAndComesBack)
{
    Author ada(rig, service, Profile::Phone);
    ada.outside.location = LocationFix{{55.4, 10.4}, LocationFix::None};
    ada.listQuestions(space);
    Node &map = openMap(ada);
    ada.wait(2s);
    // The resting place is measured, not assumed, so the same checks serve for moving aside and
    // for coming back.
    const double home = map.x();

    ada.tap("menu_button").wait(1s).snap("map-menu");
    EXPECT_GT(map.x(), home + 300);
    EXPECT_DOUBLE_EQ(map.alpha(), 0.3);
    EXPECT_TRUE(ada.lacks(ada.text("place_or_address")));

    ada.tap("menu_button").wait(1s);
    EXPECT_DOUBLE_EQ(map.x(), home);
    EXPECT_DOUBLE_EQ(map.alpha(), 1);
    ada.fill(ada.text("place_or_address"), "Madrid\n").wait(1s);
    EXPECT_NEAR(dynamic_cast<MapView &>(map).center().latitude, 40.4, 0.1) << "the field works again";
}

struct Maps : JourneyOnEach {};
ON_DESKTOP_PHONE_AND_TABLET(Maps);

TEST_P(Maps, WithoutAFixOneShowsTheCountryAndTheOtherTheQuizzesNearby)
{
    Author ada(rig, service, GetParam());
    ada.listQuestions(space).go(Screen::Map).snap("map");
    // The cast is to a reference, so a node of another type throws and fails the test.
    EXPECT_NEAR(dynamic_cast<MapView &>(ada.find("map")).center().longitude,
                locations::get(ada.device().country).longitude, 0.01);
    ada.go(Screen::MapSearch);
    EXPECT_TRUE(ada.shows("Quiz 1"));
    ada.snap("mapSearch");
}

} // namespace
} // namespace vindolo::test
