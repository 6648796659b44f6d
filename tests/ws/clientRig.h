// The service client on a device whose screens are blank, against a scripted server or the local service.
#pragma once

#include "components/login/fb.h"
#include "components/stylesheets.h"
#include "data/json.h"
#include "library/storage.h"
#include "library/ui.h"
#include "support/driver.h"
#include "support/scriptedServer.h"
#include "ws/client.h"

namespace vindolo::test {

template <class T>
T record(const QString &singleQuoted)
{
    return fromJson<T>(json(singleQuoted)).value();
}

class ClientDevice : public Driver {
public:
    ClientDevice(Rig &rig, Settings settings, const Device &device = {.profile = Profile::Phone});

    Ui ui{engine()};
    Storage storage{engine()};
    ws::Client client{ui, storage};
    Stylesheets stylesheets{ui, storage, client.download};
    Fb fb{ui, client.connect};
    Owner owner;

    /// Waits for an alert, closes it, and gives "title: message".
    QString closeAlert();
    /// What `closeAlert` gives for these keys; a message that is no key stands for itself.
    QString alertOf(const QString &titleKey, const QString &message) const;
    bool isAtSignIn() const { return ui.extension.currentScreen() == Screen::Login; }
};

/// Ada, a teacher with the token "T", talking to a scripted server.
class ScriptedClient : public testing::Test {
protected:
    ScriptedClient();

    void replyWith(const Scripted &reply);
    void flush() { rig.wait(0ms); }

    Rig rig;
    ScriptedServer server{rig};
    ClientDevice device{rig, Settings({{"endpoint", server.origin() + "/api/v1/"}})};
    ws::Client &client = device.client;
    Storage &storage = device.storage;
    Owner &owner = device.owner;
};

/// Collects what a callback is given.
template <class T>
struct Calls : std::vector<T> {
    auto operator()()
    {
        return [this](T value) { this->push_back(std::move(value)); };
    }
};

template <class Records, class Member>
QString joined(const Records &records, Member member)
{
    QStringList texts;
    for (const auto &each : records)
        texts += std::invoke(member, each);
    return texts.join(' ');
}

} // namespace vindolo::test
