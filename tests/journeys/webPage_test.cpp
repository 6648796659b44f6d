/*
 * Opens the web page of a finished quiz run inside the Play screen and checks where its links
 * lead. The page's address is built from the quiz and session ids the service holds and passed in
 * with PlayParams; the tests then follow links by their text and watch the screen, the speech and
 * the addresses handed outside. The last test uses a real Desktop, where the button is found by
 * its colour in a screenshot and tapped.
 */
#include "engine/outside/desktop.h"
#include "scenes/play.h"
#include "support/playing.h"

namespace vindolo::test {
namespace {

constexpr auto music = "Listen Closely";

/// The web site's page for Ada's run of Bo's quiz, below the share address.
QString resultPath(App &app)
{
    const QString quizId = app.quizId(music);
    for (const QJsonValue run : app.service.get("ada", "quiz_sessions.json?limit=20&offset=0")["page"].toArray()) {
        if (run["quiz_id"] == quizId)
            return "bo/" + quizId + "/result/" + run["_id"].toString();
    }
    // Without a run of the quiz the path is empty, and openResultPage would open the bare share
    // address.
    return {};
}

void openResultPage(App &app)
{
    app.go(Screen::Play, PlayParams{.url = app.storage().shareUrl() + resultPath(app)}).wait(2s);
}

struct WebSitePage : Journey {
    App app{rig, service, Profile::Phone, "ada"};
};

TEST_F(WebSitePage, ItKnowsWhoIsLookingSpeaksAndLeadsToTheAuthorsQuizzes)
{
    app.ui().tts.init();
    openResultPage(app);
    EXPECT_TRUE(app.shows("web page") && app.isUsable() && app.lacks("Vindolo") && app.lacks("menu_button"));
    app.followLink("Read aloud");
    EXPECT_THAT(app.outside.spoken.filter("You scored"), testing::SizeIs(1));

    // The page moves to a foreign address by itself: that has to open outside the app while Play
    // stays the current screen.
    app.outside.page->load("https://elsewhere.example/#{}");
    app.wait(1s);
    EXPECT_THAT(app.outside.opened, testing::SizeIs(1));
    EXPECT_TRUE(app.isOn(Screen::Play));

    app.followLink("More by this author");
    app.await(Screen::Library);
    EXPECT_TRUE(app.shows("@bo") && app.shows("Animal Champions") && app.lacks("A Trip Through Space"));
    EXPECT_EQ(app.context().gui.top().y(), 0);
}

TEST_F(WebSitePage, AChallengeOpensTheSharePanelAndThePageIsKeptMeanwhile)
{
    openResultPage(app.openQuiz(music));
    app.followLink("Challenge a friend");
    app.await(Screen::Share).tapKey("back").await(Screen::Play);
    EXPECT_TRUE(app.shows("web page") && app.outside.page->address().contains("/result/"));
}

TEST_F(WebSitePage, APathIsTakenBelowTheShareAddress)
{
    app.go(Screen::Play, PlayParams{resultPath(app), Screen::Notifications}).followLink("Play again");
    app.await(Screen::TakerTitle);
    EXPECT_EQ(app.storage().currentQuizData->title, music);
}

TEST_F(WebSitePage, APageThatCannotBeShownLeavesTheWayBackOpen)
{
    app.go(Screen::Play, PlayParams{.url = "https://elsewhere.example/page"}).wait(2s);
    EXPECT_EQ(app.outside.opened, QStringList{"https://elsewhere.example/page"});
    app.tapKey("back").await(Screen::Library);

    // The site itself is moved to the dead address, so the page counts as ours and its failure is
    // reported in the app; the foreign page above was passed outside instead.
    app.engine().settings.set("webSite", "http://127.0.0.1:1");
    app.go(Screen::Play, PlayParams{.url = "http://127.0.0.1:1/page"});
    EXPECT_EQ(app.alert().message, app.text("alert_network_error"));
    app.answer(app.text("ok")).wait(2s);
    app.tapKey("back").await(Screen::Library);
}

TEST_F(WebSitePage, OnTheDesktopThePageFadesOutBeforeTheScreenChanges)
{
    App desk(rig, service, Profile::Desktop, "ada");
    openResultPage(desk);
    const Node &page = desk.find("web page");
    desk.tapKey("back").wait(50ms);
    EXPECT_TRUE(desk.isOn(Screen::Play));
    EXPECT_LT(page.alpha(), 1);
    desk.await(Screen::Library);
    EXPECT_EQ(page.alpha(), 0);
}

struct RealBrowser : JourneyOnEach {
    Desktop desktop{VINDOLO_BUILD_DIR "/lib/vindolo"};
};
ON_DESKTOP_PHONE_AND_TABLET(RealBrowser);

/// A point inside the web site's green button.
std::optional<QPointF> playAgainButton(App &app)
{
    const QImage screen = app.picture();
    const QColor green(0x2f, 0x8f, 0x63);
    const QRectF shown = app.device().visibleArea();
    // Scans upwards from the bottom in steps of four. A pixel and the one 10 right and 10 up must
    // both be green, and the second is returned, so the tap lands inside the button and not on its
    // edge; the loop bounds keep it within the picture. Picture pixels are scaled by the ratio of
    // heights: with a 960 high picture of a 480 high area, pixel (110, 800) becomes (55, 400) from
    // the area's top left.
    for (int y = screen.height() - 1; y >= 10; y -= 4) {
        for (int x = 0; x < screen.width() - 10; x += 4) {
            if (screen.pixelColor(x, y) == green && screen.pixelColor(x + 10, y - 10) == green)
                return shown.topLeft() + QPointF(x + 10, y - 10) * shown.height() / screen.height();
        }
    }
    return std::nullopt;
}

TEST_P(RealBrowser, ALinkOnTheResultPageStartsTheQuizAgain)
{
    App app(rig, service, GetParam(), "ada");
    app.outside.real = &desktop;
    app.ui().extension.gotoScene(Screen::Play, slideLeft(PlayParams{app.storage().shareUrl() + resultPath(app)}));
    ASSERT_TRUE(rig.untilInRealTime([&] { return playAgainButton(app).has_value(); }));
    // The argument of tapAt is evaluated after await and snap, so the button is located on the
    // screen as it then stands.
    app.await(Screen::Play).snap("play").tapAt(playAgainButton(app).value());
    ASSERT_TRUE(rig.untilInRealTime([&] { return app.isOn(Screen::TakerTitle); }));
    EXPECT_TRUE(app.await(Screen::TakerTitle).shows(music));
    app.tapKey("back").await(Screen::Library);
}

} // namespace
} // namespace vindolo::test
