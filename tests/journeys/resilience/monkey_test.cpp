// A monkey taps, drags, types, suspends and goes back at random, while replies are slow.
#include "relay.h"

#include <QPainter>

namespace vindolo::test {
namespace {

// At most 750 acts for one monkey, with a recovery check after each round, so a hang is noticed
// within 30 acts of its cause.
constexpr int rounds = 25;
constexpr int actsInARound = 30;

// Walks the tree depth first. A group can be a place itself and still add its children; a group
// that is shown but does not listen is searched too, while a hidden one is skipped with all it
// holds. The centre must lie in the visible area because that is the point that gets touched.
void collectTouchable(const Group &group, std::vector<QPointF> &places)
{
    for (Node *node : group.children()) {
        if (node->isShown() && node->isListening()
            && node->device().visibleArea().contains(node->contentBounds().center()))
            places.push_back(node->contentBounds().center());
        if (const auto *inner = dynamic_cast<const Group *>(node); inner && inner->isShown())
            collectTouchable(*inner, places);
    }
}

class Monkey {
public:
    Monkey(App &app, quint32 seed) : m_app(app), m_random(seed) {}

    void act()
    {
        // Out of 100: 66 taps, 10 drags, 4 pinches with a wheel turn, 14 bits of typing, 4 Escapes
        // and 2 suspensions. On a desktop the last 2 only wait.
        const int choice = draw(100);
        if (choice < 66) {
            m_app.holdAt(target(), draw(12) == 0 ? 1200ms : 20ms);
        } else if (choice < 76) {
            const QPointF from = target();
            // Half the drags are purely sideways, from -450 to 449; the others run up to 600 up or
            // down with some sideways drift.
            m_app.drag(from,
                       from + (draw(2) == 0 ? QPointF(draw(900) - 450, 0) : QPointF(draw(200) - 100, draw(1200) - 600)),
                       100ms, draw(2) == 0);
        } else if (choice < 80) {
            const QPointF at = target();
            m_app.pinch({at, anywhere()}, {at, anywhere()}).wheel(at, draw(600) - 300);
        } else if (choice < 94) {
            // The number drawn must match the length of the list, since `at` throws beyond it.
            m_app.engine().stage.input().key({.text = std::array{"bo", "æ🍓", "#a b", "@", "<i>", "x@y.z"}.at(draw(6))});
            m_app.press(
                std::array{Qt::Key_Shift, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Tab}.at(draw(5)));
        } else if (choice < 98) {
            m_app.press(Qt::Key_Escape);
        } else if (!m_app.device().isDesktop()) {
            m_app.send(SystemEvent::Kind::Suspend).send(SystemEvent::Kind::Resume);
        }
        // A third of the pauses stay below 60 ms and the others below 900 ms, while a reply may
        // take 1500 ms, so acts often fall while requests are pending.
        m_app.wait(Millis(draw(3) == 0 ? draw(60) : draw(900)));
    }

    // Gives 0 to count - 1, so draw(3) is 0, 1 or 2. The count must be above zero, or the
    // remainder divides by zero.
    int draw(int count) { return int(m_random() % quint32(count)); }

private:
    QPointF anywhere()
    {
        return m_app.device().visibleArea().topLeft()
               + QPointF(draw(int(m_app.device().visibleArea().width())), draw(int(m_app.device().height())));
    }

    /// Mostly something that listens, and seldom the menu, so that it gets deep into a screen.
    QPointF target()
    {
        std::vector<QPointF> places;
        const Stage &stage = m_app.engine().stage;
        // While the system layer has children, only they are collected, and the screen beneath is
        // hit just by the random points.
        collectTouchable(stage.system().childCount() > 0 ? stage.system() : stage.root(), places);
        // Each place left of zero is drawn for separately and stays with a chance of one in
        // twelve.
        std::erase_if(places, [this](QPointF place) { return place.x() < 0 && draw(12) > 0; });
        // The empty check comes first, so that draw is not called with zero.
        return places.empty() || draw(10) == 0 ? anywhere() : places[draw(int(places.size()))];
    }

    App &m_app;
    std::mt19937 m_random;
};

struct Monkeys : Journey, testing::WithParamInterface<std::tuple<Profile, int>> {};

TEST_P(Monkeys, NeverCrashOrGetStuckBehindTheBlocker)
{
    const auto [profile, number] = GetParam();
    // Number 2 with the variable at 3 gives seed 302; unset, the variable counts as 0 and the seed
    // is 2.
    const int seed = number + 100 * qEnvironmentVariableIntValue("VINDOLO_MONKEY"); // set it for other monkeys
    const QString user = number % 2 == 0 ? "karen" : "ada";
    Relay relay(rig, service);
    App app(rig, service, profile, user);
    app.outside.photoFile = app.engine().files.locate(inResources("samples/pictures/owl.jpg"));
    Monkey monkey(app, seed);
    relay.divert(
        app, [&](const HttpRequest &request) { return request.address.contains("/api/"); },
        [&](Scripted real) {
            // The delay comes from the monkey's own generator, so each diverted request also
            // shifts the choices that follow it.
            real.delay = Millis(1 + monkey.draw(1500));
            return real;
        });

    constexpr std::array entries{"my_quizzes", "create_quiz", "quiz_sessions", "notifications",
                                 "friends",    "profile",     "quiz_library"};
    constexpr std::array spareUsers{"bo", "cleo", "emil", "alma", "oskar"};
    std::size_t spares = 0;
    QImage canvas(app.device().screenSize(), QImage::Format_RGB32);
    for (int round = 0; round < rounds; ++round) {
        QStringList trail;
        // A round ends early on the login screen; the sign-in below gets the next round going
        // again.
        for (int act = 0; act < actsInARound && !app.isOn(Screen::Login); ++act) {
            monkey.act();
            trail += app.engine().scenes.currentName();
        }
        // Merges neighbouring repeats only: "a a b a" becomes "a b a", which keeps the route
        // readable.
        trail.erase(std::unique(trail.begin(), trail.end()), trail.end());
        ASSERT_TRUE(recovers(app)) << "stuck in round " << round << " after " << trail.join(' ');
        QPainter painter(&canvas);
        // Painting belongs to the round, so that drawing code also meets the states the monkey has
        // reached.
        app.engine().stage.paint(painter, canvas.rect());
        if (app.isOn(Screen::Login)) { // it has signed out, perhaps after choosing a password of its own
            app.wait(1s);
            // The remainder starts the list again, so a sixth sign-in uses the first name once
            // more.
            app.signIn(spareUsers.at(spares++ % spareUsers.size()));
        } else if (round % 2 == 1 && app.ui().extension.frontLayer().childCount() == 0) {
            // Odd rounds jump to a random entry when nothing lies on the front layer; even ones
            // carry on from where the monkey ended.
            app.context().menu.hide();
            app.wait(1s);
            app.openMenu(entries.at(monkey.draw(entries.size())));
        }
    }
}
// The upper end of Range is excluded: numbers 1 to 3 on three profiles make nine monkeys.
INSTANTIATE_TEST_SUITE_P(, Monkeys,
                         testing::Combine(testing::Values(Profile::Desktop, Profile::Phone, Profile::Android),
                                          testing::Range(1, 4)),
                         [](const auto &each) {
                             return nameOf(std::get<0>(each.param)).toStdString()
                                    + std::to_string(std::get<1>(each.param));
                         });

} // namespace
} // namespace vindolo::test
