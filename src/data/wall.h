// Walls, the notification threads about shared quizzes, battles and feedback, and the payloads that lead to a quiz.
#pragma once

#include "data/session.h"

namespace vindolo {

/// Notify is a reply on a wall.
enum class WallAction { Play, Battle, Feedback, Notify };
constexpr auto spellings(WallAction)
{
    return std::array{"play", "battle", "feedback", "notify"};
}

struct WallSender : Record {
    QString id;
    QString name;
    QString avatarUri;
};

/// What a wall, a message, a result or a push notification is about.
struct WallCustom : Record {
    std::optional<WallAction> action;
    WallSender sender;
    QString quizId;
    QString quizTitle;
    QString battleId;
    QString channelShortName;
    std::optional<int> score;              ///< the challenger's, on a battle wall
    std::optional<double> correctnesRate;  ///< the challenger's; the web service spells it so
    std::optional<double> correctnessRate; ///< of a battle result
    QString userId;                        ///< the recipient of a push notification
    QString userName;
};

struct WallMessage : Record {
    Timestamp createdAt = 0;
    QString message;
    WallCustom custom;
};

struct BattleResult : Record {
    int score = 0;
    WallCustom custom;
    QString quizSessionId;
    std::optional<double> correctnesRate; ///< local, of the challenger's row
    bool isOwnResult = false;             ///< local: the challenger's row
};

struct Wall : Record {
    QString id;
    Timestamp createdAt = 0;
    Timestamp updatedAt = 0;
    QString ownerId;
    std::vector<Participant> users;
    QString quizId;
    WallCustom custom;
    std::vector<WallMessage> messages;
    std::vector<BattleResult> battleResults;
    bool isNew = false;    ///< local: not yet seen
    bool opened = false;   ///< local: its quiz has been opened
    bool hide = false;     ///< local: kept only for its `updatedAt`
    bool clearAll = false; ///< local: what clearing all walls left behind
};

struct WallRecipient : Record {
    QString id;
    QString providerName = "local";
};

/// Starts a wall, or (with `id`, `message`, `pushMessage` and `pushTitle`) answers one. Empty texts are left out.
struct WallPost : Record {
    QString id;
    std::vector<WallRecipient> users;
    QString message;
    QString title;
    QString quizId;
    QString battleId;
    QString quizTitle;
    QString channelShortName;
    QString pushMessage;
    QString pushTitle;
};

enum class LinkProvider { Vindolo, Facebook };
constexpr auto spellings(LinkProvider)
{
    return std::array{"vindolo", "facebook"};
}

/// A decoded link, the payload of the notification that started the application, or the data of an app request.
struct DeepLinkPayload : Record {
    std::optional<LinkProvider> provider; ///< none for a notification
    std::optional<WallAction> action;
    QString quizId;
    QString battleId;
    QString quizTitle;
    QString channelShortName;
    QString ref;
    QStringList requestIds;
    QString alert;
};

/// The text attached to an invitation on the social network.
using AppRequestData = DeepLinkPayload;

} // namespace vindolo
