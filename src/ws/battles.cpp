/*
 * A sharing wave goes out as JSON, and the answer reaches the caller's callback.
 */
#include "ws/battles.h"

#include "ws/frame.h"

namespace vindolo::ws {

void Battles::create(const SharingWave &wave, Owner &owner, const Reply<SharingWave> &done)
{
    m_frame.post("sharing_waves.json").body("sharing_wave", toJson(wave)).send(owner, done);
}

} // namespace vindolo::ws
