// People: the signed-in user, classes, friends, and friends on the social network.
#pragma once

#include "data/record.h"

namespace vindolo {

/// Values of `providerName`. Others exist, and mean an account like any other.
namespace provider {
inline constexpr auto local = "local";
inline constexpr auto facebook = "facebook";
inline constexpr auto unilogin = "unilogin";
} // namespace provider

struct Channel : Record {
    QString id;
    QString shortName;
};

struct Role : Record {
    QString role;
    Channel channel;

    bool isTeacher() const { return role == "lærer"; }
};

struct ClassGroup : Record {
    QString id;
    QString title;
};

struct Membership : Record {
    ClassGroup group;
};

struct User : Record {
    QString id;
    QString token;
    QString username;
    QString displayName;
    QString email;
    QString providerName;
    QString providedId;
    std::vector<Role> roles;
    std::vector<Membership> groups;
    QString parentName; ///< "parent.name": the school
    QString languageCode;
    QString avatarUri;          ///< an address or a data address
    std::optional<int> siCount; ///< how often the user has signed in
    bool success = false;
    bool isGuest = false;      ///< local
    bool pushAssigned = false; ///< local

    /// The first role's channel; empty without one.
    Channel channel() const { return roles.empty() ? Channel() : roles.front().channel; }
    bool usesSocialNetwork() const { return providerName == provider::facebook; }
    bool usesSchoolLogin() const { return providerName == provider::unilogin; }
    /// The last role as a teacher, if any.
    const Role *teacherRole() const;
};

/// What a profile update changes; empty texts are left out.
struct UserChanges : Record {
    QString email;
    QString password;
    QString username;
    QString name;
    QString avatarUri;
    QString languageCode;
};

struct Friend : Record {
    QString id;
    QString username;
    QString displayName;
    QString avatarUri; ///< an address or a data address
    QString groupName; ///< of a class mate, who cannot be removed
};

/// The user as the social network knows them.
struct SocialProfile : Record {
    QString name;
    QString email;
    QString avatarUri;
};

struct SocialFriend : Record {
    QString id; ///< an invitation token for someone who does not use the application
    QString name;
    QString pictureUrl;
    bool isSilhouette = false;
};

struct SocialFriendList : Record {
    std::vector<SocialFriend> data;
    QString next; ///< "paging.next": the address of the next page
};

} // namespace vindolo
