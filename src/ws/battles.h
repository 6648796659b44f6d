// The creation of a battle from a closed run.
#pragma once

#include "data/session.h"
#include "ws/reply.h"

namespace vindolo::ws {

class Battles {
public:
    explicit Battles(Frame &frame) : m_frame(frame) {}

    void create(const SharingWave &wave, Owner &owner, const Reply<SharingWave> &done);

private:
    Frame &m_frame;
};

} // namespace vindolo::ws
