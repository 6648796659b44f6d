// The committed sounds and videos.

#include <QFile>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

TEST(InterfaceSounds, AreShortSoftAndDistinct)
{
    // Holds the decoded samples rather than the files' bytes, so a copy under another name is
    // found.
    std::set<std::vector<float>> heard;
    for (const std::string name : {"thrash", "tap-zipper", "tap-kissy", "tap-scratchy", "tap-hollow", "tap-mellow",
                                   "tap-double", "slide", "bip", "alert", "correct", "wrong", "card1"}) {
        SCOPED_TRACE(name);
        SF_INFO info{};
        SNDFILE *file = sf_open((VINDOLO_RESOURCE_DIR "/sound/" + name + ".mp3").c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr);
        std::vector<float> samples(info.frames * info.channels);
        // Keeps what was really decoded, which may be less than the header announced; padding
        // zeros would hide a click at the end.
        samples.resize(sf_read_float(file, samples.data(), std::ssize(samples)));
        sf_close(file);
        ASSERT_FALSE(samples.empty());

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The larger swing in either direction: samples from -0.5 to 0.3 have a peak of 0.5.
        const float peak = std::max(-lowest, highest);
        EXPECT_LT(info.frames, info.samplerate) << "longer than a second";
        EXPECT_GT(peak, 0.2) << "hardly audible";
        EXPECT_LT(peak, 0.7) << "too loud";
        EXPECT_LT(std::abs(samples.back()), 0.01) << "ends with a click";
        EXPECT_TRUE(heard.insert(samples).second) << "a copy of another sound";
    }
}

TEST(Videos, AreH264InMp4Files)
{
    for (const QString name : {"splash", "tutorial"}) {
        SCOPED_TRACE(name.toStdString());
        QFile file(VINDOLO_RESOURCE_DIR "/" + name + ".m4v");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // An MP4 box starts with four bytes of size, followed by its type.
        EXPECT_EQ(content.indexOf("ftyp"), 4);
        // The box that holds the H.264 decoder configuration.
        EXPECT_TRUE(content.contains("avcC"));
    }
}
