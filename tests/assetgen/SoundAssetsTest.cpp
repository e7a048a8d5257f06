// Every sound the game plays, decoded as the game decodes it: there, audible and never clipped;
// the loops seamless; levels that follow what a sound is for, with room for a volley of shots;
// sounds heard side by side distinct in character.
#include "assetgen/support/AssetManifest.h"
#include "assetgen/support/DecodedSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace assetgen_test;

namespace {

std::vector<std::string> numberedSounds(const char* pattern, int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(format(pattern, i));
    return names;
}

std::vector<std::string> otherSounds(std::initializer_list<const char*> stems)
{
    std::vector<std::string> names;
    for (const char* stem : stems) names.push_back(std::string("music/other/") + stem + ".mp3");
    return names;
}

// What each sound is for, which sets how loud it is.
const std::vector<std::string> kShots = [] {
    std::vector<std::string> names = numberedSounds("music/pt/pt%d.mp3", 18);
    names.push_back("music/other/addenemy.mp3");  // one blip per spawned enemy, as often as shots
    return names;
}();
const std::vector<std::string> kBattleFeedback = [] {
    std::vector<std::string> names = numberedSounds("music/enemy/enemy%d.mp3", 13);
    for (const std::string& name : otherSounds({"jamdie", "sugar1", "sugar2", "sugar3"})) names.push_back(name);
    return names;
}();
const std::vector<std::string> kInterface = [] {
    std::vector<std::string> names =
        otherSounds({"select", "slide", "menuselect", "selectfault", "shootselect", "turrentbuild", "turrentselect",
                     "turrentdeselect", "turrentsell", "turrentupdate"});
    names.push_back("music/countDown321.mp3");
    names.push_back("music/coinsnd.mp3");
    return names;
}();
const std::vector<std::string> kEvents = [] {
    std::vector<std::string> names = otherSounds({"finalwave", "win", "lose", "crash"});
    for (const char* name :
         {"music/bonus.mp3", "music/prop_freeze.mp3", "music/prop_cyclone.mp3", "music/bombsnd.wav"}) {
        names.push_back(name);
    }
    return names;
}();
const std::string kMenuTune = "music/other/mainbg.mp3";

DecodedSound decoded(const std::string& name)
{
    DecodedSound d = decodeSound(name);
    EXPECT_TRUE(d.loaded) << name << ": " << d.error;
    return d;
}

TEST_F(AssetRoot, EverySoundTheGamePlaysIsThereAudibleAndUnclipped)
{
    std::vector<std::string> sounds = {kMenuTune};
    for (const auto* group : {&kShots, &kBattleFeedback, &kInterface, &kEvents}) {
        sounds.insert(sounds.end(), group->begin(), group->end());
    }
    ASSERT_EQ(sounds.size(), 57u) << "a sound of the catalog is missing from the groups above";
    for (const std::string& name : sounds) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(manifest().sounds.count(name));
        const DecodedSound d = decoded(name);
        EXPECT_GT(d.seconds(), 0.05);
        EXPECT_LT(peakOf(d.samples), 32767 / 32768.0) << "clips";
        EXPECT_GT(loudnessOf(d.samples), 0.01) << "too quiet to hear";
    }
    EXPECT_GT(decoded(kMenuTune).seconds(), 8.0) << "the menu tune should be a real loop, not a jingle";

    const std::vector<std::uint8_t> wav = readAsset("music/bombsnd.wav");
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[20] | wav[21] << 8, 1) << "PCM";
    EXPECT_EQ(wav[34] | wav[35] << 8, 16) << "bits per sample";
}

// A loop is played over and over by the mixer: any silence at its head or tail is a dropout on
// every repetition, any extra length a stumble in the beat.
TEST_F(AssetRoot, LoopsDecodeToTheirExactLengthAndJoinWithoutAGap)
{
    struct Loop {
        const char* name;
        double seconds;
    };
    const Loop loops[] = {
        {"music/pt/pt3.mp3", 1.0},        // electronic ball's beam
        {"music/pt/pt8.mp3", 1.0},        // fire gourd's flame
        {"music/other/mainbg.mp3", 16.0}  // the menu tune, eight bars
    };
    const std::size_t edge = kDecodedRate * 5 / 1000;
    for (const Loop& loop : loops) {
        SCOPED_TRACE(loop.name);
        const DecodedSound d = decoded(loop.name);
        ASSERT_GT(d.samples.size(), 2 * edge);
        EXPECT_NEAR(d.seconds(), loop.seconds, 0.001) << "as an effect";
        EXPECT_NEAR(d.musicSeconds, loop.seconds, 0.001) << "as music";
        const double whole = rmsOf(d.samples, 0, d.samples.size());
        EXPECT_GT(rmsOf(d.samples, 0, edge), whole / 5) << "the first 5 ms fall silent";
        EXPECT_GT(rmsOf(d.samples, d.samples.size() - edge, edge), whole / 5) << "the last 5 ms fall silent";
        float roughest = 0;
        for (std::size_t i = 1; i < d.samples.size(); ++i) {
            roughest = std::max(roughest, std::fabs(d.samples[i] - d.samples[i - 1]));
        }
        EXPECT_LE(std::fabs(d.samples.front() - d.samples.back()), roughest) << "the join clicks";
    }
}

TEST_F(AssetRoot, ShotsAreQuieterThanBattleFeedbackAndTapsAndEventsLoudest)
{
    struct Range {
        double quietest = 1, loudest = 0;
        std::string quietestName, loudestName;
    };
    auto rangeOf = [](const std::vector<std::string>& names) {
        Range r;
        for (const std::string& name : names) {
            const double l = loudnessOf(decoded(name).samples);
            if (l < r.quietest) r.quietest = l, r.quietestName = name;
            if (l > r.loudest) r.loudest = l, r.loudestName = name;
        }
        return r;
    };
    const Range shots = rangeOf(kShots), battle = rangeOf(kBattleFeedback), taps = rangeOf(kInterface),
                events = rangeOf(kEvents), tune = rangeOf({kMenuTune});
    EXPECT_LT(shots.loudest, battle.quietest) << shots.loudestName << " against " << battle.quietestName;
    EXPECT_LT(shots.loudest, taps.quietest) << shots.loudestName << " against " << taps.quietestName;
    EXPECT_LT(battle.loudest, events.quietest) << battle.loudestName << " against " << events.quietestName;
    EXPECT_LT(taps.loudest, events.quietest) << taps.loudestName << " against " << events.quietestName;
    EXPECT_LT(tune.loudest, taps.quietest) << "a tap must be heard over the menu tune: " << taps.quietestName;
}

// The worst a battle can do: eight copies of the loudest shot and both beam loops with every
// peak landing on one sample. Whatever the audio service's limit on copies, that stays unclipped.
TEST_F(AssetRoot, EightShotsAtOnceOverBothBeamsDoNotClip)
{
    double loudestShot = 0;
    std::string loudestName;
    for (const std::string& name : kShots) {
        if (name == "music/pt/pt3.mp3" || name == "music/pt/pt8.mp3") continue;
        const double p = peakOf(decoded(name).samples);
        if (p > loudestShot) loudestShot = p, loudestName = name;
    }
    const double mix =
        8 * loudestShot + peakOf(decoded("music/pt/pt3.mp3").samples) + peakOf(decoded("music/pt/pt8.mp3").samples);
    EXPECT_LT(mix, 1.0) << "loudest shot " << loudestName << " peaks at " << loudestShot;
}

// Sounds that must be told apart by ear: each enemy kind's death, and the shots of turrets that
// fire side by side. Measured, since no one listens here: two sounds count as different in
// character only when they differ clearly in at least two ways, not just in pitch.

struct Measured {
    std::string name;
    SoundCharacter c;
};

std::ostream& operator<<(std::ostream& out, const Measured& m)
{
    return out << m.name << " (" << m.c.audibleSeconds << " s, " << m.c.centroidHz << " Hz, tonality " << m.c.tonality
               << ", peak at " << m.c.peakAt << " s, trend " << m.c.brightnessTrend << " oct, " << m.c.onsets
               << " onsets)";
}

// The ways two sounds differ clearly: a third longer, brighter by more than a major third, from
// tone to noise, swelling at another point, gliding another way, in more bursts. Pitch variants
// of one sound differ in brightness alone.
std::vector<std::string> differences(const SoundCharacter& a, const SoundCharacter& b)
{
    auto ratio = [](double x, double y) { return std::max(x, y) / std::max(1e-9, std::min(x, y)); };
    std::vector<std::string> out;
    if (ratio(a.audibleSeconds, b.audibleSeconds) >= 1.3) out.push_back("length");
    if (ratio(a.centroidHz, b.centroidHz) >= 1.3) out.push_back("brightness");
    if (std::fabs(a.tonality - b.tonality) >= 0.2) out.push_back("noisiness");
    if (std::fabs(a.peakAt / a.audibleSeconds - b.peakAt / b.audibleSeconds) >= 0.2) out.push_back("swell");
    if (std::fabs(a.brightnessTrend - b.brightnessTrend) >= 0.5) out.push_back("glide");
    if (std::abs(a.onsets - b.onsets) >= 2) out.push_back("bursts");
    return out;
}

void expectPairwiseDistinct(const std::vector<std::string>& names)
{
    std::vector<Measured> measured;
    for (const std::string& name : names) {
        const DecodedSound d = decodeSound(name);
        ASSERT_TRUE(d.loaded) << name << ": " << d.error;
        measured.push_back({name, characterOf(d.samples)});
    }
    for (std::size_t i = 0; i < measured.size(); ++i) {
        for (std::size_t j = i + 1; j < measured.size(); ++j) {
            const std::vector<std::string> how = differences(measured[i].c, measured[j].c);
            EXPECT_GE(how.size(), 2u) << measured[i] << "\n  against " << measured[j] << "\n  differ only in "
                                      << (how.empty() ? std::string("nothing") : how[0]);
        }
    }
}

TEST_F(AssetRoot, EachEnemyKindDiesWithASoundOfItsOwn)
{
    std::vector<std::string> deaths;
    for (int kind = 1; kind <= 13; ++kind) deaths.push_back(format("music/enemy/enemy%d.mp3", kind));
    expectPairwiseDistinct(deaths);
}

TEST_F(AssetRoot, CloverRocketAndSnowballShotsSoundApart)
{
    expectPairwiseDistinct({"music/pt/pt2.mp3", "music/pt/pt15.mp3", "music/pt/pt18.mp3"});
}

}  // namespace
