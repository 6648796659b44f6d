// The front page's style sheets, fields and tags, and the tutorial.
#include "components/menu.h"
#include "components/stylesheets.h"
#include "engine/outside/desktop.h"
#include "support/author.h"

namespace vindolo::test {
namespace {

struct FrontPage : JourneyOnEach {};
ON_EVERY_PROFILE(FrontPage);

// The three texts entered here (title, description, tags) are carried through one change of style
// and looked for again afterwards, so each must keep the exact form in which it was typed, line
// break included.
TEST_P(FrontPage, KeepsWhatWasTypedThroughAChangeOfStyle)
{
    Author ada(rig, service, GetParam());
    ada.startQuiz().snap("new");
    ada.tap(ada.text("write_quiz_title_here")).type("Owls").snap("new-typing");
    // The desktop edition has no keyboard to hide the description's hint, and leaves it out while typing.
    EXPECT_EQ(ada.shows(ada.text("write_quiz_description_here")), GetParam() != Profile::Desktop);
    ada.tap("description").type("Who hunts\nat night?").tap("keyboardDown");
    EXPECT_TRUE(ada.lacks("keyboardDown")) << "typing has ended";

    // The space ends a tag. The first "birds " becomes a chip, and the second try repeats a tag
    // that is already there, so it is not taken up.
    ada.tap("tags").wait(600ms).type("birds #birds ");
    EXPECT_TRUE(ada.shows("#birds ")) << "a known tag stays in the input";
    // Only one chip may come out of "#night,life" and the line break, and "spa" is completed by
    // the suggestion "#space". Chips are counted from 0, so tapping chip 1 takes out the one
    // between #birds and #space. With "owls" added at the end, three tags remain in the order
    // checked below.
    ada.fill("tag input", "#night,life\nspa").tap("#space").snap("new-tags");
    ada.tap("chip", 1).type("owls").tap(ada.text("ok"));
    EXPECT_TRUE(ada.shows("#birds, #space, #owls"));

    // Entry 3 must exist and must not be the sheet that a new quiz starts with, or the checks
    // below would pass without any change of style.
    const StyleSheet other = ada.context().stylesheets.getList().at(3);
    ada.tapKey("styles").snap("new-styles").tap(other.name).snap("new-styled");
    EXPECT_EQ(ada.context().stylesheets.getId(), other.id);
    EXPECT_TRUE(ada.shows("Owls") && ada.shows("Who hunts\nat night?") && ada.shows("#birds, #space, #owls"));

    // Title, description and tags are filled in, but the canvas is still empty, so saving stops at
    // an alert. The second of waiting gives a wrong change of page time to show itself.
    ada.tapKey("save");
    ada.acknowledge("alert_fill_in_images_or_text").tapKey("questions").wait(1s);
    EXPECT_TRUE(ada.isOn(Screen::New)) << "the tabs wait for the first save";
}

TEST_P(FrontPage, KeepsEveryKeyTypedRightAfterTheTap)
{
    Author ada(rig, service, GetParam());
    ada.startQuiz();
    ada.tap(ada.text("write_quiz_title_here")).typeAtOnce("Sunsets I have seen").tap("keyboardDown");
    ada.tap(ada.text("write_quiz_description_here")).typeAtOnce("Red, then gold").tap("keyboardDown");
    EXPECT_TRUE(ada.lacks("keyboardDown")) << "typing has ended";
    EXPECT_TRUE(ada.shows("Sunsets I have seen") && ada.shows("Red, then gold"));
}

// Three ways of leaving are walked through: an untouched page, a new quiz with unsaved work where
// the answer is "no", and a saved quiz with a later edit where the answer is "yes".
TEST_P(FrontPage, TheSideMenuAsksBeforeItLeavesUnsavedWorkBehind)
{
    Author ada(rig, service, GetParam());
    ada.startQuiz().openMenu("my_quizzes").await(Screen::MyChannel);
    EXPECT_FALSE(ada.hasAlert()) << "a page that nobody has touched is left without a word";

    ada.startQuiz().tap("empty canvas");
    // The picture has to be set before "library" is tapped, because the tap takes whatever
    // photoFile names.
    ada.outside.photoFile = ada.engine().files.locate(inResources("samples/pictures/owl.jpg"));
    ada.tapKey("library").wait(1s);
    ada.finishEditing().describe("Sunsets I have seen", "Red, then gold");
    ada.openMenu("my_quizzes");
    EXPECT_EQ(ada.alert().message, ada.text("unsaved_changes"));
    ada.answer(ada.text("no")).wait(1s);
    EXPECT_TRUE(ada.isOn(Screen::New) && ada.isUsable());
    EXPECT_TRUE(ada.shows("Sunsets I have seen") && ada.shows("Red, then gold"));
    EXPECT_EQ(ada.context().storage.currentQuizData, std::nullopt) << "still a new quiz";
    ada.tag("sunsets ").tapKey("save"); // which asks for what is missing, the photo too
    ada.await(Screen::QuestionsIndex).tapKey("start");
    ada.await(Screen::New);
    // An edit after the save makes the page unsaved again, so the menu has to ask a second time.
    // "Yes" then drops " and grey".
    ada.tap("Red, then gold").typeAtOnce(" and grey").tap("keyboardDown");
    ada.openMenu("profile").answer(ada.text("yes"));
    ada.await(Screen::Profile);
    ada.openMenu("my_quizzes").await(Screen::MyChannel);
    EXPECT_TRUE(ada.shows("Sunsets I have seen")) << "the saved quiz, without what was left behind";
}

struct SchoolTags : Journey {};

TEST_F(SchoolTags, AreClimbedStepByStep)
{
    Author karen(rig, service, Profile::Phone, "karen");
    // Each choice leads one step down: a subject first, then a class. Once #5klasse is chosen, its
    // neighbour #4klasse is no longer offered.
    karen.startQuiz().tap("tags").tap("#Matematik").tap("#5klasse").snap("new-schoolTags");
    EXPECT_TRUE(karen.lacks("#4klasse"));
    karen.tap("chip", 1);
    EXPECT_TRUE(karen.shows("#4klasse"));
    // Without an index the first chip is meant. With #Matematik gone as well, the top step with
    // its other subjects is back.
    karen.tap("chip");
    EXPECT_TRUE(karen.shows("#Dansk"));
}

struct TutorialVideo : JourneyOnEach {};
ON_PROFILES(TutorialVideo, Profile::Phone, Profile::Tablet);

TEST_P(TutorialVideo, IsOfferedOnceAndLeadsToANewFrontPage)
{
    App ada(rig, service, GetParam(), "ada");
    ada.openMenu("create_quiz").answer(ada.text("yes"));
    Node &video = ada.await(Screen::Tutorial).snap("tutorial").find("tutorial player");
    // The resting place is read before the menu opens, since both later positions are measured
    // from it.
    const double home = video.x();
    // Once the menu is closed, the page moves on to the new quiz by itself. Still being here after
    // 20 seconds is what proves the pause.
    ada.tap("menu_button").wait(20s).snap("tutorial-menu");
    EXPECT_TRUE(ada.isOn(Screen::Tutorial)) << "the video pauses while the menu is open";
    // The video moves aside with the page. A phone 780 wide would shift it by 600, a tablet 1800
    // wide by 1000. The comparison allows only rounding errors, so the slide must have ended.
    EXPECT_DOUBLE_EQ(video.x(), home + ada.device().width() / (ada.device().isTablet() ? 1.8 : 1.3));
    ada.context().menu.hide();
    ada.wait(700ms);
    EXPECT_DOUBLE_EQ(video.x(), home) << "and comes back";
    ada.await(Screen::New).wait(2s);
    EXPECT_FALSE(ada.hasAlert());
    EXPECT_TRUE(ada.shows(ada.text("create_quiz_card")));
}

struct Tutorial : Journey {
    // A member of the fixture outlives the App in the test body, which is handed a plain pointer
    // to it.
    Desktop desktop{VINDOLO_BUILD_DIR "/lib/vindolo"};
};

TEST_F(Tutorial, IsNotOfferedOnAndroidOrTheDesktop)
{
    for (const Profile profile : {Profile::Android, Profile::Desktop}) {
        App ada(rig, service, profile, "ada");
        ada.openMenu("create_quiz").await(Screen::New).wait(2s);
        EXPECT_FALSE(ada.hasAlert());
    }
}

TEST_F(Tutorial, IsAPageWithPicturesOnTheDesktop)
{
    App ada(rig, service, Profile::Desktop, "ada");
    ada.outside.real = &desktop;
    ada.go(Screen::Tutorial).wait(1s);
    // The page itself is white; the middle of its first picture is a tile of the style picker.
    EXPECT_TRUE(rig.untilInRealTime([&] {
        return ada.engine().stage.capture(QRectF(440, 620, 20, 20), {1, 1}).pixelColor(0, 0).saturation() > 15;
    }));
    ada.snap("tutorial");
}

} // namespace
} // namespace vindolo::test
