// The short sounds of the interface.
#pragma once

#include "engine/media/audio.h"

namespace vindolo {

enum class Sound {
    thrash,
    button1,
    button2,
    button3,
    button4,
    button5,
    button6,
    slide,
    bip,
    alert,
    right,
    wrong,
    card1
};

class Sfx {
public:
    explicit Sfx(Audio &audio);

    /// Plays on the first free channel of 2 to 9; with none free the sound is dropped.
    void play(Sound sound, double volume = 1);

    Signal<Sound> played;

private:
    Audio &m_audio;
    std::map<Sound, Clip> m_clips;
    Owner m_owner;
};

} // namespace vindolo
