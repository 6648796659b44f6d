// Every request of the main errands fails in turn, in every way.
#include "relay.h"
#include "support/playing.h"

#include <QDir>
#include <QRegularExpression>

namespace vindolo::test {
namespace {

/// An errand starts on the library. It does not insist on getting anywhere, since a fault may stop it at any point.
struct Errand {
    const char *name;
    const char *user;
    void (*run)(App &);
};

/// Taps what is there once the screen has come to rest, and answers whether it was.
bool tryTap(App &app, const QString &label)
{
    if (!recovers(app) || app.findAll(label).empty())
        return false;
    app.tap(label).wait(1s);
    return true;
}

bool tryOwnCard(App &app, const QString &button)
{
    app.openMenu("my_quizzes");
    return tryTap(app, "A Trip Through Space") && tryTap(app, button);
}

void playOn(App &app)
{
    if (!tryTap(app, app.text("start_quiz")))
        return;
    const auto hasLeft = [&] {
        if (app.hasAlert())
            app.press(Qt::Key_Escape);
        else if (const auto boxes = app.findAll("answer 1"); !boxes.empty())
            app.tapAt(boxes.front()->contentBounds().center());
        app.wait(500ms);
        return !app.isOn(Screen::Taker);
    };
    app.require(hasLeft, "the run to end", 120s);
}

const Errand errands[] = {
    {"Search", "ada", [](App &app) { app.tapKey("quiz_category_or_hashtag").type("an\n"); }},
    {"Play", "ada", [](App &app) {
         app.tapCard("Fresh from the Kitchen", "play");
         playOn(app);
         tryTap(app, app.text("btn_battle"));
     }},
    {"Edit", "ada", [](App &app) { tryOwnCard(app, app.text("edit")) && tryTap(app, app.text("questions")) && tryTap(app, "question 1"); }},
    {"Statistics", "ada", [](App &app) { tryOwnCard(app, "channel_stats") && tryTap(app, app.text("questions")); }},
    {"History", "ada", [](App &app) { app.openMenu("quiz_sessions"), tryTap(app, "library_search_close"); }},
    {"Notifications", "ada", [](App &app) { app.openMenu("notifications"), tryTap(app, app.text("btn_battle")); }},
    {"Friends", "ada", [](App &app) { app.storage().friends.reset(), app.openMenu("friends"); }},
    {"Profile", "ada", [](App &app) { app.openMenu("profile"), tryTap(app, app.text("stats")); }},
    {"SignIn", "karen", [](App &app) {
         app.engine().files.remove(channelIndexFile(app.storage().user().id));
         app.go(Screen::Login, LoginParams{.signout = true}).fill(app.text("username"), "karen");
         app.fill(app.text("password"), QString(LocalService::password) + '\n');
     }},
    {"Resume", "ada", [](App &app) { app.send(SystemEvent::Kind::Suspend).send(SystemEvent::Kind::Resume); }},
};

/// Changes the plain values of a reply, however deep; an undefined result drops the field.
QJsonValue mapped(const QJsonValue &value, const std::function<QJsonValue(const QString &, const QJsonValue &)> &change, const QString &key = {})
{
    if (value.isArray()) {
        QJsonArray entries;
        for (const QJsonValue entry : value.toArray())
            entries += mapped(entry, change, key);
        return entries;
    }
    if (!value.isObject())
        return change(key, value);
    QJsonObject fields = value.toObject();
    for (const QString &name : fields.keys())
        fields.insert(name, mapped(fields[name], change, name));
    return fields;
}

Relay::Bend changing(const std::function<QJsonValue(const QString &, const QJsonValue &)> &change)
{
    return [change](Scripted real) {
        const QJsonValue reply = mapped(QJsonDocument::fromJson('[' + real.body + ']')[0], change);
        real.body = reply.isArray() ? QJsonDocument(reply.toArray()).toJson() : QJsonDocument(reply.toObject()).toJson();
        return real;
    };
}

/// Requests that differ only in their ids and queries are of one kind.
QString kindOf(const HttpRequest &request)
{
    static const QRegularExpression id(R"(/(?=[^/.]*[0-9A-Z])[^/.]{6,}|(?<=quizzes)/[^/.]{6}(?![^/.]))");
    return request.method + ' ' + QUrl(request.address).path().replace(id, "/*");
}

struct Faults : Journey, testing::WithParamInterface<Errand> {};

TEST_P(Faults, LeaveTheScreenUsable)
{
    Relay relay(rig, service);
    QImage tiny(8, 8, QImage::Format_RGB32);
    tiny.fill(Qt::red);
    QByteArray giant = encodePicture(tiny, ".jpg");
    relay.server.on("escaped.jpg", {200, giant.replace(giant.indexOf("\xff\xc0") + 5, 4, "\xf0\x01\xf0\x01")});

    const std::pair<const char *, Relay::Bend> faults[] = {
        {"no reply", [](const Scripted &) { return Scripted::noReply(); }},
        {"401", [](const Scripted &) { return Scripted{401, "{}"}; }},
        {"500", [](const Scripted &) { return Scripted{500, "<h1>Oops</h1>"}; }},
        {"rubbish", [](const Scripted &real) { return Scripted{real.status, "\x89{[rubbish"}; }},
        {"wrong types", changing([](const QString &key, const QJsonValue &value) {
             return key == "_id" ? value : value.isString() ? QJsonValue(7) : QJsonValue("seven");
         })},
        {"missing fields", changing([&](const QString &, const QJsonValue &value) {
             return rig.clock.random(0, 2) == 0 ? QJsonValue(QJsonValue::Undefined) : value;
         })},
        {"hostile", changing([&](const QString &key, const QJsonValue &value) -> QJsonValue {
             if (value.isDouble())
                 return rig.clock.random(0, 1) == 0 ? 2e9 : -1e18;
             if (value.toString().startsWith("http"))
                 return relay.server.origin() + "/own/..%2F../../../escaped.jpg";
             return value.isString() && key != "token" && !key.endsWith("type") ? "../../<b>escaped</b>" : value;
         })},
    };

    QStringList kinds;
    {
        App app(rig, service, Profile::Desktop, GetParam().user);
        ASSERT_TRUE(recovers(app));
        app.requests.clear();
        GetParam().run(app);
        ASSERT_TRUE(recovers(app));
        for (const HttpRequest &request : app.requests)
            kinds += request.address.contains("/analytics/") || request.address.contains("/support/") ? QStringList() : QStringList(kindOf(request));
        kinds.removeDuplicates();
        ASSERT_FALSE(kinds.isEmpty());
    }
    for (const QString &kind : kinds) {
        for (const auto &[fault, bend] : faults) {
            SCOPED_TRACE(kind.toStdString() + ": " + fault);
            App app(rig, service, Profile::Desktop, GetParam().user);
            ASSERT_TRUE(recovers(app));
            relay.divert(app, [&, isSpent = false](const HttpRequest &request) mutable { return kindOf(request) == kind && !std::exchange(isSpent, true); }, bend);
            GetParam().run(app);
            EXPECT_TRUE(recovers(app)) << app.engine().scenes.currentName();
            EXPECT_FALSE(app.picture().isNull());
            EXPECT_EQ(QDir(app.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"caches", "temporary"}));
        }
    }
}
INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(errands), [](const auto &each) { return each.param.name; });

} // namespace
} // namespace vindolo::test
