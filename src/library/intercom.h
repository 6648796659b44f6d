// The support-messaging client: tells that service who is signed in. It is off while its address is not set.
#pragma once

#include "engine/engine.h"
#include "library/storage.h"

namespace vindolo {

class Intercom {
public:
    Intercom(Engine &engine, const Storage &storage) : m_engine(engine), m_storage(storage) {}

    bool isEnabled = true;

    void init();
    void identify();

private:
    Engine &m_engine;
    const Storage &m_storage;
    Owner m_owner;
};

} // namespace vindolo
