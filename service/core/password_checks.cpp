#include "core/password_checks.h"

#include "core/secrets.h"

#include <QCoreApplication>

namespace vindolo::service {
namespace {

constexpr int workerCount = 2; // each check holds 64 MiB while it runs

/// Runs `work` on a worker, and `done` with its result on the thread of `home`.
template <typename Work, typename Done>
void startOn(QThreadPool &workers, QObject *home, Work work, Done done)
{
    workers.start([home, work = std::move(work), done = std::move(done)] {
        auto result = work();
        QMetaObject::invokeMethod(
            home, [done, result = std::move(result)] { done(result); }, Qt::QueuedConnection);
    });
}

} // namespace

PasswordChecks::PasswordChecks()
{
    m_workers.setMaxThreadCount(workerCount);
}

PasswordChecks::~PasswordChecks()
{
    m_workers.clear();
    m_workers.waitForDone();
}

void PasswordChecks::check(const QString &hash, const QString &password, std::function<void(bool)> done)
{
    startOn(
        m_workers, &m_home, [hash, password] { return secrets::passwordMatches(hash, password); }, std::move(done));
}

void PasswordChecks::hash(const QString &password, std::function<void(const QString &)> done)
{
    const auto work = [password] {
        try {
            return secrets::hashPassword(password);
        } catch (const std::exception &) {
            return QString(); // on a worker, a failure would end the program
        }
    };
    startOn(m_workers, &m_home, work, std::move(done));
}

void PasswordChecks::finish()
{
    m_workers.waitForDone();
    QCoreApplication::sendPostedEvents(&m_home, QEvent::MetaCall);
}

} // namespace vindolo::service
