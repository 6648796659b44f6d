// The table of everything under "/api/v1/", and the frame in which each handler runs.
#pragma once

namespace vindolo::service {
class Service;
}

namespace vindolo::service::api {

void mount(Service &service);

} // namespace vindolo::service::api
