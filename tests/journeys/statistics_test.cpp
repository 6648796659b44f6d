/*
 * Checks the statistics screens and the history of runs against figures that can be worked out by
 * hand from known runs. The Statistics journey first adds a pupil's runs of today and then follows
 * the teacher through the totals, questions, class report and date interval, so its later figures
 * depend on those runs and on the filters set before. The StatisticsFaults journeys cover the date
 * wheel and requests that get no reply. The helpers wait for the graphs to come to rest before
 * reading them, and turn the wheels by dragging.
 */
#include "engine/net/address.h"
#include "library/datePicker.h"
#include "support/playing.h"
#include "support/scriptedServer.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace vindolo::test {

namespace {
using testing::ElementsAre;

struct Statistics : JourneyOnEach {};
struct StatisticsFaults : Journey {};

// Its right boxes are 2, 2, 1. Three days ago Alma picked 221 and Freja 222 (5.A), and Ida 221, Viggo 142 and Clara
// 241 (5.B).
const QString shapes = "Former og figurer";

// Climbs from the title to ever larger enclosing nodes and taps the first statistics icon found
// inside one, which is the icon nearest to that title. If there is none it returns without a tap,
// and the caller's await has to notice.
App &openStats(App &app, const QString &title)
{
    app.openMenu("my_quizzes").await(Screen::MyChannel);
    for (const Node *card = &app.find(title); card; card = card->parent()) {
        for (Node *icon : app.findAll("channel_stats")) {
            if (icon->isInside(*card)) {
                app.tap(*icon);
                return app;
            }
        }
    }
    return app;
}

/// The heights of one graph's three bars, in percent: 0 is the completion graph, and 1 the correctness graph.
std::vector<long> bars(App &app, int graph)
{
    app.wait(3s);
    std::vector<long> heights;
    // A full bar is 130 units high on Compact and 200 elsewhere, so a height of 172 reads as 172 /
    // 2 = 86 percent.
    for (const char *name : {"bar 1", "bar 2", "bar 3"})
        heights.push_back(
            std::lround(app.find(name, graph).height() / (app.device().profile == Profile::Compact ? 1.3 : 2)));
    return heights;
}

/// What the pies say once they are at rest, in the order of the boxes.
QStringList pies(App &app)
{
    app.wait(3s);
    // Keeps texts that are a bare number and percent sign; an average such as "64 %", with its
    // space, is left out.
    return app.texts().filter(QRegularExpression("^\\d+%$"));
}

/// Drags a wheel's column on by some rows.
void turn(App &app, const QString &column, int rows)
{
    // A drag of no length is a mere press and release. The month wheel gets here when yesterday
    // was in January.
    if (rows == 0)
        return;
    const QPointF from = app.reach(column);
    // The vertical scale turns the row height from the column's own units into stage units.
    // Positive rows drag upwards, which brings later entries to the middle.
    const double pitch = WheelColumn::rowPitch * app.find(column).stageTransform().m22();
    app.drag(from, from - QPointF(0, rows * pitch)).wait(300ms);
}

bool counts(App &app, int started, int completed)
{
    return app.shows(QString("Sessions started: %1").arg(started))
           && app.shows(QString("Sessions completed: %1").arg(completed));
}

Scripted historyPage(int first, int count, int total)
{
    QStringList entries;
    // historyPage(51, 3, 53) gives runs 51 to 53 and a total of 53. Run 2 is the one without a
    // closing time, which makes it a run that was not completed.
    for (int run = first; run < first + count; ++run) {
        const QString closed = run == 2 ? "" : ", 'closed_at': 1577872800";
        entries
            << QString("{'_id': 'r%1', 'quiz_id': 'gone', 'quiz_title': 'Run %1', 'score': 0%2}").arg(run).arg(closed);
    }
    return Scripted::json(QString("{'page': [%1], 'total_count': %2}").arg(entries.join(',')).arg(total));
}
} // namespace

TEST_P(Statistics, TeacherAndPupilSeeTheFiguresOfKnownRuns)
{
    {
        // Today Oskar picks 222, and Noah starts without answering; both are in 5.A.
        App oskar(rig, service, GetParam(), "oskar");
        oskar.openMenu("quiz_sessions").await(Screen::Sessions).wait(4s);
        EXPECT_THAT(pies(oskar), ElementsAre("75%", "50%"));
        // A direct request starts Noah's run without an app. No answers follow, so it counts as
        // started but not completed.
        service.ask("noah", "POST", "quizzes/" + oskar.quizId(shapes) + "/quiz_sessions", "{}");
        play(oskar.openQuiz(shapes), {2, 2, 2});
        oskar.go(Screen::Sessions, FromMenu()).wait(4s).snap("sessions");
        // The new run comes first: 2, 2, 2 against the right 2, 2, 1 is two of three, or 67%.
        EXPECT_THAT(pies(oskar), ElementsAre("67%", "75%", "50%"));
        EXPECT_TRUE(oskar.shows("64 %")); // (67 + 75 + 50) / 3
        EXPECT_EQ(oskar.findAll("3").size(), 2) << "started and completed";

        // Index 1 is the second row, the 75% run, in which 3 answers were right.
        oskar.tap("open run", 1);
        oskar.await(Screen::FinalScreen).tapKey("back").await(Screen::Sessions);
        EXPECT_EQ(oskar.storage().currentQuizSessionData->correctInputsCount, 3);
        EXPECT_FALSE(oskar.findAll("75%").empty()) << "the rows stay as they were";
    }

    App karen(rig, service, GetParam(), "karen");
    openStats(karen, shapes).await(Screen::QuizStats);
    // Five earlier runs plus Oskar's and Noah's make 7 started, and all but Noah's were completed:
    // 6 / 7 = 86%. Of those six, 5 have the first question right (83%), 4 the second (67%) and 3
    // the third (50%).
    EXPECT_TRUE(counts(karen, 7, 6));
    EXPECT_THAT(pies(karen), ElementsAre("86%"));
    EXPECT_THAT(bars(karen, 0), ElementsAre(86, 86, 86));
    EXPECT_THAT(bars(karen, 1), ElementsAre(83, 67, 50));
    karen.snap("quizStats");

    karen.tapKey("questions").await(Screen::QuestionStats);
    // Viggo alone picked box 1, which is 1 / 6 = 17%, and the other five picked box 2. In the next
    // question four picked box 2 and two picked box 4, hence 67% and 33%.
    EXPECT_THAT(pies(karen), ElementsAre("17%", "83%", "0%"));
    karen.snap("questionStats");
    EXPECT_TRUE(karen.tapKey("next").shows("2/3"));
    EXPECT_THAT(pies(karen), ElementsAre("0%", "67%", "0%", "33%"));
    EXPECT_EQ(karen.storage().lastAnswerLayout, AnswerLayout::Grid4) << "a question made next starts from it";
    karen.snap("questionStats-grid");
    // The questions form a ring: going back from the first leads to the third, and on from there
    // to the first again.
    EXPECT_TRUE(karen.tapKey("prev").shows("1/3") && karen.tapKey("prev").shows("3/3"));
    EXPECT_TRUE(karen.tapKey("next").shows("1/3"));
    karen.tapKey("back").await(Screen::QuizStats);
    // Both screens are served by one request; turning pages and going back must not fetch the
    // figures again.
    EXPECT_EQ(karen.sent("GET", "quiz_stats").size(), 1);

    karen.tapKey("show_report").wait(1s);
    ASSERT_TRUE(karen.isOn(Screen::QuizStats)) << "there is no report without a class";
    karen.tapKey("class").tap("5.A").snap("quizStats-class");
    karen.tapKey("pick_class");
    // 5.A has Alma, Freja, Oskar and Noah, who did not finish. All three finishers have the first
    // two questions right and Alma alone the third, 1 / 3 = 33%.
    EXPECT_TRUE(counts(karen, 4, 3));
    EXPECT_THAT(bars(karen, 1), ElementsAre(100, 100, 33));

    karen.tapKey("show_report").await(Screen::ClassStats).wait(3s).snap("classStats");
    // Joining the texts puts the table into one string, so the order of the rows and cells is
    // checked as well. The times of Freja and Oskar are left open.
    EXPECT_THAT(
        karen.texts().join('|').toStdString(),
        testing::ContainsRegex(R"(Alma Friis\|1\|0:12 \|100\|Freja Dahl\|1\|0:.. \|67\|Oskar Lund\|1\|.*\|67)"));
    karen.tap("answers of Freja Dahl");
    karen.await(Screen::FinalScreen).tapKey("back").await(Screen::ClassStats);
    EXPECT_EQ(karen.storage().currentQuizSessionData->correctInputsCount, 2);
    karen.tapKey("back").await(Screen::QuizStats);

    const QDate yesterday = karen.ui().clock.date().toLocalTime().date().addDays(-1);
    karen.tapKey("interval").tap(karen.text("date_from") + dateToString(karen.ui().language, {2015, 1, 1})).wait(1s);
    // The wheels start at January 1 2015, so each is turned by its difference from there. The day
    // comes last, because a 31 set earlier could be cut back by a shorter month.
    turn(karen, "years", yesterday.year() - 2015);
    turn(karen, "months", yesterday.month() - 1);
    turn(karen, "days", yesterday.day() - 1);
    karen.snap("quizStats-interval");
    karen.tapKey("done");
    // Alma's and Freja's runs are three days old and drop out. Oskar and Noah remain, and Oskar
    // missed the third question, hence its 0.
    EXPECT_TRUE(counts(karen, 2, 1));
    EXPECT_THAT(bars(karen, 1), ElementsAre(100, 100, 0));
    EXPECT_EQ(queryValue(karen.sent("GET", "quiz_stats").last().address, "from_time").toLongLong(),
              yesterday.startOfDay().toSecsSinceEpoch());

    // Nobody of 5.B has played since, and "all" drops the class again.
    karen.tap("5.A");
    // Five rows overshoot in either direction, as the wheel stops at its ends: at 5.B here and at
    // "all" below.
    turn(karen, "classes", 5);
    EXPECT_TRUE(counts(karen.tapKey("done"), 0, 0));
    karen.tapKey("show_report").wait(1s).tap("5.B");
    turn(karen, "classes", -5);
    // A tap beside the wheel takes over the choice, just as the done button does.
    karen.tapAt({400, 250});
    EXPECT_TRUE(counts(karen, 2, 1));
    EXPECT_FALSE(karen.sent("GET", "quiz_stats").last().address.contains("group_id"));
}

ON_PROFILES(Statistics, Profile::Desktop, Profile::Phone, Profile::Compact, Profile::Tablet);

TEST_F(StatisticsFaults, TheDayWheelFollowsTheMonth)
{
    App ada(rig, service, Profile::Compact, "ada");
    openStats(ada, "A Trip Through Space").await(Screen::QuizStats).wait(3s).snap("quizStats-author");
    EXPECT_TRUE(counts(ada, 6, 6) && ada.lacks(ada.text("show_report")));
    ada.tapKey("interval").tap("From: January 1 2015").wait(1s);
    // Forty rows stop at the last day, January 31. Moving on to February cuts that to 29 in 2016,
    // a leap year, and the step to 2017 cuts it to 28.
    turn(ada, "days", 40);
    turn(ada, "years", 1);
    EXPECT_TRUE(ada.shows("From: January 31 2016"));
    turn(ada, "months", 1);
    EXPECT_TRUE(ada.shows("From: February 29 2016"));
    ada.wheel(ada.reach("years"), 120);
    EXPECT_TRUE(ada.shows("From: February 28 2017"));
}

TEST_F(StatisticsFaults, NoFailureLeavesTheTeacherStuck)
{
    ScriptedServer faults(rig);
    App karen(rig, service, Profile::Phone, "karen");
    karen.ui().language.set("es");
    Http &http = karen.engine().http;
    // Looked up after the switch to Spanish, since the alerts are answered by the label they show.
    const QString ok = karen.text("ok");

    faults.intercept(http, "GET quiz_stats", Scripted::noReply());
    karen.go(Screen::MyChannel).tap("channel_stats").answer(ok);
    EXPECT_TRUE(karen.await(Screen::MyChannel).isUsable());

    karen.wait(1s).tap("channel_stats");
    karen.await(Screen::QuizStats).wait(1s);
    // "GET" alone matches whichever GET comes next, here the one that opening the questions sends.
    faults.intercept(http, "GET", Scripted::noReply());
    EXPECT_EQ(karen.tapKey("questions").alert().message, karen.text("alert_network_error"));
    karen.answer(ok);
    // Turning the page must still work although the request behind the questions failed.
    EXPECT_TRUE(karen.tapKey("next").showsPart("2/"));

    karen.tapKey("back").await(Screen::QuizStats).tapKey("class").tap("5.A");
    karen.tapKey("done").tapKey("show_report").await(Screen::ClassStats).wait(3s).snap("classStats-es");
    EXPECT_TRUE(karen.shows("Alma Friis"));
    faults.intercept(http, "GET high_score", Scripted::noReply());
    karen.tapKey("back").await(Screen::QuizStats).tapKey("show_report").answer(ok);
    EXPECT_TRUE(karen.isUsable() && karen.lacks("Alma Friis"));
}

TEST_F(StatisticsFaults, TheHistoryPagesAndAsksAgainAfterAFailure)
{
    ScriptedServer faults(rig);
    App ada(rig, service, Profile::Desktop, "ada");
    Http &http = ada.engine().http;
    faults.intercept(http, "GET quiz_sessions.json", Scripted::noReply());
    ada.openMenu("quiz_sessions").answer("OK");
    EXPECT_TRUE(ada.isUsable());

    faults.intercept(http, "GET quiz_sessions.json", historyPage(1, 50, 53));
    ada.openMenu("quiz_library").await(Screen::Library).openMenu("quiz_sessions").await(Screen::Sessions);
    // Run 2 was not completed, so the list leaves it out.
    EXPECT_TRUE(ada.shows("Run 3") && ada.lacks("Run 2"));

    const auto scrollUntil = [&](const std::function<bool()> &reached) {
        // At most 200 notches of 50 ms each, so a condition that is not met ends the loop after
        // ten seconds instead of hanging the test.
        for (int notch = 0; notch < 200 && !reached(); ++notch)
            ada.wheel({450, 800}, 120).wait(50ms);
    };
    faults.intercept(http, "GET quiz_sessions.json offset=50", Scripted::noReply());
    scrollUntil([&] { return ada.hasAlert(); });
    ada.answer("OK");
    ASSERT_TRUE(ada.isUsable());
    faults.intercept(http, "GET quiz_sessions.json offset=50", historyPage(51, 3, 53));
    // A condition that stays false runs all the notches, which takes the list to its very end.
    scrollUntil([] { return false; });
    EXPECT_EQ(ada.findAll("Run 53").size(), 1);
    // The two requests that got no reply and the two pages: scrolling on must not ask for a page
    // twice.
    EXPECT_EQ(faults.received.size(), 4);
    // At the end of the list the last run has room below it to come up under the totals.
    const double lastRow = ada.find("Run 53").contentBounds().center().y();
    EXPECT_LT(lastRow, ada.engine().device.height() / 2);
}

} // namespace vindolo::test
