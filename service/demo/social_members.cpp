/*
 * Builds the members of the network afresh on each call, from the sample people and from tables of
 * names. Since nothing is stored, an id given out earlier resolves again only while those sources
 * stay the same.
 */
#include "demo/social_members.h"

#include "demo/people.h"
#include "demo/sample_files.h"

#include <array>

namespace vindolo::service::demo {
namespace {

// Every first name with every family name: more than two pages of a friend list.
constexpr std::array firstNames{"Amir", "Bea",  "Carlos", "Dina", "Eli", "Greta",
                                "Hugo", "Ines", "Jonas",  "Kira", "Leo"};
// The 11 first names and 5 family names have no common factor, so stepping through both lists
// together yields all 55 pairs once. With 10 first names the pairs would repeat after 10 steps.
constexpr std::array familyNames{"Abbott", "Costa", "Ito", "Novak", "Weber"};
constexpr std::array avatars{"fox", "owl", "penguin", "octopus", "bee", "whale", "elephant", "giraffe"};

} // namespace

QJsonObject Member::entry(const QString &origin) const
{
    const QJsonObject picture{{"url", origin + avatarAddress(avatar)}, {"is_silhouette", false}};
    return {{"id", id}, {"name", name}, {"picture", QJsonObject{{"data", picture}}}};
}

QList<Member> appUsers()
{
    QList<Member> members;
    for (const Person &person : people()) {
        if (person.uses(provider::social))
            members.append({person.providedId, person.name, person.avatar, person.email()});
    }
    return members;
}

QList<Member> invitableFriends()
{
    QList<Member> members;
    for (size_t i = 0; i < firstNames.size() * familyNames.size(); ++i) {
        // Index 11 gives "invite12", Amir Costa with the octopus: 11 % 11 is 0, 11 % 5 is 1 and 11
        // % 8 is 3. The email stays empty.
        members.append({"invite" + QString::number(i + 1),
                        QString("%1 %2").arg(firstNames[i % firstNames.size()], familyNames[i % familyNames.size()]),
                        avatars[i % avatars.size()]});
    }
    return members;
}

std::optional<Member> findMember(const QString &id)
{
    for (const Member &member : appUsers() + invitableFriends()) {
        if (member.id == id)
            return member;
    }
    return std::nullopt;
}

} // namespace vindolo::service::demo
