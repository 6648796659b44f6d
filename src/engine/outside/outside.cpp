/*
 * Passes web and mailto addresses and the settings address to launch, and refuses others.
 */
#include "engine/outside/outside.h"

#include "engine/net/address.h"

namespace vindolo {

bool Outside::openAddress(const QString &address)
{
    return (isWebAddress(address) || address.startsWith("mailto:") || address == appSettingsAddress) && launch(address);
}

} // namespace vindolo
