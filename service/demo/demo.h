// Everything that --demo adds: sample content, and stand-ins for the services around the web service.
#pragma once

#include "demo/push_service.h"
#include "demo/sinks.h"
#include "demo/social_network.h"

namespace vindolo::service::demo {

class Demo {
public:
    /// Fills a store that has no users yet, and adds the stand-ins' routes. Sample accounts that have no password get
    /// this one; while it is empty, only the providers' pages sign in to them.
    Demo(Service &service, const QString &password);
    Q_DISABLE_COPY_MOVE(Demo)

private:
    PushService m_push;
    SocialNetwork m_social;
    Sinks m_sinks;
};

} // namespace vindolo::service::demo
