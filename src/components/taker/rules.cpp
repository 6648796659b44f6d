/*
 * Pure functions that turn a quiz's settings and the answers on show into the course of a run.
 * During the run, outcomeOf() judges one pick at a time; at its end, scored() works from the
 * counts that the caller has gathered. No state is kept between calls.
 */
#include "components/taker/rules.h"

#include "data/models.h"

namespace vindolo::taker {

namespace {
constexpr auto plainPause = 2000ms;
constexpr auto timeToSeeTheAnswer = 800ms;
constexpr double bestScore = 1'000'000; // half for the right answers, half for speed
constexpr double pointsPerMillisecond = 5;
} // namespace

int runLength(const Quiz &quiz)
{
    const int available = int(quiz.questions.size());
    return quiz.numberOfQuestions > 0 ? std::min(quiz.numberOfQuestions, available) : available;
}

Outcome outcomeOf(const Quiz &quiz, const std::vector<Answer> &answers, int pick, bool isLastQuestion)
{
    Outcome outcome{.clicks = quiz.hidesCorrectAnswers(), .pause = plainPause};
    if (quiz.poll) {
        outcome.mark = MarkKind::Chosen;
        return outcome;
    }

    std::vector<int> othersRight;
    for (int index = 0; index < std::ssize(answers); ++index) {
        if (!answers[std::size_t(index)].right)
            continue;
        if (index == pick)
            outcome.isRight = true;
        else
            othersRight.push_back(index);
    }
    // The longer pause leaves time to see a right answer that was not picked. If the only right
    // answer is picked, the pause stays at 2000 ms; a wrong pick makes it 2800 ms. When the quiz
    // hides its correct answers, only the last question can get the longer pause.
    if ((!outcome.isRight || !othersRight.empty()) && (isLastQuestion || !quiz.hidesCorrectAnswers()))
        outcome.pause += timeToSeeTheAnswer;
    if (quiz.showCorrectAnswers) {
        outcome.mark = outcome.isRight ? MarkKind::Right : MarkKind::Wrong;
        outcome.revealed = othersRight;
    }
    return outcome;
}

QString clockText(Millis time)
{
    // Each part is cut off, not rounded, and minutes do not roll over into hours: an hour reads
    // "60:00:00".
    return QString::asprintf("%02i:%02i:%02i", int(time / 1min), int(time / 1s % 60), int(time / 10ms % 100));
}

SessionResult scored(QuizSession session, Millis total, const std::vector<ResultValue> &bands)
{
    const double right = session.correctInputsCount;
    // At least 1, so that a run without picks gets rate 0 and score 0 instead of a division by
    // zero.
    const double picks = std::max(session.inputsCount, 1);
    session.correctnessRate = std::round(100 * right / picks);
    session.resultValue = models::getResultValue(session.correctnessRate, bands).value_or(ResultValue());

    const double base = bestScore / 2 * right / picks;
    // The bonus starts as high as the base and loses 5 points per millisecond. With 8 of 10 right
    // in 20 s, the base is 400,000, the bonus 300,000 and the score 700,000; from 80 s on, that
    // bonus is 0.
    const double bonus = std::clamp(base - pointsPerMillisecond * double(total.count()), 0.0, bestScore / 2);
    session.score = int(std::clamp(base + bonus, 0.0, bestScore));
    session.totalTime = total.count();
    return {std::move(session), std::nullopt};
}

} // namespace vindolo::taker
