/*
 * Builds requests below the stored endpoint, remembers which idempotency keys an owner's requests
 * carried, and decides how a failed response reaches the user. startAction() opens or restarts an
 * Attempt for an owner, and the attempt compares new requests with those of the try before to
 * reuse their keys. report() ends in a callback, a dialog or the move to the sign-in screen; that
 * move hangs on the frame's own owner, so it does not depend on the caller's.
 */
#include "ws/frame.h"

#include "engine/net/address.h"

namespace vindolo::ws {

namespace {
constexpr auto flaggedDelay = 200ms;
constexpr auto coverFadeTime = 200ms;

/// Escaped dots are unescaped again on their way out, so an id that reads as a way up is escaped twice.
QString addressSegment(const QString &id)
{
    return id == "." || id == ".." ? urlEscape(pathSegment(id)) : urlEscape(id);
}
} // namespace

Request Frame::request(const QByteArray &method, const QString &path, const QStringList &ids)
{
    const QStringList pieces = path.split("{}");
    QString address = storage.endpoint() + pieces.first();
    // "quizzes/{}/location.json" splits into "quizzes/" and "/location.json", with the one id
    // between them. A missing id counts as an empty text, and surplus ids are ignored.
    for (qsizetype position = 1; position < pieces.size(); ++position)
        address += addressSegment(ids.value(position - 1)) + pieces[position];
    return {*this, method, address};
}

Request Frame::outside(const QByteArray &method, const QString &address)
{
    return Request(*this, method, address).anonymous();
}

QJsonObject Frame::application() const
{
    return {{"app", ui.device.platformName()}, {"app_version", storage.version()}};
}

void Frame::startAction(const Owner &owner)
{
    std::erase_if(m_attempts, [](const auto &attempt) { return attempt->isGone(); });
    if (const auto attempt = attemptOf(owner))
        return attempt->restart();
    m_attempts.push_back(std::make_shared<Attempt>(owner));
}

bool Frame::isRepeat(const Owner &owner) const
{
    const auto attempt = attemptOf(owner);
    return attempt && attempt->isRepeat();
}

bool Frame::honoursKeys() const
{
    return ui.engine.settings.value("idempotencyKeys") == "honoured";
}

std::shared_ptr<Frame::Attempt> Frame::attemptOf(const Owner &owner) const
{
    // An attempt must match both the owner's address and its life, so a new owner at a released
    // one's address inherits no keys.
    const auto found = std::ranges::find_if(m_attempts, [&](const auto &attempt) { return attempt->isFor(owner); });
    return found == m_attempts.end() ? nullptr : *found;
}

void Frame::Attempt::restart()
{
    m_isRepeat = m_isLost;
    // Requests that this try did not send again stay available. If A and B were sent and one was
    // lost, and the next try loses A before it reaches B, the third try still finds both keys.
    // Without a loss the list is emptied, so the same request then gets a new key.
    m_unanswered = m_isLost ? m_sent + m_unanswered : QList<Sent>();
    m_isLost = false;
    m_sent.clear();
}

QByteArray Frame::Attempt::keyFor(const HttpRequest &request)
{
    const QByteArray what = request.method + ' ' + request.address.toUtf8() + '\n'
                            + (request.bodyFile ? request.bodyFile->name.toUtf8() : request.body);
    const auto same = std::ranges::find(m_unanswered, what, &Sent::first);
    const QByteArray key = same == m_unanswered.end() ? newIdempotencyKey() : same->second;
    // A key is used up once per try, so two identical requests in one action keep separate keys.
    if (same != m_unanswered.end())
        m_unanswered.erase(same);
    m_sent.append({what, key});
    return key;
}

void Frame::report(Report family, const HttpResponse &response, Owner &owner, const Action &failed)
{
    const bool isUnauthorized = response.status == status::unauthorized;
    const auto leave = [this] { leaveForSignIn(); };

    if (family == Report::Standard && isUnauthorized)
        return leave();
    // The caller is told at once and the sign-in screen follows after the delay, whereas the
    // standard report above never calls `failed`.
    if (family == Report::Flagged && isUnauthorized) {
        ui.clock.after(flaggedDelay, m_owner, leave);
        return tell(failed);
    }
    // Status 400 itself is not caught here and goes on to the general alert.
    if (family == Report::SignInWarning && response.status > status::badRequest)
        return ui.dialogs.alert("warning", "please_sign_in", m_owner, leave);
    if (family == Report::Silent)
        return tell(failed);
    ui.dialogs.alertText("alert_error", messageFor(family, response), owner, failed);
}

QString Frame::messageFor(Report family, const HttpResponse &response) const
{
    if (!response.hasReply())
        return ui.text("alert_network_error");
    if (response.body.isEmpty() || isAccepted(response))
        return ui.text("alert_unknown_error");
    return family == Report::SignInWarning ? ui.text("alert_network_error") : QString::number(response.status);
}

void Frame::leaveForSignIn()
{
    leavingForSignIn.emit();

    // The caller is not called back, so whatever it has put in the user's way is taken down here. The scene change
    // ends by releasing the blocker.
    Extension &extension = ui.extension;
    ui.engine.alerts.setSystemActivityIndicator(false);
    extension.setActivityIndicator(false);
    extension.activityIsVisible(true);
    extension.activityText().setVisible(true);
    extension.removeCover(coverFadeTime, 0ms, m_owner, {});

    // Several requests tend to be refused together; one change is enough.
    if (extension.currentScreen() != Screen::Login || !ui.engine.scenes.isChanging())
        extension.gotoScene(Screen::Login, slideRight(LoginParams{.signout = true, .fromError = true}));
}

} // namespace vindolo::ws
