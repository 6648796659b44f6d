/*
 * Plays a sound on an idle channel, loading its clip when it is first asked for and keeping it in
 * a map for later calls.
 */
#include "library/sfx.h"

#include <array>

namespace vindolo {

namespace {
constexpr int firstChannel = 2;
constexpr int lastChannel = 9;
constexpr double masterVolume = 0.5;
// Indexed by Sound, so the order must match although the names differ: button1 plays "tap-zipper"
// and right plays "correct".
constexpr std::array fileNames{"thrash",     "tap-zipper", "tap-kissy", "tap-scratchy", "tap-hollow",
                               "tap-mellow", "tap-double", "slide",     "bip",          "alert",
                               "correct",    "wrong",      "card1"};
static_assert(fileNames.size() == std::size_t(Sound::card1) + 1);
} // namespace

Sfx::Sfx(Audio &audio) : m_audio(audio)
{
    audio.setMasterVolume(masterVolume);
}

void Sfx::play(Sound sound, double volume)
{
    Clip &clip = m_clips[sound]; // decoded at first use, which takes a millisecond, rather than at every start
    // A clip that is still empty after loading is tried again at the next call.
    if (!clip)
        clip = m_audio.load(inResources(QString("sound/%1.mp3").arg(fileNames.at(std::size_t(sound)))));
    for (int channel = firstChannel; channel <= lastChannel; ++channel) {
        if (m_audio.isPlaying(channel))
            continue;
        m_audio.setVolume(channel, volume);
        m_audio.play(clip, m_owner, {.channel = channel});
        // Emitted only when a channel was found, so listeners do not hear of dropped sounds.
        return played.emit(sound);
    }
}

} // namespace vindolo
