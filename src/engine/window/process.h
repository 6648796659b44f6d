// What a process needs around its window: ending cleanly on a signal, and being the only one on its folders.
#pragma once

#include "engine/signal.h"

#include <QLocalServer>
#include <QLockFile>

namespace vindolo {

/// Makes SIGTERM and SIGINT end the event loop.
void quitOnTerminationSignals(QObject &context);

class SingleInstance {
public:
    /// `folder` is the caches folder: two processes on one would overwrite each other's state.
    explicit SingleInstance(const QString &folder);

    /// True when this process is the one. Otherwise the link, which may be empty, has been handed to that.
    bool claim(const QString &link);

    /// Another start has handed over its link.
    Signal<const QString &> linkReceived;

private:
    void receive();

    QString m_name;
    QLockFile m_lock;
    QLocalServer m_server;
};

} // namespace vindolo
