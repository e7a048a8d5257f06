// The audio service's mute rules, seen through a player that records every request.
#include "framework/support/StoreFixture.h"

#include "framework/TivAudioManager.h"
#include "framework/TivUtility.h"
#include "platform/audio/AudioPlayer.h"

#include <memory>
#include <vector>

using korvanel::TivAudioManager;

namespace {

class RecordingAudioPlayer : public platform::AudioPlayer {
public:
    std::vector<std::string> requests;
    bool musicPlaying = false;

    void preloadEffect(const std::string& path) override { requests.push_back("preload " + path); }
    void preloadBackgroundMusic(const std::string& path) override { requests.push_back("preload music " + path); }
    unsigned playEffect(const std::string& path, bool loop) override
    {
        requests.push_back("play " + path + (loop ? " loop" : ""));
        return ++lastId_;
    }
    void pauseEffect(unsigned id) override { requests.push_back("pause " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { requests.push_back("resume " + std::to_string(id)); }
    void stopEffect(unsigned id) override { requests.push_back("stop " + std::to_string(id)); }
    void stopAllEffects() override { requests.push_back("stop-all"); }
    void playBackgroundMusic(const std::string& path, bool loop) override
    {
        requests.push_back("music " + path + (loop ? " loop" : ""));
        musicPlaying = true;
    }
    void pauseBackgroundMusic() override
    {
        requests.push_back("music-pause");
        musicPlaying = false;
    }
    void resumeBackgroundMusic() override
    {
        requests.push_back("music-resume");
        musicPlaying = true;
    }
    void stopBackgroundMusic() override
    {
        requests.push_back("music-stop");
        musicPlaying = false;
    }
    bool isBackgroundMusicPlaying() const override { return musicPlaying; }

private:
    unsigned lastId_ = 0;
};

using Requests = std::vector<std::string>;

class TivAudioManagerTest : public testsupport::StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        auto owned = std::make_unique<RecordingAudioPlayer>();
        recorder = owned.get();
        platform::AudioPlayer::install(std::move(owned));
    }
    void TearDown() override
    {
        platform::AudioPlayer::install(nullptr);
        StoreFixture::TearDown();
    }

    static TivAudioManager& audio() { return *TivAudioManager::sharedTivAudioManager(); }
    std::string storedSwitch(const char* key)
    {
        return korvanel::TivUtility::simpleDecrypt(rawStore().getStringForKey(key), kTestStoreKey);
    }

    RecordingAudioPlayer* recorder = nullptr;
};

}  // namespace

TEST_F(TivAudioManagerTest, MutedEffectsPlayNothingButCanStillBeStopped)
{
    unsigned before = audio().playSound("music/other/select.mp3", true);
    EXPECT_NE(before, 0u);
    audio().disableSound();
    EXPECT_EQ(audio().playSound("music/other/select.mp3"), 0u);
    EXPECT_EQ(audio().playSound("music/other/crash.mp3", true), 0u);
    audio().stopSound(before);
    audio().stopAllSounds();
    EXPECT_EQ(recorder->requests,
              (Requests{"play music/other/select.mp3 loop", "stop-all", "stop " + std::to_string(before), "stop-all"}));
    EXPECT_TRUE(audio().isSoundMuted());
}

TEST_F(TivAudioManagerTest, SwitchesAreStoredOnlyWhenTheyChange)
{
    audio().disableSound();
    EXPECT_EQ(storedSwitch("key001"), "1");
    // Overwritten behind the service's back: a second disable must not write again.
    rawStore().setStringForKey("key001", "marker");
    audio().disableSound();
    EXPECT_EQ(rawStore().getStringForKey("key001"), "marker");
    EXPECT_EQ(recorder->requests, (Requests{"stop-all"}));  // the second disable stops nothing

    audio().enableSound();
    EXPECT_EQ(storedSwitch("key001"), "0");
    rawStore().setStringForKey("key001", "marker");
    audio().enableSound();
    EXPECT_EQ(rawStore().getStringForKey("key001"), "marker");
}

TEST_F(TivAudioManagerTest, MutedMusicNeitherStartsNorResumes)
{
    audio().disableBGSound();
    recorder->requests.clear();
    audio().playBGSound("music/other/mainbg.mp3", true);
    audio().resumeBGSound();
    audio().pauseBGSound();
    audio().stopBGSound();
    EXPECT_TRUE(recorder->requests.empty());

    audio().enableBGSound("music/other/mainbg.mp3");
    EXPECT_EQ(recorder->requests, (Requests{"music music/other/mainbg.mp3 loop"}));
    EXPECT_FALSE(audio().isBGSoundMuted());
    EXPECT_EQ(storedSwitch("key002"), "0");
}

TEST_F(TivAudioManagerTest, PlayingATrackWhileAnotherPlaysResumesTheOther)
{
    audio().playBGSound("music/B.mp3", true);
    audio().playBGSound("music/A.mp3", true);
    EXPECT_EQ(recorder->requests, (Requests{"music music/B.mp3 loop", "music-resume"}));
}

TEST_F(TivAudioManagerTest, DisablingMusicPausesItAndEnablingWithoutPlayStaysSilent)
{
    audio().playBGSound("music/B.mp3", false);
    audio().disableBGSound();
    audio().disableBGSound();
    EXPECT_EQ(storedSwitch("key002"), "1");
    audio().enableBGSoundWithoutPlay();
    audio().enableBGSoundWithoutPlay();
    EXPECT_EQ(recorder->requests, (Requests{"music music/B.mp3", "music-pause"}));
    EXPECT_FALSE(audio().isBGSoundMuted());
    EXPECT_EQ(storedSwitch("key002"), "0");
}

TEST_F(TivAudioManagerTest, SwitchesLastAcrossStarts)
{
    audio().disableSound();
    audio().disableBGSound();
    TivAudioManager::purgeSharedManager();
    korvanel::TivUserDefaultManager::initWithKey(kTestStoreKey);
    EXPECT_TRUE(audio().isSoundMuted());
    EXPECT_TRUE(audio().isBGSoundMuted());
    EXPECT_EQ(audio().playSound("music/other/select.mp3"), 0u);
}
