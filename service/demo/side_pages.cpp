/*
 * Registers GET pages that a browser can show: fixed notices taken from a table, a forum page that
 * depends on who is signed in, and two share pages that display the text handed to them. The
 * handlers only read the request and, for the forum, the accounts, and they change nothing. The
 * forum handler keeps a reference to the service, which therefore has to outlive the routes.
 */
#include "demo/side_pages.h"

#include "demo/html.h"

namespace vindolo::service::demo {
namespace {

struct Notice {
    const char *pattern;
    const char *title;
    const char *text;
};

// Each row becomes a route in mountSidePages, so adding a page takes no more than a row here.
constexpr Notice notices[] = {
    {"/legal", "Terms and privacy",
     "This Vindolo service runs on your own computer, for trying the application out. Accounts, quizzes, pictures, "
     "results and messages are kept in its data folder and sent nowhere else; deleting that folder deletes them all. "
     "Publish only what you have the right to use, and be kind to the other players."},
    {"/forgot-password", "Forgot your password?",
     "This service sends no e-mail, so it cannot send you a new one. The sample accounts use the password in "
     "VINDOLO_DEMO_PASSWORD (\"vindolo\" unless it is set), which scripts/run prints when it starts. If you are "
     "still signed in somewhere, your quizzes remain yours there; otherwise sign up again under a new name."},
    {"/quizcreator", "Make a quiz",
     "Quizzes are made in the application: sign in, open the menu and start a new quiz."},
    {"/download/:edition", "Get Vindolo",
     "This page stands in for the application stores. On this computer, scripts/run builds Vindolo and opens it."},
};

Response forum(Accounts &accounts, const Request &request)
{
    const QString site = "Teacher forum";
    const auto user = accounts.byToken(request.query.value("authentication_token"));
    // A token without a user and a user with another role get the same 403 page. The user has to
    // be tested first, because the role can be read only when there is one.
    if (!user || user->text("role") != QString(role::teacher))
        return notice(site, "For teachers only", "Sign in to Vindolo as a teacher and open the forum from the menu.",
                      403);
    return notice(site, "Welcome, " + user->text("display_name"),
                  "This page stands in for the forum where teachers exchange quizzes and ideas.");
}

Response sharePage(const QString &site, const QString &post)
{
    const QString title = "Share a quiz";
    return (heading(title) + Html::element("blockquote", post)
            + note("This page stands in for the real one, so nothing is posted. Copy the text to pass it on."))
        .page(site, title);
}

Response microblogPost(const Request &request)
{
    // The parts are joined in a fixed order: text, hashtags, then the account. Text "Try this",
    // hashtags "quiz,,fun" and via "vindolo" give "Try this #quiz #fun via @vindolo"; the empty
    // part between the commas is skipped.
    QString post = request.query.value("text");
    for (const QString &tag : request.query.value("hashtags").split(',', Qt::SkipEmptyParts))
        post += " #" + tag;
    if (request.query.has("via"))
        post += " via @" + request.query.value("via");
    return sharePage("Micro-blog", post);
}

} // namespace

void mountSidePages(Service &service)
{
    Router &router = service.router();
    // The handlers capture a reference to an element of the constant table, not to something local
    // to the loop, so it stays valid after this function returns.
    for (const Notice &each : notices)
        router.add("GET", each.pattern,
                   [&each](const Request &) { return notice(productName, each.title, each.text); });
    router.add("GET", "/forum/discourse_sso/sign_in_and_redirect_back",
               [&service](const Request &request) { return forum(service.accounts(), request); });
    router.add("GET", "/social/sharer.php",
               [](const Request &request) { return sharePage("Social network", request.query.value("u")); });
    router.add("GET", "/microblog/intent/tweet", microblogPost);
}

} // namespace vindolo::service::demo
