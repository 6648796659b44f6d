/*
 * Decides what the results screen says, marks and offers, without drawing anything. The functions
 * work from their arguments and keep no state, so they can be called in any order.
 */
#include "components/finalscreen/rules.h"

#include "library/utils.h"

namespace vindolo::finalscreen {

namespace {
constexpr int longestName = 20;
constexpr int cutNameLength = 17;
} // namespace

QString timeText(const QuizSession &run)
{
    // Summing in a double avoids integer overflow, and the clamp keeps the conversion to qint64 in
    // range. A recorded total wins over the sum; 3723000 ms gives 01:02:03.
    double sum = 0;
    for (const SessionInput &input : run.inputs)
        sum += double(input.time);
    const Millis time(run.totalTime.value_or(qint64(std::clamp(sum, 0.0, 1e12))));
    return QString::asprintf("%02i:%02i:%02i", int(time / 1h), int(time / 1min % 60), int(time / 1s % 60));
}

QString verdictKey(const QuizSession &run, const QuizSession &opponent, const QString &viewerId)
{
    if (run.score == opponent.score)
        return "draw";
    if (viewerId != run.taker.id && viewerId != opponent.taker.id)
        return {};
    // Both comparisons are false when the opponent is watching and has the higher score, and equal
    // booleans mean a win.
    return (viewerId == run.taker.id) == (run.score > opponent.score) ? "you_win" : "you_lose";
}

QString shortName(const Participant &player, const QString &viewerId, const QString &you)
{
    // Lengths are in bytes: 20 still pass, 21 are cut to 17 and two dots.
    if (utils::byteCount(player.displayName) <= longestName)
        return player.displayName;
    return player.id == viewerId ? you : utils::firstBytes(player.displayName, cutNameLength) + "..";
}

std::optional<MarkKind> markOf(const Answer &answer, const Question &question, const std::vector<SessionInput> &inputs,
                               bool isPoll)
{
    const auto input = std::ranges::find(inputs, question.id, &SessionInput::questionId);
    const bool hasInput = input != inputs.end();
    const bool isPicked = hasInput && !answer.id.isEmpty() && input->pickedId() == answer.id;
    if (isPoll)
        return isPicked ? std::optional(MarkKind::Chosen) : std::nullopt;

    // Without a recorded answer the pick is unknown, and an answer flagged wrong gets the mark
    // whether or not it was picked.
    const bool knowsPick = hasInput && input->answer;
    if (answer.right || (knowsPick && isPicked && input->correct))
        return MarkKind::Right;
    return (knowsPick ? isPicked : answer.wrong) ? std::optional(MarkKind::Wrong) : std::nullopt;
}

double explanationSize(const QString &explanation)
{
    const qsizetype length = utils::byteCount(explanation);
    return length > 600 ? 32 : length > 450 ? 36 : length > 370 ? 38 : 39;
}

bool isCompetitionOn(const Quiz &quiz, qint64 epochSeconds)
{
    if (!quiz.prize || !quiz.prize->isActive())
        return false;
    const Prize &prize = *quiz.prize;
    const auto from = utils::timeStringToStamp(prize.validFrom);
    const auto to = utils::timeStringToStamp(prize.validTo);
    // A date that cannot be read means no competition, and both limits are exclusive.
    return (prize.collectEmails || prize.collectNames || prize.collectPhoneNumbers || prize.collectTitles) && from && to
           && *from < epochSeconds && epochSeconds < *to;
}

} // namespace vindolo::finalscreen
