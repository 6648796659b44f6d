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
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*run)(App &);
};

/// Taps what is there once the screen has come to rest, and answers whether it was.
bool tryTap(App &app, const QString &label)
{
    // The order matters: the label is looked for after the screen has recovered, so an alert left
    // by the fault does not hide it.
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
    // Runs again and again until the quiz is left: it dismisses an alert if there is one,
    // otherwise picks the first answer, right or wrong. The wait gives the application time to
    // move on between tries.
    const auto hasLeft = [&] {
        if (app.hasAlert())
            app.press(Qt::Key_Escape);
        else if (const auto boxes = app.findAll("answer 1"); !boxes.empty())
            app.tapAt(boxes.front()->contentBounds().center());
        app.wait(500ms);
        return !app.isOn(Screen::Taker);
    };
    // Leaving by any way will do, but a run still going after 120 seconds fails the test.
    app.require(hasLeft, "the run to end", 120s);
}

const Errand errands[] = {
    {"Search", "ada", [](App &app) { app.tapKey("quiz_category_or_hashtag").type("an\n"); }},
    {"Play", "ada",
     [](App &app) {
         app.tapCard("Fresh from the Kitchen", "play");
         playOn(app);
         tryTap(app, app.text("btn_battle"));
     }},
    {"Edit", "ada",
     [](App &app) {
         tryOwnCard(app, app.text("edit")) && tryTap(app, app.text("questions")) && tryTap(app, "question 1");
     }},
    {"Statistics", "ada", [](App &app) { tryOwnCard(app, "channel_stats") && tryTap(app, app.text("questions")); }},
    {"History", "ada", [](App &app) { app.openMenu("quiz_sessions"), tryTap(app, "library_search_close"); }},
    {"Notifications", "ada", [](App &app) { app.openMenu("notifications"), tryTap(app, app.text("btn_battle")); }},
    {"Friends", "ada", [](App &app) { app.storage().friends.reset(), app.openMenu("friends"); }},
    {"Profile", "ada", [](App &app) { app.openMenu("profile"), tryTap(app, app.text("stats")); }},
    {"SignIn", "karen",
     [](App &app) {
         // Must come before the sign-out, while `user()` still names the owner of the file.
         // Without the file, the channel cannot be read from disk after signing in.
         app.engine().files.remove(channelIndexFile(app.storage().user().id));
         app.go(Screen::Login, LoginParams{.signout = true}).fill(app.text("username"), "karen");
         app.fill(app.text("password"), QString(LocalService::password) + '\n');
     }},
    {"Resume", "ada", [](App &app) { app.send(SystemEvent::Kind::Suspend).send(SystemEvent::Kind::Resume); }},
};

/// Changes the plain values of a reply, however deep; an undefined result drops the field.
QJsonValue mapped(const QJsonValue &value, const std::function<QJsonValue(const QString &, const QJsonValue &)> &change,
                  const QString &key = {})
{
    if (value.isArray()) {
        QJsonArray entries;
        // Entries of an array go by the name of the field that holds the array, so a change can
        // still tell what they belong to.
        for (const QJsonValue entry : value.toArray())
            entries += mapped(entry, change, key);
        return entries;
    }
    if (!value.isObject())
        return change(key, value);
    QJsonObject fields = value.toObject();
    // `keys()` returns a list of its own, so the fields can be replaced or removed during the
    // walk. Inserting an undefined value removes the field.
    for (const QString &name : fields.keys())
        fields.insert(name, mapped(fields[name], change, name));
    return fields;
}

Relay::Bend changing(const std::function<QJsonValue(const QString &, const QJsonValue &)> &change)
{
    return [change](Scripted real) {
        // The brackets let a bare value be parsed, since a document must be an array or an object.
        // A body of `true` becomes `[true]`, and its first entry is the reply again.
        const QJsonValue reply = mapped(QJsonDocument::fromJson('[' + real.body + ']')[0], change);
        // A reply that is neither an array nor an object after the change goes out as an empty
        // object.
        real.body =
            reply.isArray() ? QJsonDocument(reply.toArray()).toJson() : QJsonDocument(reply.toObject()).toJson();
        return real;
    };
}

/// Requests that differ only in their ids and queries are of one kind.
QString kindOf(const HttpRequest &request)
{
    static const QRegularExpression id(R"(/(?=[^/.]*[0-9A-Z])[^/.]{6,}|(?<=quizzes)/[^/.]{6}(?![^/.]))");
    return request.method + ' ' + QUrl(request.address).path().replace(id, "/*");
}

enum class Fault { NoReply, Refused, ServerError, Rubbish, WrongTypes, MissingFields, Hostile };
// In the order of Fault: the test parameter is an index into both, and the length of this array
// decides how many faults are tried.
constexpr std::array faultNames{"NoReply", "401", "500", "Rubbish", "WrongTypes", "MissingFields", "Hostile"};

struct Faults : Journey, testing::WithParamInterface<std::tuple<Errand, int>> {
    Relay::Bend bendFor(Fault fault)
    {
        switch (fault) {
        case Fault::NoReply: return [](const Scripted &) { return Scripted::noReply(); };
        case Fault::Refused: return [](const Scripted &) { return Scripted{401, "{}"}; };
        case Fault::ServerError: return [](const Scripted &) { return Scripted{500, "<h1>Oops</h1>"}; };
        // The real status is kept, so a successful reply arrives with a body that cannot be
        // parsed.
        case Fault::Rubbish: return [](const Scripted &real) { return Scripted{real.status, "\x89{[rubbish"}; };
        case Fault::WrongTypes:
            return changing([](const QString &key, const QJsonValue &value) {
                // Ids survive, so that requests built from them still find something; other
                // strings become a number, and the rest becomes a string.
                return key == "_id" ? value : value.isString() ? QJsonValue(7) : QJsonValue("seven");
            });
        case Fault::MissingFields:
            return changing([this](const QString &, const QJsonValue &value) {
                return rig.clock.random(0, 2) == 0 ? QJsonValue(QJsonValue::Undefined) : value;
            });
        // Leaves the switch because this fault needs a picture on the relay's server first.
        case Fault::Hostile: break;
        }
        QImage tiny(8, 8, QImage::Format_RGB32);
        tiny.fill(Qt::red);
        QByteArray giant = encodePicture(tiny, ".jpg");
        // In a JPEG the frame header starts with ff c0, then two bytes of length and one of
        // precision, so the height and width begin at offset 5. Each becomes 0xf001: the 8 by 8
        // picture claims 61441 by 61441, about 3.8 billion pixels.
        relay.server.on("escaped.jpg", {200, giant.replace(giant.indexOf("\xff\xc0") + 5, 4, "\xf0\x01\xf0\x01")});
        return changing([this](const QString &key, const QJsonValue &value) -> QJsonValue {
            // 2e9 still fits a signed 32-bit integer, but doubling it does not; -1e18 is far
            // outside.
            if (value.isDouble())
                return rig.clock.random(0, 1) == 0 ? 2e9 : -1e18;
            // Must come before the general case for strings, or addresses would turn into plain
            // text and the giant picture would never be asked for.
            if (value.toString().startsWith("http"))
                return relay.server.origin() + "/own/..%2F../../../escaped.jpg";
            return value.isString() && key != "token" && !key.endsWith("type") ? "../../<b>escaped</b>" : value;
        });
    }

    Relay relay{rig, service};
};

TEST_P(Faults, LeaveTheScreenUsable)
{
    const auto &[errand, fault] = GetParam();
    // Each round spoils the first request of a kind that no round has spoilt yet, until there is none left.
    QStringList spoilt;
    // A round that spoils a new kind makes the list one longer, so the condition holds again. With
    // three kinds, rounds 0 to 2 add one each, round 3 adds none, and the loop ends at 4 against a
    // size of 3.
    for (qsizetype round = 0; round == spoilt.size(); ++round) {
        App app(rig, service, Profile::Desktop, errand.user);
        const auto isNext = [&](const HttpRequest &request) {
            const QString kind = kindOf(request);
            // Once the list is longer than the round number, this round has had its fault and the
            // remaining requests go through. Analytics and support requests are never spoilt.
            if (spoilt.size() > round || spoilt.contains(kind) || kind.contains("/analytics/")
                || kind.contains("/support/"))
                return false;
            spoilt += kind;
            return true;
        };
        const Handle diversion = relay.divert(app, isNext, bendFor(Fault(fault)));
        errand.run(app);
        // `value` gives an empty string in the last round, which has no entry of its own.
        EXPECT_TRUE(recovers(app)) << spoilt.value(round) << " on " << app.engine().scenes.currentName();
        EXPECT_FALSE(app.picture().isNull());
        // Anything beside these two folders would be a file written outside its place, for
        // instance under a name with "../" taken from a hostile reply.
        EXPECT_EQ(QDir(app.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"caches", "temporary"}));
        diversion.cancel();
    }
    // Catches an errand that sent no request to spoil and so tested nothing.
    EXPECT_FALSE(spoilt.isEmpty());
}
INSTANTIATE_TEST_SUITE_P(, Faults,
                         testing::Combine(testing::ValuesIn(errands), testing::Range(0, int(faultNames.size()))),
                         [](const auto &each) {
                             // Gives names such as "Search_NoReply". They must be unique and made
                             // of letters, digits and underscores, which holds for new errands and
                             // faults too.
                             return std::get<0>(each.param).name + std::string("_")
                                    + faultNames.at(std::get<1>(each.param));
                         });

} // namespace
} // namespace vindolo::test
