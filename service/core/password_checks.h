// Password checks on worker threads. Each takes about 100 ms on purpose, which the server's one thread cannot spare:
// fifty wrong sign-ins in a row would keep every other caller waiting for five seconds.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace vindolo::service {

class PasswordChecks {
public:
    PasswordChecks();
    /// Waits for the checks under way; their answers are dropped.
    ~PasswordChecks();
    Q_DISABLE_COPY_MOVE(PasswordChecks)

    /// `done` is called later, on the thread that made this object, with whether the password matches the hash.
    void check(const QString &hash, const QString &password, std::function<void(bool)> done);

private:
    QThreadPool m_workers;
    QObject m_home; ///< where the answers go back to
};

} // namespace vindolo::service
