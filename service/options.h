// The command line of vindolo-service.
#pragma once

#include <QHostAddress>
#include <QStringList>

namespace vindolo::service {

struct Options {
    QHostAddress host;
    quint16 port = 0;
    QString dataFolder;
    QString resourceFolder;
    bool demo = false;
    QString demoPassword; ///< From the environment, which other users cannot read as they can a command line.
    /// From the environment as well, for the tests of what a kill leaves: when above 0, the program ends as a killed
    /// one would right after that many of its transactions have committed.
    int crashAfterCommits = 0;
};

/// Ends the program after --help, --version or an unknown option, and throws for values that make no sense.
Options parseOptions(const QStringList &arguments);

} // namespace vindolo::service
