/*
 * Checks the rules for playing a quiz as plain functions: the length of a run, how a pick is
 * marked, the final score, and the media a question needs. Star ratings and the places of the
 * answer boxes are covered too. The functions take their quiz, answers and times as arguments, so
 * the tables need no running game.
 */
#include "components/taker/media.h"
#include "components/taker/rules.h"
#include "components/taker/stars.h"
#include "data/answerLayouts.h"
#include "data/json.h"
#include "support/printers.h"

namespace vindolo::test {
namespace {

TEST(Stars, ARatingIsRoundedToHalfStars)
{
    using enum Star;
    EXPECT_THAT(starsFor(2.5), testing::ElementsAre(Full, Full, Half, Empty, Empty));
    EXPECT_THAT(starsFor(2.2), testing::ElementsAre(Full, Full, Empty, Empty, Empty));
    EXPECT_THAT(starsFor(4.75), testing::Each(Full));
    EXPECT_THAT(starsFor(0), testing::Each(Empty));
}

TEST(AnswerLayouts, BoxesSpreadOnATallScreen)
{
    const Device phone{.profile = Profile::Phone};
    EXPECT_EQ(answerBoxes(AnswerLayout::List2, phone).at(1).center(), QPointF(400, 132));
    const QRectF last = answerBoxes(AnswerLayout::Grid4, phone).at(3);
    // With its centre at 595 this box runs from x = 408.125 to 781.875, wholly in the right half
    // of a content area 800 wide.
    EXPECT_EQ(last.size(), QSizeF(373.75, 217.5));
    EXPECT_EQ(last.center().x(), 595);
    EXPECT_NEAR(last.center().y(), 114.33, 0.01);
}

TEST(Run, ItIsNoLongerThanTheQuiz)
{
    // The quiz has three questions. Asking for 9 is capped at 3, and 0 stands for no limit, so it
    // plays 3 as well.
    for (const auto &[asked, played] : {std::pair{2, 2}, {9, 3}, {0, 3}})
        EXPECT_EQ(taker::runLength({.questions = {{}, {}, {}}, .numberOfQuestions = asked}), played);
}

TEST(Run, APickIsMarkedByTheQuizsSettings)
{
    using enum MarkKind;
    // The setting has three states, which is why the quizzes are given as JSON: true marks the
    // pick and reveals the right answer after a wrong one, false hides the verdict and clicks
    // instead, and an absent key hides it without a click. A poll overrides this: even the right
    // answer is just marked as chosen. The index 3 lies past the two answers and counts as a wrong
    // pick.
    const struct {
        QJsonObject quiz;
        int pick;
        bool isLast;
        taker::Outcome expected;
    } cases[] = {
        {{{"show_correct_answers", true}}, 1, false, {true, Right, false, {}, 2000ms}},
        {{{"show_correct_answers", true}}, 0, false, {false, Wrong, false, {1}, 2800ms}},
        {{{"show_correct_answers", true}}, 3, false, {false, Wrong, false, {1}, 2800ms}}, // an empty slot
        {{{"show_correct_answers", false}}, 1, false, {true, Undisclosed, true, {}, 2000ms}},
        {{{"show_correct_answers", false}}, 0, false, {false, Undisclosed, true, {}, 2000ms}},
        {{{"show_correct_answers", false}}, 0, true, {false, Undisclosed, true, {}, 2800ms}},
        {{}, 0, false, {false, Undisclosed, false, {}, 2800ms}},
        {{{"show_correct_answers", true}, {"poll", true}}, 1, true, {false, Chosen, false, {}, 2000ms}},
    };
    const auto fields = [](const taker::Outcome &outcome) {
        return std::tuple(outcome.isRight, outcome.mark, outcome.clicks, outcome.revealed, outcome.pause.count());
    };
    for (const auto &each : cases) {
        Quiz quiz;
        json::read(each.quiz, quiz);
        // The second of the two answers is the right one, so index 1 is what a wrong pick reveals.
        EXPECT_EQ(fields(taker::outcomeOf(quiz, {{}, {.right = true}}, each.pick, each.isLast)), fields(each.expected))
            << "case " << &each - cases;
    }
    // A right pick still reveals the other right answer, and the pause then grows from 2000 to
    // 2800 ms.
    const auto twoRight = taker::outcomeOf({.showCorrectAnswers = true}, {{.right = true}, {.right = true}}, 0, false);
    EXPECT_EQ(fields(twoRight), fields({true, Right, false, {1}, 2800ms}));
}

TEST(Run, HalfOfTheScoreIsForSpeed)
{
    const std::vector<ResultValue> bands{{.name = "Good", .from = 50, .to = 99}};
    // Half a million goes by the share of right picks, the rest by speed. For 3 of 4 in 20 seconds
    // that is 375,000 plus 275,000 for speed; after five minutes speed gives nothing, so 2 of 3
    // leaves 333,333. The rate is rounded to a whole number, 67, before the band is looked up.
    const struct {
        int right, picks;
        Millis time;
        double rate;
        int score;
        const char *band;
    } cases[] = {{3, 4, 20s, 75, 650'000, "Good"},
                 {3, 3, 0s, 100, 1'000'000, ""},
                 {2, 3, 5min, 67, 333'333, "Good"},
                 {0, 4, 1s, 0, 0, ""}};
    for (const auto &each : cases) {
        const auto result =
            taker::scored({.inputsCount = each.picks, .correctInputsCount = each.right}, each.time, bands);
        EXPECT_EQ(result.correctnessRate, each.rate);
        EXPECT_EQ(result.score, each.score);
        // The band covers 50 to 99, so rates of 100 and 0 find none; the result value is there all
        // the same, with an empty name.
        EXPECT_EQ(result.resultValue->name, each.band);
    }
    // The fields are minutes, seconds and hundredths: 71.5 seconds is 1 minute, 11 seconds and 50
    // hundredths.
    EXPECT_EQ(taker::clockText(71500ms), "01:11:50");
}

TEST(Run, AQuestionsMediaAreNamedAfterTheirAddressesAndItsLastSoundPlays)
{
    const auto sound = [](const char *mp3) {
        return CanvasObject{.objectType = "audio/aif", .altResourceUrls = AltResourceUrls{.mp3 = mp3}};
    };
    Question question{.id = "q7",
                      .type = ContentType::Audio,
                      .canvas = Canvas{.objects = {sound("http://h/1.mp3"), sound("http://h/2.mp3")},
                                       .previews = {{.uri = "http://h/own/q.jpg"}}},
                      .answers = {{.canvas = Canvas{.previews = {{.uri = "http://h/own/a.png"}}}}, {}}};
    // Pictures take their names from their addresses, but the sound is named after the question's
    // id and the index plus one, so index 2 gives audio3. Of the two sounds the last is listed,
    // and the second answer, which has no canvas, adds nothing.
    const taker::Media expected{
        {"q", "http://h/own/q.jpg"}, {"q7_audio3", "http://h/2.mp3"}, {"a", "http://h/own/a.png"}};
    EXPECT_EQ(taker::mediaOf(question, 2), expected);
    EXPECT_EQ(taker::pictureFile(question.answers[0].canvas), inTemporary("a.png"));
    EXPECT_EQ(taker::soundFileName(question, 2), "q7_audio3.mp3");
}

} // namespace
} // namespace vindolo::test
