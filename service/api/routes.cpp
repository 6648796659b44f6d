#include "api/routes.h"

#include "api/users.h"

namespace vindolo::service::api {
namespace {

enum class Access { SignedIn, Anyone };

struct Route {
    const char *method;
    const char *path;
    QJsonValue (*handler)(Call &);
    int status = 200;
    Access access = Access::SignedIn;
};

constexpr int ok = 200;
constexpr int created = 201;

constexpr Route routes[] = {
    {"GET", "users/names/:name/available", users::nameAvailable, ok, Access::Anyone},
    {"GET", "users/emails/:email/available", users::emailAvailable, ok, Access::Anyone},
    {"POST", "users/sign_up", users::signUp, created, Access::Anyone},
    {"POST", "users/sign_in", users::signIn, created, Access::Anyone},
    {"GET", "users/current", users::current, ok, Access::Anyone},
    {"POST", "users/current", users::update},
    {"POST", "users/device_token/:token", users::registerDevice},
    {"GET", "quiz_channel/:channel/groups", users::classes},
};

/// A request is one transaction, so one that is refused half-way changes nothing.
Response serve(Service &service, const Route &route, const Request &request)
{
    Call call(service, request);
    Transaction transaction(service.db());
    if (route.access == Access::SignedIn)
        call.user();
    const QJsonValue reply = call.published(route.handler(call));
    transaction.commit();
    call.runEffects();
    return reply.isArray() ? Response::json(reply.toArray(), route.status)
                           : Response::json(reply.toObject(), route.status);
}

} // namespace

void mount(Service &service)
{
    for (const Route &route : routes) {
        service.router().add(route.method, QString(apiPrefix) + route.path,
                             [&service, &route](const Request &request) { return serve(service, route, request); });
    }
}

} // namespace vindolo::service::api
