/*
 * Keeps the rows of users, schools and classes, along with the tokens, devices and addresses that
 * belong to signing in. User names and e-mail addresses are lower-cased both when stored and when
 * looked up, and the two sides must stay alike. Tokens are handed out in clear but stored as
 * digests. A null expiry marks a lasting token, which byToken accepts; a set expiry marks a
 * short-lived one, which redeemShortLivedToken spends. Devices and addresses have tables of their
 * own, trimmed whenever one is remembered.
 */
#include "core/accounts.h"

#include "core/secrets.h"
#include "http/message.h"

#include <QRegularExpression>

namespace vindolo::service {
namespace {

constexpr qsizetype maxNameLength = 64;
constexpr qsizetype maxEmailLength = 254;
constexpr qsizetype minPasswordBytes = 4;
constexpr qsizetype maxPasswordBytes = 1024;
constexpr qint64 shortLivedMs = 5 * 60 * 1000;
constexpr int devicesKept = 20;   // one's own phone, tablet and computer, and the school's, with room to spare
constexpr int addressesKept = 20; // home, school, a grandparent's, a phone's networks
// The LL makes the product 64 bits wide: 2,592,000,000 ms is more than a 32-bit int holds.
constexpr qint64 addressKeptMs = 30LL * 24 * 3'600'000; // a month: the summer holidays aside, a school's is kept

// An absent value is stored as null rather than as empty text, so that byProvider with an empty id
// does not find an account that has none.
QJsonValue nullIfEmpty(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// The caller looks up the holder of the name and passes it in. A holder with the same id is the
// user, who may set the present name again. The result is the lower-case form to be stored.
QString checkedUsername(const QString &username, const std::optional<Row> &holder, const QString &userId)
{
    static const QRegularExpression control(R"(\p{Cc})");
    if (username.trimmed().isEmpty() || username.size() > maxNameLength || username.contains(control))
        throw Refusal::malformed(QString("A user name has 1 to %1 characters.").arg(maxNameLength));
    if (holder && holder->id() != userId)
        throw Refusal(409, "That user name is taken.");
    return username.toLower();
}

/// A channel's name stands unescaped in share addresses.
QString channelName(const QString &username)
{
    static const QRegularExpression unsafe("[^a-z0-9_-]");
    // Decomposition splits an accented letter into its base and a mark, and the mark is then
    // removed: "Café 7" becomes "cafe7". A letter that has no decomposition goes entirely, so
    // "Smør" becomes "smr".
    const QString name = username.toLower().normalized(QString::NormalizationForm_KD).remove(unsafe);
    return name.isEmpty() || name == "battle" ? "channel" : name; // "/battle/" marks a battle's address
}

bool isTeacher(const Row &user)
{
    return user.text("role") == QString(role::teacher);
}

} // namespace

// The user, the credentials and the class memberships are written in one transaction with the
// commit last, so a refusal from setEmail or setPassword leaves by exception before anything is
// committed. Both setters update the row by its id and therefore have to follow the insert.
QString Accounts::create(const NewAccount &account, const PasswordHasher &hasher)
{
    // The id is made before the name is checked. As it is new, no holder of the name can match it,
    // and a name in use is refused.
    const QString id = secrets::newId();
    Transaction transaction(m_db);
    m_db.insert("users", {{"_id", id},
                          {"username", checkedUsername(account.username, byUsername(account.username), id)},
                          {"display_name", account.displayName.isEmpty() ? account.username : account.displayName},
                          {"provider_name", account.providerName},
                          {"provided_id", nullIfEmpty(account.providedId)},
                          {"role", account.role},
                          {"channel_id", secrets::newId()},
                          {"channel_short_name", freeValue("channel_short_name", channelName(account.username))},
                          {"school_id", nullIfEmpty(account.schoolId)},
                          {"language_code", nullIfEmpty(account.languageCode)}});
    if (!account.email.isEmpty())
        setEmail(id, account.email);
    // An empty password means that the account has none, so it must not reach the length check in
    // setPassword.
    if (!account.password.isEmpty())
        setPassword(id, account.password, {}, hasher);
    // classesOf returns memberships in the order of seq, and the first class is the one published
    // to, so the order of this list has to be kept.
    for (const QString &classId : account.classIds)
        m_db.insert("class_members", {{"user_id", id}, {"class_id", classId}});
    transaction.commit();
    return id;
}

QString Accounts::createSchool(const QString &name)
{
    QString id = secrets::newId();
    m_db.insert("schools", {{"_id", id}, {"name", name}});
    return id;
}

QString Accounts::createClass(const QString &schoolId, const QString &title)
{
    QString id = secrets::newId();
    m_db.insert("classes", {{"_id", id}, {"school_id", schoolId}, {"title", title}});
    return id;
}

std::optional<Row> Accounts::byId(const QString &id)
{
    return m_db.row("SELECT * FROM users WHERE _id = ?", {id});
}

std::optional<Row> Accounts::byUsername(const QString &username)
{
    return m_db.row("SELECT * FROM users WHERE username = ?", {username.toLower()});
}

std::optional<Row> Accounts::byEmail(const QString &email)
{
    return m_db.row("SELECT * FROM users WHERE email = ?", {email.trimmed().toLower()});
}

std::optional<Row> Accounts::byProvider(const QString &providerName, const QString &providedId)
{
    return m_db.row("SELECT * FROM users WHERE provider_name = ? AND provided_id = ?", {providerName, providedId});
}

// Asks for a null expiry, so a short-lived token cannot act for its user until it has been
// exchanged.
std::optional<Row> Accounts::byToken(const QString &token)
{
    return m_db.row("SELECT users.* FROM tokens JOIN users ON _id = user_id WHERE digest = ? AND expires_at IS NULL",
                    {secrets::digest(token)});
}

// Reserves nothing: create and setUsername check the name again when they write it.
QString Accounts::freeUsername(const QString &wanted)
{
    return freeValue("username", wanted.toLower());
}

void Accounts::setUsername(const QString &userId, const QString &username)
{
    m_db.update("users", userId, {{"username", checkedUsername(username, byUsername(username), userId)}});
}

void Accounts::setEmail(const QString &userId, const QString &email)
{
    // Asks for something on both sides of a single @ and no white space. Whether the address
    // exists is not tested.
    static const QRegularExpression plausible(R"(\A[^@\s]+@[^@\s]+\z)");
    const QString address = email.trimmed().toLower();
    if (address.size() > maxEmailLength || !plausible.match(address).hasMatch())
        throw Refusal::malformed("That is not an e-mail address.");
    // The application knows this wording, and translates it.
    if (const auto holder = byEmail(address); holder && holder->id() != userId)
        throw Refusal(409, "There is already an account with that email address.");
    m_db.update("users", userId, {{"email", address}});
}

void Accounts::setPassword(const QString &userId, const QString &password, const QString &keptToken,
                           const PasswordHasher &hasher)
{
    // The length is measured in UTF-8 bytes, not letters: "æøå" counts as 6.
    if (const qsizetype bytes = password.toUtf8().size(); bytes < minPasswordBytes || bytes > maxPasswordBytes)
        throw Refusal::malformed(
            QString("A password has %1 to %2 characters.").arg(minPasswordBytes).arg(maxPasswordBytes));
    m_db.update("users", userId, {{"password_hash", hasher ? hasher(password) : secrets::hashPassword(password)}});
    // The condition does not look at the expiry, so the user's unspent short-lived tokens end as
    // well. An account that is just being created has no tokens to lose.
    m_db.run("DELETE FROM tokens WHERE user_id = ? AND digest <> ?", {userId, secrets::digest(keptToken)});
}

QString Accounts::issueToken(const QString &userId)
{
    return storeToken(userId, QJsonValue::Null);
}

QString Accounts::signIn(const QString &userId)
{
    m_db.run("UPDATE users SET si_count = si_count + 1 WHERE _id = ?", {userId});
    return issueToken(userId);
}

// The digest must belong to this very user. Another user's device token gives an empty text, just
// as an unknown or missing one does.
QString Accounts::knownDevice(const QString &username, const QString &deviceToken)
{
    if (deviceToken.isEmpty())
        return {};
    const QString digest = secrets::digest(deviceToken);
    const bool known = m_db.exists("SELECT 1 FROM sign_in_devices JOIN users ON _id = user_id "
                                   "WHERE digest = ? AND username = ?",
                                   {digest, username.toLower()});
    return known ? digest : QString();
}

QString Accounts::rememberDevice(const QString &userId, const QString &deviceToken)
{
    const auto user = byId(userId);
    // A token that is not this user's is replaced by a new one. That matters for the insert below:
    // on a conflict it renews used_at but leaves user_id alone, so another user's token would stay
    // with that user.
    QString token =
        user && !knownDevice(user->text("username"), deviceToken).isEmpty() ? deviceToken : secrets::newToken();
    m_db.run("INSERT INTO sign_in_devices (digest, user_id, used_at) VALUES (?, ?, ?) "
             "ON CONFLICT (digest) DO UPDATE SET used_at = excluded.used_at",
             {secrets::digest(token), userId, m_clock.now()});
    // Runs after the insert, so the device just used counts among the latest. With 20 devices
    // kept, a 21st pushes out the one that has been unused for longest.
    m_db.run("DELETE FROM sign_in_devices WHERE user_id = ? AND digest NOT IN "
             "(SELECT digest FROM sign_in_devices WHERE user_id = ? ORDER BY used_at DESC LIMIT ?)",
             {userId, userId, devicesKept});
    return token;
}

// The cutoff is exclusive here and inclusive in the clean-up of rememberAddress, so an address
// that counts as too old here is also one that the clean-up deletes. Change both together.
bool Accounts::knownAddress(const QString &username, const QString &address)
{
    return !address.isEmpty()
           && m_db.exists("SELECT 1 FROM sign_in_addresses JOIN users ON _id = user_id "
                          "WHERE username = ? AND address = ? AND used_at > ?",
                          {username.toLower(), address, m_clock.now() - addressKeptMs});
}

void Accounts::rememberAddress(const QString &userId, const QString &address)
{
    if (address.isEmpty())
        return;
    m_db.run("INSERT INTO sign_in_addresses (user_id, address, used_at) VALUES (?, ?, ?) "
             "ON CONFLICT (user_id, address) DO UPDATE SET used_at = excluded.used_at",
             {userId, address, m_clock.now()});
    // Two limits apply at once: addresses past their month go however few there are, and of the
    // rest the 20 latest stay.
    m_db.run("DELETE FROM sign_in_addresses WHERE user_id = ? AND (used_at <= ? OR address NOT IN "
             "(SELECT address FROM sign_in_addresses WHERE user_id = ? ORDER BY used_at DESC LIMIT ?))",
             {userId, m_clock.now() - addressKeptMs, userId, addressesKept});
}

QString Accounts::issueShortLivedToken(const QString &userId)
{
    // Clears the user's expired tokens before adding another. Lasting ones survive, because in SQL
    // a comparison with their null expiry is not true.
    m_db.run("DELETE FROM tokens WHERE user_id = ? AND expires_at <= ?", {userId, m_clock.now()});
    return storeToken(userId, m_clock.now() + shortLivedMs);
}

std::optional<QString> Accounts::redeemShortLivedToken(const QString &token)
{
    // Checking and spending are one statement, so a second attempt with the same token finds no
    // row. A token issued at time t works until just before t + 300,000 ms. Lasting tokens cannot
    // be spent here, as their null expiry fails the comparison.
    const auto spent = m_db.row("DELETE FROM tokens WHERE digest = ? AND expires_at > ? RETURNING user_id",
                                {secrets::digest(token), m_clock.now()});
    return spent ? std::optional(spent->text("user_id")) : std::nullopt;
}

QList<Row> Accounts::classesOf(const QString &userId)
{
    return m_db.rows("SELECT _id, title FROM class_members JOIN classes ON _id = class_id WHERE user_id = ? "
                     "ORDER BY seq",
                     {userId});
}

// The role is tested first: a pupil is a member of the class too, and membership alone must not
// pass.
bool Accounts::teachesClass(const Row &user, const QString &classId)
{
    return isTeacher(user)
           && m_db.exists("SELECT 1 FROM class_members WHERE user_id = ? AND class_id = ?", {user.id(), classId});
}

// Joins the memberships of both users on the class, so one class in common is enough.
bool Accounts::teachesPupil(const Row &user, const QString &pupilId)
{
    return isTeacher(user)
           && m_db.exists("SELECT 1 FROM class_members mine JOIN class_members theirs USING (class_id) "
                          "WHERE mine.user_id = ? AND theirs.user_id = ?",
                          {user.id(), pupilId});
}

// Tries the wanted value, then the same with 2, 3 and so on: when "anna" and "anna2" are taken,
// the result is "anna3".
QString Accounts::freeValue(const QString &column, const QString &wanted)
{
    // A column name cannot be bound as a parameter, so it is pasted into the statement. Pass fixed
    // names from the code, as the callers do, and never input.
    const QString taken = QString("SELECT 1 FROM users WHERE %1 = ?").arg(column);
    QString candidate = wanted;
    for (int number = 2; m_db.exists(taken, {candidate}); ++number)
        candidate = wanted + QString::number(number);
    return candidate;
}

// The clear token exists only in the returned text. The table holds its digest, from which it
// cannot be read back.
QString Accounts::storeToken(const QString &userId, const QJsonValue &expiresAt)
{
    QString token = secrets::newToken();
    m_db.insert("tokens", {{"digest", secrets::digest(token)}, {"user_id", userId}, {"expires_at", expiresAt}});
    return token;
}

} // namespace vindolo::service
