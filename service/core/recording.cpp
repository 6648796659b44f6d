/*
 * Reads an AIFF or WAV file through libsndfile, mixes it down to one channel, brings it to a rate
 * that MP3 knows and writes it out. The whole recording is held in memory as floats between the
 * steps.
 */
#include "core/recording.h"

#include <QFile>

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace vindolo::service {
namespace {

constexpr std::array mp3Rates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
constexpr int lowestRate = 4000; // resampling from less would turn a small file into a huge one
constexpr sf_count_t blockFrames = 4096;

bool isRecording(const SndfileHandle &file)
{
    // The mask drops the sample encoding and leaves the container.
    const int container = file.format() & SF_FORMAT_TYPEMASK;
    return file.error() == SF_ERR_NO_ERROR && file.samplerate() >= lowestRate
           && (container == SF_FORMAT_AIFF || container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX);
}

std::vector<float> readMono(SndfileHandle &file)
{
    const int channels = file.channels();
    std::vector<float> mono;
    std::vector<float> block(blockFrames * channels);
    for (sf_count_t frames = 0; (frames = file.readf(block.data(), blockFrames)) > 0;) {
        for (auto frame = block.begin(); frame != block.begin() + frames * channels; frame += channels) {
            const float sample = std::accumulate(frame, frame + channels, 0.0F) / float(channels);
            // Files with float samples can hold NaN, infinities or values beyond full scale; the
            // first two become silence.
            mono.push_back(qIsFinite(sample) ? std::clamp(sample, -1.0F, 1.0F) : 0.0F);
        }
    }
    return mono;
}

int mp3RateFor(int rate)
{
    // Picks the nearest rate that is not lower: 22000 becomes 22050, while 96000 lies above them
    // all and becomes 48000.
    const auto *fit = std::ranges::lower_bound(mp3Rates, rate);
    return fit == mp3Rates.end() ? mp3Rates.back() : *fit;
}

/// Linear interpolation is enough for speech, and most recordings have an MP3 rate to begin with.
std::vector<float> resampled(std::vector<float> samples, int from, int to)
{
    if (from == to)
        return samples;
    std::vector<float> result(samples.size() * to / from);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::size_t before = i * from / to;
        const float fraction = float(i * from % to) / float(to);
        // From 4000 to 8000, result 3 lies halfway between samples 1 and 2. The last results have
        // no sample after them, so they repeat the last one.
        result[i] = std::lerp(samples[before], samples[std::min(before + 1, samples.size() - 1)], fraction);
    }
    return result;
}

} // namespace

bool convertToMp3(const QString &source, const QString &target)
{
    SndfileHandle input(QFile::encodeName(source).constData());
    // Returns before the target is opened, so a refused source leaves no MP3 behind.
    if (!isRecording(input))
        return false;
    const int rate = mp3RateFor(input.samplerate());
    std::vector<float> samples = resampled(readMono(input), input.samplerate(), rate);
    // A recording stopped at once still has to be a file that plays.
    samples.resize(std::max<std::size_t>(samples.size(), blockFrames));

    SndfileHandle output(QFile::encodeName(target).constData(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1,
                         rate);
    const auto frames = sf_count_t(samples.size());
    if (output.error() != SF_ERR_NO_ERROR || output.writef(samples.data(), frames) != frames)
        throw std::runtime_error(std::string("cannot write an MP3: ") + output.strError());
    return true;
}

} // namespace vindolo::service
