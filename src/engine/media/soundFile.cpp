/*
 * Runs libsndfile on a QBuffer in memory, through callbacks that stand in for file access.
 * Decoding gives interleaved 16-bit samples, and encoding returns the bytes left in the buffer.
 */
#include "engine/media/soundFile.h"

#include <QBuffer>

#include <sndfile.h>

namespace vindolo {

namespace {
// Counted over all channels: 30 million frames in stereo, about 11 minutes at 44,100 Hz.
constexpr sf_count_t mostSamples = 60'000'000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

QBuffer &bufferOf(void *data)
{
    return *static_cast<QBuffer *>(data);
}

// The handle keeps a pointer to the buffer, so the buffer must outlive it; both callers declare
// the buffer first.
SoundFile open(QBuffer &buffer, int mode, SF_INFO &info)
{
    SF_VIRTUAL_IO access{[](void *data) -> sf_count_t { return bufferOf(data).size(); },
                         [](sf_count_t offset, int whence, void *data) -> sf_count_t {
                             QBuffer &file = bufferOf(data);
                             const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.pos() : file.size();
                             // Keeps the target between 0 and the size: from position 90 of 100, a
                             // seek by 20 is cut to 10 and ends at 100.
                             file.seek(base + std::clamp<qint64>(offset, -base, file.size() - base));
                             return file.pos();
                         },
                         [](void *into, sf_count_t count, void *data) -> sf_count_t {
                             return bufferOf(data).read(static_cast<char *>(into), count);
                         },
                         [](const void *from, sf_count_t count, void *data) -> sf_count_t {
                             return bufferOf(data).write(static_cast<const char *>(from), count);
                         },
                         [](void *data) -> sf_count_t { return bufferOf(data).pos(); }};
    buffer.open(mode == SFM_READ ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    return {sf_open_virtual(&access, mode, &info, &buffer), sf_close};
}
} // namespace

std::optional<Samples> decodeSound(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    SF_INFO info{};
    const SoundFile file = open(buffer, SFM_READ, info);
    // Dividing the limit by the channels avoids an overflow that multiplying an untested frame
    // count could cause.
    if (!file || info.samplerate <= 0 || info.channels <= 0 || info.frames <= 0
        || info.frames > mostSamples / info.channels)
        return std::nullopt;
    Samples samples{info.samplerate, info.channels, std::vector<qint16>(info.frames * info.channels)};
    // The header may promise more than the file holds: if 400 of 1000 stereo frames can be read,
    // 800 samples remain.
    samples.data.resize(sf_readf_short(file.get(), samples.data.data(), info.frames) * info.channels);
    return samples.data.empty() ? std::nullopt : std::optional(std::move(samples));
}

QByteArray encodeSound(const Samples &samples, const QString &fileName)
{
    QBuffer buffer;
    SF_INFO info{.samplerate = samples.rate,
                 .channels = samples.channels,
                 .format = (fileName.endsWith(".wav") ? SF_FORMAT_WAV : SF_FORMAT_AIFF) | SF_FORMAT_PCM_16};
    // The handle closes at the end of this statement, which completes the header before the
    // buffer's bytes are returned.
    if (const SoundFile file = open(buffer, SFM_WRITE, info))
        sf_write_short(file.get(), samples.data.data(), sf_count_t(samples.data.size()));
    return buffer.data();
}

} // namespace vindolo
