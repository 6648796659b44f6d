#include "core/password_checks.h"

#include "core/secrets.h"

namespace vindolo::service {
namespace {

constexpr int workerCount = 2; // each check holds 64 MiB while it runs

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
    m_workers.start([home = &m_home, hash, password, done = std::move(done)] {
        const bool matches = secrets::passwordMatches(hash, password);
        QMetaObject::invokeMethod(
            home, [done, matches] { done(matches); }, Qt::QueuedConnection);
    });
}

} // namespace vindolo::service
