/*
 * Draws the pie and the bar graph on a rig's stage and checks what they show as the rig's time
 * moves on. The charts animate, so the tests advance or settle the rig before they read sizes and
 * texts. The graph's labels are compared as a complete set, which also catches a label too many.
 */
#include "engine/display/shapes.h"
#include "library/graph.h"
#include "library/pie.h"
#include "support/driver.h"

namespace vindolo::test {
namespace {

struct Charts : testing::Test {
    Rig rig;
    Driver screen{rig};
    Ui ui{screen.engine()};
    Group &root = screen.engine().stage.root();
};

TEST_F(Charts, ThePiesNumberTrailsItsWedgeAndEndsOnThePercentage)
{
    auto &pie = root.add<Pie>({.x = 400, .y = 400}, ui, PieStyle{});
    int calls = 0;
    pie.start(100, [&] { ++calls; });
    rig.clock.advance(170ms);
    EXPECT_EQ(pie.percentage(), "10%");
    rig.clock.advance(2s);
    // 102 of 360 degrees is 28.3 percent, shown as 28.
    EXPECT_EQ(pie.sweep(), 102);
    EXPECT_EQ(pie.percentage(), "28%");
    EXPECT_EQ(calls, 1);
}

TEST_F(Charts, APieOfNothingCallsBackAtOnce)
{
    for (const double angle : {0.0, -5.0, std::nan("")}) {
        auto &pie = root.add<Pie>({}, ui, PieStyle{});
        bool isDone = false;
        pie.start(angle, [&] { isDone = true; });
        EXPECT_TRUE(isDone);
        EXPECT_EQ(pie.percentage(), "0%");
    }
}

TEST_F(Charts, BarsGrowToTheirSharesAndOnlyTallOnesShowAValue)
{
    const auto answered = [](int first, int second) {
        return QuestionStatistics{.inputCounts = {{.count = first}, {.count = second}}};
    };
    // With 8 sessions, question 1 has 7 + 3 = 10 answers and is held at a full share, 200 high;
    // question 2 has 4 of 8 and gets 100; question 3 has 1 of 8, too low a bar to carry a value.
    QuizStatistics statistics{.totalSessionsCount = 8,
                              .statsByQuestion = {answered(7, 3), answered(1, 3), answered(1, 0)}};
    root.add<Graph>({.x = 50, .y = 400}, completionShares(statistics), GraphStyle{.xAxis = "x", .yAxis = "y"});
    rig.settle();
    EXPECT_EQ(screen.find("bar 1").height(), 200);
    EXPECT_EQ(screen.find("bar 2").height(), 100);
    EXPECT_THAT(screen.texts(), testing::UnorderedElementsAre("x", "y", "1", "2", "3", "100", "50"));

    statistics.totalSessionsCount = 0;
    EXPECT_THAT(completionShares(statistics), testing::Each(0));
}

TEST_F(Charts, ACrowdedGraphNumbersEveryFifthBarAndClosesItsGaps)
{
    root.add<Graph>({.x = 50, .y = 400}, std::vector(20, 0.5), GraphStyle{.xAxis = "x", .yAxis = "y"});
    rig.settle();
    EXPECT_THAT(screen.texts(), testing::UnorderedElementsAre("x", "y", "1", "5", "10", "15", "20"));
    // The gap shrinks as bars are added: still 3 at 37 bars, none at 38.
    for (const auto &[bars, gap] : {std::pair{2, 10}, {3, 9}, {12, 8}, {37, 3}, {38, 0}, {90, 0}})
        EXPECT_EQ(barGap(bars), gap) << bars;
}

} // namespace
} // namespace vindolo::test
