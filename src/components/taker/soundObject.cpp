/*
 * Couples the speaker's animation to the sound, with the sprite's playing state as the one record
 * of whether the sound is on. Touches go through toggle(), and a clip that reaches its end calls
 * stop() itself, so picture and sound end together.
 */
#include "components/taker/soundObject.h"

namespace vindolo {

namespace {
constexpr Sequence waves{.count = 25, .time = 1000ms, .loops = true};
constexpr QColor restingTint = grey(0.9);
constexpr int firstChannel = 12; // the lower ones are the interface's and the editor's
constexpr auto fadeIn = 500ms;
} // namespace

SoundObject::SoundObject(Group &parent, Ui &ui, const QString &filename)
    : Sprite(parent, ui.getSheet("speaker"), waves), m_ui(ui), m_clip(ui.engine.audio.load(inTemporary(filename)))
{
    setAnchor(Anchor::topLeft);
    setName("sound");
    m_press = onPress({.pressed = [this] { m_ui.sfx.play(Sound::button5); },
                       .released = [this] { toggle(); },
                       .releasesAnywhere = true});
}

void SoundObject::start()
{
    if (!m_clip || isPlaying())
        return;
    Audio &audio = m_ui.engine.audio;
    int channel = firstChannel;
    // Takes the first free channel from 12 upwards, so a sound that is already playing is not cut
    // off: with 12 and 13 busy, it gets 14.
    while (audio.isPlaying(channel))
        ++channel;
    setTint(white);
    // This is the sprite's own animation; from here on isPlaying() holds, and a second start()
    // returns early.
    play();
    m_sound = audio.play(m_clip, *this, {.channel = channel, .fadeIn = fadeIn, .onComplete = [this] { stop(); }});
}

void SoundObject::stop()
{
    if (!isPlaying())
        return;
    pause();
    setTint(restingTint);
    m_sound.cancel();
}

void SoundObject::toggle()
{
    if (isPlaying())
        stop();
    else
        start();
}

void SoundObject::destroy()
{
    // Stopped first, while the clip is still held. Without a clip, any later start() does nothing.
    stop();
    m_press.cancel();
    m_clip.reset();
}

} // namespace vindolo
