#include "api/routes.h"

#include "api/battles.h"
#include "api/canvases.h"
#include "api/feedback.h"
#include "api/friends.h"
#include "api/library.h"
#include "api/questions.h"
#include "api/quizzes.h"
#include "api/replays.h"
#include "api/runs.h"
#include "api/statistics.h"
#include "api/tags.h"
#include "api/uploads.h"
#include "api/users.h"
#include "api/walls.h"

#include <QJsonDocument>

namespace vindolo::service::api {
namespace {

enum class Access { SignedIn, Anyone };

struct Route {
    const char *method;
    const char *path;
    QJsonValue (*handler)(Call &);
    int status = 200;
    Shown shown = nullptr; ///< how the copies of a keyed write get its answer again
    Access access = Access::SignedIn;
    bool checksPassword = false; ///< the handler runs once `users::checkPassword` has passed
};

/// A change of the signed-in user answers with their own record, which a copy of it gets as it is now.
QJsonValue ownRecord(Call &call, const QString & /*userId*/)
{
    return users::current(call);
}

/// A kept sign-in holds a token, which a change of password or a sign-out may have ended since.
bool stillSignsIn(Call &call, const Response &kept)
{
    return call.accounts().byToken(QJsonDocument::fromJson(kept.body)["token"].toString()).has_value();
}

constexpr int ok = 200;
constexpr int created = 201;

// The first route that fits wins, so "quiz_sessions/stats" stands before "quiz_sessions/:run".
constexpr Route routes[] = {
    {"GET", "users/names/:name/available", users::nameAvailable, ok, {}, Access::Anyone},
    {"GET", "users/emails/:email/available", users::emailAvailable, ok, {}, Access::Anyone},
    {"POST", "users/sign_up", users::signUp, created, {}, Access::Anyone},
    {"POST", "users/sign_in", users::signIn, created, {}, Access::Anyone, true},
    {"GET", "users/current", users::current, ok, {}, Access::Anyone},
    {"POST", "users/current", users::update, ok, ownRecord},
    {"POST", "users/device_token/:token", users::registerDevice},
    {"GET", "quiz_channel/:channel/groups", users::classes},

    {"GET", "users", friends::search},
    {"GET", "friends", friends::list},
    {"POST", "friends", friends::add},
    {"DELETE", "friends", friends::remove},

    {"GET", "quizzes", library::list},
    {"GET", "me/quizzes", library::ownChannel},
    {"GET", "categories", tags::categories, ok, {}, Access::Anyone},
    {"GET", "tags/suggest", tags::suggestions, ok, {}, Access::Anyone},

    {"GET", "style_sheets", quizzes::styleSheets},
    {"POST", "quizzes", quizzes::create, created, quizzes::shown},
    {"GET", "quizzes/:quiz", quizzes::show},
    {"POST", "quizzes/:quiz", quizzes::update, ok, quizzes::shown},
    {"DELETE", "quizzes/:quiz", quizzes::remove},
    {"PUT", "quizzes/:quiz/location", quizzes::setLocation, ok, quizzes::shown},
    {"DELETE", "quizzes/:quiz/location", quizzes::removeLocation, ok, quizzes::shown},
    {"POST", "quizzes/:quiz/questions", questions::create, created, questions::shown},
    {"POST", "quizzes/:quiz/questions/:question", questions::update, ok, questions::shown},
    {"DELETE", "quizzes/:quiz/questions/:question", questions::remove},
    {"DELETE", "quizzes/:quiz/questions/:question/answers", questions::removeAnswers},
    {"POST", "canvases", canvases::create, created, canvases::shown},
    {"POST", "canvases/:canvas", canvases::update, ok, canvases::shown},
    {"GET", "quizzes/:quiz/put_fields", uploads::slotForQuiz},
    {"GET", "channels/:channel/put_fields", uploads::slotForChannel},

    {"POST", "quizzes/:quiz/quiz_sessions", runs::start, created},
    {"POST", "quizzes/:quiz/quiz_sessions/:run/inputs", runs::input, created},
    {"PUT", "quizzes/:quiz/quiz_sessions/:run/close", runs::close, ok, runs::shown},
    {"GET", "quizzes/:quiz/quiz_sessions/:run/abort", runs::abort},
    {"GET", "quizzes/:quiz/quiz_sessions/high_score", statistics::classScores},
    {"GET", "quiz_stats", statistics::ofQuiz},
    {"GET", "quiz_sessions/stats", statistics::ofUser},
    {"GET", "quiz_sessions/:run", runs::show},
    {"GET", "quiz_sessions", runs::history},
    {"POST", "quizzes/:quiz/feedback", feedback::give, created},
    {"POST", "prizes/:prize/submissions", feedback::enterCompetition, created},

    {"POST", "sharing_waves", battles::create, created},
    {"GET", "walls", walls::list},
    {"POST", "walls/play", walls::shareQuiz, created, walls::shown},
    {"POST", "walls/battle", walls::shareBattle, created, walls::shown},
    {"POST", "walls/:wall/message", walls::reply, created, walls::shown},
    {"DELETE", "walls/:wall/user", walls::dismiss},
    {"DELETE", "walls/user", walls::dismissAll},
};

/// A request is one transaction, so one that is refused half-way changes nothing, and what a copy of it needs is
/// kept in that transaction too.
Response act(Service &service, const Route &route, Call &call, const Keeper &keep)
{
    Transaction transaction(service.db());
    const QJsonValue result = route.handler(call);
    Response answer = call.answer(result, route.status);
    keep(result, answer);
    transaction.commit();
    call.runEffects();
    return answer;
}

/// Who asks is known before the request is looked up among those answered already, so a key is the caller's own.
Response serve(Service &service, const Route &route, const Request &request,
               const std::optional<HashedPassword> &hashed = {})
{
    Call call(service, request, hashed);
    const QString caller = callerOf(route.access == Access::SignedIn ? call.user().id() : QString(), request.peer);
    return servedOnce(call, request, caller, route.shown, route.checksPassword ? stillSignsIn : nullptr,
                      [&](const Keeper &keep) { return act(service, route, call, keep); });
}

/// A request that sets a password is served until it needs the password's hash, which a worker then makes while the
/// server answers others, and served again with the hash. The first time keeps nothing, and the second looks for a kept
/// answer again, so of two copies hashed at the same time the one that finishes later gets the other's answer.
void serveHashingAside(Service &service, const Route &route, const Request &request, const Responder &responder,
                       const std::optional<HashedPassword> &hashed = {})
{
    try {
        responder.send(serve(service, route, request, hashed));
    } catch (const PasswordToHash &wanted) {
        const auto hashed = [&service, &route, request, responder, password = wanted.password](const QString &hash) {
            answerSafely(responder, [&] {
                serveHashingAside(service, route, request, responder, HashedPassword{password, hash});
            });
        };
        service.passwordChecks().queue(request.peer,
                                       PasswordChecks::hashTurn(wanted.password, responder.waiting, hashed),
                                       [responder] { responder.send(workersBusy().response()); });
    }
}

/// Each route takes a body (the application sends one even with a check of whether a name is free): of a form's size
/// from a signed-in user, who is known before any of the body is read, and of a small one from anyone on a route open
/// to all, which needs no more for a sign-in or a sign-up.
Intake intakeOf(Service &service, const Route &route)
{
    constexpr qsizetype anyonesSize = 64 * 1024;
    if (route.access == Access::Anyone)
        return {anyonesSize};
    Intake intake = Intake::form();
    intake.admit = [&service](const Request &head) { Call(service, head).user(); };
    return intake;
}

} // namespace

void mount(Service &service)
{
    for (const Route &route : routes) {
        const QString path = QString(apiPrefix) + route.path;
        if (!route.checksPassword) {
            service.router().addDeferred(
                route.method, path,
                [&service, &route](const Request &request, const Responder &responder) {
                    serveHashingAside(service, route, request, responder);
                },
                intakeOf(service, route));
            continue;
        }
        // A copy of a sign-in that was answered gets that answer again without a second check of the password, which
        // may have been changed in the meantime by the request that followed the sign-in, with the token that the
        // sign-in gave. Once that token has ended, the copy gets what a sign-in with its password gets now.
        service.router().addDeferred(
            route.method, path,
            [&service, &route](const Request &request, const Responder &responder) {
                Call call(service, request);
                if (auto kept = keptAnswer(call, request, callerOf({}, request.peer), stillSignsIn))
                    return responder.send(*kept);
                users::checkPassword(service, request, responder, [&service, &route, request, responder] {
                    answerSafely(responder, [&] { responder.send(serve(service, route, request)); });
                });
            },
            intakeOf(service, route));
    }
}

} // namespace vindolo::service::api
