// What a frame costs in a real window without a GPU: the step of the clock, painting, and handing it to the screen.
#include "engine/window/window.h"
#include "report.h"
#include "support/author.h"
#include "support/playing.h"

#include <QGuiApplication>
#include <QPainter>

namespace vindolo::bench {

using namespace test;

namespace {
// At 60 frames a second a frame has 1000 / 60, about 16.67 ms; conclude() holds the 99th
// percentile to it.
constexpr double sixtiethOfASecond = 1000.0 / 60;

double millisOf(const Action &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents(); // the stage's damage becomes an update,
    QCoreApplication::processEvents(); // which is painted,
    QGuiApplication::sync();           // and shown
    return double(timer.nsecsElapsed()) / 1e6;
}

// Gives the floor for a frame: the median of 300 repaints that do nothing but draw one image of
// the window's size. Of 300 sorted times quantile() takes index 149, as 0.5 * 299 is cut down.
double plainCopyMillis(QSize size)
{
    struct Copy : QWidget {
        void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, image); }
        QImage image;
    } copy;
    copy.image = QImage(size, QImage::Format_RGB32);
    copy.image.fill(Qt::darkGreen);
    // Without this Qt would fill the background before each paintEvent(), and the floor would hold
    // more than one copy.
    copy.setAttribute(Qt::WA_OpaquePaintEvent);
    copy.resize(size);
    copy.show();
    std::vector<double> times(300);
    std::ranges::generate(times, [&] { return millisOf([&] { copy.update(); }); });
    return quantile(times, 0.5);
}

// A test calls start() once, then lets record() add to `times`, and conclude() turns them into
// rows and empties them for the next stretch.
struct Frames : JourneyOnEach {
    Author &start()
    {
        floor = plainCopyMillis(Device{GetParam()}.screenSize());
        app.emplace(rig, service, GetParam());
        window.emplace(app->engine());
        app->paintsItself = true;
        window->show();
        app->wait(2s);
        return *app;
    }

    /// Times the frames of this stretch; `each` acts before a frame.
    void record(
        Millis time, const std::function<void(int)> &each = [](int) {})
    {
        for (int frame = 0; frame < time / Clock::frame; ++frame) {
            times.push_back(millisOf([&] {
                each(frame);
                rig.clock.advance(Clock::frame);
            }));
        }
    }

    void fling(int count)
    {
        const double x = app->device().centerX();
        for (int round = 0; round < count; ++round) {
            // Rounds 0 and 1 drag up from 900 to 700, rounds 2 and 3 down from 500 to 700, and so
            // on. A count that is a multiple of four has as many drags each way.
            const bool up = round / 2 % 2 == 0;
            app->drag({x, up ? 900.0 : 500.0}, {x, up ? 700.0 : 700.0}, 100ms, true);
            record(500ms);
            app->wait(2s);
        }
    }

    double conclude(const QString &what)
    {
        const QString name = nameOf(GetParam()) + ": " + what;
        const double median = quantile(times, 0.5);
        // The median may be at most four times the plain copy: with a floor of 0.5 ms, 2 ms pass
        // and 2.1 ms fail.
        report(name + ", median frame against a full-window copy", median, floor, "ms", 4);
        report(name + ", 99th frame in 100", quantile(times, 0.99), sixtiethOfASecond, "ms", 1);
        times.clear();
        return median;
    }

    // Declared before `window`, which is built from its engine, so that the window is destroyed
    // first.
    std::optional<Author> app;
    std::optional<Window> window;
    std::vector<double> times;
    double floor = 0;
};
} // namespace

TEST_P(Frames, SceneSlide)
{
    start();
    for (int round = 0; round < 10; ++round) {
        app->ui().extension.gotoScene(round % 2 == 0 ? Screen::MyChannel : Screen::Library, slideLeft(Back()));
        record(600ms);
        app->wait(2s);
    }
    conclude("scene slide");
}

TEST_P(Frames, ListFling)
{
    fillLibrary(service, 500);
    start();
    const QPointF middle = app->device().contentArea().center();
    const auto loadCards = [&](int count) {
        // Scrolls by far more than a screen until that many cards are found. The library must hold
        // at least `count`, or this does not end.
        while (std::ssize(app->findAll("assets/cardHolder.png")) < count)
            app->wheel(middle, 1e6).wait(800ms);
        app->wheel(middle, -1e6).wait(1s);
    };
    loadCards(20);
    fling(12);
    const double withFew = conclude("list fling");
    loadCards(500);
    fling(12);
    // conclude() has emptied `times`, so what is in them now comes from the flings among 500 cards
    // alone.
    report(nameOf(GetParam()) + ": a frame with 500 cards, against one with 20", quantile(times, 0.5), withFew, "ms",
           1.5);
}

TEST_P(Frames, PlayersFall)
{
    startQuiz(start().openQuiz("Animal Champions"));
    for (const int rightBox : {2, 3, 1, 1}) {
        pick(*app, rightBox).wait(2200ms);
        record(500ms);
    }
    conclude("the player's fall");
}

TEST_P(Frames, EditorDrag)
{
    start().edit("A Trip Through Space").tap("photo").wait(2s);
    const QPointF grip = app->reach("photo") + QPointF(-100, 60);
    Input &input = app->engine().stage.input();
    input.touch(Phase::Began, 0, grip);
    record(5s, [&](int frame) {
        // The offset is 0 at frame 0, so the drag starts without a jump; at frame 14 it is about
        // (80, 67). The unequal divisors keep the path off a straight line.
        input.touch(Phase::Moved, 0, grip + 80 * QPointF(std::sin(frame / 9.0), std::sin(frame / 14.0)));
    });
    // Guards against timing a drag that took no hold: the photo's centre must differ from the
    // point that reach() gave before it.
    EXPECT_NE(app->find("photo").contentBounds().center(), grip - QPointF(-100, 60));
    conclude("an editor drag");
}

TEST_F(Journey, MemoryAfterManyRounds)
{
    Author app(rig, service, Profile::Desktop);
    Window window(app.engine());
    app.paintsItself = true;
    window.show();
    const auto afterRounds = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            play(app.openQuiz("Fresh from the Kitchen"), {3, 3, 2, 1});
            app.listQuestions("A Trip Through Space").tap("question 2");
            app.await(Screen::Create).tap("switch 2");
            app.save().openMenu("quiz_library").await(Screen::Library);
            app.requests.clear(); // the rig's own record
        }
        app.wait(11s); // two turns of the application's reclaim timer
        return residentMegabytes(QCoreApplication::applicationPid());
    };
    const double early = afterRounds(5);
    // The same application goes on, so 45 more rounds make 50. With a limit of 1.05, 200 MB after
    // 5 rounds may become 210 MB.
    report("memory after 50 rounds of playing and editing, against 5", afterRounds(45), early, "MB", 1.05);
}

ON_DESKTOP_AND_PHONE(Frames);

} // namespace vindolo::bench
