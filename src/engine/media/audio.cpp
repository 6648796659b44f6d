/*
 * Pairs each sound on the loudspeaker with a tween on the clock that waits as long as the clip
 * lasts. The tween decides whether a channel is playing, and cancelling it is what silences the
 * loudspeaker. Channel volumes are stored without the master volume and multiplied by it on the
 * way out.
 */
#include "engine/media/audio.h"

#include "engine/media/soundFile.h"

namespace vindolo {

Audio::~Audio()
{
    stopAll();
}

Clip Audio::load(const Path &path) const
{
    auto samples = decodeSound(m_files.read(path).value_or(""));
    return samples ? std::make_shared<const Samples>(std::move(*samples)) : nullptr;
}

Handle Audio::play(const Clip &clip, Owner &owner, Playback playback)
{
    if (!clip)
        return {};
    // Must come before the new sound starts: cancelling the old tween stops the loudspeaker on
    // this channel and would cut off the new clip.
    stop(playback.channel);
    Channel &channel = m_channels[playback.channel];
    m_outside.loudspeaker().play(playback.channel, clip, channel.volume * m_masterVolume, playback.fadeIn);
    channel.playing =
        m_clock.tween(owner, {.time = 0ms,
                              .delay = clip->duration(),
                              .onComplete = std::move(playback.onComplete),
                              .onCancel = [this, number = playback.channel] { m_outside.loudspeaker().stop(number); }});
    started.emit(clip, playback.channel);
    return channel.playing;
}

bool Audio::isPlaying(int channel) const
{
    return m_channels.contains(channel) && m_channels.at(channel).playing.isActive();
}

void Audio::stop(int channel)
{
    m_channels[channel].playing.cancel();
}

void Audio::stopAll()
{
    for (const auto &[number, channel] : m_channels)
        channel.playing.cancel();
}

void Audio::setVolume(int channel, double volume)
{
    m_channels[channel].volume = volume;
    m_outside.loudspeaker().setVolume(channel, volume * m_masterVolume);
}

void Audio::setMasterVolume(double volume)
{
    m_masterVolume = volume;
    // The stored volume stays as it was: a channel at 0.5 under a master of 0.4 is sent as 0.2,
    // and returns to 0.5 when the master is 1.
    for (const auto &[number, channel] : m_channels)
        setVolume(number, channel.volume);
}

void Audio::startRecording(int sampleRate)
{
    m_microphone = m_outside.openMicrophone(sampleRate);
}

bool Audio::finishRecording(const Path &target)
{
    const Samples samples = m_microphone ? m_microphone->finish() : Samples();
    m_microphone.reset();
    return !samples.data.empty() && m_files.write(target, encodeSound(samples, target.name));
}

} // namespace vindolo
