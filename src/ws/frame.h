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

private:
    Request request(const QByteArray &method, const QString &path, const QStringList &ids);
    QString messageFor(Report family, const HttpResponse &response) const;
    void leaveForSignIn();

    Owner m_owner;
};

} // namespace vindolo::ws
