// The screens' names, and the parameters with which they hand over to each other.
#pragma once

#include "data/session.h"

#include <QString>

#include <optional>

namespace vindolo {

enum class Screen {
    AvatarEditor,
    Battle,
    ChangeLogin,
    ClassStats,
    Competition,
    Create,
    FbShare,
    Feedback,
    FinalScreen,
    FriendProfile,
    FriendShare,
    Friends,
    Library,
    Login,
    Map,
    MapSearch,
    MyChannel,
    New,
    Notifications,
    Play,
    Profile,
    QuestionStats,
    QuestionsIndex,
    QuizStats,
    Sessions,
    Share,
    Taker,
    TakerTitle,
    Tutorial,
};

/// The short name, such as "myChannel".
QString nameOf(Screen screen);
std::optional<Screen> screenNamed(const QString &name);

/// Any screen: chosen in the side menu.
struct FromMenu {};

/// Any screen: the user has come back to it, so it shows as it was left.
struct Back {};

/// The title page and the player: where Back leads.
struct ReturnTo {
    std::optional<Screen> previousScene;
};

struct LoginParams {
    bool signout = false;
    bool fromError = false;
    bool fromSignUpAlert = false;
    bool guest = false;
};

struct LibraryParams {
    QString userId; ///< only this author's quizzes
    QString userName;
    bool back = false; ///< offers the way back to the friend's profile
    QString userQuery; ///< only this channel's quizzes
};

struct NewParams {
    bool load = false;
};

struct ChannelParams {
    QString shouldPublish; ///< the quiz whose publish sheet opens
};

/// A run whose close got no answer, and the inputs that went with that close.
struct UnsettledClose {
    QuizSession session;
    std::vector<SessionInput> lostInputs;
};

struct FinalScreenParams {
    std::optional<Screen> previousScene;
    bool ignorePreviousScene = false;
    bool enteredCompetition = false;
    /// The result shown is the device's own, and the web service may have closed the run or not.
    std::optional<UnsettledClose> unsettled;
};

/// The prize form and the feedback form.
struct PreviewParams {
    bool isPreview = false;
};

struct ShareParams {
    enum class From { Index, FinalScreen, Library, Channel, Play };

    From from = From::Library;
    QString battle;
};

/// The screens that send a quiz or a battle to friends.
struct SendParams {
    QString quizId;
    QString title;
    QString channel;
    QString battle;
    std::optional<ShareParams> returnParams;
};

struct QuizStatsParams {
    QString quizId;
    QString quizTitle;
    bool back = false;
};

struct ClassStatsParams {
    QString id;
    QString title;
    QString group;
    QString groupName;
};

} // namespace vindolo
