// The caches are only caches: whatever happens to them, the application starts.
#include "relay.h"

#include <QDirIterator>

namespace vindolo::test {
namespace {

// Fills the caches by a tour of notifications, the user's own channel and a question, spoils files
// between two runs of the application, and takes the same tour again. Another test puts a plain
// file where the caches folder belongs. An assertion that fails in here ends this tour but not the
// test that called it.
void visitWhatIsCached(App &app)
{
    app.openMenu("notifications");
    ASSERT_TRUE(recovers(app));
    app.openMenu("my_quizzes").await(Screen::MyChannel).tapCard("A Trip Through Space", "edit").await(Screen::New);
    app.tapKey("questions").await(Screen::QuestionsIndex).tap("question 1");
    EXPECT_TRUE(app.await(Screen::Create).shows("Which planet is known as the Red Planet?"));
}

struct SpoiltCaches : Journey, testing::WithParamInterface<const char *> {};

TEST_P(SpoiltCaches, AreFetchedAgain)
{
    App app(rig, service, Profile::Tablet, "ada");
    app.storage().data.tutorial = true;
    visitWhatIsCached(app);
    for (const bool truncates : {true, false}) {
        int spoilt = 0;
        app.start().await(Screen::Library).restartAfter([&] {
            for (QDirIterator each(app.home() + "/caches", QDir::Files, QDirIterator::Subdirectories);
                 each.hasNext();) {
                QFile file(each.next());
                // The name holds the whole path, so a parameter such as "/cards/" picks a folder
                // and ".json" an ending.
                if (!file.fileName().contains(GetParam()) || !file.open(QIODevice::ReadWrite))
                    continue;
                ++spoilt;
                // A file of 1000 bytes is cut to 500, or keeps its length with each byte replaced,
                // which a check of the size would not notice.
                truncates ? void(file.resize(file.size() / 2)) : void(file.write(QByteArray(file.size(), '\xa7')));
            }
        });
        // Guards against a pattern that matches no file, with which the test would pass untried.
        ASSERT_GT(spoilt, 0);
        ASSERT_TRUE(recovers(app));
        // Losing the session along with a spoilt file is accepted; failing to start is not.
        if (app.isOn(Screen::Login))
            app.signIn("ada");
        EXPECT_TRUE(app.shows("Animal Champions"));
        visitWhatIsCached(app);
        const Quiz &quiz = app.storage().currentQuizData.value();
        ASSERT_EQ(quiz.questions.size(), 5);
        for (const Path &picture : {cardFile(quiz.thumbnailUri), avatarFile(quiz.authorId),
                                    quizMediaFile(quiz.id, quiz.questions[4].previewUri)})
            EXPECT_TRUE(app.ui().pictures().lazyFile(picture)) << picture.name;
    }
}
INSTANTIATE_TEST_SUITE_P(, SpoiltCaches,
                         testing::Values("data.txt", ".json", "/notifications/", "/stylesheets/", "/cards/", "/users/",
                                         "/quizzes/"));

TEST_F(Journey, ACachesFolderThatCannotBeWrittenIsReportedAndQuizzesStillOpen)
{
    App app(rig, service, Profile::Desktop);
    QFile inTheWay(app.home() + "/caches"); // permissions would not stop root
    // The folder has to go first, as a file cannot be created under a name that a folder holds.
    ASSERT_TRUE(QDir(inTheWay.fileName()).removeRecursively() && inTheWay.open(QIODevice::WriteOnly));
    app.start();
    EXPECT_EQ(app.alert().message, app.text("alert_storage_unavailable"));
    app.answer("OK");
    app.signIn("ada").tapCard("Animal Champions", "play").await(Screen::TakerTitle);
}

} // namespace
} // namespace vindolo::test
