// Android's back key, which is Escape, and the screen kept awake.
#pragma once

#include "engine/engine.h"
#include "library/language.h"

namespace vindolo {

/// Does nothing on other devices.
class AndroidKeys {
public:
    AndroidKeys(Engine &engine, const Language &language);

    /// The back key. While nobody listens, as during start-up, the key asks whether to quit.
    Signal<> back;

private:
    Owner m_owner;
};

} // namespace vindolo
