// Signing up, signing in, and the exchange of other tokens for an account. The caller stores the user.
#pragma once

#include "data/user.h"
#include "engine/net/http.h"
#include "ws/reply.h"
#include "ws/request.h"

namespace vindolo::ws {

class UserRequests;

struct Credentials {
    QString username;
    QString password;
};

/// The body of a sign-in, with the device token that this device was given at the user's last sign-in on it.
QJsonObject signInBody(const Frame &frame, const Credentials &credentials);
/// Keeps the device token that came with a successful sign-in.
void keepDeviceToken(Frame &frame, const QString &username, const HttpResponse &response);
/// What a refused sign-in tells the user, in the user's language where the refusal is one of ours: `wrongPasswordKey`
/// for a wrong name or password.
QString signInRefusal(const Frame &frame, const HttpResponse &response, const QString &wrongPasswordKey);

struct NewAccount {
    QString email;
    QString username;
    QString password;
};

struct TokenCheck {
    enum class Outcome { Valid, NoConnection, Expired, Failed };

    Outcome outcome = Outcome::Failed;
    std::optional<User> user; ///< when it is valid
};

class Connect {
public:
    Connect(Frame &frame, UserRequests &user) : m_frame(frame), m_user(user) {}

    /// For a press of the form; see Frame::startAction. A repeated sign-up goes straight to its request, since the
    /// check of the name would find it taken by the account that the lost answer was about.
    void startAction(const Owner &owner);
    void signUp(const NewAccount &account, Owner &owner, const Reply<User> &done);
    void login(const Credentials &credentials, Owner &owner, const Reply<User> &done);
    /// Tests a token. Its only alert is about a missing connection, and `silent` leaves that out.
    void authenticate(const QString &token, bool silent, Owner &owner, const std::function<void(TokenCheck)> &done);
    /// Exchanges the social network's access token, and copies the profile into the account.
    void facebook(const QString &accessToken, const SocialProfile &profile, Owner &owner, const Reply<User> &done);
    /// Exchanges the token that ends a single sign-on. It shows no alert.
    void exchangeShortLivedToken(const QString &token, Owner &owner, const Reply<User> &done);

private:
    /// `isChecked`: the name has been found free.
    void createAccount(const NewAccount &account, bool isChecked, Owner &owner, const Reply<User> &done);
    void signInToTheAccountMade(const NewAccount &made, const NewAccount &account, Owner &owner,
                                const Reply<User> &done);
    Request signInRequest(const Credentials &credentials);
    /// Alerts about a missing connection, or else with the first of the two that there is, and then reports failure.
    void refuse(bool hasReply, const QString &message, const QString &fallbackKey, Owner &owner,
                const Reply<User> &done);

    Frame &m_frame;
    UserRequests &m_user;
    std::optional<NewAccount> m_lostSignUp; ///< the form as it was sent, when the answer to that was lost
};

} // namespace vindolo::ws
