/*
 * Answers requests about the user's own account. A password sign-in has two stages:
 * `checkPassword` queues the slow comparison and, through `passed`, clears the way for `signIn`,
 * which does not look at the password again. Sign-up, `signIn` and both token exchanges end in
 * `signedIn`, which makes a new token; `update` and the plain token check return the record with
 * the token already in use.
 */
#include "api/users.h"

namespace vindolo::service::api::users {
namespace {

constexpr int tooManyRequests = 429;

// Serves for an unknown name and a wrong password alike, so the answer does not tell which it was.
Refusal unknownCredentials()
{
    return {401, "Unknown user name or password."};
}

// What `update` copies into the `users` row as it stands. User name, e-mail address and password
// are missing here because `updateLogin` handles them through `Accounts`.
constexpr Field profileFields[] = {
    {"display_name", Type::Text, false},
    {"language_code"},
    {"avatar_uri", Type::Address},
};

/// The only record that carries a token or an e-mail address, and it goes to its owner alone.
QJsonObject ownRecord(Call &call, const QString &userId, const QString &token)
{
    // The id must belong to an existing account, or `value()` throws.
    const Row user = call.accounts().byId(userId).value();
    QJsonObject record = user.pick({"_id", "username", "display_name", "email", "provider_name", "provided_id",
                                    "language_code", "avatar_uri", "si_count"});
    record["success"] = true;
    record["token"] = token;

    const QJsonObject channel{{"_id", user["channel_id"]}, {"short_name", user["channel_short_name"]}};
    record["roles"] = QJsonArray{QJsonObject{{"role", user["role"]}, {"channel", channel}}};
    QJsonArray groups;
    for (const Row &group : call.accounts().classesOf(userId))
        groups.append(QJsonObject{{"group", group.json()}});
    record["groups"] = groups;
    if (const auto school = call.db().row("SELECT _id, name FROM schools WHERE _id = ?", {user["school_id"]}))
        record["parent"] = school->json();
    return record;
}

// Makes a token without asking for proof, so callers must have established who the user is.
QJsonObject signedIn(Call &call, const QString &userId)
{
    return ownRecord(call, userId, call.accounts().signIn(userId));
}

QJsonObject exchangeSocialToken(Call &call, const QString &accessToken)
{
    // The verifier may be unset. There is no identity then, and the exchange ends in the same
    // refusal as a token that was not confirmed.
    const auto &verify = call.service().outside().verifySocialToken;
    const auto identity = verify ? verify(accessToken) : std::nullopt;
    if (!identity)
        throw Refusal(401, "The social network did not confirm the sign-in.");

    Accounts &accounts = call.accounts();
    // The account is found by the network's id and not by the name, which may change. The first
    // sign-in creates the account.
    const auto known = accounts.byProvider(provider::social, identity->id);
    QJsonObject record = signedIn(call, known ? known->id()
                                              : accounts.create({.username = accounts.freeUsername(identity->name),
                                                                 .displayName = identity->name,
                                                                 .providerName = provider::social,
                                                                 .providedId = identity->id}));
    record.insert("authentication_token", record.value("token"));
    return record;
}

QJsonObject exchangeShortLivedToken(Call &call, const QString &token)
{
    const auto userId = call.accounts().redeemShortLivedToken(token);
    if (!userId)
        throw Refusal(401, "This sign-in has been used or has expired.");
    return signedIn(call, *userId);
}

void updateLogin(Call &call, const Fields &changes)
{
    Accounts &accounts = call.accounts();
    const QString id = call.user().id();
    // After each social sign-in the application copies the network's name and address here. That someone else has
    // them already is no reason to fail the sign-in.
    const bool skipsTaken = call.user().text("provider_name") == provider::social && changes.json().contains("name");

    // An empty or absent name or address leaves the stored one as it is. If a social sign-in
    // brings the name "anna" and an account has it already, the name is passed over and the rest
    // of the update goes on.
    if (const QString name = changes.optionalText("username");
        !name.isEmpty() && !(skipsTaken && accounts.byUsername(name)))
        accounts.setUsername(id, name);
    if (const QString email = changes.optionalText("email");
        !email.isEmpty() && !(skipsTaken && accounts.byEmail(email)))
        accounts.setEmail(id, email);
    if (const auto password = changes.optional("password", Type::Text))
        accounts.setPassword(id, password->toString(), call.token(), call.passwordHasher());
}

} // namespace

// True means that the name is free at this moment; another sign-up can still take it before this
// client does.
QJsonValue nameAvailable(Call &call)
{
    return QJsonObject{{"status", !call.accounts().byUsername(call.param("name"))}};
}

QJsonValue emailAvailable(Call &call)
{
    return QJsonObject{{"status", !call.accounts().byEmail(call.param("email"))}};
}

QJsonValue signUp(Call &call)
{
    SignInGuard &guard = call.service().signInGuard();
    if (const qint64 wait = guard.signUpWait(call.peer(), call.now()); wait > 0)
        throw Refusal(tooManyRequests, "Too many new accounts from this address. Please try again later.", wait);
    const Fields user = call.body().record("user");
    const NewAccount account{
        .username = user.text("username"), .email = user.text("email"), .password = user.text("password")};
    const QJsonObject record = signedIn(call, call.accounts().create(account, call.passwordHasher()));
    // Counted after the commit, so that a sign-up that fails, say over its user name, does not use
    // up the address's allowance. The peer and the time are copied because the call may be gone by
    // then.
    call.afterCommit([&guard, peer = call.peer(), now = call.now()] { guard.signedUp(peer, now); });
    return record;
}

void checkPassword(Service &service, const Request &request, const Responder &responder,
                   const std::function<void()> &passed)
{
    const Fields credentials = Call(service, request).body();
    // In lower case, so that tries for "Anna" and "anna" count against the same account.
    const QString username = credentials.required("username", Type::Text).toString().toLower();
    Accounts &accounts = service.accounts();
    // Where the account is known decides the sign-in's place in the workers' line and the limits that hold it.
    const auto attempt = std::make_shared<SignInTry>(
        SignInTry{.account = username,
                  .address = request.peer,
                  .device = accounts.knownDevice(username, credentials.optionalText("device_token")),
                  .knownAddress = accounts.knownAddress(username, request.peer)});
    // An unknown name gives an empty hash and no early refusal, so such a try takes the same turn
    // and meets the same limits as one for a real account.
    const auto hashNow = [&service, username] {
        const auto user = service.accounts().byUsername(username);
        return user ? user->text("password_hash") : QString();
    };
    // The limits are asked when the turn comes, so that the failures of the tries before it count, and the hash is
    // read then. Both steps run outside the router, which would otherwise answer for what they throw.
    const auto start = [&service, attempt, hashNow, responder] {
        // Stays unset when the client has gone or the limits refuse, which tells the turn that
        // there is no hash to check.
        std::optional<QString> hash;
        answerSafely(responder, [&] {
            if (!responder.waiting())
                return;
            if (const qint64 wait = service.signInGuard().admit(*attempt, service.clock().now()); wait > 0)
                throw Refusal(tooManyRequests, "Too many failed sign-ins. Please try again later.", wait);
            hash = hashNow();
        });
        return hash;
    };
    const auto done = [&service, attempt, hashNow, responder, passed](bool matches, const QString &checked) {
        // Comes first and outside `answerSafely`, whether or not the client still waits: hanging
        // up before the answer does not keep a failure from being counted.
        service.signInGuard().settle(*attempt, matches, service.clock().now());
        answerSafely(responder, [&] {
            // A password that matched a hash which a change of password has replaced meanwhile signs no one in.
            if (!(matches && hashNow() == checked))
                throw unknownCredentials();
            // A client that has gone gets no sign-in, so no token is made that nobody would
            // receive.
            if (responder.waiting())
                passed();
        });
    };
    // The callbacks run after this function has returned. They therefore hold copies and share
    // `attempt`, while `service` is held by reference and must outlive the queue.
    service.passwordChecks().queue(
        request.peer,
        PasswordChecks::checkTurn(
            {.start = start, .password = credentials.required("password", Type::Text).toString(), .done = done}),
        [responder] { responder.send(workersBusy().response()); }, attempt->fromKnownPlace());
}

QJsonValue signIn(Call &call)
{
    const Fields credentials = call.body();
    // Looked up afresh, since the account may have changed while the password check waited for its
    // turn.
    const auto user = call.accounts().byUsername(credentials.required("username", Type::Text).toString());
    if (!user)
        throw unknownCredentials();
    QJsonObject record = signedIn(call, user->id());
    // Device and address are remembered only after the password has passed. `checkPassword` asks
    // for both at the next sign-in, to tell whether it comes from a known place.
    record["device_token"] = call.accounts().rememberDevice(user->id(), credentials.optionalText("device_token"));
    call.accounts().rememberAddress(user->id(), call.peer());
    return record;
}

// A short-lived token goes before a social one if both are sent. With neither, the token of the
// call is returned and no new one is made.
QJsonValue current(Call &call)
{
    if (call.query().has("short_lived_token"))
        return exchangeShortLivedToken(call, call.query().value("short_lived_token"));
    if (call.query().has("fb_access_token"))
        return exchangeSocialToken(call, call.query().value("fb_access_token"));
    return ownRecord(call, call.user().id(), call.token());
}

QJsonValue update(Call &call)
{
    const Fields changes = call.body().record("user");
    QJsonObject columns = changes.columns(profileFields);
    // Wins over `display_name` if both are sent: "Ann" there and "Anna" here stores "Anna".
    if (const QString name = changes.optionalText("name"); !name.isEmpty())
        columns["display_name"] = name;
    call.db().update("users", call.user().id(), columns);
    updateLogin(call, changes);
    return ownRecord(call, call.user().id(), call.token());
}

QJsonValue registerDevice(Call &call)
{
    const Fields device = call.body();
    const QString token = call.param("token");
    checkText("token", token);
    // A device stays with whoever signed in on it last.
    call.db().run("DELETE FROM devices WHERE token = ?", {token});
    // Without `allow_push` the answer is yes. With false, the row deleted above is not replaced,
    // which ends the pushes to this device.
    if (device.optional("allow_push", Type::Flag).value_or(true).toBool()) {
        call.db().insert("devices", {{"token", token},
                                     {"user_id", call.user().id()},
                                     {"device_type", device.optionalText("device_type")},
                                     {"device_id", device.optionalText("device_id")}});
    }
    return success();
}

QJsonValue classes(Call &call)
{
    requireOwnChannel(call, call.param("channel"));
    QJsonArray groups;
    for (const Row &group : call.accounts().classesOf(call.user().id()))
        groups.append(group.json());
    return QJsonObject{{"groups", groups}};
}

void requireOwnChannel(Call &call, const QString &channelId)
{
    if (channelId != call.user().text("channel_id"))
        throw Refusal::forbidden("This is not your channel.");
}

} // namespace vindolo::service::api::users
