// The preload with its style sheets, and the social-network bridge, against the local service.
#include "support/localService.h"
#include "ws/clientRig.h"

namespace vindolo::test {
namespace {

// The device talks to the local service, while the second server answers only the requests that a
// test intercepts. The service is declared before the device because its settings are needed to
// build it.
class AgainstTheService : public testing::Test {
protected:
    // Puts the service's own record of the user into storage, so the tests start signed in without
    // a login request.
    void signIn(const QString &name) { storage.data.user = fromJson<User>(service.user(name)); }

    void startPreload()
    {
        // The request list is emptied so that asked() describes this run alone, and the flag is
        // reset before init gets the callback that sets it.
        device.requests.clear();
        isLoaded = false;
        device.client.preload.init(device.owner, [this] { isLoaded = true; });
    }
    void preload()
    {
        startPreload();
        awaitPreload();
    }
    void awaitPreload()
    {
        device.require([this] { return isLoaded; }, "the end of the preload");
    }

    /// The last level of each address that was asked for.
    QString asked() const
    {
        // The file name leaves out folders and query, so an address ending in
        // /walls.json?from_time=20 counts as walls.json. The names keep the order of the requests.
        return joined(device.requests, [](const HttpRequest &request) { return QUrl(request.address).fileName(); });
    }

    // T is named by the caller and the rest is deduced. The operation must take the owner and the
    // callback as its last two parameters, and its reply must arrive during the zero wait: at(0)
    // throws when none came, value() when it was empty.
    template <class T>
    T replyTo(auto &module, auto operation, const auto &...arguments)
    {
        Calls<std::optional<T>> calls;
        (module.*operation)(arguments..., device.owner, calls());
        rig.wait(0ms);
        return calls.at(0).value();
    }

    Rig rig;
    LocalService service;
    ScriptedServer faults{rig};
    ClientDevice device{rig, service.settings()};
    Storage &storage = device.storage;
    Stylesheets &sheets = device.stylesheets;
    bool isLoaded = false;
};

using Preload = AgainstTheService;

// The first run fills the quiz index, cards, friends and walls. The second finds them in storage
// and asks only for the style sheets and the walls.
TEST_F(Preload, ANewUserGetsEverythingAndAReturningOneOnlyTheNews)
{
    signIn("ada");
    preload();
    const QuizIndexPage index = storage.loadIndex().value();
    ASSERT_EQ(index.page.size(), 2);
    for (const QuizSummary &entry : index.page)
        EXPECT_TRUE(storage.exists(cardFile(entry.thumbnailUri)));
    EXPECT_EQ(storage.friends.value().size(), 3);
    EXPECT_EQ(storage.notifications.data.size(), 3);
    EXPECT_TRUE(storage.updateQuizIndex && !storage.user().isGuest);
    EXPECT_TRUE(device.ui.extension.hasCover() && device.engine().scenes.scene("library"));
    EXPECT_EQ(sheets.getId(), "classic");
    EXPECT_TRUE(storage.exists(sheets.get().logoFile(HeaderLogo::Header1).value()));
    EXPECT_FALSE(asked().contains("header")) << "the logos ship with the application";

    preload();
    EXPECT_EQ(asked(), "style_sheets.json walls.json");
    // The walls are fetched a second time but merged with the stored ones, so there are still
    // three and not six.
    EXPECT_EQ(storage.notifications.data.size(), 3);
}

TEST_F(Preload, AGuestMakesNoRequest)
{
    signIn("guest");
    preload();
    EXPECT_TRUE(storage.user().isGuest);
    EXPECT_EQ(asked(), "");
    // A guest still gets a usable style sheet, although none was requested.
    EXPECT_TRUE(sheets.get().color(StyleColor::Text).isValid());
}

TEST_F(Preload, FailedFetchesAreNotCachedAndStoredWallsSurvive)
{
    signIn("ada");
    // The old wall has to be on disk before the preload starts, since the store is filled from
    // there.
    ASSERT_TRUE(device.engine().files.write(inCaches("notifications/" + storage.user().id + ".txt"),
                                            R"([{"_id": "old", "updated_at": 1}])"));
    for (const char *path : {"style_sheets", "me/quizzes", "GET friends.json"})
        faults.intercept(device.engine().http, path, Scripted::json("{}", 500));
    // The run is started without waiting for its end, so that the two alerts raised by the
    // failures can be closed first.
    startPreload();
    device.closeAlert();
    device.closeAlert();
    awaitPreload();

    EXPECT_FALSE(storage.loadIndex() || storage.friends);
    EXPECT_EQ(sheets.getId(), "classic");
    // The walls request is not intercepted: the service's three walls join the stored one, which
    // makes four.
    EXPECT_EQ(storage.notifications.data.size(), 4);
}

TEST_F(Preload, ARefusedTokenEndsAtAnUncoveredSignInScreen)
{
    storage.data.user = User{.id = "nobody", .token = "stale"};
    // The callback never comes after a refused token, so the test waits a fixed time. Waiting for
    // the end of the preload would fail here.
    startPreload();
    rig.wait(2s);
    EXPECT_TRUE(device.isAtSignIn() && device.ui.extension.canChangeScene());
    EXPECT_FALSE(isLoaded || device.ui.extension.hasCover());
}

TEST_F(Preload, LogosThatFailedAreFetchedAtTheNextStart)
{
    storage.createFolder(inCaches("stylesheets")); // as after another user, so nothing is unpacked
    signIn("gus");
    // The interception is used up by the first preload, which is why the second one can fetch the
    // same logo.
    faults.intercept(device.engine().http, "classic/header1", Scripted::noReply());
    preload();
    const Path logo = sheets.get().logoFile(HeaderLogo::Header1).value();
    EXPECT_FALSE(storage.exists(logo));

    preload();
    // Only the logo that is absent from the cache is requested again, between the two requests
    // that a returning user makes anyway.
    EXPECT_EQ(asked(), "style_sheets.json header1.png walls.json");
    EXPECT_TRUE(storage.exists(logo));

    // With the file gone again, setting the taker's sheet has to bring the logo back without a
    // preload. The empty first argument leaves the taker with the classic sheet.
    storage.remove(logo);
    sheets.setTakerSheet({}, device.owner, {});
    rig.wait(0ms);
    EXPECT_TRUE(storage.exists(logo) && sheets.taker().id == "classic");

    sheets.set(1);
    EXPECT_EQ(sheets.getId(), "lagoon");
    // An unknown name does not keep lagoon, the sheet set just before, but goes back to classic.
    sheets.set(QString("no such sheet"));
    EXPECT_EQ(sheets.getId(), "classic");
}

using SocialBridge = AgainstTheService;

TEST_F(SocialBridge, SignsInListsFriendsAndInvites)
{
    // The bridge only hands over the user. The callback stores it, and that is what ends the wait
    // for isSignedIn below.
    device.fb.signIn(device.owner, [this](const std::optional<User> &user) { storage.data.user = user; });
    device.followLink("Fiona Hale");
    device.require([this] { return storage.isSignedIn(); }, "the sign-in");
    preload();
    // The preload reaches the social network through the function that ClientDevice bound to
    // fetchSocialFriends, and it sends both friends' ids in one request.
    EXPECT_EQ(device.sent("POST", "facebook_ids[]=1002&facebook_ids[]=1003").size(), 1);

    Calls<std::optional<SocialFriendList>> pages;
    device.fb.getFriends(false, 50, device.owner, pages());
    rig.wait(0ms);
    // The first page's next value leads to the second page, which the same collector stores at
    // index 1.
    device.fb.getMoreFriends(pages.at(0).value().next, device.owner, pages());
    rig.wait(0ms);
    EXPECT_EQ(pages.at(1).value().data.size(), 5);
    EXPECT_FALSE(pages[1]->data.at(0).pictureUrl.isEmpty());

    Calls<bool> sent;
    // An invitation reports its result once a link on its page has been followed: Cancel gives
    // false and Send gives true.
    for (const char *choice : {"Cancel", "Send"}) {
        device.fb.invite({.to = {"1002"}, .data = {.action = WallAction::Play, .quizId = "q"}, .isShare = true},
                         device.owner, sent());
        device.followLink(choice).wait(500ms);
    }
    EXPECT_EQ(sent, std::vector({false, true}));
}

using LocalReplies = AgainstTheService;

TEST_F(LocalReplies, HaveTheShapesThatTheClientExpects)
{
    ws::Client &client = device.client;
    signIn("ada");
    const QString id = replyTo<QuizIndexPage>(client.channel, &ws::ChannelRequests::getIndex, 0, 10).page.at(0).id;
    // This collector serves two requests: getQuiz fills index 0 and updateQuiz, further down,
    // fills index 1.
    Calls<ws::QuizReply> quizzes;
    client.quiz.getQuiz(id, device.owner, quizzes());
    const QuizSession run = replyTo<QuizSession>(client.sessions, &ws::Sessions::create, id, QString());
    rig.wait(0ms);
    const Quiz quiz = quizzes.at(0).quiz.value();
    const Question &question = quiz.questions.at(0);

    Calls<bool> acknowledged;
    // The second answer is picked, and the closed session must report the same id as its pick.
    const SessionInput pick{.questionId = question.id, .answerId = question.answers.at(1).id, .time = 900};
    client.sessions.input(run, pick, device.owner, acknowledged());
    client.feedback.rate(id, 5, acknowledged());
    client.push.removeAll(device.owner, acknowledged());
    client.friends.remove(service.user("bo")["_id"].toString(), device.owner, acknowledged());
    client.quiz.updateQuiz(quiz, device.owner, quizzes());
    rig.wait(0ms);
    // The parentheses make a vector of four true values, one for each of the four requests that
    // share the collector.
    EXPECT_EQ(acknowledged, std::vector(4, true));
    EXPECT_EQ(quizzes.at(1).quiz.value().title, quiz.title);

    const auto result = replyTo<SessionResult>(client.sessions, &ws::Sessions::close, run, std::vector{pick});
    EXPECT_EQ(result.inputs.at(0).pickedId(), pick.answerId);
    // The history is read after the session was closed, and its first entry must carry the title
    // of the quiz just played.
    EXPECT_EQ(replyTo<HistoryPage>(client.sessions, &ws::Sessions::get, 9, 0).page.at(0).quizTitle, quiz.title);
    EXPECT_EQ(replyTo<Question>(client.quiz, &ws::QuizRequests::updateQuestion, id, question).answers.size(),
              question.answers.size());
    EXPECT_GT(replyTo<ws::LocatedQuizzes>(client.location, &ws::Location::get).span.latitude, 0);
}

} // namespace
} // namespace vindolo::test
