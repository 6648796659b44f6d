/*
 * Translates between screens and their short names through one array in which a name's position is
 * the enum value.
 */
#include "library/screens.h"

#include <algorithm>
#include <array>

namespace vindolo {

namespace {
// Must follow the order of Screen. The assertion below compares only the count, so two swapped
// names would compile and be mistaken for each other.
constexpr std::array names{"avatarEditor",  "battle",   "changeLogin", "classStats",    "competition",    "create",
                           "fbShare",       "feedback", "finalScreen", "friendProfile", "friendShare",    "friends",
                           "library",       "login",    "map",         "mapSearch",     "myChannel",      "new",
                           "notifications", "play",     "profile",     "questionStats", "questionsIndex", "quizStats",
                           "sessions",      "share",    "taker",       "takerTitle",    "tutorial"};
static_assert(names.size() == std::size_t(Screen::Tutorial) + 1);
} // namespace

QString nameOf(Screen screen)
{
    return names.at(std::size_t(screen));
}

std::optional<Screen> screenNamed(const QString &name)
{
    // The match is exact: "map" gives Screen::Map, "Map" gives nothing.
    const auto *found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? std::nullopt : std::optional(Screen(found - names.begin()));
}

} // namespace vindolo
