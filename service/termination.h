// Ends the event loop on SIGTERM and SIGINT, so that the database is closed in good order.
#pragma once

#include <QSocketNotifier>

namespace vindolo::service {

/// Create it before any thread starts: threads inherit the signal mask that it sets.
class QuitOnSignal {
public:
    QuitOnSignal();
    ~QuitOnSignal();
    Q_DISABLE_COPY_MOVE(QuitOnSignal)

private:
    int m_descriptor;
    QSocketNotifier m_notifier;
};

} // namespace vindolo::service
