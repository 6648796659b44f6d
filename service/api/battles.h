// Battles ("sharing waves"): a closed run with a code, against which others play.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::battles {

QJsonValue create(Call &call);

std::optional<Row> find(Call &call, const QString &code);
/// The run to beat; a battle made from a preview has none.
std::optional<Row> challengersRun(Call &call, const QString &code);
/// Whether the user takes part in a battle that the run started or answered.
bool involves(Call &call, const Row &run, const QString &userId);

} // namespace vindolo::service::api::battles
