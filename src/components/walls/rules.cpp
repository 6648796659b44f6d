/*
 * Turns a wall's data into what its viewer reads: a headline, an age, a battle's ranking with its
 * percentages, and whether to offer play. The functions keep no state and work from their
 * arguments alone. Missing names and rates come out as "?" and "-", and an action other than
 * Feedback, Battle or Play gets an empty headline.
 */
#include "components/walls/rules.h"

#include <algorithm>
#include <cmath>

namespace vindolo {

namespace {
constexpr qint64 clockAllowance = 120;

struct TimeUnit {
    qint64 seconds;
    const char *one;
    const char *many;
};
// Largest first, since relativeTime takes the first unit of which at least one whole has passed.
constexpr std::array timeUnits{TimeUnit{86400, "time_day_ago", "time_days_ago"},
                               TimeUnit{3600, "time_hour_ago", "time_hours_ago"},
                               TimeUnit{60, "time_min_ago", "time_mins_ago"}};

QString orUnknown(const QString &name)
{
    return name.isEmpty() ? "?" : name;
}
} // namespace

QString senderName(const WallCustom &custom)
{
    return orUnknown(custom.sender.name);
}

QString headlineOf(const Wall &wall, const QString &viewerId, const Language &language)
{
    const bool isOwner = wall.ownerId == viewerId;
    const bool isBattle = wall.custom.action == WallAction::Battle;
    const QString title = " '" + wall.custom.quizTitle + '\'';
    if (wall.custom.action == WallAction::Feedback)
        return language.text(isOwner ? "feedback_message" : "feedback_push_message") + ':' + title;
    if (!isBattle && wall.custom.action != WallAction::Play)
        return {};
    if (!isOwner) {
        return senderName(wall.custom) + ' ' + language.text(isBattle ? "battle_push_message" : "share_push_message")
               + ' ' + language.text("notif_quiz_title") + title;
    }
    QStringList recipients;
    for (const Participant &user : wall.users)
        recipients += orUnknown(user.displayName);
    return language.text(isBattle ? "you_shared_battle" : "you_shared_quiz") + title + ' ' + language.text("with") + ' '
           + recipients.join(", ");
}

QString relativeTime(qint64 stamp, qint64 now, const Language &language)
{
    for (const TimeUnit &unit : timeUnits) {
        // An age of 200 seconds leaves 80 after the allowance: 0 days, 0 hours, 1 minute. A stamp
        // in the future gives no positive count in any unit and falls through to "time_now".
        if (const qint64 count = (now - stamp - clockAllowance) / unit.seconds; count > 0)
            return language.text("time_for") + QString::number(count) + ' '
                   + language.text(count == 1 ? unit.one : unit.many);
    }
    return language.text("time_now");
}

bool invitesToPlay(const Wall &wall, const QString &viewerId)
{
    const auto isViewers = [&viewerId](const BattleResult &result) { return result.custom.sender.id == viewerId; };
    return (wall.custom.action == WallAction::Battle || wall.custom.action == WallAction::Play)
           && wall.ownerId != viewerId && std::ranges::none_of(wall.battleResults, isViewers);
}

std::vector<BattleResult> rankingOf(const Wall &wall)
{
    std::vector<BattleResult> results = wall.battleResults;
    // The challenger's score is added only when no result is marked as own, so it is not listed
    // twice.
    if (!results.empty() && wall.custom.score && std::ranges::none_of(results, &BattleResult::isOwnResult)) {
        results.push_back({.score = *wall.custom.score,
                           .custom = wall.custom,
                           .correctnesRate = wall.custom.correctnesRate,
                           .isOwnResult = true});
    }
    // Ties keep their order, so an own result added above comes after the others with its score.
    std::ranges::stable_sort(results, std::greater(), &BattleResult::score);
    return results;
}

QString rateOf(const BattleResult &result)
{
    // The rate in custom takes precedence. 59.6 becomes "60%" and 120 becomes "100%".
    const auto &rate = result.custom.correctnessRate ? result.custom.correctnessRate : result.correctnesRate;
    return rate ? QString::number(std::lround(std::clamp(*rate, 0.0, 100.0))) + '%' : "-";
}

} // namespace vindolo
