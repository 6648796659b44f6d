// The local store and its notification store.
#include "data/json.h"
#include "library/storage.h"
#include "support/driver.h"

namespace vindolo::test {
namespace {

// The caches of one device with a Storage on top, so tests can plant a file, run the store and
// read the file back. Members are built in the order they are declared, and storage and walls
// depend on those above them.
class LocalStore : public testing::Test {
protected:
    QJsonValue read(const QString &name) const { return json::decode(files.read(inCaches(name)).value_or("")); }
    void write(const QString &name, QString content)
    {
        // Single quotes stand for double ones so that JSON stays legible in the tests; contents
        // therefore cannot hold an apostrophe.
        ASSERT_TRUE(files.write(inCaches(name), content.replace('\'', '"').toUtf8()));
    }

    Rig rig;
    Driver device{rig};
    Files &files = device.engine().files;
    Storage storage{device.engine()};
    Notifications &walls = storage.notifications;
};

TEST_F(LocalStore, AMissingOrBrokenStateStartsAfresh)
{
    const QJsonValue fresh = json("{'user': {}, 'settings': {'voice_over': 2, 'stay_signed_in': 1}}");
    storage.load();
    EXPECT_EQ(read("data.txt"), fresh);
    // A text cut off halfway and valid JSON of the wrong kind both count as no state.
    for (const char *broken : {"{'user': {'tok", "[]"}) {
        write("data.txt", broken);
        storage.load();
        EXPECT_EQ(read("data.txt"), fresh);
    }
}

TEST_F(LocalStore, TheStateKeepsItsFormatWithoutTheAvatarAndIsPrivate)
{
    // %1 is filled with an avatar for the file that is loaded and left blank for the one expected
    // after saving, so the comparison proves that just the avatar is dropped.
    const QString state = "{'user': {'_id': 'u1', 'token': 'T', %1 'isGuest': false}, 'settings': {'voice_over': 1},"
                          " 'logged_in': false, 'badgeCount': 150, 'u1': {'first_name': 'Ada'}}";
    write("data.txt", state.arg("'avatar_uri': 'http://a',"));
    storage.load();
    EXPECT_EQ(storage.data.settings.voiceOver, Toggle::On);
    EXPECT_EQ(storage.data.prizeAnswers("u1").value("first_name"), "Ada");

    ASSERT_TRUE(storage.save());
    EXPECT_EQ(read("data.txt"), json(state.arg("")));
    EXPECT_EQ(storage.user().avatarUri, "");
    EXPECT_FALSE(QFile::permissions(files.locate(inCaches("data.txt"))) & (QFile::ReadGroup | QFile::ReadOther));

    storage.data.user.reset();
    ASSERT_TRUE(storage.save());
    EXPECT_TRUE(read("data.txt")["user"].isUndefined());
}

TEST_F(LocalStore, DeletingTakesExactlyWhatBelongsToTheQuestionOrQuiz)
{
    ASSERT_TRUE(storage.saveQuiz({.id = "q"}));
    for (const char *name : {"p.jpg", "s.wav", "converted/abc.mp3", "a.jpg", "upload.jpg", ".DS_Store"})
        write(QString("quizzes/q/") + name, "bytes");
    // The file is renamed to the last part of the address, other.jpg, and survives the deletion
    // because the question does not name it.
    storage.renameResourceFile("q", "upload.jpg", "http://s/own/other.jpg");
    storage.deleteQuestion(
        "q",
        *fromJson<Question>(json(
            "{'preview_uri': 'own/p.jpg', 'canvas': {'objects': [{'object_type': 'Image'}, {'object_type': 'audio/wav',"
            " 'resource_url': 'own/s.wav', 'alt_resource_urls': {'mp3': 'converted/abcdef.mp3'}}]},"
            " 'answers': [{'canvas': {'objects': [{'object_type': 'Image', 'resource_url': 'own/a.jpg'}]}}, {}]}")));
    EXPECT_EQ(storage.getFileList(quizFolder("q")).join(' '), "converted data.json other.jpg");
    EXPECT_TRUE(storage.getFileList(inCaches("quizzes/q/converted")).isEmpty());

    // These ids resolve to the folder of all quizzes or the one above it, so deleting them must do
    // nothing.
    for (const char *id : {"", ".", "..", "q/.."})
        storage.deleteQuiz(id);
    EXPECT_EQ(storage.loadQuiz("q").value().id, "q");
    storage.deleteQuiz("q");
    EXPECT_FALSE(storage.quizExists("q"));
}

TEST_F(LocalStore, WallsThatWereNotLoadedAreNotOverwritten)
{
    write("notifications/u1.txt", "[{'_id': 'a'}]");
    storage.data.user = User{.id = "u1"};
    storage.save();
    // The walls now in memory belong to u2 while u1 is signed in; saving them under u1 would lose
    // what u1 has on disk.
    walls.load("u2");
    storage.save();
    EXPECT_EQ(read("notifications/u1.txt"), json("[{'_id': 'a'}]"));
}

TEST_F(LocalStore, AFirstRunIsOneWithoutAFileOfWalls)
{
    EXPECT_FALSE(walls.load(""));
    // A file that exists, even an empty or broken one, means this is not a first run; a broken one
    // is replaced by an empty list.
    for (const char *content : {"[]", "null", "[{'_i", "{'_id': 'a'}"}) {
        write("notifications/u1.txt", content);
        EXPECT_TRUE(walls.load("u1") && walls.data.empty());
        EXPECT_FALSE(walls.firstRun) << content;
        EXPECT_EQ(read("notifications/u1.txt"), json("[]")) << content;
    }
    EXPECT_TRUE(walls.load("u2") && walls.firstRun);
    EXPECT_EQ(read("notifications/u2.txt"), json("[]"));
}

TEST_F(LocalStore, TheNewestWallStaysAsAHiddenMarker)
{
    // %1 is the newest wall. Removing it hides it instead, so it keeps position 0 and the
    // following remove(1) takes b; it also keeps index 1, and the walls after it are numbered from
    // 2. remove(3) lies past the end and takes nothing.
    const std::pair<Action, QString> cases[]{
        {[&] { walls.remove(1); }, "[{%1, 'new': true}, {'_id': 'c', 'index': 2}]"},
        {[&] { walls.remove(0), walls.remove(1); }, "[{%1, 'new': true, 'hide': true}, {'_id': 'c', 'index': 2}]"},
        {[&] { walls.clearAll(); }, "[{%1, 'hide': true, 'clear_all': true}]"},
        {[&] { walls.remove(3), walls.removeNewMarks(); },
         "[{%1}, {'_id': 'b', 'index': 2}, {'_id': 'c', 'index': 3}]"},
    };
    const QString newest = "'_id': 'a', 'created_at': 1, 'updated_at': 9, 'index': 1";
    for (const auto &[change, expected] : cases) {
        write("notifications/u1.txt", "[{" + newest + ", 'new': true}, {'_id': 'b'}, {'_id': 'c'}]");
        walls.load("u1");
        change();
        walls.save("u1");
        EXPECT_EQ(read("notifications/u1.txt"), json(expected.arg(newest)));
    }
}

TEST_F(LocalStore, TheBadgeCountsOnFromWhatItShows)
{
    Owner menu;
    std::vector<int> shown;
    walls.badgeChanged.connect(menu, [&](int count) { shown.push_back(count); });
    storage.data.badgeCount = 150;
    // The stored 150 counts as 99, so three more make 102; a count of 0 clears the badge, and 2
    // and then 1 add up to 3.
    for (const int count : {3, 0, 2, 1})
        walls.updateBadge(count);
    EXPECT_EQ(shown, std::vector({102, 0, 2, 3}));
}

} // namespace
} // namespace vindolo::test
