/*
 * Turns the command line and two environment variables into one checked `Options`. The parser
 * supplies the raw texts, `findResources` locates the installed files, and `readAddress` then
 * splits the listening address into host and port. The checks on the combination come last, since
 * the one for the demo needs the host that `readAddress` has filled in.
 */
#include "options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace vindolo::service {
namespace {

constexpr auto defaultAddress = "127.0.0.1:7420";
constexpr auto defaultDemoPassword = "vindolo"; // for the sample accounts, which only listen on loopback

void readAddress(const QString &address, Options &options)
{
    // As a URL, the text gets QUrl's own splitting, brackets included: "[::1]:7420" gives the host
    // "::1" and the port 7420.
    const QUrl url("http://" + address, QUrl::StrictMode);
    // QHostAddress parses numeric addresses and looks up no names, so any name but "localhost"
    // becomes null and is refused below.
    options.host = url.host() == "localhost" ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(url.host());
    // "::" is every address, IPv4 ones included, which then reach us as "::ffff:a.b.c.d".
    if (options.host == QHostAddress::AnyIPv6)
        options.host = QHostAddress::Any;
    // QUrl reports a missing port as -1, and in strict mode it rejects one above 65535, so the
    // cast below loses nothing.
    if (options.host.isNull() || url.port() < 0 || !url.path().isEmpty())
        throw std::runtime_error("--listen takes HOST:PORT, such as " + std::string(defaultAddress));
    options.port = quint16(url.port());
}

/// Beside the program in a build folder, one level up once installed.
QString findResources()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath("share/vindolo");
    // From /usr/bin this gives /usr/share/vindolo, without checking that it exists.
    return QDir(beside).exists() ? beside : QDir::cleanPath(programFolder.filePath("../share/vindolo"));
}

} // namespace

Options parseOptions(const QStringList &arguments)
{
    // This path contains the application name, so that must be set before the options are parsed.
    const QString defaultData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QCommandLineOption listen(
        "listen", QString("Listen on this address (default %1; port 0 takes any free one).").arg(defaultAddress),
        "HOST:PORT", defaultAddress);
    const QCommandLineOption data("data", QString("Keep all data in this folder (default %1).").arg(defaultData), "DIR",
                                  defaultData);
    const QCommandLineOption demo(
        "demo", "Add sample content and stand-ins for the outside services (loopback only). "
                "The sample accounts get the password in VINDOLO_DEMO_PASSWORD, by default \"vindolo\".");

    QCommandLineParser parser;
    parser.setApplicationDescription("The web service of the Vindolo quiz application.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({listen, data, demo});
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());

    // The default password applies only when its variable is unset, not when it is empty. A crash
    // count that is unset or no number reads as 0, which turns the crash off.
    Options options{.dataFolder = parser.value(data),
                    .resourceFolder = findResources(),
                    .demo = parser.isSet(demo),
                    .demoPassword = qEnvironmentVariable("VINDOLO_DEMO_PASSWORD", defaultDemoPassword),
                    .crashAfterCommits = qEnvironmentVariableIntValue("VINDOLO_CRASH_AFTER_COMMITS")};
    readAddress(parser.value(listen), options);
    if (options.dataFolder.isEmpty())
        throw std::runtime_error("--data takes a folder");
    if (options.demo && !options.host.isLoopback())
        throw std::runtime_error("--demo has well-known accounts, so it listens on a loopback address only");
    return options;
}

} // namespace vindolo::service
