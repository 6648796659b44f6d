/*
 * Mixes the playing sounds into one 16-bit stereo stream, and records in mono, through
 * PulseAudio's blocking interface. Callers change a table of voices under a mutex; a thread
 * started by the first play adds each voice's next 10 ms to a block, and the blocking write sets
 * its pace. A recording fills its samples on a thread of its own, and finish joins that before
 * handing them over.
 */
#include "engine/outside/pulse.h"

#include <pulse/simple.h>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vindolo {

namespace {
constexpr int outputRate = 44100;
constexpr int blockFrames = outputRate / 100;
constexpr auto keepOpen = 3s;
constexpr auto longestRecording = 120s;
constexpr auto serverDefault = uint32_t(-1);

using Stream = std::unique_ptr<pa_simple, decltype(&pa_simple_free)>;

Stream openStream(pa_stream_direction_t direction, int rate, int channels)
{
    const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(rate), uint8_t(channels)};
    // 40 ms of sound in bytes: 7056 for stereo at 44100 Hz, with 4 bytes a frame. Playback asks
    // for that much queued sound, recording for pieces of half of it.
    const auto latency = uint32_t(pa_usec_to_bytes(40'000, &format));
    const pa_buffer_attr buffer{serverDefault, latency, serverDefault, serverDefault, latency / 2};
    return {pa_simple_new(nullptr, "Vindolo", direction, nullptr, "Vindolo", &format, nullptr, &buffer, nullptr),
            pa_simple_free};
}

class Mixer : public Loudspeaker {
public:
    void play(int channel, std::shared_ptr<const Samples> samples, double volume, Millis fadeIn) override
    {
        const std::lock_guard lock(m_mutex);
        // Counted in the sample's own frames, as position is: 500 ms at 22050 Hz gives 11025. Read
        // before samples is moved from.
        const double fadeFrames = double(fadeIn.count()) * samples->rate / 1000;
        m_voices[channel] = {std::move(samples), volume, fadeFrames};
        if (!m_thread.joinable())
            m_thread = std::jthread([this](const std::stop_token &stop) { run(stop); });
        m_wake.notify_one();
    }

    void setVolume(int channel, double volume) override
    {
        const std::lock_guard lock(m_mutex);
        if (const auto voice = m_voices.find(channel); voice != m_voices.end())
            voice->second.volume = volume;
    }

    void stop(int channel) override
    {
        const std::lock_guard lock(m_mutex);
        m_voices.erase(channel);
    }

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        double volume = 1;
        double fadeFrames = 0;
        double position = 0;
    };
    using Block = std::array<qint16, 2 * blockFrames>;

    /// Adds the voice's next stretch to the block; false when it has run out.
    static bool mix(Voice &voice, Block &block)
    {
        const Samples &samples = *voice.samples;
        for (std::size_t index = 0; index < block.size(); index += 2) {
            const auto frame = std::size_t(voice.position);
            // Interpolation needs the following frame too, so a sound of fewer than two frames
            // ends at once. What the voice has already added to the block stays.
            if (frame + 1 >= samples.frames())
                return false;
            // Adding 1 on both sides gives full volume from the first frame when there is no fade,
            // and avoids dividing by zero. With 99 fade frames the gain starts at a hundredth.
            const double gain = voice.volume * std::min((voice.position + 1) / (voice.fadeFrames + 1), 1.0);
            for (int side = 0; side < 2; ++side) {
                const qint16 *at = &samples.data[frame * samples.channels + std::min(side, samples.channels - 1)];
                const double value = std::lerp(at[0], at[samples.channels], voice.position - double(frame)) * gain;
                block[index + side] = qint16(std::clamp(block[index + side] + value, -32768.0, 32767.0));
            }
            voice.position += double(samples.rate) / outputRate;
        }
        return true;
    }

    void run(const std::stop_token &stop)
    {
        Stream stream(nullptr, pa_simple_free);
        auto lastSound = std::chrono::steady_clock::now();
        while (!stop.stop_requested()) {
            Block block{};
            {
                std::unique_lock lock(m_mutex);
                // Sleeps only while no stream is open. An open one is fed zeroed blocks as silence
                // until keepOpen has passed.
                if (!stream && !m_wake.wait(lock, stop, [this] { return !m_voices.empty(); }))
                    return;
                if (!m_voices.empty())
                    lastSound = std::chrono::steady_clock::now();
                for (auto voice = m_voices.begin(); voice != m_voices.end();)
                    voice = mix(voice->second, block) ? std::next(voice) : m_voices.erase(voice);
            }
            // The lock is released by now, so a slow server does not hold up play, setVolume or
            // stop.
            if (!stream)
                stream = openStream(PA_STREAM_PLAYBACK, outputRate, 2);
            if (!stream || pa_simple_write(stream.get(), block.data(), sizeof block, nullptr) < 0) {
                stream.reset();
                const std::lock_guard lock(m_mutex);
                // With voices left, the wait above would return at once and a missing server would
                // be tried again without a break.
                m_voices.clear();
            } else if (std::chrono::steady_clock::now() - lastSound > keepOpen) {
                stream.reset();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::map<int, Voice> m_voices;
    // Declared last, so it is destroyed first: that stops and joins the thread while the members
    // run uses still exist.
    std::jthread m_thread;
};

class Capture : public Microphone {
public:
    explicit Capture(int rate) : m_samples{.rate = rate}, m_thread([this](const std::stop_token &stop) { run(stop); })
    {}

    Samples finish() override
    {
        // Assigning an empty thread stops and joins the old one, so nothing appends while the
        // samples are moved out.
        m_thread = {};
        return std::move(m_samples);
    }

private:
    void run(const std::stop_token &stop)
    {
        const Stream stream = openStream(PA_STREAM_RECORD, m_samples.rate, 1);
        std::vector<qint16> block(m_samples.rate / 50);
        while (stream && !stop.stop_requested() && m_samples.duration() < longestRecording
               && pa_simple_read(stream.get(), block.data(), block.size() * sizeof(qint16), nullptr) >= 0)
            m_samples.data.insert(m_samples.data.end(), block.begin(), block.end());
    }

    Samples m_samples;
    std::jthread m_thread;
};
} // namespace

std::unique_ptr<Loudspeaker> openPulseLoudspeaker()
{
    return std::make_unique<Mixer>();
}

std::unique_ptr<Microphone> openPulseMicrophone(int rate)
{
    return std::make_unique<Capture>(rate);
}

} // namespace vindolo
