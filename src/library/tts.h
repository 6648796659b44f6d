// Voice-over. While it is on, the text inputs and buttons that are made speak by themselves.
#pragma once

#include "engine/engine.h"
#include "library/language.h"

namespace vindolo {

class Tts {
public:
    Tts(Engine &engine, const Language &language) : m_engine(engine), m_language(language) {}

    /// Switches voice-over on, except on the desktop edition.
    void init();
    void remove();
    bool isActive() const { return m_isActive; }

    /// Does nothing while voice-over is off. The voice, such as "en-US", follows the interface language by default.
    void speak(const QString &text, const QString &voice = {});
    void stop();

private:
    void hook(TextInput &input);
    void hook(Button &button);

    Engine &m_engine;
    const Language &m_language;
    bool m_isActive = false;
    std::unique_ptr<Speech> m_speech;
    Owner m_hooks;
};

} // namespace vindolo
