/*
 * Turns the command line into one running window and an exit status. main first settles what needs
 * no QApplication, namely the options, the help and version texts and the settings, and then hands
 * over to run. run builds the engine on its folders, claims the single instance and keeps its
 * objects on the stack until the event loop has ended, so the application still exists when Exit
 * is emitted. Refusals end with status 2.
 */
#include "engine/outside/desktop.h"
#include "engine/window/process.h"
#include "engine/window/window.h"
#include "main/application.h"
#include "main/options.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <iostream>

using namespace vindolo;

namespace {

int refuse(const QString &problem)
{
    std::cerr << "vindolo: " << problem.toStdString() << '\n';
    return 2;
}

/// The folder that holds "share" and "lib": the build folder, or the prefix above an installed "bin".
QString prefixFolder()
{
    const QDir here(QCoreApplication::applicationDirPath());
    return here.exists("share/vindolo") ? here.path() : QDir::cleanPath(here.filePath(".."));
}

int run(const Options &options, const Settings &settings)
{
    const Files::Roots roots = options.roots(prefixFolder());
    if (!QDir(roots.resources).exists())
        return refuse("the resources are missing from " + roots.resources);

    Clock clock;
    Desktop desktop(prefixFolder() + "/lib/vindolo");
    Engine engine(clock, desktop, Device::onThisMachine(options.profile, options.isSimulator), settings, roots);
    // The link goes along with the claim. If the claim fails, the process ends with status 0
    // before a window exists.
    SingleInstance instance(roots.caches);
    if (!instance.claim(options.link))
        return 0;

    Window window(engine);
    window.setWindowTitle("Vindolo");
    window.setWindowIcon(QIcon(engine.files.locate(inResources("assets/icon.png"))));
    quitOnTerminationSignals(window);
    // Declared after the engine and the window that the listeners below capture by reference, so
    // it is destroyed before them.
    Owner owner;
    desktop.badgeChanged.connect(
        owner, [&](int count) { window.setWindowTitle(count > 0 ? QString("Vindolo (%1)").arg(count) : "Vindolo"); });
    instance.linkReceived.connect(owner, [&](const QString &link) {
        engine.systemEvent.emit({SystemEvent::Kind::Open, link});
        // Clears only the minimized bit, so a maximized window stays maximized.
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    });

    Application application(engine, {.address = options.link});
    engine.systemEvent.emit({SystemEvent::Kind::Start});
    window.show();
    QApplication::exec();
    engine.systemEvent.emit({SystemEvent::Kind::Exit});
    return application.lostState() ? refuse("the state could not be saved in " + roots.caches) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments += QString::fromLocal8Bit(argv[index]);

    QString problem;
    const auto options = Options::parse(arguments, problem);
    if (!options)
        return refuse(problem + " Try --help.");
    if (options->task != Options::Task::Run) {
        std::cout
            << (options->task == Options::Task::ShowHelp ? Options::help() : "Vindolo " VINDOLO_VERSION).toStdString()
            << '\n';
        return 0;
    }
    const auto settings = options->settings(problem);
    if (!settings)
        return refuse(problem);

    // The application keeps no log. Only what ends it, such as a missing display, is said.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        // Other message types are dropped. A fatal one is cut to its first line, and _Exit ends
        // the process at once with status 2, running no destructors.
        if (type == QtFatalMsg)
            std::_Exit(refuse(message.section('\n', 0, 0)));
    });
    // Qt keeps a reference to this count, so it must outlive the QApplication. At 1, Qt sees just
    // the program's name.
    int ownArguments = 1; // a link is never an option for Qt or the browser
    const QApplication application(ownArguments, argv);
    QApplication::setApplicationName("vindolo");
    QGuiApplication::setDesktopFileName("vindolo");
    return run(*options, *settings);
}
