/*
 * Speaks texts through the engine's speech service and, on mobile devices, attaches itself to
 * inputs and buttons as the stage announces them. init opens the speech and makes the connections
 * under m_hooks; remove releases them and drops the speech, after which speak and stop do nothing.
 */
#include "library/tts.h"

#include "engine/native/textInput.h"
#include "engine/widgets/button.h"
#include "library/utils.h"

namespace vindolo {

namespace {
// Danish on Android falls through to "en-US", as does any language other than German and Spanish.
QString voiceFor(const QString &language, const Device &device)
{
    if (language == "da" && !device.isAndroid())
        return "da-DK";
    return language == "de" ? "de-DE" : language == "es" ? "es-ES" : "en-US";
}
} // namespace

void Tts::init()
{
    m_isActive = !m_engine.device.isDesktop();
    // A second init must not connect again while the speech is open, or one press would be spoken
    // twice.
    if (m_speech || !m_engine.device.isMobile())
        return;
    m_speech = m_engine.outside.openSpeech();
    m_engine.stage.textInputCreated.connect(m_hooks, [this](TextInput &input) { hook(input); });
    m_engine.stage.buttonCreated.connect(m_hooks, [this](Button &button) { hook(button); });
}

void Tts::remove()
{
    m_hooks.release();
    m_isActive = false;
    m_speech.reset();
}

void Tts::speak(const QString &text, const QString &voice)
{
    if (m_speech && !utils::isBlank(text))
        m_speech->speak(text, voice.isEmpty() ? voiceFor(m_language.code(), m_engine.device) : voice);
}

void Tts::stop()
{
    if (m_speech)
        m_speech->stop();
}

void Tts::hook(TextInput &input)
{
    // Whatever happens, a secret is never read aloud.
    const auto isSecret = [&input] { return !input.speak.isEmpty() || input.style().isSecure; };
    const auto readBack = [this, &input, isSecret] { speak(isSecret() ? QString() : input.text()); };
    input.began.connect(m_hooks, [this, &input, isSecret] {
        speak(isSecret() || utils::isBlank(input.text()) ? input.placeholder() : input.text());
    });
    input.submitted.connect(m_hooks, readBack);
    input.ended.connect(m_hooks, readBack);
    input.edited.connect(m_hooks, [this, &input, isSecret](const TextEdit &edit) {
        stop();
        // For a secret its substitute is spoken; if that is empty, speak drops it as blank and
        // nothing is heard.
        speak(isSecret() ? input.speak : edit.added);
    });
}

void Tts::hook(Button &button)
{
    button.pressed.connect(m_hooks, [this, &button] { speak(button.label()); });
}

} // namespace vindolo
