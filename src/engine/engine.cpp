/*
 * Connects the stage's clipboard hooks to the outside world and ties the stage's clean-up to the
 * engine's lifetime.
 */
#include "engine/engine.h"

#include <malloc.h>

namespace vindolo {

Engine::Engine(Clock &clock, Outside &outside, Device device, Settings settings, Files::Roots roots)
    : clock(clock), outside(outside), device(std::move(device)), settings(std::move(settings)), files(std::move(roots))
{
    stage.readClipboard = [&outside] { return outside.clipboard(); };
    stage.writeClipboard = [&outside](const QString &text) { outside.setClipboard(text); };
}

Engine::~Engine()
{
    // Members declared after the stage are destroyed before it, so nodes must go while those still
    // exist.
    stage.clear();
}

void Engine::reclaimMemory()
{
    stage.reclaim();
    malloc_trim(0);
}

} // namespace vindolo
