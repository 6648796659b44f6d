/*
 * Reads the arguments into an Options value, from which the settings and the folders are derived.
 * parse checks the syntax, the device name and the number of links, and reports a failure as an
 * empty optional with its reason in problem. The settings file and the home folder stay plain text
 * until settings and roots resolve them.
 */
#include "main/options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>

namespace vindolo {

std::optional<Options> Options::parse(const QStringList &arguments, QString &problem)
{
    QCommandLineParser parser;
    parser.addOptions({{"device", "", "name", "desktop"},
                       {"settings", "", "file"},
                       {"home", "", "folder"},
                       QCommandLineOption("simulator"),
                       QCommandLineOption("version"),
                       QCommandLineOption(QStringList{"help", "h"})});
    // QCommandLineParser takes the first entry for the program's name, which the arguments no
    // longer contain, so one is put in front.
    if (!parser.parse(QStringList("vindolo") + arguments)) {
        problem = parser.errorText();
        return std::nullopt;
    }
    // Without --device the value is the default, "desktop". A wrong device together with two links
    // is reported as the wrong device.
    const auto profile = profileNamed(parser.value("device"));
    if (!profile || parser.positionalArguments().size() > 1) {
        problem =
            profile ? "Only one link can be opened." : QString("Unknown device '%1'.").arg(parser.value("device"));
        return std::nullopt;
    }
    return Options{.task = parser.isSet("help")      ? Task::ShowHelp
                           : parser.isSet("version") ? Task::ShowVersion
                                                     : Task::Run,
                   .profile = *profile,
                   .isSimulator = parser.isSet("simulator"),
                   .settingsFile = parser.value("settings"),
                   .home = parser.value("home"),
                   .link = parser.positionalArguments().value(0)};
}

QString Options::help()
{
    return R"(Usage: vindolo [options] [LINK]
Take quizzes, make your own, and battle your friends.

  --device NAME    desktop (the default), phone, compact, tablet or android
  --simulator      behave as in a development simulator
  --settings FILE  the services' addresses; by default ~/.config/vindolo/settings.json,
                   or else the local service on 127.0.0.1:7420
  --home DIR       keep the caches and temporary folders in DIR
  --help           show this text
  --version        show the version

A LINK (vindolo://...) opens a quiz or a battle, also in a Vindolo that is already running.)";
}

std::optional<Settings> Options::settings(QString &problem) const
{
    const QString usual =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vindolo/settings.json";
    // The local service is used only if no file was named and the usual one does not exist. A
    // named file goes to Settings::read unchecked, so a mistyped path does not fall back to it.
    if (settingsFile.isEmpty() && !QFileInfo::exists(usual))
        return Settings({{"endpoint", "http://127.0.0.1:7420/api/v1/"}});
    return Settings::read(settingsFile.isEmpty() ? usual : settingsFile, problem);
}

// With --home /tmp/a the folders are /tmp/a/caches and /tmp/a/temporary, whatever the profile; a
// relative folder is resolved against the current directory.
Files::Roots Options::roots(const QString &prefix) const
{
    // Each profile is a device of its own, so that two can battle on one computer.
    const QString base = home.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                              + "/vindolo/" + nameOf(profile)
                                        : QFileInfo(home).absoluteFilePath();
    return {prefix + "/share/vindolo", base + "/caches", base + "/temporary"};
}

} // namespace vindolo
