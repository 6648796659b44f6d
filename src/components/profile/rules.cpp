/*
 * Derives the profile's text and its size from a user, and weighs a login form against the stored
 * address without sending anything.
 */
#include "components/profile/rules.h"

#include "library/utils.h"

namespace vindolo::profile {

namespace {
constexpr double largestIdentitySize = 35;
constexpr double identityRoom = 900; // shared between the text's bytes

QString addressOf(const User &user)
{
    return user.providerName == "twitter" ? '@' + user.username : user.email;
}
} // namespace

QString identityOf(const User &user)
{
    if (user.usesSchoolLogin()) {
        QStringList parts{user.groups.empty() ? QString() : user.groups.front().group.title, user.parentName};
        // Drops a missing class or school, so that no separator is left hanging.
        parts.removeAll(QString());
        return parts.join(" - ");
    }
    const QString address = addressOf(user);
    return address.isEmpty() ? "No email" : address;
}

double identitySize(const User &user)
{
    // 25 bytes or fewer give 35, 30 give 30 and 45 give 20; the 1.0 keeps an empty address from
    // dividing by zero.
    return std::min(largestIdentitySize, identityRoom / std::max(1.0, double(utils::byteCount(addressOf(user)))));
}

LoginChange loginChangeOf(const LoginForm &form, const QString &storedEmail)
{
    using enum LoginChange::Verdict;
    UserChanges changes;
    // With just one row filled in, the password is left out without a verdict of its own.
    // Differing passwords are reported before a missing address.
    if (!utils::isBlank(form.newPassword) && !utils::isBlank(form.confirmation)) {
        if (form.newPassword != form.confirmation)
            return {PasswordsDiffer};
        changes.password = form.newPassword;
    }
    if (form.email != storedEmail) {
        if (form.email.isEmpty()) // a request would leave it out, and succeed without changing it
            return {EmailMissing};
        changes.email = form.email;
    }
    return {changes.email.isEmpty() && changes.password.isEmpty() ? Unchanged : Send, changes};
}

} // namespace vindolo::profile
