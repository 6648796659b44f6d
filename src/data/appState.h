// What the application remembers from one run to the next.
#pragma once

#include "data/user.h"

#include <QMap>

namespace vindolo {

/// A setting's value, with the number under which it is stored.
enum class Toggle { On = 1, Off = 2 };

/// A record that lacks a setting keeps lacking it, and the setting is then neither on nor off.
struct AppSettings : Record {
    std::optional<Toggle> voiceOver;
    std::optional<Toggle> staySignedIn;

    static AppSettings defaults() { return {.voiceOver = Toggle::Off, .staySignedIn = Toggle::On}; }
};

enum class SignInWay { Login, Signup, Sso };
constexpr auto spellings(SignInWay)
{
    return std::array{"login", "signup", "sso"};
}

struct AppState : Record {
    std::optional<User> user; ///< an empty record on the first run, and absent after a sign-out
    AppSettings settings = AppSettings::defaults();
    QString language; ///< empty until the user chooses one
    int badgeCount = 0;
    bool tutorial = false; ///< the offer of the tutorial has been answered
    QString lastuser;
    std::optional<SignInWay> loggedIn;
    QString pushToken;
    bool isTeacher = false;
    /// By user name, what the web service gave this device at the user's last sign-in on it, so that the user still
    /// signs in here while others guess at the account elsewhere. It outlasts a sign-out.
    QMap<QString, QString> deviceTokens;

    /// A user's last answers in the prize form, by field id.
    QMap<QString, QString> prizeAnswers(const QString &userId) const;
    void setPrizeAnswers(const QString &userId, const QMap<QString, QString> &answers);
};

} // namespace vindolo
