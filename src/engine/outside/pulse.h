// Sound in and out through the desktop's sound server (PulseAudio, or PipeWire in its place). All waiting happens on
// threads of their own; without a server, playback is silent and recordings are empty.
#pragma once

#include "engine/outside/outside.h"

namespace vindolo {

std::unique_ptr<Loudspeaker> openPulseLoudspeaker();
std::unique_ptr<Microphone> openPulseMicrophone(int rate);

} // namespace vindolo
