/*
 * Turns a form, a password or a token into a user for the caller. Signing up and signing in accept
 * only a reply that names the user who was asked for; anything else ends in one shared refusal,
 * which alerts and then reports failure. A sign-up that gets no answer leaves its form behind, so
 * that a later conflict over the same name can be resolved by signing in to the account it made.
 * The social sign-in takes two requests, the second using the token from the first.
 */
#include "ws/connect.h"

#include "ws/availability.h"
#include "ws/frame.h"
#include "ws/user.h"

namespace vindolo::ws {

namespace {
constexpr auto signUpTimeout = 5s;
constexpr auto tokenCheckTimeout = 6s;
constexpr auto signInTimeout = 10s;

/// The reply's user, when that is the one who was asked for.
std::optional<User> userNamed(const QString &username, const HttpResponse &response)
{
    auto user = decoded<User>(response.json());
    // The reply's name is expected in lower case: "Anna" as typed matches "anna" in the reply.
    return user && user->username == username.toLower() ? user : std::nullopt;
}

/// The name has just been found free, so whatever a sign-up finds taken must be the address. The web service is asked
/// to answer in English, whichever language the interface has.
bool saysTaken(const Ui &ui, const QString &message)
{
    // Whole texts are compared, in the interface's language and in English. A message worded in
    // another way is not recognised, and is then shown as it came.
    const Language english(ui.engine.files, "en");
    return QStringList{ui.text("username_taken"), english.text("username_taken"), english.text("email_taken")}.contains(
        message);
}
} // namespace

QJsonObject signInBody(const Frame &frame, const Credentials &credentials)
{
    QJsonObject body{{"username", credentials.username}, {"password", credentials.password}};
    // Looked up in lower case, as keepDeviceToken stores it, so "Anna" and "anna" share one token.
    // Without a stored token the field is left out of the body.
    if (const QString device = frame.storage.data.deviceTokens.value(credentials.username.toLower()); !device.isEmpty())
        body["device_token"] = device;
    return body;
}

void keepDeviceToken(Frame &frame, const QString &username, const HttpResponse &response)
{
    // A reply that brings no device token leaves the stored one in place.
    if (const QString device = response.json()["device_token"].toString(); !device.isEmpty())
        frame.storage.data.deviceTokens[username.toLower()] = device;
}

QString signInRefusal(const Frame &frame, const HttpResponse &response, const QString &wrongPasswordKey)
{
    // After a few wrong passwords the service refuses for a while, whatever the password.
    if (response.status == status::tooManyRequests)
        return frame.ui.text("too_many_sign_ins");
    const QString message = refusalOf(response);
    // Only a 401 that carries a message is reworded. Other refusals keep the service's own text,
    // and an empty one stays empty, so that the caller's fallback text takes over.
    return !message.isEmpty() && response.status == status::unauthorized ? frame.ui.text(wrongPasswordKey) : message;
}

void Connect::startAction(const Owner &owner)
{
    m_frame.startAction(owner);
}

void Connect::signUp(const NewAccount &account, Owner &owner, const Reply<User> &done)
{
    // Without the check of the name, a "taken" answer may be about the name as well as the
    // address, so createAccount is told not to reword it.
    if (m_frame.isRepeat(owner))
        return createAccount(account, false, owner, done);
    const Request check = asAccountRequest(m_frame.get("users/names/{}/available.json", {account.username}))
                              .body({{"username", account.username}})
                              .timeout(signUpTimeout);
    checkAvailability(
        m_frame, check, "alert_error", "username_taken", owner,
        [=, this, &owner] { createAccount(account, true, owner, done); }, [done] { tell(done, std::nullopt); });
}

void Connect::createAccount(const NewAccount &account, bool isChecked, Owner &owner, const Reply<User> &done)
{
    asAccountRequest(m_frame.post("users/sign_up.json?create_own_channel=1"))
        .body("user", {{"email", account.email}, {"username", account.username}, {"password", account.password}})
        .timeout(signUpTimeout)
        .exchange(owner, [=, this, &owner](const HttpResponse &response) {
            Ui &ui = m_frame.ui;
            // Taken out at each answer, so a remembered form serves one answer only. The copy is
            // needed below, after the member may have been set again.
            const std::optional<NewAccount> lost = std::exchange(m_lostSignUp, std::nullopt);
            if (const auto user = userNamed(account.username, response))
                return ui.dialogs.alert("alert_notice", "account_success", owner, [=] { tell(done, user); });
            // No reply leaves open whether the account was made, so this form is kept for the next
            // attempt.
            if (!response.hasReply())
                m_lostSignUp = account;
            // A conflict alone may be about somebody else's account. With the same name as in the
            // lost form it may be the user's own, and the sign-in that follows decides that by the
            // password.
            if (response.status == status::conflict && lost && lost->username == account.username)
                return signInToTheAccountMade(*lost, account, owner, done);
            const QString message = refusalOf(response);
            refuse(response.hasReply(), isChecked && saysTaken(ui, message) ? ui.text("email_taken") : message,
                   "alert_unknown_error", owner, done);
        });
}

/// The sign-up whose answer was lost has made the account, with the address that the form had then; the user may have
/// corrected it since. She is signed in to that account, and told which address it has.
void Connect::signInToTheAccountMade(const NewAccount &made, const NewAccount &account, Owner &owner,
                                     const Reply<User> &done)
{
    // Uses the password as it is typed now, not the one in the lost form.
    signInRequest({account.username, account.password})
        .exchange(owner, [=, this, &owner](const HttpResponse &response) {
            Ui &ui = m_frame.ui;
            if (const auto user = userNamed(account.username, response)) {
                keepDeviceToken(m_frame, account.username, response);
                // The address is read from the reply, since the form may show another one by now.
                const QString message = ui.text("account_made_with").arg(user->email);
                return ui.dialogs.alertText("alert_notice", message, owner, [=] { tell(done, user); });
            }
            // With another password than then, the account cannot be told from somebody else's.
            refuse(response.hasReply(), ui.text("account_made_before").arg(made.username, made.email),
                   "alert_unknown_error", owner, done);
        });
}

// Shared by login and by the sign-in after a lost sign-up, so both send the device token and wait
// equally long.
Request Connect::signInRequest(const Credentials &credentials)
{
    return asAccountRequest(m_frame.post("users/sign_in.json"))
        .body(signInBody(m_frame, credentials))
        .timeout(signInTimeout);
}

void Connect::login(const Credentials &credentials, Owner &owner, const Reply<User> &done)
{
    signInRequest(credentials).exchange(owner, [=, this, &owner](const HttpResponse &response) {
        if (const auto user = userNamed(credentials.username, response)) {
            keepDeviceToken(m_frame, credentials.username, response);
            return tell(done, user);
        }
        refuse(response.hasReply(), signInRefusal(m_frame, response, "unknown_username_or_password"),
               "alert_unknown_error", owner, done);
    });
}

// Expired is kept for a 401, the one answer that refuses the token itself. A missing reply gives
// NoConnection, and a server error or a user that cannot be decoded gives Failed, so a caller can
// tell a bad token from passing trouble.
void Connect::authenticate(const QString &token, bool silent, Owner &owner, const std::function<void(TokenCheck)> &done)
{
    using enum TokenCheck::Outcome;
    m_frame.get("users/current.json")
        .token(token)
        .timeout(tokenCheckTimeout)
        .exchange(owner, [=, &ui = m_frame.ui, &owner](const HttpResponse &response) {
            if (!response.hasReply()) {
                const auto offline = [done] { tell(done, TokenCheck{NoConnection}); };
                if (silent)
                    return offline();
                const QString message =
                    ui.text("you_need_network_connection") + ". " + ui.text("alert_check_connection_try_again");
                return ui.dialogs.alertText("alert_no_connection", message, owner, offline);
            }
            if (response.status == status::unauthorized)
                return tell(done, TokenCheck{Expired});
            const auto user = decoded<User>(response.json());
            tell(done, user && user->success ? TokenCheck{Valid, user} : TokenCheck{Failed});
        });
}

void Connect::facebook(const QString &accessToken, const SocialProfile &profile, Owner &owner, const Reply<User> &done)
{
    m_frame.get("users/current?create_own_channel=1")
        .query("fb_access_token", accessToken)
        .anonymous()
        .exchange(owner, [=, this, &owner](const HttpResponse &response) {
            const QJsonValue reply = response.json();
            const QString token = reply["authentication_token"].toString();
            // Success without a token is refused too, because the update below cannot be sent
            // without one.
            if (!reply["success"].toBool() || token.isEmpty())
                return refuse(response.hasReply(), refusalOf(response), "facebook_error", owner, done);
            const UserChanges changes{
                .email = profile.email, .username = profile.name, .name = profile.name, .avatarUri = profile.avatarUri};
            // The token is passed along because nothing here has stored the new user yet. The
            // final answer to the caller comes from this second request.
            m_user.update(changes, token, owner, done);
        });
}

void Connect::exchangeShortLivedToken(const QString &token, Owner &owner, const Reply<User> &done)
{
    m_frame.get("users/current?create_own_channel=1")
        .query("vd_redirect_uri", m_frame.ui.engine.settings.value("webSite"))
        .query("short_lived_token", token)
        .anonymous()
        .once() // the token is spent by the first copy, and a second would be refused
        .report(Report::Silent)
        .send(owner, done);
}

// The callback is handed to the dialog in both cases, not called here. When there was no reply,
// the message and the fallback key are both ignored.
void Connect::refuse(bool hasReply, const QString &message, const QString &fallbackKey, Owner &owner,
                     const Reply<User> &done)
{
    Ui &ui = m_frame.ui;
    const auto failed = [done] { tell(done, std::nullopt); };
    if (hasReply)
        ui.dialogs.alertText("alert_error", message.isEmpty() ? ui.text(fallbackKey) : message, owner, failed);
    else
        ui.dialogs.alert("alert_no_connection", "alert_check_connection_try_again", owner, failed);
}

} // namespace vindolo::ws
