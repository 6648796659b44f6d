/*
 * Drives the library page through sorting, searching, paging and pulling to refresh, and checks
 * what a guest is asked and how the menu's badge counts. Each test starts an App on the fixture's
 * rig and local service, acts by taps, typing and drags, and compares what the page shows with the
 * requests that were sent. Where a test needs extra quizzes or a failing reply, these are put in
 * place before the step that should meet them.
 */
#include "support/app.h"
#include "support/scriptedServer.h"

namespace vindolo::test {

namespace {
struct Browsing : JourneyOnEach {
    static void search(App &app, const QString &text)
    {
        // Except on a tablet, the field has to be opened first. A "library_x2" on the page means
        // that it is open already.
        if (!app.device().isTablet() && app.findAll("library_x2").empty())
            app.tap("library_search");
        app.tapKey("quiz_category_or_hashtag").type(text);
    }
    // Needs at least one list request to have been sent.
    static QString lastQuery(const App &app) { return app.sent("GET", "/quizzes.json?").last().address; }
};

qsizetype cardCount(const App &app)
{
    return std::ssize(app.findAll("assets/cardHolder.png"));
}
} // namespace

TEST_P(Browsing, SortsAndSearchesByTextTagAndChannel)
{
    App app(rig, service, GetParam(), "ada");
    app.snap("library").tap("A Trip Through Space").snap("library-buttons");

    const qsizetype before = app.sent("GET", "/quizzes.json?").size();
    // Two taps in quick succession may cost one request only, the one for the order that is
    // finally shown.
    app.tap("sort").tap("sort").wait(2s);
    EXPECT_TRUE(app.shows(app.text("tab_popular")));
    EXPECT_EQ(app.sent("GET", "/quizzes.json?").size(), before + 1);
    EXPECT_TRUE(lastQuery(app).contains("most_popular_since="));

    search(app, "");
    app.wait(500ms).snap("library-tags").type("anim").tap("#animals");
    EXPECT_TRUE(app.shows("Animal Champions") && cardCount(app) == 1);
    search(app, "blå ræv\n");
    EXPECT_TRUE(app.shows(app.text("no_quizzes_found")));
    // The text goes out as percent-encoded UTF-8: å is C3 A5, æ is C3 A6 and the space is 20.
    EXPECT_TRUE(lastQuery(app).contains("q=bl%C3%A5%20r%C3%A6v"));
    app.snap("library-empty").tap("library_x2").tap("Cleo Marsh").wait(2s);
    EXPECT_TRUE(app.showsPart("@") && app.shows("Capitals of the World") && cardCount(app) == 2);
    search(app, "@" + service.user("bo")["roles"][0]["channel"]["short_name"].toString() + '\n');
    EXPECT_TRUE(app.shows("Listen Closely") && cardCount(app) == 2);
    search(app, "@\n");
    // The "&" straight after "=" shows that the name was sent empty.
    EXPECT_TRUE(lastQuery(app).contains("channel%5Bshort_name%5D=&"));
    EXPECT_TRUE(app.shows(app.text("no_quizzes_found")) && cardCount(app) == 0) << "\"@\" alone names no channel";
    EXPECT_TRUE(app.isUsable());

    if (!app.device().isDesktop())
        app.tap("menu_button").snap("menu");
}

TEST_P(Browsing, PagesAfterAFailureAndRefreshesWhenPulled)
{
    // The 18 fillers join 6 quizzes that are already listed, which makes the 24 counted below.
    for (int number = 0; number < 18; ++number)
        service.publish("bo", QString("Filler %1").arg(number));
    ScriptedServer faults(rig);
    App app(rig, service, GetParam(), "ada");
    const QPointF top(app.device().centerX(), 400);
    const QPointF bottom(top.x(), 1100);
    const qsizetype firstPage = cardCount(app);
    EXPECT_EQ(firstPage, app.device().isTablet() ? 20 : 10);

    // The first page has been loaded by now, so the failure hits the next one. It is met once, and
    // scrolling on after the alert must fetch that page again.
    faults.intercept(app.engine().http, "/quizzes.json? page=1&", {500, "{}"});
    // The limit of 40 ends the loop if the list stops growing.
    for (int flings = 0; cardCount(app) < 24 && flings < 40; ++flings) {
        if (app.hasAlert())
            app.answer("OK");
        app.device().isDesktop() ? app.wheel(top, 1200).wait(1s) : app.drag(bottom, top, 100ms, true).wait(2s);
    }
    EXPECT_EQ(cardCount(app), 24);
    EXPECT_EQ(faults.received.size(), 1);

    app.tap("sort").wait(2s);
    // Published after the list has reloaded, so only the pull can bring it in.
    service.publish("bo", "Hot off the press");
    app.drag(top, bottom);
    EXPECT_TRUE(app.shows("Hot off the press") && app.isUsable());
    // The title sits directly in its card and the stars one level deeper, which is why a star is
    // compared by its parent's parent.
    const Node *fresh = app.find("Hot off the press").parent();
    EXPECT_EQ(std::ranges::count_if(app.findAll("assets/star_2.png"),
                                    [fresh](const Node *star) { return star->parent()->parent() == fresh; }),
              5)
        << "a quiz that nobody has rated yet shows five empty stars";
    app.snap("library-refreshed");
    const qsizetype requests = app.sent("GET", "/quizzes.json?").size();
    app.drag(top, bottom).wait(3s);
    EXPECT_EQ(app.sent("GET", "/quizzes.json?").size(), requests)
        << "a second pull within ten seconds only springs back";
    EXPECT_TRUE(app.isUsable());
}
ON_EVERY_PROFILE(Browsing);

TEST_F(Journey, AGuestIsAskedToSignUpForWhatNeedsAnAccount)
{
    App app(rig, service, Profile::Phone, "guest");
    app.openMenu("my_quizzes").answer(app.text("later"));
    EXPECT_TRUE(app.isOn(Screen::Library) && app.isUsable());
    app.openMenu("friends").answer(app.text("sign_up"));
    app.await(Screen::Login);
    EXPECT_TRUE(app.shows("Email"));
}

TEST_F(Journey, TheBadgeShowsAtMostNinetyNine)
{
    App app(rig, service, Profile::Phone, "gus");
    app.context().menu.setBadge(150);
    EXPECT_TRUE(app.shows("99"));
    EXPECT_EQ(app.outside.badge, 150);
    // The expected 102 is 99 + 3 and not 150 + 3, so the saved count goes on from the capped
    // number.
    app.storage().notifications.updateBadge(3);
    EXPECT_EQ(app.start().storage().data.badgeCount, 102);
}

} // namespace vindolo::test
