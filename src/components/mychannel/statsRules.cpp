/*
 * Turns a reply about a quiz into figures that the screens can use directly. matchedTo comes
 * first: it brings the entries into the quiz's order and fills in what is missing, so that
 * computeCorrectness can pair them by index. The other functions need no preparation; they format
 * or filter single values.
 */
#include "components/mychannel/statsRules.h"

#include "library/utils.h"

#include <cmath>

namespace vindolo::stats {

namespace {
constexpr int longestWholeTitle = 31;
constexpr int cutTitleLength = 28;

// Works on a copy, so the reply stays as it was. A question without an entry gets an empty one,
// and each answer nobody picked is added with its default count, after those already there.
QuestionStatistics entryFor(const Question &question, const QuizStatistics &reply)
{
    const auto found = std::ranges::find(reply.statsByQuestion, question.id, &QuestionStatistics::questionId);
    QuestionStatistics entry =
        found == reply.statsByQuestion.end() ? QuestionStatistics{.questionId = question.id} : *found;
    for (const Answer &answer : question.answers) {
        if (std::ranges::count(entry.inputCounts, answer.id, &InputCount::answerId) == 0)
            entry.inputCounts.push_back({.answerId = answer.id});
    }
    return entry;
}
} // namespace

QuizStatistics matchedTo(const Quiz &quiz, const QuizStatistics &reply)
{
    // With 10 runs started, a reported 12 completed becomes 10.
    QuizStatistics matched{.totalSessionsCount = reply.totalSessionsCount,
                           .closedSessionsCount = std::min(reply.closedSessionsCount, reply.totalSessionsCount)};
    for (const Question &question : quiz.questions)
        matched.statsByQuestion.push_back(entryFor(question, reply));
    return matched;
}

const Answer *answerOf(const Question &question, const InputCount &picks)
{
    const auto found = std::ranges::find(question.answers, picks.answerId, &Answer::id);
    return found == question.answers.end() ? nullptr : &*found;
}

double shareOf(const InputCount &picks, const QuestionStatistics &entry)
{
    // Summing as a double avoids integer division: 3 picks of 4 give 0.75. Counts for answers that
    // the question lacks still weigh in the total.
    double total = 0;
    for (const InputCount &each : entry.inputCounts)
        total += each.count;
    return total > 0 ? picks.count / total : 0;
}

std::vector<double> computeCorrectness(const Quiz &quiz, const QuizStatistics &matched)
{
    std::vector<double> shares(quiz.questions.size());
    // The smaller of the two sizes bounds the index; a question beyond the entries keeps the share
    // 0. Several right answers add up: picks of 2, 1 and 1 with the first two right give 0.75.
    for (std::size_t index = 0; index < std::min(shares.size(), matched.statsByQuestion.size()); ++index) {
        const QuestionStatistics &entry = matched.statsByQuestion[index];
        for (const InputCount &picks : entry.inputCounts) {
            if (const Answer *answer = answerOf(quiz.questions[index], picks); answer && answer->right)
                shares[index] += shareOf(picks, entry);
        }
    }
    return shares;
}

int wholePercent(double rate)
{
    // Clamping before rounding keeps extreme rates within the range of an int.
    return int(std::lround(std::clamp(rate, 0.0, 100.0)));
}

QString runTime(double milliseconds)
{
    if (milliseconds <= 0)
        return "-    ";
    // Rounded to whole seconds before the split, so 59600 ms gives "1:00 " and never a seconds
    // part of 60.
    const qint64 seconds = std::llround(milliseconds / 1000);
    return QString("%1:%2 ").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

bool isListed(const HistoryEntry &entry)
{
    return entry.score && entry.closedAt && !entry.quizTitle.isEmpty();
}

QString historyTitle(const QString &title)
{
    // Lengths are in bytes. A title of 31 stays whole, while one of 32 is cut to its first 28 and
    // two dots.
    return utils::byteCount(title) > longestWholeTitle ? utils::firstBytes(title, cutTitleLength) + ".." : title;
}

} // namespace vindolo::stats
