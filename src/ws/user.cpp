/*
 * Sends changes of a user's profile and login to the service and searches for other users; answers
 * arrive later, in callbacks tied to an owner. A change of login is a chain: a look at the typed
 * address, a question whether it is free, a sign-in with the given credentials, then the change
 * itself. The sign-in stores its user before the change is sent, because update() reads the token
 * from the storage.
 */
#include "ws/user.h"

#include "ws/availability.h"
#include "ws/frame.h"

namespace vindolo::ws {

void UserRequests::update(const UserChanges &changes, Owner &owner, const Reply<User> &done)
{
    update(changes, m_frame.storage.user().token, owner, done);
}

void UserRequests::update(const UserChanges &changes, const QString &token, Owner &owner, const Reply<User> &done)
{
    m_frame.post("users/current.json").token(token).body("user", toJson(changes)).send(owner, done);
}

void UserRequests::changeLogin(const Credentials &credentials, const UserChanges &changes, Owner &owner,
                               const Reply<User> &done)
{
    const Action failed = [done] { tell(done, std::nullopt); };
    // The token is read when this action runs, not when it is built, so it must run after
    // signInAgain() has stored the new user. The captured copies outlive this call; the owner is
    // held by reference and has to live on by itself.
    const Action sendChanges = [=, this, &owner] {
        update(changes, owner, [=, this](const std::optional<User> &user) {
            if (user)
                m_frame.storage.data.user = user;
            tell(done, user);
        });
    };
    const Action proceed = [=, this, &owner] { signInAgain(credentials, owner, sendChanges, failed); };

    const QString &email = changes.email;
    if (!email.isEmpty() && !(email.contains('@') && email.contains('.'))) {
        m_frame.ui.dialogs.alert("warning", "alert_email_not_valid");
        return failed();
    }
    // A repeat would find the address taken by the change whose answer was lost.
    if (email.isEmpty() || email == m_frame.storage.user().email || m_frame.isRepeat(owner))
        return proceed();
    const Request check =
        asAccountRequest(m_frame.get("users/emails/{}/available.json", {email})).body(toJson(changes));
    checkAvailability(m_frame, check, "warning", "alert_email_not_available", owner, proceed, failed);
}

void UserRequests::signInAgain(const Credentials &credentials, Owner &owner, const Action &signedIn,
                               const Action &failed)
{
    // The device token is sent but not taken from the answer: a repeat of the change, after the answer to the change
    // itself was lost, must send this sign-in as it was, so that the service answers it again as it did.
    m_frame.post("users/sign_in.json")
        .anonymous()
        .body(signInBody(m_frame, credentials))
        .exchange(owner, [=, this, &owner](const HttpResponse &response) {
            // A body that decodes is not enough: with another status the answer is treated as a
            // refusal.
            if (const auto user = decoded<User>(response.json()); user && response.status == status::created) {
                m_frame.storage.data.user = user;
                return signedIn();
            }
            const QString message = signInRefusal(m_frame, response, "alert_unknown_password");
            m_frame.ui.dialogs.alertText(
                "alert_error", message.isEmpty() ? m_frame.ui.text("alert_unknown_error") : message, owner, failed);
        });
}

void UserRequests::search(const UserQuery &query, Owner &owner, const std::function<void(UserSearch)> &done)
{
    if (query.username.isEmpty() && query.email.isEmpty())
        return tell(done, UserSearch());
    m_frame.get("users.json")
        .queryIfSet("username", query.username.toLower())
        .queryIfSet("email", query.email.toLower())
        .report(Report::Silent)
        .send<std::vector<Friend>>(owner, [=](const auto &found) {
            if (!found)
                return tell(done, UserSearch());
            // The address is given back as typed, not in lower case; after a search by name alone
            // it is empty.
            tell(done, UserSearch{*found, found->empty() ? query.email : QString()});
        });
}

} // namespace vindolo::ws
