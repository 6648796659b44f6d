// What the profile says about a user, and what a filled-in change of login asks for.
#pragma once

#include "data/user.h"

namespace vindolo::profile {

/// The e-mail address, the microblog's handle, or a pupil's class and school.
QString identityOf(const User &user);
/// The longer the address or handle, the smaller.
double identitySize(const User &user);

struct LoginForm {
    QString email;
    QString newPassword;
    QString confirmation;
};

struct LoginChange {
    enum class Verdict { Send, Unchanged, PasswordsDiffer, EmailMissing };

    Verdict verdict = Verdict::Send;
    UserChanges changes;
};

/// A new password counts only when both of its rows are filled in.
LoginChange loginChangeOf(const LoginForm &form, const QString &storedEmail);

} // namespace vindolo::profile
