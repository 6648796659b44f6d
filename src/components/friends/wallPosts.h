// What both friend pickers post to start a wall, and how they return to the share panel.
#pragma once

#include "data/user.h"
#include "data/wall.h"
#include "library/extension.h"

namespace vindolo {

inline WallAction actionOf(const SendParams &shared)
{
    return shared.battle.isEmpty() ? WallAction::Play : WallAction::Battle;
}

/// `deed` follows the sender's name in the recipients' notification.
WallPost wallPostFor(const SendParams &shared, const User &sender, const QString &deed, const QStringList &ids,
                     const QString &providerName);

/// Hands the share panel its own parameters back, if it gave any.
void returnToSharePanel(Extension &extension, const SendParams &shared);

} // namespace vindolo
