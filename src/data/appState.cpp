/*
 * Maps the stored application state to and from JSON, one row per member. Prize answers have no
 * row: they lie among the state's unknown entries under the user's id, and a write carries those
 * along.
 */
#include "data/appState.h"

#include "data/json.h"

namespace vindolo {

namespace {
// An unset toggle goes out as 0, which adds no key. When reading, a number other than 1 or 2
// leaves the toggle as it was.
void toggleField(Mapping &map, const QString &key, std::optional<Toggle> &toggle)
{
    int number = toggle ? int(*toggle) : 0;
    map(key, number);
    if (map.isReading() && (number == int(Toggle::On) || number == int(Toggle::Off)))
        toggle = Toggle(number);
}
} // namespace

QMap<QString, QString> AppState::prizeAnswers(const QString &userId) const
{
    QMap<QString, QString> answers;
    json::read(unknown.value(userId), answers);
    return answers;
}

void AppState::setPrizeAnswers(const QString &userId, const QMap<QString, QString> &answers)
{
    unknown.insert(userId, json::write(answers));
}

void fields(Mapping &map, AppSettings &settings)
{
    toggleField(map, "voice_over", settings.voiceOver);
    toggleField(map, "stay_signed_in", settings.staySignedIn);
}

void fields(Mapping &map, AppState &state)
{
    map("user", state.user);
    // Written even when empty: without the key the next read would keep the defaults, while an
    // empty object leaves both toggles unset.
    map("settings", state.settings, Written::Always);
    map("language", state.language);
    map("badgeCount", state.badgeCount);
    map("tutorial", state.tutorial);
    map("lastuser", state.lastuser);
    map("logged_in", state.loggedIn);
    map("push_token", state.pushToken);
    map("isTeacher", state.isTeacher);
    map("device_tokens", state.deviceTokens);
}

} // namespace vindolo
