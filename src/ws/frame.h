// What all request modules share: the base address, and the ways in which a failure is reported.
#pragma once

#include "library/storage.h"
#include "library/ui.h"
#include "ws/request.h"

namespace vindolo::ws {

namespace status {
inline constexpr int created = 201;
inline constexpr int badRequest = 400;
inline constexpr int unauthorized = 401;
inline constexpr int forbidden = 403;
inline constexpr int notFound = 404;
inline constexpr int conflict = 409;
inline constexpr int tooManyRequests = 429;
inline constexpr int badGateway = 502;
} // namespace status

class Frame {
public:
    Frame(Ui &ui, Storage &storage) : ui(ui), storage(storage) {}

    Ui &ui;
    Storage &storage;

    /// Each "{}" of a path below the base address takes the next id, escaped.
    Request get(const QString &path, const QStringList &ids = {}) { return request("GET", path, ids); }
    Request post(const QString &path, const QStringList &ids = {}) { return request("POST", path, ids); }
    Request put(const QString &path, const QStringList &ids = {}) { return request("PUT", path, ids); }
    Request remove(const QString &path, const QStringList &ids = {}) { return request("DELETE", path, ids); }
    /// To an address that was handed out. It never gets the token.
    Request outside(const QByteArray &method, const QString &address);

    /// The fields that name this application in a new quiz or run.
    QJsonObject application() const;
    void showActivity(const QString &text) { ui.extension.setActivityIndicator(true, {.text = text}); }

    /// `failed` is called when the user has been told, unless the report ends at the sign-in screen.
    void report(Report family, const HttpResponse &response, Owner &owner, const Action &failed);
    /// A report is about to lead to the sign-in screen.
    Signal<> leavingForSignIn;

    /// The user starts an action, such as a press of Save, whose requests `owner` sends. Until the next start they
    /// carry keys of this action. When one of them got no answer, the next start repeats the action: a request that
    /// is the same as one of its last try carries that one's key, so the web service answers it as it did then
    /// and does not act again. The action is forgotten when the owner is released.
    void startAction(const Owner &owner);
    /// Whether the action that `owner` started last repeats one whose answer was lost.
    bool isRepeat(const Owner &owner) const;
    /// Whether the web service says that it honours idempotency keys, so that the frame may send again by itself.
    bool honoursKeys() const;

    class Attempt;
    /// The action that `owner` runs, or null.
    std::shared_ptr<Attempt> attemptOf(const Owner &owner) const;

private:
    Request request(const QByteArray &method, const QString &path, const QStringList &ids);
    QString messageFor(Report family, const HttpResponse &response) const;
    void leaveForSignIn();

    Owner m_owner;
    mutable std::vector<std::shared_ptr<Attempt>> m_attempts;
};

/// The requests of one action of the user's, and the keys that they carried.
class Frame::Attempt {
public:
    explicit Attempt(const Owner &owner) : m_owner(&owner), m_life(owner.life()) {}

    bool isFor(const Owner &owner) const { return m_owner == &owner && !m_life.expired(); }
    bool isGone() const { return m_life.expired(); }
    bool isRepeat() const { return m_isRepeat; }
    /// Starts the next try: a repeat when a request of this one got no answer, else a new action.
    void restart();
    /// The key for this request: that of the same request in the try before when there was one, else a new one.
    QByteArray keyFor(const HttpRequest &request);
    /// A request of this try ended without an answer.
    void lost() { m_isLost = true; }

private:
    using Sent = std::pair<QByteArray, QByteArray>; ///< what a request was, and its key

    const Owner *m_owner;
    std::weak_ptr<void> m_life;
    bool m_isRepeat = false;
    bool m_isLost = false;
    QList<Sent> m_sent;
    QList<Sent> m_unanswered; ///< of the try before, those that this one has not sent again yet
};

} // namespace vindolo::ws
