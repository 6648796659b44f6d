// Sounds on numbered channels, and recording. A sound ends on the engine's clock, with or without a sound card.
#pragma once

#include "engine/files/files.h"
#include "engine/outside/outside.h"
#include "engine/signal.h"

namespace vindolo {

/// A loaded sound; null when the file could not be read.
using Clip = std::shared_ptr<const Samples>;

struct Playback {
    int channel = 1;
    Millis fadeIn = 0ms;
    Action onComplete; ///< when it has played to its end; not when it is stopped
};

class Audio {
public:
    Audio(Clock &clock, Files &files, Outside &outside) : m_clock(clock), m_files(files), m_outside(outside) {}
    ~Audio();

    Clip load(const Path &path) const;
    /// Replaces what the channel is playing. The sound stops with its owner, or when the handle is cancelled.
    Handle play(const Clip &clip, Owner &owner, Playback playback = {});
    bool isPlaying(int channel) const;
    void stop(int channel);
    void stopAll();

    void setVolume(int channel, double volume);
    void setMasterVolume(double volume);

    /// Starts recording, in place of any recording under way.
    void startRecording(int sampleRate);
    /// Writes AIFF or WAV, by the name. False, and no file, when there was no microphone or it cannot be written.
    bool finishRecording(const Path &target);
    void cancelRecording() { m_microphone.reset(); }

    /// A clip starts on a channel.
    Signal<const Clip &, int> started;

private:
    struct Channel {
        double volume = 1;
        Handle playing;
    };

    Clock &m_clock;
    Files &m_files;
    Outside &m_outside;
    double m_masterVolume = 1;
    std::map<int, Channel> m_channels;
    std::unique_ptr<Microphone> m_microphone;
};

} // namespace vindolo
