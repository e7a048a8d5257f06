// Every sound the game plays: there, decodable, audible and never clipped.
#include <lame/lame.h>
#include "assetgen/support/AssetManifest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace assetgen_test;

namespace {

struct Decoded {
    long samples = 0;
    int peak = 0;
    double rms = 0;
};

Decoded decodeMp3(const std::vector<std::uint8_t>& bytes)
{
    Decoded out;
    hip_t hip = hip_decode_init();
    std::vector<short> left(1152 * 4), right(1152 * 4);
    double sum = 0;
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    unsigned char none = 0;
    // Fed in pieces: the decoder answers 0 until it holds a whole frame, then one frame a call.
    for (std::size_t at = 0; at < data.size(); at += 512) {
        const std::size_t piece = std::min<std::size_t>(512, data.size() - at);
        int n = hip_decode1(hip, data.data() + at, piece, left.data(), right.data());
        while (n > 0) {
            for (int i = 0; i < n; ++i) {
                out.peak = std::max(out.peak, std::abs(static_cast<int>(left[i])));
                sum += static_cast<double>(left[i]) * left[i];
            }
            out.samples += n;
            n = hip_decode1(hip, &none, 0, left.data(), right.data());
        }
        if (n < 0) break;
    }
    hip_decode_exit(hip);
    out.rms = out.samples > 0 ? std::sqrt(sum / out.samples) : 0;
    return out;
}

TEST_F(AssetRoot, EverySoundTheGamePlaysIsThereAudibleAndUnclipped)
{
    std::vector<std::string> sounds = {"music/other/mainbg.mp3"};
    for (int i = 1; i <= 13; ++i) sounds.push_back(format("music/enemy/enemy%d.mp3", i));
    for (int i = 1; i <= 18; ++i) sounds.push_back(format("music/pt/pt%d.mp3", i));
    for (const char* name : {"select", "slide", "menuselect", "sugar1", "sugar2", "sugar3", "crash", "finalwave",
                             "addenemy", "lose", "win", "jamdie", "selectfault", "shootselect", "turrentbuild",
                             "turrentselect", "turrentdeselect", "turrentsell", "turrentupdate"}) {
        sounds.push_back(std::string("music/other/") + name + ".mp3");
    }
    for (const char* name : {"music/countDown321.mp3", "music/prop_freeze.mp3", "music/prop_cyclone.mp3",
                             "music/bonus.mp3", "music/coinsnd.mp3"}) {
        sounds.push_back(name);
    }
    for (const std::string& name : sounds) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(manifest().sounds.count(name));
        const Decoded d = decodeMp3(readAsset(name));
        EXPECT_GT(d.samples, 44100 / 20) << "shorter than 50 ms";
        EXPECT_LT(d.peak, 32767) << "clips";
        EXPECT_GT(d.rms, 600.0) << "too quiet to hear";
    }
    const Decoded tune = decodeMp3(readAsset("music/other/mainbg.mp3"));
    EXPECT_GT(tune.samples, 44100L * 8) << "the menu tune should be a real loop, not a jingle";

    const std::vector<std::uint8_t> wav = readAsset("music/bombsnd.wav");
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[20] | wav[21] << 8, 1) << "PCM";
    EXPECT_EQ(wav[34] | wav[35] << 8, 16) << "bits per sample";
    int peak = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(wav[i] | wav[i + 1] << 8))));
    }
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 3000);
}

}  // namespace
