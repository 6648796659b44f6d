// Password checks and hashes on worker threads. Each takes about 100 ms on purpose, which the server's one thread
// cannot spare: fifty wrong sign-ins or twenty sign-ups in a row would keep every other caller waiting for seconds.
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
    /// `done` is called in the same way with the hash of a new password, or with an empty text when the memory for
    /// hashing ran out.
    void hash(const QString &password, std::function<void(const QString &)> done);
    /// Waits for the work under way and makes the calls of its answers now, for a caller without an event loop.
    void finish();

private:
    QThreadPool m_workers;
    QObject m_home; ///< where the answers go back to
};

} // namespace vindolo::service
