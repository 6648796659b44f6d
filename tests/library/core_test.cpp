/*
 * Checks shared helpers and the touch blocker one piece at a time, without a whole App. The
 * helpers for text, links, cards, language and options are mostly run over tables of input and
 * expected output. The wheel and blocker tests build a Rig and a Driver and step time through
 * waits, since scrolling speed, fades and scene changes depend on it. In the blocker tests the
 * indicator, the screen, slides, scene changes and TouchHold objects share one blocked state,
 * which must last until the last holder lets go.
 */
#include "components/library/feed.h"
#include "components/mychannel/card.h"
#include "engine/net/address.h"
#include "library/language.h"
#include "library/mouseScrollView.h"
#include "library/urlSchemes.h"
#include "library/utils.h"
#include "main/options.h"
#include "support/driver.h"

namespace vindolo::test {

TEST(Utils, TextsAreCutOnWholeCharacters)
{
    // Limits count UTF-8 bytes, and two are kept for the dots, so a text longer than limit - 2
    // bytes is cut. In "abcdefgø" 7 + 2 = 9 bytes exceed 8, and as ø cannot be split it goes
    // entirely, leaving seven letters; with limit 3 there is one byte left, too few for ø.
    const std::tuple<const char *, int, const char *> cases[] = {{"abcdefgh", 10, "abcdefgh"},
                                                                 {"abcdefghi", 10, "abcdefgh.."},
                                                                 {"abcdefgø", 10, "abcdefg.."},
                                                                 {"abcde🍓", 10, "abcde.."},
                                                                 {"ø", 3, ".."}};
    for (const auto &[text, limit, cut] : cases)
        EXPECT_EQ(utils::cutText(text, limit), cut);
    EXPECT_EQ(utils::utf8::sub("🍓æble", 1, 3), "æbl");
    EXPECT_EQ(utils::utf8::len("🍓æ"), 2);
}

TEST(Utils, TimesAnglesColoursAndAddresses)
{
    // The first three rows are one instant: 15:25:45 less two hours and 11:55:45 plus one and a
    // half are both 13:25:45 UTC. Fractions of a second are dropped, the offset may lack its
    // colon, and a month 13 or plain words give no value.
    const std::pair<const char *, std::optional<qint64>> times[] = {{"2015-05-19T13:25:45.417Z", 1432041945},
                                                                    {"2015-05-19T15:25:45+02:00", 1432041945},
                                                                    {"2015-05-19T11:55:45-0130", 1432041945},
                                                                    {"2015-13-19T13:25:45Z", {}},
                                                                    {"soon", {}}};
    for (const auto &[text, stamp] : times)
        EXPECT_EQ(utils::timeStringToStamp(text), stamp) << text;
    EXPECT_EQ(utils::timeStampToString(1432041945), "2015-05-19T13:25:45Z");

    const std::pair<QPointF, double> angles[] = {{{1, 0}, 90},   {{-1, 0}, 270}, {{0, 1}, 360},
                                                 {{0, -1}, 180}, {{1, 1}, 135},  {{}, 0}};
    for (const auto &[to, degrees] : angles)
        EXPECT_DOUBLE_EQ(utils::angle({}, to), degrees);

    EXPECT_EQ(utils::rgbToHex(utils::hexToRGB("#FF8000")), "#FF8000");
    // A repeated key keeps its last value, escapes are decoded, and an address without a question
    // mark is refused.
    EXPECT_EQ(utils::parseUrl("x?a=1&b=%32&a=3").value().entries, (QMap<QString, QString>{{"a", "3"}, {"b", "2"}}));
    EXPECT_FALSE(utils::parseUrl("a=1"));
    EXPECT_EQ(utils::extractFilenameFromUrl("http://h/own/abc.def.jpg", true), "abc");
}

TEST(Utils, BoundsInEitherOrderAndBase64LongerThanAChunk)
{
    const std::tuple<double, double, double, double> clamps[] = {{5, 10, 0, 5}, {-1, 10, 0, 0}, {11, 0, 10, 10}};
    for (const auto &[value, min, max, clamped] : clamps)
        EXPECT_EQ(utils::clamp(value, min, max), clamped) << value << ' ' << min << ' ' << max;

    // The explicit length 9 keeps the closing zero byte, which a plain C string would lose.
    // Repeated 70 times it is 630 bytes, or 840 characters of base64, past the 768 that the
    // assertion below asks for.
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n\0", 9).repeated(70);
    const QString text = picture.toBase64();
    ASSERT_GT(text.size(), 2 * 384);
    EXPECT_EQ(utils::base64decode(text), picture);
    // An incomplete group at the end is dropped, not decoded into a stray byte.
    EXPECT_EQ(utils::base64decode(text + "QU"), picture);
    EXPECT_EQ(utils::base64decode("QUJDRA=="), "ABCD");
}

TEST(Links, DecodeOnlyWhatIsComplete)
{
    const auto own = [](QString json) { return "vindolo://" + urlEscape(json.replace('\'', '"')); };
    // The second member is the quiz id, battle id and request ids joined, and null where decoding
    // has to fail: a battle without its battle id, an id that is not a string, JSON that is not an
    // object, an fb7 link without a # or with another ref than notif. Feedback is accepted but
    // carries no ids, so it expects an empty text and not null.
    const std::pair<QString, const char *> cases[] = {
        {own("{'action': 'play', 'quiz_id': 'q'}"), "q"},
        {own("{'action': 'battle', 'quiz_id': 'q', 'battle_id': 'b'}") + '/', "qb"},
        {own("{'action': 'feedback'}"), ""},
        {"fb7://authorize#target=x&request_ids=12%2C34&ref=notif", "12 34"},
        {own("{'action': 'battle', 'quiz_id': 'q'}"), nullptr},
        {own("{'action': 'play', 'quiz_id': 7}"), nullptr},
        {own("['play']"), nullptr},
        {"fb7://request_ids=12&ref=notif", nullptr},
        {"fb7://a#x=1&request_ids=12&ref=feed", nullptr},
        {"no scheme", nullptr},
    };
    for (const auto &[link, summary] : cases) {
        const auto payload = UrlSchemes::decode(link, "7");
        ASSERT_EQ(payload.has_value(), summary != nullptr) << link;
        EXPECT_TRUE(!payload || payload->quizId + payload->battleId + payload->requestIds.join(' ') == summary) << link;
    }
}

TEST(Card, CountsAndTagsAreShortened)
{
    // Up to 1000 the count is written out. Above that, thousands are cut and not rounded: 1999
    // gives 1.9, 1001 loses its zero tenth, and at 10999 the tenths are left out altogether.
    const std::pair<int, const char *> takes[] = {
        {1000, "1000"}, {1001, "1 k"}, {1999, "1.9 k"}, {10000, "10 k"}, {10999, "10 k"}};
    for (const auto &[count, text] : takes)
        EXPECT_EQ(takesText(count), text);
    const QString word(26, 'a');
    EXPECT_EQ(tagsText({}), "#");
    // The first tag is shown whole even at 28 letters, while a second one that no longer fits
    // becomes two dots.
    EXPECT_EQ(tagsText({word + "bc"}), '#' + word + "bc");
    EXPECT_EQ(tagsText({word, "b"}), '#' + word + "..");
}

TEST(Card, OnlyQuizzesInTheirPublicationWindowBecomeCards)
{
    // now is in seconds and Timestamp takes milliseconds, hence the factor 1000. Both ends of the
    // window belong to it, so a quiz published and expiring at this very second stays; two of five
    // go, and the total falls from 40 to 38.
    constexpr qint64 now = 1'000'000;
    const auto at = [](qint64 seconds) { return std::optional<Timestamp>(seconds * 1000); };
    QuizIndexPage reply{.page = {{.id = "open"},
                                 {.id = "since now", .publishedAt = at(now), .expiredAt = at(now)},
                                 {.id = "not yet", .publishedAt = at(now + 1)},
                                 {.id = "over", .publishedAt = at(now - 10), .expiredAt = at(now - 1)},
                                 {.id = "running", .publishedAt = at(now - 10), .expiredAt = at(now + 10)}},
                        .totalCount = 40};
    dropUnpublished(reply, now);
    QStringList kept;
    for (const QuizSummary &quiz : reply.page)
        kept << quiz.id;
    EXPECT_EQ(kept, (QStringList{"open", "since now", "running"}));
    EXPECT_EQ(reply.totalCount, 38) << "each dropped entry is one fewer to page for";
}

TEST(Wheel, GoesFurtherTheQuickerItTurnsAndReportsTheEnd)
{
    Rig rig;
    Driver screen(rig, Profile::Desktop);
    auto &list = screen.engine().stage.root().add<ScrollView>({}, QRectF(0, 0, 900, 1000));
    list.setScrollHeight(6000);
    int ends = 0;
    mouseScrollView::add(list, {.limitReached = [&] { ++ends; }});
    // Turns the wheel by one notch of 30 after a pause and returns how far the list moved. After a
    // minute's rest that is 30, while the tenth quick notch in a row moves ten times as far.
    const auto turn = [&](Millis after) {
        const double before = list.offset().y();
        rig.wait(after);
        list.input().wheel({400, 400}, {0, 30});
        return before - list.offset().y();
    };
    EXPECT_EQ(turn(60s), 30);
    for (int notch = 0; notch < 9; ++notch)
        turn(10ms);
    EXPECT_EQ(turn(10ms), 300);
    while (ends == 0)
        turn(10ms);
    // 6000 of content in a view 1000 high leaves 5000 to scroll, and the list stops there however
    // far the last notch would have gone.
    EXPECT_EQ(list.offset().y(), -5000);
}

TEST(Blocker, AnIndicatorShownAgainWhileItFadesKeepsBlocking)
{
    Rig rig;
    Driver screen(rig);
    Ui ui(screen.engine());
    ui.extension.setActivityIndicator(true, {.text = "One"});
    ui.extension.setActivityIndicator(false);
    // The first indicator is still fading here; the end of its fade must not release the block
    // that the second one relies on.
    rig.wait(100ms);
    ui.extension.setActivityIndicator(true, {.text = "Two"});
    rig.wait(1s);
    EXPECT_TRUE(ui.extension.isBlocked() && screen.shows("Two"));
    ui.extension.setActivityIndicator(false);
    rig.wait(250ms);
    EXPECT_TRUE(ui.extension.canChangeScene());
}

TEST(Blocker, AShareHeldAcrossTheIndicatorsFadeKeepsBlockingUntilTheSceneChangeEnds)
{
    Rig rig;
    Driver screen(rig);
    Ui ui(screen.engine());
    screen.engine().scenes.define("profile", [](Group &parent) -> Scene & { return parent.add<Scene>(); });
    ui.extension.setActivityIndicator(true);
    TouchHold leaving = ui.extension.holdTouches();
    ui.extension.setActivityIndicator(false);
    rig.wait(1s);
    EXPECT_TRUE(ui.extension.isBlocked() && !ui.extension.showsActivity());
    ui.extension.gotoScene(Screen::Profile, {Effect::SlideDown, 800ms});
    // The hold may be released once the change has been started, because the change keeps touches
    // away itself: still blocked at 700 of its 800 ms, free at 900.
    leaving.release();
    rig.wait(700ms);
    EXPECT_TRUE(ui.extension.isBlocked());
    rig.wait(200ms);
    EXPECT_TRUE(ui.extension.canChangeScene());

    ui.extension.setActivityIndicator(true);
    ui.extension.setActivityIndicator(false);
    rig.wait(250ms);
    EXPECT_TRUE(ui.extension.canChangeScene()) << "an indicator shown later releases as ever";
}

// Each part that keeps touches away holds a share of its own, and touches come back with the last share only.
TEST(Blocker, NoPartLetsTouchesThroughWhileAnotherStillHoldsThem)
{
    Rig rig;
    Driver screen(rig);
    Ui ui(screen.engine());
    Extension &extension = ui.extension;
    auto &sheet = screen.engine().stage.root().add<Rect>({}, QRectF(0, 0, 100, 100), white);
    const auto slide = [&](Millis time) { sheet.animate({.x = 100, .time = time, .block = true}); };

    extension.block(true);
    slide(100ms);
    rig.wait(200ms);
    EXPECT_TRUE(extension.isBlocked()) << "the end of a blocking slide keeps the screen's own share";
    extension.block(false);
    EXPECT_FALSE(extension.isBlocked());

    extension.setActivityIndicator(true);
    slide(100ms);
    extension.block(true);
    extension.block(false);
    rig.wait(200ms);
    EXPECT_TRUE(extension.isBlocked()) << "neither the screen nor a slide releases the indicator's share";
    extension.setActivityIndicator(false);
    rig.wait(100ms);
    EXPECT_TRUE(extension.isBlocked()) << "the indicator holds until it has faded";
    rig.wait(150ms);
    EXPECT_FALSE(extension.isBlocked());

    TouchHold first = extension.holdTouches();
    TouchHold second = extension.holdTouches();
    // Moving gives back the share first had and takes over the one of second, so one of two
    // remains. The repeated release below must count once, or it would take a share belonging to
    // another part.
    first = std::move(second);
    EXPECT_TRUE(extension.isBlocked()) << "a share assigned over gives back the one it replaces, and only that";
    first.release();
    first.release();
    EXPECT_FALSE(extension.isBlocked());
}

TEST(Blocker, ASceneChangeTakesOverTheScreensShareAndGivesItBackOnceItHasShown)
{
    Rig rig;
    Driver screen(rig);
    Ui ui(screen.engine());
    Extension &extension = ui.extension;
    for (const char *name : {"library", "profile"})
        screen.engine().scenes.define(name, [](Group &parent) -> Scene & { return parent.add<Scene>(); });
    extension.gotoScene(Screen::Library, {});
    rig.wait(600ms);
    ASSERT_FALSE(extension.isBlocked());

    extension.block(true);
    extension.gotoScene(Screen::Profile, {Effect::SlideDown, 800ms});
    extension.block(false); // as the screen that hides releases the blocker
    // The two waits lie on either side of the 800 ms slide, at 750 and 850.
    rig.wait(750ms);
    EXPECT_TRUE(extension.isBlocked()) << "the change holds its own share while it slides";
    rig.wait(100ms);
    EXPECT_FALSE(extension.isBlocked()) << "the change gives the screen's share back with its own";

    extension.gotoScene(Screen::Library, {});
    rig.wait(400ms);
    EXPECT_TRUE(extension.isBlocked()) << "a change that does not slide holds for its time";
    rig.wait(150ms);
    EXPECT_FALSE(extension.isBlocked());
}

TEST(Language, OnlyOurFourAreSpokenAndAnyOtherLanguageMeansEnglish)
{
    QTemporaryDir home;
    const Files files{{VINDOLO_BUILD_DIR "/share/vindolo", home.filePath("caches"), home.filePath("temporary")}};
    const std::tuple<QString, QString, QString> cases[] = {
        {"de", "de", "Anmelden"}, {"es", "es", "Iniciar sesión"}, {"en", "en", "Sign in"},
        {"fr", "en", "Sign in"},  {"C", "en", "Sign in"},
    };
    for (const auto &[preferred, code, signIn] : cases) {
        Language language(files, preferred);
        EXPECT_EQ(language.code(), code) << preferred;
        // Switching away and back must give the same answer as starting with the language,
        // including the fall back to English for fr and C.
        language.set("da");
        language.set(preferred); // as a sign-in after a school user's does
        EXPECT_EQ(language.code(), code) << preferred;
        EXPECT_EQ(language.text("sign_in"), signIn) << preferred;
    }
    Language language(files, "da");
    // Called without a language, set leaves the Danish the object was made with.
    language.set();
    EXPECT_EQ(language.text("sign_in"), "Log ind");
}

TEST(Options, RefuseWhatTheyDoNotKnowInOneLine)
{
    QTemporaryDir folder;
    QFile broken(folder.filePath("settings.json"));
    // The file is well-formed JSON, so it is the number given as endpoint that has to be refused.
    // Flushing matters because the file is still open here when Options reads it by name.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write(R"({"production": {"endpoint": 7}})")
                && broken.flush());
    const QStringList cases[] = {{"--colour"},
                                 {"--device", "watch"},
                                 {"--home"},
                                 {"a", "b"},
                                 {"--settings", broken.fileName()},
                                 {"--settings", "/nowhere"}};
    for (const QStringList &arguments : cases) {
        QString problem;
        const auto options = Options::parse(arguments, problem);
        // A refusal may come from parse or from reading the settings afterwards; both report
        // through the same string.
        EXPECT_FALSE(options && options->settings(problem));
        EXPECT_TRUE(!problem.isEmpty() && !problem.contains('\n')) << problem;
    }
}

} // namespace vindolo::test
