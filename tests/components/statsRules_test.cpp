/*
 * Checks how a statistics reply is fitted to its quiz before shares are computed, and how times
 * and titles are made to fit a column. The share functions get the matched result and not the
 * reply, so their figures line up with the quiz's questions by position.
 */
#include "components/mychannel/statsRules.h"
#include "library/graph.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vindolo::test {

TEST(StatsRules, FiguresFollowTheQuizWhateverTheReplyHolds)
{
    const auto question = [](const QString &id) {
        return Question{.id = id, .answers = {{.id = id + "+", .right = true}, {.id = id + "-"}}};
    };
    const Quiz quiz{.questions = {question("a"), question("b"), question("c")}};
    const QuizStatistics reply{
        .totalSessionsCount = 4,
        .closedSessionsCount = 9,
        .statsByQuestion = {
            {.questionId = "c", .inputCounts = {{.answerId = "c+", .count = 1}, {.answerId = "gone", .count = 1}}},
            {.questionId = "unknown", .inputCounts = {{.answerId = "x", .count = 3}}},
            {.questionId = "a", .inputCounts = {{.answerId = "a-", .count = 1}, {.answerId = "a+", .count = 3}}}}};

    // Rows come out in quiz order a, b, c: the unknown one is dropped, b gets an empty one, and 9
    // closed sessions are capped at the total of 4. The pick of the vanished answer still counts,
    // so c has 2 of 4 sessions done (0.5) and 1 of 2 picks right (0.5).
    const QuizStatistics matched = stats::matchedTo(quiz, reply);
    EXPECT_EQ(matched.closedSessionsCount, 4);
    EXPECT_THAT(completionShares(matched), testing::ElementsAre(1, 0, 0.5));
    EXPECT_THAT(stats::computeCorrectness(quiz, matched), testing::ElementsAre(0.75, 0, 0.5));
    EXPECT_EQ(matched.statsByQuestion.at(1).inputCounts.size(), 2) << "unpicked answers still get their pies";
}

TEST(StatsRules, TimesAndTitlesFitTheirColumns)
{
    // Rounding to whole seconds comes before the split into minutes, so 119,700 ms gives 2:00 and
    // not 1:60.
    for (const auto &[time, text] : {std::pair(89'600, "1:30 "), {150'000, "2:30 "}, {119'700, "2:00 "}, {0, "-    "}})
        EXPECT_EQ(stats::runTime(time), text);
    EXPECT_EQ(stats::historyTitle(QString(31, 'x')), QString(31, 'x'));
    // At 32 letters the title is cut to 28 plus two dots, which makes 30.
    EXPECT_EQ(stats::historyTitle(QString(32, 'x')), QString(28, 'x') + "..");
}

} // namespace vindolo::test
