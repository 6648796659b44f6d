// The sample accounts: who they are, how they sign in, and the school that some of them attend.
#pragma once

#include "demo/actor.h"

#include <span>

namespace vindolo::service::demo {

inline constexpr auto microblogProvider = "twitter";
inline constexpr auto webProvider = "google";

struct Person {
    const char *username;
    const char *name;
    const char *provider;
    const char *providedId; ///< Unlike the user name, this cannot be changed, so accounts are found by it.
    const char *avatar;
    const char *language = "en";
    const char *role = role::owner;
    const char *classes = ""; ///< Their titles, separated by blanks.

    bool uses(const QString &providerName) const { return providerName == provider; }
    QString email() const { return QString(username) + "@example.org"; }
};

std::span<const Person> people();
const Person *findPerson(const QString &provider, const QString &providedId);

Cast createPeople(Service &service);
void giveMissingPasswords(Service &service, const QString &password);

} // namespace vindolo::service::demo
