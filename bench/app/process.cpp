// Figures of the real program as a process: its start, its memory and its processor use at rest.
#include "report.h"

#include <QDir>
#include <QThread>

#include <unistd.h>
#include <xcb/xcb.h>

namespace vindolo::bench {

namespace {
constexpr int starts = 15;
constexpr int restSeconds = 20;

/// A program that has been started and has put its window on the screen.
class Running {
public:
    // Returns once a window has been mapped. Nothing else may put one up meanwhile, as any new
    // child of the root window counts.
    Running(const QString &program, const QStringList &arguments)
    {
        xcb_connection_t *display = xcb_connect(nullptr, nullptr);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
        // The check waits for the display server's answer, so the events are selected before the
        // program starts and its window cannot be missed.
        xcb_request_check(display, xcb_change_window_attributes_checked(display, root, XCB_CW_EVENT_MASK, &mask));

        QElapsedTimer timer;
        timer.start();
        m_process.start(VINDOLO_BUILD_DIR "/" + program, arguments);
        for (bool isMapped = false; !isMapped;) {
            xcb_generic_event_t *event = xcb_wait_for_event(display);
            // A null event means that the connection broke, which ends the wait too. The mask
            // drops the bit that marks events sent by another client.
            isMapped = !event || (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        startMillis = double(timer.nsecsElapsed()) / 1e6;
        xcb_disconnect(display);
    }

    ~Running()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    qint64 id() const { return m_process.processId(); }
    double processorSeconds() const
    {
        // Fields 13 and 14 are the time spent in user and in kernel mode, in clock ticks: at 100
        // ticks a second, 150 and 50 make 2 seconds.
        return (processField(id(), "stat", 13) + processField(id(), "stat", 14)) / double(sysconf(_SC_CLK_TCK));
    }

    double startMillis = 0;

private:
    QProcess m_process;
};

struct Process : testing::Test {
    void SetUp() override
    {
        write("settings.json", service.get({}, "/settings.json").toObject());
        QDir(home.path()).mkdir("caches");
        write("caches/data.txt", {{"user", service.user("ada")}});
    }
    void write(const QString &name, const QJsonObject &content) const
    {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(content).toJson()) > 0);
    }

    test::LocalService service;
    QTemporaryDir home;
    // Built from `home`, so it must stay declared after it.
    QStringList arguments{"--settings", home.filePath("settings.json"), "--home", home.path()};
};
} // namespace

TEST_F(Process, Start)
{
    std::vector<double> ours;
    std::vector<double> floor;
    for (int round = 0; round < starts; ++round) {
        // The temporary ends with its statement, so this program has been told to stop and waited
        // for before the next one starts.
        floor.push_back(Running("vindolo-empty-view", {}).startMillis);
        ours.push_back(Running("vindolo", arguments).startMillis);
    }
    report("process start to first window, against an empty graphics view", quantile(ours, 0.5), quantile(floor, 0.5),
           "ms", 2.5);
}

TEST_F(Process, AtRestOnTheLibrary)
{
    fillLibrary(service, 14);
    const Running floor("vindolo-empty-view", {});
    const Running ours("vindolo", arguments);
    QThread::sleep(12);
    // Without the cached cards the memory figure would be that of an emptier window, so the test
    // stops here.
    ASSERT_GE(QDir(home.filePath("caches/cards")).entryList(QDir::Files).size(), 20);
    report("resident memory with 20 cards, against an empty graphics view", residentMegabytes(ours.id()),
           residentMegabytes(floor.id()), "MB", 3);

    const double before = ours.processorSeconds();
    QThread::sleep(restSeconds);
    // Floor and limit are both 1, so up to 1% of one processor passes: 0.1 seconds used in 20 give
    // 0.5%.
    report("processor use with nothing moving", 100 * (ours.processorSeconds() - before) / restSeconds, 1, "%", 1);
}

} // namespace vindolo::bench
