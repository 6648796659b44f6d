// The profile, the change of e-mail address and password, and the search for users.
#pragma once

#include "data/user.h"
#include "ws/connect.h"
#include "ws/reply.h"

namespace vindolo::ws {

/// Empty texts are left out; one of the two must be set.
struct UserQuery {
    QString username;
    QString email;
};

struct UserSearch {
    std::vector<Friend> found; ///< empty after a failure too
    QString unknownEmail;      ///< set when nobody has the address that was asked for, so it can be invited
};

class UserRequests {
public:
    explicit UserRequests(Frame &frame) : m_frame(frame) {}

    /// The caller stores the user.
    void update(const UserChanges &changes, Owner &owner, const Reply<User> &done);
    void update(const UserChanges &changes, const QString &token, Owner &owner, const Reply<User> &done);
    /// Signs in again with the current password, sends the new `email` or `password`, and stores the user.
    void changeLogin(const Credentials &credentials, const UserChanges &changes, Owner &owner, const Reply<User> &done);
    void search(const UserQuery &query, Owner &owner, const std::function<void(UserSearch)> &done);

private:
    void signInAgain(const Credentials &credentials, Owner &owner, const Action &signedIn, const Action &failed);

    Frame &m_frame;
};

} // namespace vindolo::ws
