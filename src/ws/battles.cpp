#include "ws/battles.h"

#include "ws/frame.h"

namespace vindolo::ws {

void Battles::create(const SharingWave &wave, Owner &owner, const std::function<void(SharingWave)> &created)
{
    m_frame.post("sharing_waves.json")
        .body("sharing_wave", toJson(wave))
        .send<SharingWave>(owner, [created](const std::optional<SharingWave> &stored) {
            if (stored)
                tell(created, *stored);
        });
}

} // namespace vindolo::ws
