// The application's settings file for this service, and the values in it that the stand-ins check.
#pragma once

#include "service.h"

namespace vindolo::service::demo {

// None of these is a secret: the settings file hands them to anyone who asks.
namespace setting {
inline constexpr auto socialAppId = "7420";
inline constexpr auto supportCredential = "demo:";
inline constexpr auto imageSearchKey = "demo";
} // namespace setting

void mountSettings(Service &service);

} // namespace vindolo::service::demo
