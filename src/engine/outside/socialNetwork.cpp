/*
 * Signs in to a social network and sends it requests, keeping the access token in a cache file
 * that is read anew for each use. Login and the other dialogs share showPage, which opens a web
 * view in a modal and ends when the page heads for a known last address. Closing or failure ends
 * it with an empty text.
 */
#include "engine/outside/socialNetwork.h"

#include "engine/native/closeButton.h"
#include "engine/native/modal.h"
#include "engine/native/webView.h"

namespace vindolo {

namespace {
constexpr auto sessionFile = "social-session";
constexpr double barHeight = 80;
} // namespace

QString SocialNetwork::token() const
{
    return QString::fromUtf8(m_files.read(inCaches(sessionFile)).value_or(""));
}

void SocialNetwork::login(const QStringList &permissions, Owner &owner, std::function<void(const QString &)> done)
{
    // Copies the permissions and done, because it may run from the reply to the profile request,
    // after login has returned. The owner is held by reference and has to outlive that request.
    const auto ask = [=, this, &owner] {
        showPage("oauth", {{"client_id", m_settings.value("socialAppId")}, {"scope", permissions.join(',')}}, owner,
                 [this, done](const QString &address) {
                     const QString granted = queryValue(address, "access_token");
                     // Later requests take the token from the file, so one that could not be
                     // written counts as a failed login.
                     const bool isKept = !granted.isEmpty() && m_files.write(inCaches(sessionFile), granted.toUtf8());
                     done(isKept ? granted : QString());
                 });
    };
    if (token().isEmpty())
        return ask();
    // Tries the kept token on the profile first. Any failure leads to the login page, a lost
    // connection included.
    request("GET", "me", {}, owner,
            [=, this](const QJsonValue &profile) { profile.isObject() ? done(token()) : ask(); });
}

void SocialNetwork::logout()
{
    m_files.remove(inCaches(sessionFile));
}

void SocialNetwork::request(const QByteArray &method, const QString &path, const Query &parameters, Owner &owner,
                            std::function<void(const QJsonValue &)> done)
{
    const QString address =
        withQuery(m_settings.value("socialNetwork") + "graph/" + path, parameters + Query{{"access_token", token()}});
    m_http.send({.method = method, .address = address}, owner, [done = std::move(done)](const HttpResponse &response) {
        done(response.isSuccess() ? response.json() : QJsonValue(QJsonValue::Undefined));
    });
}

void SocialNetwork::showDialog(const QString &name, const Query &parameters, Owner &owner,
                               std::function<void(const QString &)> done)
{
    showPage(name, parameters + Query{{"access_token", token()}}, owner, std::move(done));
}

void SocialNetwork::showPage(const QString &name, Query parameters, Owner &owner,
                             std::function<void(const QString &)> done)
{
    const QString base = m_settings.value("socialNetwork");
    const QString lastStop = base + "connect/done";
    const Device &device = m_stage.device();

    auto &modal = m_stage.system().add<Modal>({}, 0.85);
    // The guard silences done once the owner is released, while the modal still closes. The
    // std::function is needed because the guard's call operator is mutable and this lambda's is
    // const.
    const auto finish =
        [&modal, done = std::function<void(const QString &)>(owner.guard(std::move(done)))](const QString &address) {
            modal.remove();
            done(address);
        };
    // Moved by half the bar, away from the close button: with a device height of 1000 the view is
    // 920 high and 80 stay free for the bar.
    auto &view =
        modal.panel().add<WebView>({.y = barHeight / 2}, m_outside, device.width(), device.height() - barHeight);
    addCloseButton(modal.panel(), {device.centerX() - 60, barHeight / 2 - device.centerY()}, [finish] { finish({}); });
    modal.rejected.connect(modal, [finish] { finish({}); });
    view.failed.connect(modal, [finish](const QString &) { finish({}); });
    view.allows = [lastStop, finish](const QString &address) {
        // The query is cut off before comparing, since it carries the result, as in
        // "connect/done?access_token=abc". The view is then refused that page, as its address is
        // all that is needed.
        const bool isOver = address.section('?', 0, 0) == lastStop;
        if (isOver)
            finish(address);
        return !isOver;
    };
    parameters.append({"redirect_uri", lastStop});
    // Requested last, when the handlers for closing, failure and the final address are in place.
    view.request(withQuery(base + "dialog/" + name, parameters));
}

} // namespace vindolo
