/*
 * Mixes decaying chimes into one buffer of samples, after a silent lead-in, and saves it as a mono
 * 16-bit WAV.
 */
#include "tune.h"

#include "artwork/files.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace samples {
namespace {

constexpr int sampleRate = 22050;
constexpr size_t leadIn = sampleRate / 2; // the player fades a sound in
constexpr size_t beat = sampleRate * 2 / 5;
// Twice the beat, so a note still sounds while the next one starts.
constexpr size_t ring = sampleRate * 4 / 5;
constexpr double attackSeconds = 0.005;
constexpr double decayPerSecond = 7;
// The three partials sum to at most 1.47, so a note peaks below 0.67, leaving room under 1.0 for
// the previous note's tail.
constexpr double volume = 0.45;

double chime(int note, double seconds)
{
    // Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz.
    const double phase = 2 * std::numbers::pi * 440 * std::exp2((note - 69) / 12.0) * seconds;
    // The short linear rise from zero avoids a click at the start.
    const double envelope = std::min(1.0, seconds / attackSeconds) * std::exp(-decayPerSecond * seconds);
    return volume * envelope * (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(4 * phase));
}

} // namespace

void writeTune(const QString &wavPath, const QList<int> &notes)
{
    // Three notes need 11025 + 2 * 8820 + 17640 = 46305 samples, so the last one rings out in
    // full.
    std::vector<double> sound(leadIn + beat * (notes.size() - 1) + ring);
    size_t start = leadIn;
    for (const int note : notes) {
        for (size_t i = 0; i < ring; ++i)
            sound[start + i] += chime(note, double(i) / sampleRate);
        start += beat;
    }
    SndfileHandle file(wavPath.toStdString(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, sampleRate);
    if (file.write(sound.data(), std::ssize(sound)) != std::ssize(sound))
        throw artwork::Failure(wavPath, file.strError());
}

} // namespace samples
