/*
 * Turns one constant table of people into accounts of the service. createPeople makes the school
 * and its classes first, then an account and an Actor for each row, and sets the avatar through
 * that Actor. giveMissingPasswords is a separate pass that needs no Cast: it finds the accounts
 * again by provider and provided id, the same pair that findPerson compares.
 */
#include "demo/people.h"

#include "demo/sample_files.h"

#include <algorithm>

namespace vindolo::service::demo {
namespace {

constexpr auto schoolName = "Solbakkeskolen";
constexpr const char *classTitles[] = {"5.A", "5.B"};

// Fields left out at the end of a row take their defaults: English, the owner role and no classes.
// A null avatar, as the guest has, means that no picture is uploaded. Class titles must also be
// listed in classTitles, since their ids are looked up by title.
constexpr Person everyone[] = {
    {"ada", "Ada Lindgren", provider::local, "sample-1", "fox"},
    {"bo", "Bo Madsen", provider::local, "sample-2", "owl"},
    {"cleo", "Cleo Marsh", provider::local, "sample-3", "octopus"},
    {"emil", "Emil Vogel", provider::local, "sample-4", "penguin", "de"},
    {"guest", "Guest", provider::local, "guest-1", nullptr},
    {"fiona", "Fiona Hale", provider::social, "1001", "bee"},
    {"felix", "Felix Brandt", provider::social, "1002", "whale"},
    {"farah", "Farah Noor", provider::social, "1003", "giraffe"},
    {"tess", "Tess Okafor", microblogProvider, "2001", "elephant"},
    {"gus", "Gus Moreno", webProvider, "3001", "giraffe"},
    {"karen", "Karen Holm", provider::school, "4001", "owl", "da", role::teacher, "5.A 5.B"},
    {"alma", "Alma Friis", provider::school, "4002", "bee", "da", role::pupil, "5.A"},
    {"oskar", "Oskar Lund", provider::school, "4003", "fox", "da", role::pupil, "5.A"},
    {"freja", "Freja Dahl", provider::school, "4004", "whale", "da", role::pupil, "5.A"},
    {"noah", "Noah Berg", provider::school, "4005", "penguin", "da", role::pupil, "5.A"},
    {"ida", "Ida Krogh", provider::school, "4006", "octopus", "da", role::pupil, "5.B"},
    {"viggo", "Viggo Skov", provider::school, "4007", "elephant", "da", role::pupil, "5.B"},
    {"clara", "Clara Juhl", provider::school, "4008", "giraffe", "da", role::pupil, "5.B"},
};

} // namespace

std::span<const Person> people()
{
    return everyone;
}

const Person *findPerson(const QString &provider, const QString &providedId)
{
    // Both parts must match, because a provided id is only looked at within its provider. The
    // result points into the constant table, so it stays valid while the program runs and nobody
    // has to free it.
    const auto *found = std::ranges::find_if(
        everyone, [&](const Person &each) { return each.uses(provider) && providedId == each.providedId; });
    return found == std::end(everyone) ? nullptr : found;
}

Cast createPeople(Service &service)
{
    Accounts &accounts = service.accounts();
    // The school and the classes come before the accounts, which are created with their ids.
    const QString schoolId = accounts.createSchool(schoolName);
    QHash<QString, QString> classIds;
    for (const char *title : classTitles)
        classIds[title] = accounts.createClass(schoolId, title);

    Cast cast;
    for (const Person &person : everyone) {
        NewAccount account{.username = person.username,
                           .displayName = person.name,
                           .email = person.email(),
                           .providerName = person.provider,
                           .providedId = person.providedId,
                           .role = person.role,
                           .languageCode = person.language,
                           .schoolId = person.uses(provider::school) ? schoolId : QString()};
        // "5.A 5.B" gives two class ids, and the default empty string gives none because empty
        // parts are skipped.
        for (const QString &title : QString(person.classes).split(' ', Qt::SkipEmptyParts))
            account.classIds.append(classIds[title]);

        const Actor &actor = cast.try_emplace(person.username, service, accounts.create(account)).first->second;
        if (person.avatar) {
            // The avatar's address doubles as its path below the resource folder: "fox" is read
            // from "/samples/avatars/fox.png" there. The uploaded copy has an address of its own,
            // and that is what the profile gets.
            const QString avatar = actor.upload(service.resourceFolder() + avatarAddress(person.avatar));
            actor.post("users/current", {{"user", QJsonObject{{"avatar_uri", avatar}}}});
        }
    }
    return cast;
}

void giveMissingPasswords(Service &service, const QString &password)
{
    // Hashing is slow by design, and it is no secret that these accounts share a password, so they share its hash.
    QString hash;
    // The changes to all accounts are committed together, after the loop.
    Transaction transaction(service.db());
    for (const Person &person : everyone) {
        const auto user = service.accounts().byProvider(person.provider, person.providedId);
        // A social sign-in replaces the user name, so a password would stop working with the name listed here.
        if (!user || user->has("password_hash") || person.uses(provider::social))
            continue;
        // The first account that needs a password goes through setPassword. Its record is then
        // read again, because `user` was fetched before the hash existed, and later accounts get a
        // copy of that hash.
        if (hash.isEmpty()) {
            service.accounts().setPassword(user->id(), password);
            hash = service.accounts().byId(user->id())->text("password_hash");
        } else {
            service.db().update("users", user->id(), {{"password_hash", hash}});
        }
    }
    transaction.commit();
}

} // namespace vindolo::service::demo
