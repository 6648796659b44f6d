/*
 * Builds the device that the client tests run on, with empty scenes for screens and a signed-in
 * user for the scripted variant. Storage is loaded before a test changes it, and closeAlert and
 * alertOf build the same "title: message" text so that tests can compare the two.
 */
#include "ws/clientRig.h"

namespace vindolo::test {

ClientDevice::ClientDevice(Rig &rig, Settings settings, const Device &device) : Driver(rig, device, std::move(settings))
{
    ui.language.set("en");
    storage.load();
    for (const Screen screen : {Screen::Library, Screen::Login, Screen::Notifications})
        engine().scenes.define(nameOf(screen), [](Group &parent) -> Scene & { return parent.add<Scene>(); });
    client.preload.initStylesheets = std::bind_front(&Stylesheets::init, &stylesheets);
    // The first two arguments are fixed here, so the preload supplies just the rest, such as owner
    // and callback.
    client.friends.fetchSocialFriends = std::bind_front(&Fb::getFriends, &fb, true, Fb::defaultLimit);
}

QString ClientDevice::closeAlert()
{
    const Alert shown = alert();
    answer(ui.text("ok"));
    return shown.title + ": " + shown.message;
}

QString ClientDevice::alertOf(const QString &titleKey, const QString &message) const
{
    return ui.text(titleKey) + ": " + ui.language.textOr(message, message);
}

ScriptedClient::ScriptedClient()
{
    storage.data.user = record<User>("{'_id': 'u1', 'token': 'T', 'username': 'ada', 'email': 'ada@example.org',"
                                     " 'roles': [{'channel': {'_id': 'c1'}},"
                                     "           {'role': 'lærer', 'channel': {'_id': 'c2'}}]}");
}

void ScriptedClient::replyWith(const Scripted &reply)
{
    // The reply is captured by copy because the handler outlives this call.
    server.otherwise = [reply](const Received &) { return reply; };
}

} // namespace vindolo::test
