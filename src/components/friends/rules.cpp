/*
 * Turns people and statistics into short texts that fit the screen, with a fallback for a missing
 * name and a dash for a missing number.
 */
#include "components/friends/rules.h"

#include "library/utils.h"

#include <cmath>

namespace vindolo {

namespace {
constexpr qsizetype longestName = 29;

/// Halves go up, and there are no trailing zeros.
QString rounded(std::optional<double> value, int decimals, const QString &unit = {})
{
    if (!value)
        return "-";
    // With one decimal, 4.25 becomes floor(42.5 + 0.5) / 10 = 4.3, and 3.0 is written as "3".
    const double factor = std::pow(10, decimals);
    return QString::number(std::floor(*value * factor + 0.5) / factor, 'g', 15) + unit;
}

QString duration(std::optional<double> milliseconds, const QString &minutes)
{
    if (!milliseconds)
        return "-";
    // Clamped before rounding, so a negative time reads as 0:00 and a huge one still fits the
    // integer. 83500 ms round to 84 seconds and read "1:24 " before the unit. Hours are not split
    // off: one hour is 60:00.
    const qint64 seconds = std::llround(std::clamp(*milliseconds, 0.0, 1e15) / 1000);
    return QString("%1:%2 ").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0')) + minutes;
}
} // namespace

QString shortened(const QString &text, qsizetype limit)
{
    return utils::byteCount(text) > limit ? utils::cutText(text, limit) : text;
}

QString shownName(const Friend &person, const QString &fallback)
{
    const QString &name = person.displayName.isEmpty() ? person.username : person.displayName;
    // Only a real name is cut, the fallback is returned as it is.
    return name.isEmpty() ? fallback : shortened(name, longestName);
}

double friendFontSize(const Device &device, double size)
{
    // Small text shrinks on a tablet and large text grows: 30 becomes 26 and 50 becomes 52. The
    // size has to be above 10, or nothing is left of it.
    return device.isTablet() ? (size - 10) * 1.3 : size;
}

std::vector<Figure> figuresOf(const UserStatistics &statistics, const QString &minutes)
{
    // Two decimals do not show on whole counts, so 12 stays "12".
    return {{"quizzes_taken", rounded(statistics.quizzesTaken, 2)},
            {"average_correctness_rate", rounded(statistics.averageCorrectnessRate, 0, " %")},
            {"average_session_time", duration(statistics.averageSessionTime, minutes)},
            {"created_quizzes_count", rounded(statistics.createdQuizzesCount, 2)},
            {"created_quizzes_average_rating", rounded(statistics.createdQuizzesAverageRating, 1, " / 5")},
            {"nb_of_battles", rounded(statistics.nbOfBattles, 2)},
            {"nb_of_battles_won", rounded(statistics.nbOfBattlesWon, 2)}};
}

} // namespace vindolo
