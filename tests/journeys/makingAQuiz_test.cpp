// The whole life of a quiz, by taps and typing alone. scripts/make-tutorial films the tutorial from the pictures that
// are named "making-...".
#include "components/stylesheets.h"
#include "support/author.h"
#include "support/playing.h"

namespace vindolo::test {
namespace {

const QString title = "Night Animals";

void addPhoto(Author &author, const QString &name)
{
    // The file must be in place before the tap that picks it.
    author.outside.photoFile = author.engine().files.locate(inResources("samples/pictures/" + name + ".jpg"));
    author.tapKey("library").wait(1s);
}

/// Drags what is being edited.
void move(Author &author, const QString &label, QPointF by)
{
    const QPointF start = author.reach(label);
    author.drag(start, start + by);
}

void makeFrontPage(Author &ada)
{
    ada.startQuiz().tapKey("styles").snap("making-style").tap("Lagoon").tap("empty canvas");
    addPhoto(ada, "owl");
    ada.snap("making-photo");
    ada.finishEditing().add("add_text").type("Who is awake?").tap("toggle1");
    // Negative y is upwards.
    move(ada, "Who is awake?", {0, -205});
    ada.finishEditing().describe(title, "Four questions for those who stay up late.");
    // One tag is picked from the suggestions and one is typed; its space completes it. They come
    // back later as "#Animals, #night".
    ada.tap("tags").tap("#Animals").type("night ").snap("making-tags").tap(ada.text("ok")).snap("making-cover");
    ada.save().snap("making-list");
}

// Makes five questions whose right boxes are 2, 2, 3, 1 and 2. Between them they cover text,
// sound, icon and photo answers, and the last one exists only to be deleted by arrange.
void makeQuestions(Author &ada)
{
    ada.startQuestion("Which bird hunts at night?").tapKey("answers").snap("making-layout").tap("Grid4");
    int box = 0;
    for (const char *bird : {"Swan", "Owl", "Robin", "Hen"})
        ada.writeAnswer(++box, bird);
    ada.tap("switch 2").snap("making-answers");
    ada.add("info").fill("explanation", "Owls see well in the dark.").tap(ada.text("done")).wait(2s);
    ada.save();

    // The button is held for as long as the recording should last.
    ada.startQuestion("Is this a howl?").add("add_sound").holdAt(ada.reach("sound_recordOff"), 1500ms);
    // The position is read only after things have come to rest, as the drag has to start on the
    // text.
    ada.rig.settle();
    const QPointF middle = ada.find("Is this a howl?").contentBounds().center();
    ada.drag(middle, middle + QPointF(0, 130)).snap("making-sound");
    ada.finishEditing().giveAnswers("List2", {"Yes", "No"}, 2).save();

    ada.startQuestion("What shines at night?").add("add_image").tapKey("icons").tap("star");
    move(ada, "icon star", {0, 130});
    ada.finishEditing().giveAnswers("List3", {"A stone", "A leaf", "A star"}, 3).save();

    // Box 1 is marked as right while both boxes are still empty; the photos are put in afterwards.
    ada.startQuestion("Who hunts mice?").giveAnswers("Grid2", {}, 1);
    for (const auto &[plus, animal] : {std::pair{1, "fox"}, {2, "whale"}}) {
        ada.rig.settle();
        ada.tap("add_plus", plus).wait(1s).tap("add_image");
        addPhoto(ada, animal);
        ada.finishEditing();
    }
    ada.snap("create-photos");
    ada.save().startQuestion("One too many").giveAnswers("List2", {"Keep", "Drop"}, 2).save();
}

void arrange(Author &ada)
{
    // All three places are read before editing starts. Moving the fourth question to the front
    // turns 1 2 3 4 5 into 4 1 2 3 5, so the fifth keeps its place and the point read here is
    // still good for deleting it.
    const QPointF first = ada.reach("question 1"), fourth = ada.reach("question 4"), fifth = ada.reach("question 5");
    ada.tapKey("edit").wait(500ms).drag(fourth, first - QPointF(30, 0)).wait(1s);
    ada.tapAt(fifth + QPointF(73, -107)).answer(ada.text("delete")).snap("making-order");
    // This switch is what turns showCorrectAnswers off, which is checked when the quiz is opened
    // again.
    ada.tapKey("edit").tapKey("settings").tap("instant_validation").snap("making-settings");
    // The desktop run ends here, without the map.
    if (ada.device().isDesktop()) {
        ada.tapKey("done");
        return;
    }
    // The position is supplied before the map asks for it.
    ada.outside.location = LocationFix{{55.4, 10.4}, LocationFix::None};
    ada.tapKey("set_geo_tag").tap("map");
    ada.tapKey("save").await(Screen::QuestionsIndex);
    EXPECT_TRUE(ada.storedQuiz()["location"].isObject());
}

/// The mean difference of the colour channels, from 0 to 255, with fine detail left out.
double difference(const QImage &first, const QImage &second)
{
    // Shrinking both pictures to 16 by 16 averages away thin edges and small shifts, and it lets
    // pictures of different sizes be compared.
    constexpr int side = 16;
    const QImage one = first.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage other = second.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int index = 0; index < side * side; ++index) {
        // The index runs row by row: 35 is column 3 of row 2.
        const QRgb a = one.pixel(index % side, index / side), b = other.pixel(index % side, index / side);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
    // Divides by 768, three channels for each of 256 pixels. Black against white gives 256 * 765 /
    // 768 = 255, the largest result.
    return sum / (3 * side * side);
}

QImage pictureOf(App &app, const QString &label)
{
    app.rig.settle();
    return app.engine().stage.capture(app.find(label).contentBounds(), {160, 160});
}

struct MakingAQuiz : JourneyOnEach {};
ON_DESKTOP_AND_PHONE(MakingAQuiz);

// Follows one quiz through its author, a player and the author again on a second device. The later
// checks depend on the exact content and order that makeFrontPage, makeQuestions and arrange leave
// behind.
TEST_P(MakingAQuiz, FromTheFirstTapToItsDeletion)
{
    // The right boxes after arranging: the fourth question (1) now leads, followed by the first
    // three (2, 2, 3).
    const std::vector<int> rightBoxes{1, 2, 2, 3};
    Author ada(rig, service, GetParam());
    makeFrontPage(ada);
    makeQuestions(ada);
    arrange(ada);
    const QString id = ada.quiz().id;
    ada.tapKey("next").await(Screen::Share).snap("making-share");
    ada.tapKey("publish").await(Screen::MyChannel).snap("making-published");
    ada.tapKey("public").wait(2s);

    ada.tapCard(title, "test").await(Screen::TakerTitle);
    play(ada, rightBoxes);

    App bo(rig, service, GetParam(), "bo");
    if (!bo.device().isTablet())
        bo.tap("library_search");
    bo.tapKey("quiz_category_or_hashtag").type("#night\n").wait(1s);
    bo.tapCard(title, "play").await(Screen::TakerTitle);
    awaitQuestion(startQuiz(bo)).snap("taker-made");
    // Taken before any answer is picked. It shows box 1 of the question that now comes first, the
    // fox, and is compared with the editor's drawing further down.
    const QImage played = pictureOf(bo, "answer 1");
    for (const int box : rightBoxes)
        pick(bo, box);
    bo.await(Screen::FinalScreen);
    EXPECT_TRUE(bo.showsPart("100"));

    Author again(rig, service, GetParam()); // on a device that has never seen the quiz
    again.openMenu("my_quizzes").await(Screen::MyChannel).tapCard(title, "edit").await(Screen::New);
    EXPECT_EQ(again.context().stylesheets.get().name, "Lagoon");
    EXPECT_TRUE(again.shows("photo") && again.shows("Who is awake?") && again.shows("#Animals, #night"));
    // In the new order, 0 is the mice, 1 the bird with its explanation, 2 the howl and 3 the star.
    const auto &questions = again.quiz().questions;
    ASSERT_EQ(questions.size(), 4);
    EXPECT_EQ(questions[1].explanation, "Owls see well in the dark.");
    EXPECT_EQ(questions[2].type, ContentType::Audio);
    EXPECT_EQ(questions[3].canvas.value().objects.at(0).content, "star");
    EXPECT_FALSE(again.quiz().showCorrectAnswers);

    again.save().tap("question 1");
    again.await(Screen::Create);
    // The same photo may differ by less than 12 out of 255, as player and editor draw it
    // separately. The other photo has to differ by more than 25, which shows that the measure can
    // tell them apart.
    EXPECT_LT(difference(pictureOf(again, "box 1"), played), 12) << "the player shows the answer as it was drawn";
    EXPECT_GT(difference(pictureOf(again, "box 2"), played), 25);
    // Makes the second answer right as well, so that a change to a published quiz is seen to reach
    // the stored copy.
    again.tap("switch 2");
    again.save();
    EXPECT_EQ(again.storedQuiz()["questions"].toArray().at(0)["answers"][1]["right"], true);

    again.openMenu("my_quizzes")
        .await(Screen::MyChannel)
        .tapCard(title, "click_to_unpublish")
        .tapKey("waiting")
        .wait(2s);
    // The service is asked directly, since the page alone would not prove that the change was
    // sent.
    EXPECT_EQ(service.get("ada", "quizzes/" + id + ".json")["visibility"], "waiting");
    again.tapKey("publish").tapKey("delete_quiz").answer(again.text("delete"));
    EXPECT_TRUE(again.lacks(title));
    // Deleting must clear the local copy too, not just the card.
    EXPECT_FALSE(again.storage().quizExists(id));
}

struct MakingASchoolQuiz : Journey {};

TEST_F(MakingASchoolQuiz, ATeacherPublishesToAClass)
{
    Author karen(rig, service, Profile::Tablet, "karen");
    karen.startQuiz().add("add_text").type("1 + 1");
    karen.finishEditing().describe("Hovedregning", "Uden lommeregner.");
    karen.tap("tags").tap("#Matematik").tap("#5klasse").tap(karen.text("ok"));
    karen.save();
    // Both sums come to 4, so box 1 is right each time.
    for (const char *sum : {"2 + 2", "8 - 4"})
        karen.startQuestion(sum).giveAnswers("Grid2", {"4", "5"}, 1).save();
    const QString id = karen.quiz().id;
    karen.tapKey("next").await(Screen::Share).tapKey("publish").await(Screen::MyChannel);
    karen.tap(karen.text("class") + " - 5.A").wait(2s);

    // Read as another user, to whom the quiz must be visible through the class: its visibility is
    // "group", not public.
    const QJsonValue quiz = service.get("alma", "quizzes/" + id + ".json");
    EXPECT_EQ(quiz["visibility"], "group");
    EXPECT_EQ(quiz["tags"], (QJsonArray{"Matematik", "5klasse"}));
}

} // namespace
} // namespace vindolo::test
