/*
 * Plays a social network over HTTP, with login and request dialogs for a browser and graph
 * addresses that mostly answer in JSON. A login runs from showLogin to logIn, which stores the
 * digest of a new token and passes the token itself to the return address. Later calls bring that
 * token back, and caller turns it into a member. App requests go from showRequestDialog to
 * sendRequest, and the recipient then reads or deletes them through the graph. Tokens and requests
 * live in the database, while members are looked up in the sample data each time.
 */
#include "demo/social_network.h"

#include "core/secrets.h"
#include "demo/account_site.h"
#include "demo/html.h"
#include "demo/sample_files.h"
#include "demo/settings.h"

#include <QRegularExpression>

#include <algorithm>

namespace vindolo::service::demo {
namespace {

constexpr auto site = "Social network";
constexpr auto donePath = "/social/connect/done";
constexpr int defaultPageSize = 25;
constexpr int requestsShown = 50;

// An app request has one row for each recipient, all with the same id, so one recipient can delete
// a copy without touching the others. The same two-column key lets sendRequest recognise a repeat.
// For a token only the digest is kept, so the table cannot give the token back.
constexpr auto tables = R"sql(
CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, member TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS requests (
    id TEXT NOT NULL, recipient TEXT NOT NULL, sender TEXT NOT NULL, message TEXT, data TEXT, action_type TEXT,
    object_id TEXT, PRIMARY KEY (id, recipient));
)sql";

/// A login ends with an access token in this address, so only our own is accepted.
QString returnAddress(const Request &request)
{
    QString address = request.origin + donePath;
    if (request.query.value("redirect_uri") != address)
        throw Refusal::malformed("redirect_uri must be " + address);
    return address;
}

/// The next step of a dialog, which carries the dialog's parameters along.
QString nextStep(const Request &request, const QString &step, const QStringList &keys,
                 QList<std::pair<QString, QString>> items = {})
{
    // The given items come first and the copied parameters after them. On
    // "/social/dialog/apprequests" the step "send" leads to "/social/dialog/apprequests/send".
    for (const QString &key : keys)
        items.append({key, request.query.value(key)});
    return withQuery(request.path + '/' + step, items);
}

QList<Member> recipients(const Request &request)
{
    QList<Member> members;
    // "a, b,a" becomes a and b. An empty "to" still splits into one empty id, so it goes through
    // the lookup below and is not taken for an empty list.
    QStringList ids = request.query.value("to").remove(' ').split(',');
    ids.removeDuplicates();
    for (const QString &id : ids) {
        const auto member = findMember(id);
        // One unknown id refuses the whole call, so callers never get a partial list.
        if (!member)
            throw Refusal::malformed("An app request goes to one or more friends.");
        members.append(*member);
    }
    return members;
}

QJsonArray entries(const QList<Member> &members, const QString &origin)
{
    QJsonArray list;
    for (const Member &member : members)
        list.append(member.entry(origin));
    return list;
}

} // namespace

SocialNetwork::SocialNetwork(Service &service) : m_service(service), m_db(service.dataFolder() + "/social.sqlite")
{
    // Runs at every start; IF NOT EXISTS keeps the tokens and requests of earlier runs.
    m_db.script(tables);
    // Lets other parts of the service ask who a token belongs to. The function captures this
    // object, so it must not be called after the network is gone.
    service.outside().verifySocialToken = [this](const QString &token) {
        const auto member = memberWithToken(token);
        return member ? std::optional(SocialIdentity{member->id, member->name}) : std::nullopt;
    };

    // Binds a member function to this object and puts "/social/" in front of its path, so the
    // empty path below is "/social/" itself.
    const auto add = [&](const char *method, const char *path, Response (SocialNetwork::*handler)(const Request &)) {
        service.router().add(method, QString("/social/") + path, std::bind_front(handler, this));
    };
    add("GET", "", &SocialNetwork::showSentRequests);
    add("GET", "dialog/oauth", &SocialNetwork::showLogin);
    add("GET", "dialog/oauth/:member", &SocialNetwork::logIn);
    add("GET", "dialog/apprequests", &SocialNetwork::showRequestDialog);
    add("GET", "dialog/apprequests/send", &SocialNetwork::sendRequest);
    add("GET", "graph/me", &SocialNetwork::profile);
    add("GET", "graph/me/friends", &SocialNetwork::friends);
    add("GET", "graph/me/invitable_friends", &SocialNetwork::invitable);
    add("GET", "graph/:member/picture", &SocialNetwork::picture);
    add("GET", "graph/:request", &SocialNetwork::readRequest);
    add("DELETE", "graph/:request", &SocialNetwork::deleteRequest);
    service.router().add("GET", donePath,
                         [](const Request &) { return notice(site, "Done", "You can go back to Vindolo."); });
}

std::optional<Member> SocialNetwork::memberWithToken(const QString &accessToken)
{
    // The member is resolved again on each call, so a token stops working once its member is no
    // longer in the sample data.
    return findMember(
        m_db.value("SELECT member FROM tokens WHERE digest = ?", {secrets::digest(accessToken)}).toString());
}

Member SocialNetwork::caller(const Request &request)
{
    const auto member = memberWithToken(request.query.value("access_token"));
    if (!member)
        throw Refusal(401, "The access token is not valid.");
    return *member;
}

Row SocialNetwork::incomingRequest(const Request &request)
{
    // Id and recipient must both match, so a request sent to somebody else looks just like one
    // that does not exist. The token is checked while the bindings are built, so a bad one is
    // refused with 401 before this query runs.
    const auto found = m_db.row("SELECT * FROM requests WHERE id = ? AND recipient = ?",
                                {request.params["request"], caller(request).id});
    if (!found)
        throw Refusal::missing("app request");
    return *found;
}

Response SocialNetwork::showLogin(const Request &request)
{
    if (request.query.value("client_id") != setting::socialAppId)
        throw Refusal::malformed("client_id names no application.");
    // Each person's link leads to logIn with that person's id as the last part of the path. The
    // return address is checked here too, so a wrong one is refused before the choice of accounts
    // is shown.
    return accountChooser(
        site, provider::social,
        [&](const Person &person) { return nextStep(request, person.providedId, {"redirect_uri"}); },
        withQuery(returnAddress(request), {{"error", "access_denied"}}));
}

Response SocialNetwork::logIn(const Request &request)
{
    // Checked again, as this step is a request of its own and can arrive without the dialog. Doing
    // it first means that a refused login leaves no token behind.
    const QString back = returnAddress(request);
    const Person *person = findPerson(provider::social, request.params["member"]);
    if (!person)
        throw Refusal::missing("sample account");
    const QString token = secrets::newToken();
    // Each login adds a row and removes none, so tokens from earlier logins keep working.
    m_db.insert("tokens", {{"digest", secrets::digest(token)}, {"member", person->providedId}});
    return Response::redirect(withQuery(back, {{"access_token", token}}));
}

Response SocialNetwork::showRequestDialog(const Request &request)
{
    // The token and the recipients are checked before the page is built, but nothing is recorded
    // until Send is followed.
    const Member sender = caller(request);
    QStringList names;
    for (const Member &member : recipients(request))
        names.append(member.name);
    const QString title = "Send a request";
    // The request's id is chosen with the dialog, so that a Send that arrives twice is recorded once.
    const QString send =
        nextStep(request, "send", {"access_token", "redirect_uri", "to", "message", "data", "action_type", "object_id"},
                 {{"request", secrets::newId()}});
    return (heading(title) + note("From " + sender.name + " to " + names.join(", "))
            + Html::element("blockquote", request.query.value("message")) + button("Send", send)
            + quietButton("Cancel", withQuery(returnAddress(request), {{"error", "cancelled"}})))
        .page(site, title);
}

Response SocialNetwork::sendRequest(const Request &request)
{
    const QString back = returnAddress(request);
    const QString chosen = request.query.value("request");
    static const QRegularExpression wellFormed("^[A-Za-z0-9_-]{8,64}$");
    // An id that is absent or does not fit the pattern is replaced by a new one. A repeat of such
    // a call then counts as another request.
    const QString id = wellFormed.match(chosen).hasMatch() ? chosen : secrets::newId();
    const QString sender = caller(request).id;
    // The order has to match the column list of the INSERT: id, recipient, sender, then the four
    // copied fields. The empty second place is filled in for each recipient below.
    Bindings values{id, QString(), sender};
    for (const char *key : {"message", "data", "action_type", "object_id"})
        values.append(request.query.value(key));

    QStringList ids;
    // The rows are committed together after the loop, so an exception on the way leaves before any
    // of them is committed.
    Transaction transaction(m_db);
    for (const Member &member : recipients(request)) {
        values[1] = member.id;
        // A row with the same id and recipient is left as it was, with its first message. The
        // recipient is still added to the answer, so a repeated Send is redirected just like the
        // first.
        m_db.run("INSERT OR IGNORE INTO requests (id, recipient, sender, message, data, action_type, object_id) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                 values);
        ids.append(member.id);
    }
    transaction.commit();
    return Response::redirect(withQuery(back, {{"request", id}, {"to", ids.join(',')}}));
}

Response SocialNetwork::showSentRequests(const Request &)
{
    // Newest first, and one tile for each recipient: a request to three friends takes three of the
    // 50 places.
    const QList<Row> requests = m_db.rows("SELECT * FROM requests ORDER BY rowid DESC LIMIT ?", {requestsShown});
    Html tiles;
    for (const Row &request : requests) {
        // sendRequest stores only ids that belong to members, and value() relies on that. It
        // throws if the sample data no longer has the member, so stored ids have to stay
        // resolvable.
        const Member recipient = findMember(request.text("recipient")).value();
        // With the application id 7420 the link starts with "fb7420:" and carries the request's id
        // in its fragment.
        const QString link = QString("fb%1://authorize#target=vindolo&request_ids=%2&ref=notif")
                                 .arg(setting::socialAppId, request.text("id"));
        tiles += tile("person", avatarAddress(recipient.avatar), Html::link("Open as " + recipient.name, link),
                      findMember(request.text("sender")).value().name + ": " + request.text("message"));
    }
    const QString title = "App requests";
    return (heading(title)
            + (requests.isEmpty() ? note("No request is waiting.") : Html::element("div", tiles, "grid")))
        .page(site, title);
}

Response SocialNetwork::profile(const Request &request)
{
    const Member me = caller(request);
    return Response::json(QJsonObject{{"id", me.id},
                                      {"name", me.name},
                                      {"email", me.email},
                                      {"avatar_uri", request.origin + avatarAddress(me.avatar)}});
}

Response SocialNetwork::friends(const Request &request)
{
    QList<Member> others = appUsers();
    // The caller is looked up once, when the lambda is created, and not for each member compared.
    others.removeIf([me = caller(request)](const Member &member) { return member.id == me.id; });
    return Response::json(QJsonObject{{"data", entries(others, request.origin)}});
}

Response SocialNetwork::invitable(const Request &request)
{
    // Called only for its refusal; the list is the same for every caller.
    caller(request);
    const QList<Member> all = invitableFriends();
    // toInt gives 0 for missing or unreadable text, so those, zero and negative limits all mean 25
    // entries. A negative offset counts as 0.
    const int asked = request.query.value("limit").toInt();
    const qsizetype limit = asked > 0 ? asked : defaultPageSize;
    const qsizetype offset = std::max(request.query.value("offset").toInt(), 0);

    QJsonObject paging;
    // "next" is present only while entries remain. With 55 friends and a limit of 25, offsets 0
    // and 25 get one, but at offset 50 the sum is 75, so the last page of five has an empty
    // "paging".
    if (offset + limit < all.size()) {
        // The token and the limit are carried along, so the link can be followed as it stands.
        paging["next"] =
            withQuery(request.origin + request.path, {{"access_token", request.query.value("access_token")},
                                                      {"limit", QString::number(limit)},
                                                      {"offset", QString::number(offset + limit)}});
    }
    return Response::json(QJsonObject{{"data", entries(all.mid(offset, limit), request.origin)}, {"paging", paging}});
}

Response SocialNetwork::picture(const Request &request)
{
    // Unlike the other graph handlers, this one asks for no access token.
    const auto member = findMember(request.params["member"]);
    if (!member)
        throw Refusal::missing("member");
    return Response::file(m_service.resourceFolder() + avatarAddress(member->avatar));
}

Response SocialNetwork::readRequest(const Request &request)
{
    const Row found = incomingRequest(request);
    QJsonObject record = found.pick({"id", "message", "data", "action_type", "object_id"});
    // The sender's id is replaced by a full friend-list entry, with name and picture.
    record["from"] = findMember(found.text("sender")).value().entry(request.origin);
    return Response::json(record);
}

Response SocialNetwork::deleteRequest(const Request &request)
{
    const Row found = incomingRequest(request);
    // Both key columns are needed: the id alone would delete the copies of the other recipients
    // too.
    m_db.run("DELETE FROM requests WHERE id = ? AND recipient = ?", {found["id"], found["recipient"]});
    return Response::json(QJsonObject{{"success", true}});
}

} // namespace vindolo::service::demo
