/*
 * Checks the rules behind a quiz's results and a competition's entry form, and the swiping of the
 * result cards. Most tests hand sessions, prizes or answers built on the spot to plain functions.
 * The entry tests follow the form: entryFor() makes its fields from the prize and the remembered
 * values, firstProblem() judges them, and remember() and submissionOf() take the filled fields on.
 * The card strip alone needs a stage, where timed drags move it.
 */
#include "components/finalscreen/cardStrip.h"
#include "components/finalscreen/entry.h"
#include "components/finalscreen/rules.h"
#include "data/languages/finalscreen.h"
#include "library/utils.h"
#include "support/driver.h"
#include "support/printers.h"

namespace vindolo::test {
namespace {
using namespace finalscreen;

TEST(Results, TheyAreToldInTheQuizsLanguageOrElseInEnglish)
{
    EXPECT_EQ(ResultTexts("da")("wrong_category"), "Forkert kategori");
    EXPECT_EQ(ResultTexts("es")("you_win"), "¡Ganastes!");
    EXPECT_EQ(ResultTexts("de")("you_win"), "You win!");
    EXPECT_EQ(ResultTexts("es")("terms2"), "");
}

TEST(Results, TheTimeIsTheRunsOwnOrTheSumOfItsPicks)
{
    // The picks add up to 3683.5 seconds, shown as 01:01:23 with the fraction cut. Once a total is
    // set it wins over the sum, even at 999 ms, which is less than one whole second.
    QuizSession run{.inputs = {{.time = 3'600'000}, {.time = 83'500}}};
    EXPECT_EQ(timeText(run), "01:01:23");
    run.totalTime = 999;
    EXPECT_EQ(timeText(run), "00:00:00");
}

TEST(Results, ABattleIsSeenFromTheViewersSide)
{
    const QuizSession ada{.score = 9, .taker = {.id = "ada", .displayName = QString(25, 'a')}};
    const QuizSession bo{.score = 5, .taker = {.id = "bo"}};
    EXPECT_EQ(verdictKey(ada, bo, "ada"), "you_win");
    EXPECT_EQ(verdictKey(ada, bo, "bo"), "you_lose");
    EXPECT_EQ(verdictKey(bo, ada, "ada"), "you_win");
    EXPECT_EQ(verdictKey(bo, ada, "bo"), "you_lose");
    // Somebody who took no part gets no verdict unless the scores are equal; the same run on both
    // sides makes a draw.
    EXPECT_EQ(verdictKey(ada, bo, "teacher"), "");
    EXPECT_EQ(verdictKey(ada, ada, "teacher"), "draw");
    EXPECT_EQ(shortName(ada.taker, "ada", "You"), "You");
    // A name of 25 letters is cut to 17 and two dots; the viewer's own name gives way to "You"
    // instead.
    EXPECT_EQ(shortName(ada.taker, "bo", "You"), QString(17, 'a') + "..");
}

TEST(Results, TheReviewMarksThePickAndTheRightAnswers)
{
    using enum MarkKind;
    using Marks = std::vector<std::optional<MarkKind>>;
    const Question question{.id = "q",
                            .answers = {{.id = "a", .right = true}, {.id = "b"}, {.id = "c", .wrong = true}}};
    const auto marks = [&](const std::vector<SessionInput> &inputs, bool isPoll) {
        Marks all;
        for (const Answer &answer : question.answers)
            all.push_back(markOf(answer, question, inputs, isPoll));
        return all;
    };
    // The right answer is marked whether picked or not. The pick is marked by the input's own
    // flag, which in the next case makes "b" right although the answer does not say so. The mark
    // on "c" shows up when the question has no pick at all.
    EXPECT_EQ(marks({{.questionId = "q", .answer = Answer{.id = "b"}}}, false), (Marks{Right, Wrong, {}}));
    EXPECT_EQ(marks({{.questionId = "q", .answer = Answer{.id = "b"}, .correct = true}}, false),
              (Marks{Right, Right, {}}));
    EXPECT_EQ(marks({{.questionId = "other", .answer = Answer{.id = "b"}}}, false), (Marks{Right, {}, Wrong}));
    // A poll knows no right or wrong, and here the pick is found by its id alone.
    EXPECT_EQ(marks({{.questionId = "q", .answerId = "b"}}, true), (Marks{{}, Chosen, {}}));
    EXPECT_EQ(marks({}, true), Marks(3));
}

TEST(Results, ACompetitionIsOnWhileItIsActiveInTimeAndAsksForSomething)
{
    const Prize prize{.status = "active",
                      .collectPhoneNumbers = true,
                      .validFrom = utils::timeStampToString(1000),
                      .validTo = utils::timeStampToString(2000)};
    // Both limits are outside the period: at 1000 it has not begun, at 2000 it is over.
    for (const auto &[now, isOn] : {std::pair{1000, false}, {1001, true}, {1999, true}, {2000, false}})
        EXPECT_EQ(isCompetitionOn({.prize = prize}, now), isOn) << now;

    // Each copy breaks one condition at a time well inside the period, so no other condition can
    // be the cause; a limit that is not a date also turns the competition off.
    std::array spoilt{prize, prize, prize};
    spoilt[0].status = "closed";
    spoilt[1].collectPhoneNumbers = false;
    spoilt[2].validTo = "soon";
    for (const Prize &each : spoilt)
        EXPECT_FALSE(isCompetitionOn({.prize = each}, 1500));
}

TEST(Entry, OnlyTheFirstProblemIsReported)
{
    // With these settings the fields are first name, last name, address, title and phone number,
    // counted from 0; a problem carries that index.
    const Prize prize{.collectTitles = true, .collectPhoneNumbers = true};
    const auto problem = [&](const char *lastName, const char *email, const char *phone) {
        return firstProblem(entryFor(
            prize, {{"first_name", "Ada"}, {"last_name", lastName}, {"title", "Dr"}, {"phone_number", phone}}, email));
    };
    // Blanks count as missing, which is reported without a message, and the bad address behind it
    // is not mentioned.
    EXPECT_EQ(problem("  ", "nonsense", ""), (EntryProblem{1}));
    EXPECT_EQ(problem("L", "ada@home", "1"), (EntryProblem{2, "alert_email_not_valid"}));
    EXPECT_EQ(problem("L", "ada.home", "1"), (EntryProblem{2, "alert_email_not_valid"}));
    // Six digits are too few, seven pass; the plus sign, space and hyphen do no harm.
    EXPECT_EQ(problem("L", "a@b.c", "+12 34-56"), (EntryProblem{4, "alert_number_not_valid"}));
    EXPECT_EQ(problem("L", "a@b.c", "+12 34-567"), std::nullopt);
}

TEST(Entry, WhatWasAskedForIsSentAsTypedAndRememberedButForTheAddress)
{
    // This prize does not ask for a title, so the remembered one must survive the saving below and
    // yet stay out of the submission.
    RememberedEntry remembered{{"title", "Dr"}};
    Entry entry = entryFor({.collectPhoneNumbers = true}, remembered, "a@b.c");
    // The phone number is the last field; its trailing space has to reach the submission
    // untouched.
    entry.back().text = "+45 1234 ";
    remember(entry, remembered);
    EXPECT_EQ(remembered.keys(), (QStringList{"first_name", "last_name", "phone_number", "title"}));

    const PrizeSubmission submission = submissionOf(entry, "quiz");
    EXPECT_EQ(submission.phoneNumber, "+45 1234 ");
    EXPECT_EQ(submission.email, "a@b.c");
    EXPECT_EQ(submission.title, std::nullopt);
}

TEST(CardStrip, AFastSwipeGlidesOnToTheNextCardAndASlowOneFallsBack)
{
    Rig rig;
    Driver screen{rig, Profile::Phone};
    Owner owner;
    auto &strip = screen.engine().stage.root().add<Group>({.x = 400, .y = 600}).add<CardStrip>({}, 3);
    // Cards are one pitch apart, so card n is in the middle when the strip is at -n * pitch.
    for (int card = 0; card < 3; ++card)
        strip.add<Rect>({.x = card * CardStrip::pitch}, 500, 300, grey(0.5));
    strip.follow();
    std::vector<int> settled;
    strip.settled.connect(owner, [&](int card) { settled.push_back(card); });

    // Both let go 200 units on, a third of the way to the next card: only the fast one carries on.
    screen.drag({500, 600}, {300, 600}, 2s).wait(1s);
    screen.drag({500, 600}, {300, 600}, 100ms, true).wait(1s);
    // Falling back is reported too, as card 0, before the fast swipe settles on card 1.
    EXPECT_EQ(settled, (std::vector{0, 1}));
    EXPECT_EQ(strip.x(), -CardStrip::pitch);
}

} // namespace
} // namespace vindolo::test
