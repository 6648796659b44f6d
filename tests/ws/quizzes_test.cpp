// Reordering, downloads, the change detection of the own channel, and the cache of categories.
#include "ws/clientRig.h"

namespace vindolo::test {
namespace {

using QuizClient = ScriptedClient;

// The request for a fails, yet the result must still hold all three questions in the new order,
// with none lost or doubled.
TEST_F(QuizClient, AReorderWithAFailedRequestKeepsEachQuestionOnce)
{
    const auto quiz = record<Quiz>("{'_id': 'q', 'questions': [{'_id': 'a'}, {'_id': 'b'}, {'_id': 'c'}]}");
    storage.currentQuizData = quiz;
    storage.currentQuizId = "q";
    // Echoes the question object of the request, so the client reads back the order index it has
    // just sent.
    server.otherwise = [](const Received &request) {
        return Scripted{200, json::encode(json::decode(request.body)["question"])};
    };
    server.on("questions/a", Scripted::json("{}", 500));

    Calls<std::optional<Quiz>> calls;
    client.quiz.updateQuestionOrderIndexes({quiz.questions[2], quiz.questions[0], quiz.questions[1]}, owner, calls());
    EXPECT_EQ(device.closeAlert(), device.alertOf("alert_error", "500"));
    flush();

    EXPECT_EQ(joined(calls.at(0)->questions, &Question::id), "c a b");
    // Order indexes count from one: c gets 1, a gets 2 and b, last in the stored list, gets 3.
    EXPECT_EQ(storage.loadQuiz("q")->questions.at(2).orderIdx, 3);
}

// The extension comes from the address: a has .png only in its query and becomes a.png, while c
// has none and becomes c.jpg. The empty address of d causes no request and doesn't stop the batch.
TEST_F(QuizClient, ABatchNamesItsFilesByAddressAndStopsAtTheFirstFailure)
{
    replyWith({200, "bytes"});
    // A 202 counts as a failure here, so e leaves no file and f is not asked for.
    server.on("/broken", {202, "not yet"});
    const QString at = server.origin();
    Calls<bool> done;
    Calls<int> progress;
    client.download.batch({{"a", at + "/x\\y?as=.png"},
                           {"b", at + "/x.mp3"},
                           {"c", at + "/x"},
                           {"d", ""},
                           {"e", at + "/broken"},
                           {"f", at + "/never"}},
                          inTemporary({}), owner, done(), progress());
    flush();

    EXPECT_EQ(storage.getFileList(inTemporary({})), QStringList({"a.png", "b.mp3", "c.jpg"}));
    EXPECT_EQ(joined(server.received, &Received::target), "/x%5Cy?as=.png /x.mp3 /x /broken");
    EXPECT_EQ(progress, std::vector({1, 2, 3, 4}));
    EXPECT_EQ(done, std::vector{false});
    EXPECT_FALSE(device.hasAlert());
}

// A picture is fetched only as the first object of its canvas, so layer.jpg, fifth in one and
// second in another, is left out. Sounds count at later positions too, and an .aif is replaced by
// its mp3 alternative.
TEST_F(QuizClient, AQuizsMediaLieWhereTheEditorLooksForThem)
{
    replyWith({200, "bytes"});
    const auto quiz = record<Quiz>(
        QString("{'_id': 'q', 'title_preview_uri': '@/own/t.jpg',"
                " 'quiz_image_canvas': {'objects': [{'object_type': 'Image', 'resource_url': '@/own/c.jpg'}]},"
                " 'questions': [{'canvas': {'objects': [{'object_type': 'Image', 'resource_url': '@/own/f.jpg'},"
                "   {'object_type': 'audio/wav', 'resource_url': '@/own/s.wav'}, {'object_type': 'text'},"
                "   {'object_type': 'AUDIO/aif', 'resource_url': '@/own/u.aif', 'alt_resource_urls': {'mp3':"
                "    '@/converted/uvwxyz.mp3'}}, {'object_type': 'Image', 'resource_url': '@/own/layer.jpg'}]},"
                "   'answers': [{'canvas': {'objects': [{'object_type': 'Image', 'resource_url': '@/own/a.png'}]}}]},"
                "  {'canvas': {'objects': [{'object_type': 'text'}, {'object_type': 'Image', 'resource_url':"
                "   '@/own/layer.jpg'}]}},"
                "  {'preview_uri': '@/own/p.jpg', 'canvas': {'objects': [{'object_type': 'audio/aif',"
                "   'resource_url': '@/own/r.aif', 'alt_resource_urls': {'mp3': '@/converted/abcdef.mp3'}}]}}]}")
            .replace('@', server.origin()));
    Calls<bool> done;
    client.download.quiz(quiz, owner, done());
    flush();

    EXPECT_EQ(done, std::vector{true});
    EXPECT_EQ(storage.getFileList(quizFolder("q")).join(' '),
              "a.png c.jpg converted data.json f.jpg p.jpg s.wav t.jpg");
    // Just the first three characters of the name are kept: uvwxyz.mp3 becomes uvw.mp3.
    EXPECT_EQ(storage.getFileList(inCaches("quizzes/q/converted")).join(' '), "abc.mp3 uvw.mp3");
    // Six media in the quiz's folder and two converted ones make eight; data.json isn't counted.
    EXPECT_EQ(device.ui.extension.activityText().text(), device.ui.text("downloading") + " 8/8");
}

/// "a2 b1" is quiz a, changed at 2, and then quiz b.
QuizIndexPage indexOf(const QString &entries)
{
    QuizIndexPage index;
    // "b3:7" is quiz b, updated at 3 and taken 7 times; "#12" is the total. Each can be shown as a card.
    for (const QString &entry : entries.split(' ', Qt::SkipEmptyParts)) {
        if (entry.startsWith('#')) {
            index.totalCount = entry.mid(1).toInt();
            continue;
        }
        // "a1" has no second part, so value(1) gives an empty string, which converts to 0 takes.
        const QStringList parts = entry.mid(1).split(':');
        index.page.push_back({.id = entry.left(1),
                              .title = "Quiz " + entry.left(1),
                              .updatedAt = parts[0].toInt(),
                              .numberOfTakes = parts.value(1).toInt(),
                              .displayAuthor = {.displayName = "Ada"}});
    }
    return index;
}

// A new quiz, another change time, number of takes or total, or an empty fresh page counts as a
// change. A quiz that merely drops out, like c in the third case, does not while the total stays
// 3.
TEST_F(QuizClient, TheChannelHasChangedWhenAnyFetchedQuizHas)
{
    // Without an old page the channel counts as changed, but nothing is saved. Only quizzes known
    // from the old page are marked: in the eighth case a goes from 2 to 4 and b from 1 to 3, while
    // d is new and stays unmarked.
    const struct {
        std::optional<QString> old;
        QString fresh;
        bool changed, saved;
        QString marked;
    } cases[]{
        {std::nullopt, "a1", true, false, ""},
        {"a1 b1", "a1 c5", true, true, ""},
        {"a1 b1:2 c1 #3", "a1 b1:2 #3", false, false, ""},
        {"a1 b1:2", "a1 b1:3", true, true, ""},
        {"a1 b1 #2", "a1 b1 #3", true, true, ""},
        {"a1", "a1 b1", true, true, ""},
        {"a2 b1", "b3 a2", true, true, "b"}, // a quiz that moved up is marked too
        {"a2 b1 c1", "a4 b3 d2 c1", true, true, "ab"},
        {"", "", true, true, ""},
        {"a1", "", true, true, ""},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(&each - cases);
        // Otherwise an index saved by an earlier case would pass for one saved here.
        storage.remove(channelIndexFile("u1"));
        replyWith({200, json::encode(toJson(indexOf(each.fresh)))});
        Calls<std::optional<ws::IndexUpdate>> calls;
        client.channel.updateIndex(each.old ? std::optional(indexOf(*each.old)) : std::nullopt, owner, calls());
        flush();

        const ws::IndexUpdate update = calls.at(0).value();
        EXPECT_EQ(update.changed, each.changed);
        EXPECT_EQ(storage.loadIndex().has_value(), each.saved);
        // Unmarked quizzes give empty strings, so only the marked ids remain once the spaces are
        // removed.
        const auto markedId = [](const QuizSummary &entry) { return entry.shouldUpdate ? entry.id : ""; };
        EXPECT_EQ(joined(update.page.page, markedId).remove(' '), each.marked);
    }
}

TEST_F(QuizClient, CategoriesAreCachedWithTheirLanguageAndOnlyAfterASuccess)
{
    // Gives the first category's name for the language of the current quiz, or "no call" if the
    // callback didn't come.
    const auto ask = [&](const QString &language, const Scripted &reply, bool force = false) {
        storage.currentQuizData = Quiz{.languageCode = language};
        replyWith(reply);
        Calls<std::vector<TagSuggestion>> calls;
        client.tags.getDefault({}, force, owner, calls());
        flush();
        return calls.empty() ? "no call" : calls[0].at(0).name;
    };
    EXPECT_EQ(ask("en", Scripted::json("[{'name': 'Art'}]")), "Art");
    EXPECT_EQ(ask("de", Scripted::noReply()), "no call");
    // The server is silent, so this comes from the cache, which the failed request for de has left
    // alone.
    EXPECT_EQ(ask("en", Scripted::noReply()), "Art");
    EXPECT_EQ(ask("de", Scripted::json("[{'name': 'Kunst'}]")), "Kunst");

    // For this provider an unforced call gives "Dansk" despite the cached "Kunst"; a forced one
    // gets past that and finds the cached name without a reply.
    storage.data.user->providerName = provider::unilogin;
    EXPECT_EQ(ask("de", Scripted::noReply()), "Dansk");
    EXPECT_EQ(ask("de", Scripted::noReply(), true), "Kunst");
}

} // namespace
} // namespace vindolo::test
