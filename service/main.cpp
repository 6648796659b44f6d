// vindolo-service: the web service that the application talks to.

#include "demo/demo.h"
#include "http/server.h"
#include "options.h"
#include "service.h"
#include "termination.h"

#include <QCoreApplication>

#include <csignal>
#include <iostream>

int main(int argc, char *argv[])
{
    using namespace vindolo::service;

    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("vindolo-service");
    QCoreApplication::setApplicationVersion(VINDOLO_VERSION);
    const QuitOnSignal quitOnSignal;

    try {
        const Options options = parseOptions(QCoreApplication::arguments());
        Service service(options.dataFolder, options.resourceFolder);
        // Set once the service is built, so the commits of its migrations do not count. The lambda
        // counts down in its own copy: with 2, the first commit leaves 1 and the second reaches 0
        // and raises SIGKILL, which cannot be caught, so no destructor runs.
        if (options.crashAfterCommits > 0)
            service.db().setFaults({}, [left = options.crashAfterCommits]() mutable {
                if (--left == 0)
                    std::raise(SIGKILL);
            });
        // Declared between the service and the server because locals are destroyed in reverse: the
        // server goes first, then the demo, then the service behind both.
        std::optional<demo::Demo> demo;
        if (options.demo)
            demo.emplace(service, options.demoPassword);
        const Server server(service.router(), options.host, options.port, ServerLimits::forFileLimit(raiseFileLimit()));
        std::cout << "listening on " << server.origin().toStdString() << std::endl;
        return QCoreApplication::exec();
    } catch (const std::exception &failure) {
        std::cerr << "vindolo-service: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
