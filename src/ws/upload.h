// The upload of a file: a slot from the web service, then the file to the slot's address.
#pragma once

#include "ws/request.h"

namespace vindolo::ws {

/// Sends the request for the slot, and calls back with the address from which the file can be read.
/// `beforeReport` runs when a step has failed. The file goes as `fixedType`, or else as what the slot asks for.
void upload(Frame &frame, Request slotRequest, const Path &file, const QString &fixedType, const Action &beforeReport,
            Owner &owner, const Reply<QString> &done);

} // namespace vindolo::ws
