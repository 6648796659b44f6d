/*
 * Tests the engine where it meets the world outside its stage: files, HTTP, opened addresses,
 * sound, video and the browser. HTTP replies are scripted by path on a server that also records
 * what arrived, so a test can check both the answer and the requests behind it. Waits through the
 * rig use its own time, while the real video player and browser need real time. The last test
 * talks to a local service instead of scripted replies.
 */
#include "engine/media/soundFile.h"
#include "engine/native/videoView.h"
#include "engine/native/webView.h"
#include "engine/outside/desktop.h"
#include "support/driver.h"
#include "support/localService.h"
#include "support/scriptedServer.h"

#include <QDir>

#include <zip.h>

namespace vindolo::test {

namespace {
struct Platform : testing::Test {
    Rig rig;
    ScriptedServer server{rig};
    Desktop desktop{VINDOLO_BUILD_DIR "/lib/vindolo"};
    Driver screen{rig, Profile::Compact};
    Engine &engine = screen.engine();
    Files &files = engine.files;
    Owner owner;

    HttpResponse download(const QString &address)
    {
        std::optional<HttpResponse> result;
        engine.http.download(address, inTemporary("converted/a.mp3"), owner,
                             [&](const HttpResponse &response) { result = response; });
        // The limit has to be longer than the client's own timeout, because "/silent" is expected
        // to end as a Timeout error and not by this wait running out.
        EXPECT_TRUE(rig.until([&] { return result.has_value(); }, 31s));
        return result.value_or(HttpResponse());
    }
};
} // namespace

TEST_F(Platform, FilesStayPrivateAndInsideTheirFolder)
{
    ASSERT_TRUE(files.write(inCaches("quizzes/a/data.json"), "{}"));
    const auto others = QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther;
    for (const char *name : {"", "quizzes", "quizzes/a/data.json"})
        EXPECT_FALSE(QFile::permissions(files.locate(inCaches(name))) & others) << name;
    // These names climb out, are absolute, or mean the folder itself. "quizzes/../../out" goes one
    // level down and two up, so looking only at the start of a name would let it through.
    for (const char *name : {"../out", "quizzes/../../out", "/tmp/out", "..\\out", "", "."}) {
        EXPECT_FALSE(files.write(inCaches(name), "x")) << name;
        EXPECT_FALSE(files.remove(inCaches(name))) << name;
    }
    EXPECT_FALSE(files.write(inResources("new"), "x"));

    zip_t *archive = zip_open(files.locate(inTemporary("evil.zip")).toUtf8(), ZIP_CREATE, nullptr);
    // The good entry comes first, so an extraction that met "../out" only on its way would already
    // have written "fine.txt". The sources point at a literal, which libzip reads when the archive
    // is closed and does not free, as the last argument is 0.
    for (const char *name : {"fine.txt", "../out"})
        zip_file_add(archive, name, zip_source_buffer(archive, "x", 1, 0), 0);
    zip_close(archive);
    EXPECT_FALSE(files.unzip(inTemporary("evil.zip"), inCaches("")));
    EXPECT_FALSE(files.exists(inCaches("fine.txt")));
    EXPECT_TRUE(files.unzip(inResources("stylesheets.zip"), inCaches("")));
    // From the caches folder "../out" would land right here, so this listing would show a file
    // that had escaped.
    EXPECT_EQ(QDir(screen.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"caches", "temporary"}));
}

TEST_F(Platform, ADownloadLandsOnlyWhenItIsWholeAndASuccess)
{
    server.on("/missing", {404, "gone"});
    server.on("/broken", Scripted::noReply());
    server.on("/silent", Scripted::hang());
    server.on("/whole", {200, "sound"});
    EXPECT_EQ(download(server.origin() + "/missing").status, 404);
    EXPECT_EQ(download(server.origin() + "/broken").error, HttpResponse::Error::Network);
    EXPECT_EQ(download(server.origin() + "/silent").error, HttpResponse::Error::Timeout);
    EXPECT_EQ(download("file:///etc/passwd").error, HttpResponse::Error::Network);
    // All downloads here share one target, so this has to be checked before the one that succeeds.
    // The 404 had a body, and that must not be kept either.
    EXPECT_TRUE(files.list(inTemporary("")).isEmpty());
    EXPECT_TRUE(download(server.origin() + "/whole").isSuccess());
    EXPECT_EQ(files.read(inTemporary("converted/a.mp3")), "sound");
}

TEST_F(Platform, RequestsGoOutAsWrittenAndEndWithTheirOwner)
{
    server.on("/", {.status = 401, .body = "{}", .delay = 1s});
    // Statuses are added up, so a second answer would show: 401 from the first request alone, 802
    // if the late one were reported too. Its owner is released about 100 ms after sending, long
    // before the reply's delay of 1 s is over.
    int status = 0;
    const auto note = [&](const HttpResponse &response) { status += response.status; };
    Owner leaving;
    engine.http.send(jsonRequest("GET", server.origin() + "/a?b%5Bc%5D=d%20e", {{"x", 1}}), owner, note);
    rig.wait(100ms);
    engine.http.send({.address = server.origin() + "/late"}, leaving, note);
    rig.wait(100ms);
    leaving.release();
    rig.wait(2s);
    EXPECT_EQ(status, 401);
    EXPECT_EQ(server.received[0].target, "/a?b%5Bc%5D=d%20e");
    EXPECT_EQ(server.received[0].body, R"({"x":1})");
}

TEST_F(Platform, ARequestThatIsNotSafeToRepeatGoesOutOnceWhenItsConnectionCloses)
{
    server.on("/closing", Scripted::closed());
    server.on("/fine", {200, "{}"});
    const auto sendOnce = [&](HttpRequest request) {
        // An answered request first, since each answer gives the connection its tries again.
        EXPECT_TRUE(download(server.origin() + "/fine").isSuccess());
        // Counted after the answered request, so that the difference holds only the tries of the
        // request under test: 1 when it is not repeated, 2 when it is.
        const qsizetype before = server.received.size();
        std::optional<HttpResponse> result;
        request.address = server.origin() + "/closing";
        engine.http.send(std::move(request), owner, [&](const HttpResponse &response) { result = response; });
        EXPECT_TRUE(rig.until([&] { return result.has_value(); }, 31s));
        rig.wait(500ms); // a repeat would come now
        EXPECT_EQ(result.value_or(HttpResponse()).error, HttpResponse::Error::Network);
        return server.received.size() - before;
    };
    for (const char *method : {"POST", "PUT", "DELETE", "PATCH"}) {
        EXPECT_EQ(sendOnce(jsonRequest(method, {}, {{"title", "Owls"}})), 1) << method;
        EXPECT_EQ(sendOnce({.method = method}), 1) << method << " without a body";
    }
    // The method alone does not decide. A GET with a body or one marked as sendsOnce is treated
    // like a POST, and only the bare GET below is tried a second time.
    EXPECT_EQ(sendOnce(jsonRequest("GET", {}, {{"query", "owls"}})), 1) << "a GET that carries a body";
    EXPECT_EQ(sendOnce({.sendsOnce = true}), 1) << "a GET that changes the service";
    EXPECT_EQ(sendOnce({}), 2) << "a plain GET is sent again";
}

TEST_F(Platform, ARedirectedRequestArrivesOnceAtTheNewAddress)
{
    // One redirect: the status and the method sent, then the method and body that must reach the
    // new address.
    struct Row {
        int status;
        const char *method;
        QByteArray arrivesAs;
        QByteArray bodyThere;
    };
    const QByteArray body = R"({"title":"Owls"})";
    // 307 and 308 repeat the request unchanged, body included. In the other rows it becomes a GET
    // without a body: a POST answered with 303 arrives as GET with nothing in it.
    const Row rows[] = {
        {307, "POST", "POST", body}, {308, "POST", "POST", body}, {307, "PUT", "PUT", body},  {308, "PUT", "PUT", body},
        {303, "POST", "GET", {}},    {302, "PUT", "GET", {}},     {301, "DELETE", "GET", {}},
    };
    server.on("/new", {201, "{}"});
    const auto send = [&](HttpRequest request) {
        std::optional<HttpResponse> result;
        engine.http.send(std::move(request), owner, [&](const HttpResponse &response) { result = response; });
        EXPECT_TRUE(rig.until([&] { return result.has_value(); }, 31s));
        rig.wait(500ms); // a repeat would come now
        return result.value_or(HttpResponse());
    };
    for (const Row &row : rows) {
        server.on("/old", {.status = row.status, .headers = {{"Location", "/new?a=1"}}});
        // Cleared for each row, so that entry 0 is the request to the old address and entry 1 the
        // one that followed the redirect.
        server.received.clear();
        const HttpResponse response = send(jsonRequest(row.method, server.origin() + "/old", {{"title", "Owls"}}));
        EXPECT_EQ(response.status, 201) << row.status << ' ' << row.method;
        ASSERT_EQ(server.received.size(), 2) << row.status << ' ' << row.method;
        EXPECT_EQ(server.received[0].target, "/old");
        EXPECT_EQ(server.received[1].method, row.arrivesAs);
        EXPECT_EQ(server.received[1].target, "/new?a=1");
        EXPECT_EQ(server.received[1].body, row.bodyThere) << row.status << ' ' << row.method;
    }

    server.on("/loop", {.status = 307, .headers = {{"Location", "/loop"}}});
    server.received.clear();
    EXPECT_EQ(send(jsonRequest("POST", server.origin() + "/loop", {})).error, HttpResponse::Error::Redirect);
    EXPECT_EQ(server.received.size(), 6) << "the first try and five redirects";
}

TEST_F(Platform, OnlyHarmlessAddressesAreOpened)
{
    for (const char *address : {"https://example.org/", "mailto:a@example.org", "app-settings:", "file:///etc/passwd",
                                "javascript:x", "http://"})
        screen.outside.openAddress(address);
    EXPECT_EQ(screen.outside.opened, QStringList({"https://example.org/", "mailto:a@example.org", "app-settings:"}));
}

TEST_F(Platform, RecordingsPlayBackAndEndOnTime)
{
    for (const char *name : {"a.aif", "a.wav"}) {
        engine.audio.startRecording(16000);
        rig.wait(800ms);
        ASSERT_TRUE(engine.audio.finishRecording(inCaches(name)));
        bool ended = false;
        engine.audio.play(engine.audio.load(inCaches(name)), owner, {.onComplete = [&] { ended = true; }});
        rig.wait(780ms);
        // The recording lasts 800 ms. It must still play at 780 ms and have ended at 820 ms, which
        // holds its length to within 20 ms either way.
        EXPECT_TRUE(engine.audio.isPlaying(1) && !ended);
        rig.wait(40ms);
        EXPECT_TRUE(ended);
    }
    EXPECT_TRUE(engine.audio.load(inResources("sound/bip.mp3")));
    EXPECT_FALSE(decodeSound("rubbish"));
}

TEST_F(Platform, WithoutASoundServerNothingHangs)
{
    // PulseAudio clients read this variable when they connect, so it is set before the real
    // desktop is asked for any sound. The point of the test is that the calls below return at all.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    screen.outside.real = &desktop;
    desktop.loudspeaker().play(1, engine.audio.load(inResources("sound/bip.mp3")), 1, 0ms);
    engine.audio.startRecording(16000);
    EXPECT_FALSE(engine.audio.finishRecording(inCaches("a.aif")));
    EXPECT_FALSE(files.exists(inCaches("a.aif")));
}

TEST_F(Platform, TheRealVideoPlayerPlaysTheSplash)
{
    auto &video = engine.stage.root().add<VideoView>({}, desktop, 480, 360);
    bool ended = false;
    // Playing starts only from the ready signal, as loading goes on after load() has returned.
    video.ready.connect(owner, [&] { video.play(); });
    video.ended.connect(owner, [&] { ended = true; });
    video.load(files.locate(inResources("splash.m4v")));
    EXPECT_TRUE(rig.untilInRealTime([&] { return ended; }));
    EXPECT_FALSE(video.frame().isNull());
}

TEST_F(Platform, TheRealBrowserPaintsTakesInputAndReportsAddresses)
{
    // The view covers 800 by 1200, so 1vh is 12 units: the input fills the top 240 and the link
    // the 840 below it. The tap at y = 100 therefore hits the input and the one at y = 700 the
    // link. Typing changes the hash, which counts as a new address.
    server.on("/page", {200, "<!doctype html><body style='margin:0;background:#0f0'>"
                             "<input style='width:100vw;height:20vh' oninput='location.hash=this.value'>"
                             "<a style='display:block;height:70vh' href='/next'></a>"});
    auto &view = engine.stage.root().add<WebView>({.x = 400, .y = 600}, desktop, 800, 1200);
    QStringList asked;
    view.allows = [&](const QString &address) {
        // Keeps what follows the last slash, so the server's origin does not matter. The address
        // is noted before the answer, so the refused "next" is listed as well.
        asked += address.section('/', -1);
        return !address.endsWith("next");
    };
    view.request(server.origin() + "/page");
    ASSERT_TRUE(rig.untilInRealTime([&] { return screen.picture().pixelColor(320, 700) == Qt::green; }));
    screen.tapAt({400, 100});
    engine.stage.input().key({.code = Qt::Key_X, .text = "x"});
    ASSERT_TRUE(rig.untilInRealTime([&] { return asked.size() == 2; }));
    screen.tapAt({400, 700});
    ASSERT_TRUE(rig.untilInRealTime([&] { return asked.size() == 3; }));
    EXPECT_EQ(asked, QStringList({"page", "page#x", "next"}));
}

TEST_F(Platform, EveryRequestButAPlainGetCarriesAnIdempotencyKey)
{
    server.on("/", {200, "{}"});
    HttpRequest ownKey = jsonRequest("POST", server.origin() + "/own", {});
    ownKey.headers.insert(idempotencyKeyHeader, "mine");
    for (HttpRequest request : {jsonRequest("POST", server.origin() + "/post", {}),
                                HttpRequest{.method = "DELETE", .address = server.origin() + "/delete"},
                                jsonRequest("GET", server.origin() + "/body", {{"query", "owls"}}),
                                HttpRequest{.address = server.origin() + "/plain"}, ownKey})
        engine.http.send(request, owner);
    ASSERT_TRUE(rig.until([&] { return server.received.size() == 5; }));

    QMap<QString, QByteArray> keys;
    // Sorted by target, because the five requests were sent together and may arrive in any order.
    // A missing header reads as an empty value.
    for (const Received &request : server.received)
        keys[request.target] = request.headers.value(QByteArray(idempotencyKeyHeader).toLower());
    EXPECT_EQ(keys["/plain"], "");
    EXPECT_EQ(keys["/own"], "mine");
    // A set drops equal values, so a size of 3 means that no two requests share a key. One missing
    // key would still leave 3 entries, hence the check for the empty one.
    const QSet<QByteArray> made{keys["/post"], keys["/delete"], keys["/body"]};
    EXPECT_EQ(made.size(), 3);
    EXPECT_FALSE(made.contains(""));
}

TEST(Remote, TheSocialLoginLastsAndPlacesAreFound)
{
    Rig rig;
    LocalService service;
    Driver screen(rig, Profile::Phone, service.settings());
    Owner owner;
    QStringList tokens;
    const auto login = [&] {
        screen.engine().social.login({"email"}, owner, [&](const QString &token) { tokens += token; });
    };
    login();
    screen.followLink("Deny");
    login();
    screen.followLink("Fiona");
    // No page is answered this time: the login made as Fiona is remembered and must hand out the
    // same token again. The refused login before it gave an empty token.
    login();
    std::optional<GeoPoint> place;
    screen.engine().geocoder.search("Berlin", owner, [&](auto point) { place = point; });
    rig.wait(100ms);

    ASSERT_EQ(tokens.size(), 3);
    EXPECT_TRUE(tokens[0].isEmpty() && !tokens[1].isEmpty() && tokens[1] == tokens[2]);
    EXPECT_NEAR(place.value_or(GeoPoint()).latitude, 52.5, 0.2);
}

} // namespace vindolo::test
