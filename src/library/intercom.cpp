/*
 * Tells the support service who the stored user is, with one delayed POST; init does so only while
 * isEnabled holds, and identify can also be called directly.
 */
#include "library/intercom.h"

namespace vindolo {

namespace {
constexpr auto sendDelay = 500ms;
}

void Intercom::init()
{
    if (isEnabled)
        identify();
}

void Intercom::identify()
{
    const QString service = m_engine.settings.value("supportService");
    if (service.isEmpty())
        return;
    const User &user = m_storage.user();
    HttpRequest request = jsonRequest("POST", service + "users/",
                                      {{"user_id", user.id}, {"email", user.email}, {"name", user.displayName}});
    request.headers["Accept"] = "application/json";
    request.headers["Authorization"] = "Basic " + m_engine.settings.value("supportCredential").toUtf8().toBase64();
    // The request is captured by value, so it carries the user as of this call even if the stored
    // one changes during the delay.
    m_engine.clock.after(sendDelay, m_owner, [this, request] { m_engine.http.send(request, m_owner); });
}

} // namespace vindolo
