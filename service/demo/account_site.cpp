/*
 * Plays the providers' sign-in pages in two steps. The first route lists the sample accounts, and
 * the second swaps the chosen one for a short-lived token and redirects to the web site with it.
 * The return address travels in the query through both steps and is checked in each.
 */
#include "demo/account_site.h"

#include "demo/html.h"
#include "demo/sample_files.h"

namespace vindolo::service::demo {
namespace {

// `segment` stands for the provider in the path, `name` is what the sample people are matched by,
// and `site` heads the page.
struct Provider {
    const char *segment;
    const char *name;
    const char *site;
};

constexpr Provider providers[] = {{"facebook", provider::social, "Social network"},
                                  {"twitter", microblogProvider, "Micro-blog"},
                                  {"google_oauth2", webProvider, "Web account"},
                                  {"unilogin", provider::school, "School login"}};

// The reference points into a constant table, so it stays valid after the request.
const Provider &providerOf(const Request &request)
{
    for (const Provider &provider : providers) {
        if (request.params["provider"] == provider.segment)
            return provider;
    }
    throw Refusal::missing("provider");
}

/// A sign-in ends with a token in this address, so it must be our own web site.
QString returnAddress(const Request &request)
{
    const QString asked = request.query.value("vd_redirect_uri");
    // The whole address is compared, not its beginning, since a longer one could start with the
    // origin and lead to another host. Both spellings, with and without the slash, return the one
    // with it.
    if (asked != request.origin && asked != request.origin + '/')
        throw Refusal::malformed("A sign-in can only return to the web site.");
    return request.origin + '/';
}

QString describe(const Person &person)
{
    if (!person.uses(provider::school))
        return person.email();
    // Classes are separated by spaces: a pupil with "4a 5b" reads "Pupil, 4a and 5b".
    return (person.role == QString(role::teacher) ? "Teacher, " : "Pupil, ")
           + QString(person.classes).replace(" ", " and ");
}

Response showAccounts(const Request &request)
{
    const Provider &provider = providerOf(request);
    const QString back = returnAddress(request);
    // The second step is a request of its own and remembers nothing of this one, so the link has
    // to carry the return address again.
    const auto choose = [&](const Person &person) {
        return withQuery(QString("/account/users/auth/%1/%2").arg(provider.segment, person.providedId),
                         {{"vd_redirect_uri", back}});
    };
    // Denying returns to the same address with `denied=1` and no token.
    return accountChooser(provider.site, provider.name, choose, withQuery(back, {{"denied", "1"}}));
}

Response signIn(Accounts &accounts, const Request &request)
{
    const QString back = returnAddress(request);
    const Person *person = findPerson(providerOf(request).name, request.params["account"]);
    // Being in the cast is not enough: the account must also be in the store, as the token is
    // issued for its user id. Either lack gives the same refusal.
    const auto user = person ? accounts.byProvider(person->provider, person->providedId) : std::nullopt;
    if (!user)
        throw Refusal::missing("sample account");
    return Response::redirect(withQuery(back, {{"short_lived_token", accounts.issueShortLivedToken(user->id())}}));
}

} // namespace

Response accountChooser(const QString &site, const QString &provider,
                        const std::function<QString(const Person &)> &choose, const QString &denyAddress)
{
    Html tiles;
    for (const Person &person : people()) {
        // People who do not use this provider are left out.
        if (person.uses(provider))
            tiles +=
                tile("person", avatarAddress(person.avatar), Html::link(person.name, choose(person)), describe(person));
    }
    const QString title = "Sign in to Vindolo";
    return (heading(title) + note("This page stands in for the provider. Choose a sample account.")
            + Html::element("div", tiles, "grid") + quietButton("Deny", denyAddress))
        .page(site, title);
}

void mountAccountSite(Service &service)
{
    service.router().add("GET", "/account/users/auth/:provider", showAccounts);
    // The handler holds the service by reference, so the service must outlive the route.
    service.router().add("GET", "/account/users/auth/:provider/:account",
                         [&service](const Request &request) { return signIn(service.accounts(), request); });
}

} // namespace vindolo::service::demo
