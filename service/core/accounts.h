// Users, the schools and classes they belong to, and the tokens with which they act.
#pragma once

#include "core/clock.h"
#include "store/database.h"

#include <functional>

namespace vindolo::service {

namespace provider {
inline constexpr auto local = "local";
inline constexpr auto social = "facebook";
inline constexpr auto school = "unilogin";
} // namespace provider

namespace role {
inline constexpr auto owner = "owner";
inline constexpr auto pupil = "elev";
inline constexpr auto teacher = "lærer";
} // namespace role

struct NewAccount {
    QString username;
    QString displayName; ///< The user name as typed when empty.
    QString email;
    QString password; ///< Without one, the account signs in through its provider only.
    QString providerName = provider::local;
    QString providedId; ///< The id at the provider; a guest's begins with "guest".
    QString role = role::owner;
    QString languageCode;
    QString schoolId;
    QStringList classIds; ///< The first is the class that the user publishes to.
};

/// Makes the hash of a new password. Without one, `Accounts` makes it on the spot, which takes about 100 ms.
using PasswordHasher = std::function<QString(const QString &password)>;

/// Users are rows of the table `users`. Operations throw a `Refusal` for names, addresses or passwords that won't do.
class Accounts {
public:
    Accounts(Database &db, const Clock &clock) : m_db(db), m_clock(clock) {}

    /// Each returns the new id.
    QString create(const NewAccount &account, const PasswordHasher &hasher = {});
    QString createSchool(const QString &name);
    QString createClass(const QString &schoolId, const QString &title);

    std::optional<Row> byId(const QString &id);
    std::optional<Row> byUsername(const QString &username);
    std::optional<Row> byEmail(const QString &email);
    std::optional<Row> byProvider(const QString &providerName, const QString &providedId);
    std::optional<Row> byToken(const QString &token);
    /// The wanted user name, numbered when it is taken.
    QString freeUsername(const QString &wanted);

    void setUsername(const QString &userId, const QString &username);
    void setEmail(const QString &userId, const QString &email);
    /// Also ends every sign-in but the one with `keptToken`. The password's length is checked before it is hashed.
    void setPassword(const QString &userId, const QString &password, const QString &keptToken = {},
                     const PasswordHasher &hasher = {});

    /// A lasting token; it does not count as a sign-in.
    QString issueToken(const QString &userId);
    /// Counts a sign-in and returns its token.
    QString signIn(const QString &userId);
    /// The digest of a device token that the user was given at an earlier sign-in, or an empty text.
    QString knownDevice(const QString &username, const QString &deviceToken);
    /// The device token that a sign-in hands back: the one it came with when that is the user's, else a new one. The
    /// most recently used `devicesKept` of each user are kept.
    QString rememberDevice(const QString &userId, const QString &deviceToken);
    /// Whether the user signed in from the address (a caller's network) within `addressKeptMs`.
    bool knownAddress(const QString &username, const QString &address);
    /// Notes a sign-in from the address. The most recently used `addressesKept` of each user are kept.
    void rememberAddress(const QString &userId, const QString &address);
    /// A token that the application exchanges, once and within minutes, for a sign-in.
    QString issueShortLivedToken(const QString &userId);
    /// Spends a short-lived token and returns the id of its user.
    std::optional<QString> redeemShortLivedToken(const QString &token);

    /// The user's classes (`_id`, `title`), in the order of joining.
    QList<Row> classesOf(const QString &userId);
    bool teachesClass(const Row &user, const QString &classId);
    bool teachesPupil(const Row &user, const QString &pupilId);

private:
    QString freeValue(const QString &column, const QString &wanted);
    QString storeToken(const QString &userId, const QJsonValue &expiresAt);

    Database &m_db;
    const Clock &m_clock;
};

} // namespace vindolo::service
