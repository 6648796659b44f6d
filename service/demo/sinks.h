// Takes what the application reports to analytics and support messaging, and keeps the latest to be read back.
#pragma once

#include "http/router.h"

namespace vindolo::service::demo {

class Sinks {
public:
    explicit Sinks(Router &router);
    Q_DISABLE_COPY_MOVE(Sinks)

private:
    QJsonArray m_analytics;
    QJsonArray m_supportUsers;
};

} // namespace vindolo::service::demo
