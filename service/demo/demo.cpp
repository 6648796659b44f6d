#include "demo/demo.h"

#include "demo/account_site.h"
#include "demo/image_search.h"
#include "demo/people.h"
#include "demo/place_search.h"
#include "demo/sample_activity.h"
#include "demo/sample_files.h"
#include "demo/sample_quizzes.h"
#include "demo/settings.h"
#include "demo/side_pages.h"
#include "demo/web_site.h"

#include <QScopeGuard>

namespace vindolo::service::demo {
namespace {

/// One transaction, so that an interrupted first start is simply done again.
void addSampleContent(Service &service)
{
    // Read before the activity is made, as that is handed the clock and may move it.
    const qint64 today = service.clock().now();
    // Runs on every way out, exceptions included, so the service never goes on with a moved clock.
    // Declared before the transaction, it is destroyed after it.
    const auto releaseClock = qScopeGuard([&service] { service.clock().set(std::nullopt); });
    Transaction transaction(service.db());
    const Cast cast = createPeople(service);
    addSampleActivity(cast, createSampleQuizzes(service, cast, today), service.clock(), today);
    transaction.commit();
}

} // namespace

Demo::Demo(Service &service, const QString &password) : m_push(service), m_social(service), m_sinks(service.router())
{
    if (!service.db().exists("SELECT 1 FROM users"))
        addSampleContent(service);
    // Stands apart from the filling, so a password given on a later start still reaches accounts
    // made earlier.
    if (!password.isEmpty())
        giveMissingPasswords(service, password);

    for (const auto mount : {mountSettings, mountSampleFiles, mountAccountSite, mountWebSite, mountSidePages,
                             mountImageSearch, mountPlaceSearch})
        mount(service);
}

} // namespace vindolo::service::demo
