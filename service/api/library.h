// Lists of quizzes: the library with its tabs, sorts and filters, and the own channel.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::library {

QJsonValue list(Call &call);
QJsonValue ownChannel(Call &call);

} // namespace vindolo::service::api::library
