// The SDL2_mixer player on SDL's dummy audio device (it plays in real time, to nowhere).
#include "platform/audio/SdlAudioPlayer.h"
#include "platform/audio/SilentAudioPlayer.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/trace/Trace.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>

using namespace platform;

namespace {
std::atomic<bool> clockHeldAtZero{false};
}  // namespace

// SDL_mixer reads SDL's clock through this symbol, so the test program's own definition decides
// what it sees: SDL's real clock, or 0 as in SDL's first millisecond after start.
extern "C" Uint32 SDLCALL SDL_GetTicks(void) { return clockHeldAtZero ? 0u : static_cast<Uint32>(SDL_GetTicks64()); }

namespace {

class AudioSdlPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FileUtils::getInstance().setAssetRoot(VANTROBEL_FIXTURES "/render");
        player = SdlAudioPlayer::create();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        clockHeldAtZero = false;
        player.reset();
        Trace::close();
        unsetenv("SDL_AUDIODRIVER");
    }

    // Polls for up to two seconds; the quarter-second fixture sounds end well before.
    static bool becomes(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 200; ++i) {
            if (condition()) return true;
            SDL_Delay(10);
        }
        return condition();
    }

    std::unique_ptr<SdlAudioPlayer> player;
};

// Whatever SDL's clock reads: the mixer keeps a pause made in its first millisecond as "not paused".
TEST_F(AudioSdlPlayerTest, EffectsPlayPauseResumeAndStopById)
{
    clockHeldAtZero = true;
    player->preloadEffect("audio/tone.wav");
    unsigned looping = player->playEffect("audio/tone.wav", true);
    unsigned mp3 = player->playEffect("audio/tone.mp3", true);
    ASSERT_NE(looping, 0u);
    ASSERT_NE(mp3, 0u);
    EXPECT_NE(looping, mp3);
    EXPECT_TRUE(player->isEffectActive(looping));
    player->pauseEffect(looping);
    EXPECT_TRUE(player->isEffectPaused(looping));
    EXPECT_FALSE(player->isEffectPaused(mp3));
    player->resumeEffect(looping);
    EXPECT_FALSE(player->isEffectPaused(looping));
    player->stopEffect(looping);
    EXPECT_FALSE(player->isEffectActive(looping));
    EXPECT_TRUE(player->isEffectActive(mp3));
    // Unknown and stale ids change nothing.
    player->stopEffect(looping);
    player->pauseEffect(9999);
    EXPECT_TRUE(player->isEffectActive(mp3));
    player->pauseEffect(mp3);
    EXPECT_TRUE(player->isEffectPaused(mp3));
    player->stopAllEffects();
    EXPECT_FALSE(player->isEffectActive(mp3));
    EXPECT_FALSE(player->isEffectPaused(mp3));
    // A new effect on a channel whose last effect was paused starts unpaused.
    unsigned fresh = player->playEffect("audio/tone.wav", true);
    EXPECT_TRUE(player->isEffectActive(fresh));
    EXPECT_FALSE(player->isEffectPaused(fresh));
}

TEST_F(AudioSdlPlayerTest, EffectPlayedOnceEndsWhileALoopGoesOn)
{
    unsigned once = player->playEffect("audio/tone.wav", false);
    unsigned loop = player->playEffect("audio/tone.wav", true);
    ASSERT_NE(once, 0u);
    EXPECT_TRUE(becomes([&] { return !player->isEffectActive(once); }));
    EXPECT_TRUE(player->isEffectActive(loop));
    // The channel the ended effect used goes to the next effect; the old id stays dead.
    unsigned next = player->playEffect("audio/tone.wav", true);
    EXPECT_TRUE(player->isEffectActive(next));
    player->stopEffect(once);
    EXPECT_TRUE(player->isEffectActive(next));
}

TEST_F(AudioSdlPlayerTest, BackgroundMusicPlaysPausesResumesAndStops)
{
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    player->playBackgroundMusic("audio/tone.mp3", true);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    player->pauseBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    player->resumeBackgroundMusic();
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    player->stopBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    // Resuming a stopped track does not start it again; playing it does.
    player->resumeBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    player->playBackgroundMusic("audio/tone.mp3", false);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    EXPECT_TRUE(becomes([&] { return !player->isBackgroundMusicPlaying(); }));
    // WAV music too.
    player->playBackgroundMusic("audio/tone.wav", true);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    EXPECT_EQ(player->currentMusic(), "audio/tone.wav");
}

TEST_F(AudioSdlPlayerTest, MissingFilesWarnOnceAndPlayNothing)
{
    LogCapture log;
    EXPECT_EQ(player->playEffect("audio/none.mp3", false), 0u);
    EXPECT_EQ(player->playEffect("audio/none.mp3", true), 0u);
    player->preloadEffect("audio/none.mp3");
    EXPECT_EQ(log.lineCount(), 1);
    player->playBackgroundMusic("audio/nomusic.mp3", true);
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    EXPECT_EQ(log.lineCount(), 2);
    EXPECT_NE(log.text().find("audio/nomusic.mp3"), std::string::npos);
}

TEST_F(AudioSdlPlayerTest, TraceMatchesTheSilentPlayers)
{
    auto requests = [](AudioPlayer& p) {
        p.preloadEffect("audio/tone.wav");
        unsigned id = p.playEffect("audio/tone.wav", true);
        p.pauseEffect(id);
        p.resumeEffect(id);
        p.stopEffect(id);
        p.playEffect("audio/tone.mp3", false);
        p.stopAllEffects();
        p.playBackgroundMusic("audio/tone.mp3", true);
        p.pauseBackgroundMusic();
        p.resumeBackgroundMusic();
        p.stopBackgroundMusic();
    };
    Trace::openMemory();
    SilentAudioPlayer silent;
    requests(silent);
    std::vector<std::string> expected = Trace::memoryLines();
    Trace::close();
    Trace::openMemory();
    requests(*player);
    EXPECT_EQ(Trace::memoryLines(), expected);
    EXPECT_EQ(expected.size(), 11u);
}

TEST(AudioSdlPlayerWithoutDevice, CreateGivesNullAndOneLine)
{
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    LogCapture log;
    EXPECT_EQ(SdlAudioPlayer::create(), nullptr);
    EXPECT_EQ(log.lineCount(), 1);
    EXPECT_NE(log.text().find("no sound"), std::string::npos);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
