/*
 * Registers a factory for each listed screen with the engine's scenes, under the name of its
 * Screen value. A scene is therefore built when its factory is called, not when the table is
 * filled. The define template holds the shared pattern, and defineScreens supplies the pairs of
 * scene class and screen.
 */
#include "main/screens.h"

#include "scenes/avatarEditor.h"
#include "scenes/changeLogin.h"
#include "scenes/classStats.h"
#include "scenes/competition.h"
#include "scenes/context.h"
#include "scenes/create.h"
#include "scenes/fbShare.h"
#include "scenes/feedback.h"
#include "scenes/finalScreen.h"
#include "scenes/friendProfile.h"
#include "scenes/friendShare.h"
#include "scenes/friends.h"
#include "scenes/library.h"
#include "scenes/login.h"
#include "scenes/map.h"
#include "scenes/mapSearch.h"
#include "scenes/myChannel/myChannel.h"
#include "scenes/new.h"
#include "scenes/notifications.h"
#include "scenes/play.h"
#include "scenes/profile.h"
#include "scenes/questionStats.h"
#include "scenes/questionsIndex.h"
#include "scenes/quizStats.h"
#include "scenes/sessions.h"
#include "scenes/share.h"
#include "scenes/taker.h"
#include "scenes/takerTitle.h"
#include "scenes/tutorial.h"

namespace vindolo {

namespace {
// T needs a constructor that accepts the parent group, the context and then the extra arguments,
// if there are any.
template <class T, class... Arguments>
void define(Context &context, Screen screen, Arguments... arguments)
{
    // The factory runs after define has returned, so the extra arguments are copied into it. The
    // context is held by reference and must outlive the registered factories.
    context.ui.engine.scenes.define(nameOf(screen), [&context, arguments...](Group &parent) -> Scene & {
        return parent.add<T>({}, context, arguments...);
    });
}
} // namespace

void defineScreens(Context &context)
{
    // A new screen needs its header above, a Screen value that nameOf can name, and a line in this
    // list.
    define<ClassStatsScene>(context, Screen::ClassStats);
    define<AvatarEditorScene>(context, Screen::AvatarEditor);
    define<ChangeLoginScene>(context, Screen::ChangeLogin);
    define<CompetitionScene>(context, Screen::Competition);
    define<CreateScene>(context, Screen::Create);
    // One class serves two screens. The flag reaches its constructor as the last argument: true
    // for Battle, false for FbShare.
    define<FbShareScene>(context, Screen::Battle, true);
    define<FbShareScene>(context, Screen::FbShare, false);
    define<FeedbackScene>(context, Screen::Feedback);
    define<FinalScreenScene>(context, Screen::FinalScreen);
    define<FriendProfileScene>(context, Screen::FriendProfile);
    define<FriendShareScene>(context, Screen::FriendShare);
    define<FriendsScene>(context, Screen::Friends);
    define<LibraryScene>(context, Screen::Library);
    define<LoginScene>(context, Screen::Login);
    define<MapScene>(context, Screen::Map);
    define<MapSearchScene>(context, Screen::MapSearch);
    define<MyChannelScene>(context, Screen::MyChannel);
    define<NewScene>(context, Screen::New);
    define<NotificationsScene>(context, Screen::Notifications);
    define<PlayScene>(context, Screen::Play);
    define<QuestionStatsScene>(context, Screen::QuestionStats);
    define<ProfileScene>(context, Screen::Profile);
    define<QuestionsIndexScene>(context, Screen::QuestionsIndex);
    define<QuizStatsScene>(context, Screen::QuizStats);
    define<SessionsScene>(context, Screen::Sessions);
    define<ShareScene>(context, Screen::Share);
    define<TakerScene>(context, Screen::Taker);
    define<TakerTitleScene>(context, Screen::TakerTitle);
    define<TutorialScene>(context, Screen::Tutorial);
}

} // namespace vindolo
