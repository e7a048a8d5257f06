// The audio service's mute rules, seen through a player that records every request.
#include "framework/support/StoreFixture.h"

#include "framework/TivAudioManager.h"
#include "framework/TivUtility.h"
#include "platform/audio/AudioPlayer.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using korvanel::TivAudioManager;

namespace {

// Each call is turned into one line of text in call order, so a test can compare the whole
// exchange as a list. What is sounding is kept apart from that list, so a test may clear the
// requests without changing what the player reports as active.
class RecordingAudioPlayer : public platform::AudioPlayer {
public:
    std::vector<std::string> requests;
    bool musicPlaying = false;
    // Effects sound until they are stopped or the test lets them end.
    std::set<unsigned> sounding;
    // Ends an effect as if it had run out by itself: no request is recorded and nobody is called
    // back, so the change shows only through isEffectActive.
    void finish(unsigned id) { sounding.erase(id); }

    void preloadEffect(const std::string& path) override { requests.push_back("preload " + path); }
    void preloadBackgroundMusic(const std::string& path) override { requests.push_back("preload music " + path); }
    unsigned playEffect(const std::string& path, bool loop) override
    {
        requests.push_back("play " + path + (loop ? " loop" : ""));
        // The counter goes up before it is used, so the first id is 1. That leaves 0 free for
        // playSound to mean that nothing was played.
        sounding.insert(++lastId_);
        return lastId_;
    }
    void pauseEffect(unsigned id) override { requests.push_back("pause " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { requests.push_back("resume " + std::to_string(id)); }
    void stopEffect(unsigned id) override
    {
        requests.push_back("stop " + std::to_string(id));
        sounding.erase(id);
    }
    void stopAllEffects() override
    {
        requests.push_back("stop-all");
        sounding.clear();
    }
    bool isEffectActive(unsigned id) const override { return sounding.count(id) > 0; }
    void playBackgroundMusic(const std::string& path, bool loop) override
    {
        requests.push_back("music " + path + (loop ? " loop" : ""));
        musicPlaying = true;
    }
    void pauseBackgroundMusic() override
    {
        requests.push_back("music-pause");
        // A paused track and a stopped one both report as not playing; only the recorded request
        // tells them apart.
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
    // Kept apart from the requests: every switch hands the player its loudness again.
    void setVolumes(float effects, float music) override
    {
        effectsVolume = effects;
        musicVolume = music;
    }
    // The tests expect loudness from 0 to 1, so -1 shows that no volume has been handed over yet,
    // where 0 would pass for silence.
    float effectsVolume = -1;
    float musicVolume = -1;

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
        // The raw pointer has to be taken before the move, because ownership goes to the installed
        // player and `owned` can't be relied on afterwards.
        recorder = owned.get();
        platform::AudioPlayer::install(std::move(owned));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the recorder is uninstalled first, and the base
        // class purges the audio manager after that.
        platform::AudioPlayer::install(nullptr);
        StoreFixture::TearDown();
    }

    // Fetched anew on each call, so a test can purge the manager midway without holding a stale
    // reference.
    static TivAudioManager& audio() { return *TivAudioManager::sharedTivAudioManager(); }
    std::string storedSwitch(const char* key)
    {
        // Goes round the store manager: the entry is read under its plain name and only the value
        // is unscrambled, with the key the base fixture set. Raw markers written by a test must
        // therefore be compared through rawStore() instead.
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
    // The first "stop-all" comes from disableSound itself. The two muted plays leave no trace,
    // while the later stop and stop-all still reach the player.
    EXPECT_EQ(recorder->requests,
              (Requests{"play music/other/select.mp3 loop", "stop-all", "stop " + std::to_string(before), "stop-all"}));
    EXPECT_TRUE(audio().isSoundMuted());
}

TEST_F(TivAudioManagerTest, AtMostTwoCopiesOfOneEffectSoundAtOnce)
{
    const std::string shot = "music/pt/pt1.mp3";
    const unsigned first = audio().playSound(shot);
    const unsigned second = audio().playSound(shot);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(audio().playSound(shot), 0u);
    EXPECT_EQ(audio().playSound(shot, true), 0u);
    EXPECT_NE(audio().playSound("music/pt/pt2.mp3"), 0u) << "other files have their own two";
    // The service isn't told that this copy ended, so it can find the free place only by asking
    // the player. The second copy still sounds, which leaves room for exactly one more.
    recorder->finish(first);
    const unsigned third = audio().playSound(shot);
    EXPECT_NE(third, 0u) << "a copy that ended makes room";
    EXPECT_EQ(audio().playSound(shot), 0u);
    audio().stopSound(second);
    EXPECT_NE(audio().playSound(shot), 0u) << "so does a stopped one";
    audio().stopAllSounds();
    EXPECT_NE(audio().playSound(shot), 0u);
    EXPECT_NE(audio().playSound(shot), 0u);
    // Six plays got through: the first two, one after the finish, one after the stop and two after
    // stop-all. Refused plays record nothing, and a looped one would read differently and escape
    // this count, so its refusal is checked by the 0 it returned.
    EXPECT_EQ(std::count(recorder->requests.begin(), recorder->requests.end(), "play " + shot), 6);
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
    // Set only after the "0" was checked, since the enable that wrote it had to replace the
    // earlier marker. The same proof then runs in the other direction.
    rawStore().setStringForKey("key001", "marker");
    audio().enableSound();
    EXPECT_EQ(rawStore().getStringForKey("key001"), "marker");
}

TEST_F(TivAudioManagerTest, MutedMusicNeitherStartsNorResumes)
{
    audio().disableBGSound();
    // Cleared so that anything the disable itself asked of the player doesn't count below. Unlike
    // effects, where stops pass while muted, muted music holds back pause and stop as well.
    recorder->requests.clear();
    audio().playBGSound("music/other/mainbg.mp3", true);
    audio().resumeBGSound();
    audio().pauseBGSound();
    audio().stopBGSound();
    EXPECT_TRUE(recorder->requests.empty());

    // Nothing was playing, so enabling starts the given track, looped, with one request and no
    // resume.
    audio().enableBGSound("music/other/mainbg.mp3");
    EXPECT_EQ(recorder->requests, (Requests{"music music/other/mainbg.mp3 loop"}));
    EXPECT_FALSE(audio().isBGSoundMuted());
    EXPECT_EQ(storedSwitch("key002"), "0");
}

TEST_F(TivAudioManagerTest, PlayingATrackWhileAnotherPlaysResumesTheOther)
{
    audio().playBGSound("music/B.mp3", true);
    audio().playBGSound("music/A.mp3", true);
    // The second call sees music playing, so the path of A is dropped and the player only gets a
    // resume; B remains the track.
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
    // Both switches are thrown twice, yet there is only one pause, and enabling without play adds
    // no resume. The track was started with loop false, hence no " loop" at its end.
    EXPECT_EQ(recorder->requests, (Requests{"music music/B.mp3", "music-pause"}));
    EXPECT_FALSE(audio().isBGSoundMuted());
    EXPECT_EQ(storedSwitch("key002"), "0");
}

TEST_F(TivAudioManagerTest, SwitchesLastAcrossStarts)
{
    audio().disableSound();
    audio().disableBGSound();
    // Drops the switches held in memory, so the next audio() has to take them from the store. The
    // store is opened with the same key again, as values scrambled with another would not read
    // back.
    TivAudioManager::purgeSharedManager();
    korvanel::TivUserDefaultManager::initWithKey(kTestStoreKey);
    EXPECT_TRUE(audio().isSoundMuted());
    EXPECT_TRUE(audio().isBGSoundMuted());
    EXPECT_EQ(audio().playSound("music/other/select.mp3"), 0u);
}

// The sliders and the switches make one loudness: a switch off is volume 0 but keeps its slider's
// level; a slider at 0 turns its switch off and one moved up turns it on again.
TEST_F(TivAudioManagerTest, SlidersAndSwitchesMakeOneLoudness)
{
    struct Step {
        const char* what;
        void (*act)(TivAudioManager&);
        float effects, music;
        bool soundMuted, musicMuted;
    };
    // The steps build on each other and their order matters: each row expects what the earlier
    // ones left behind. Music at 25, for example, still expects effects at 0.4 from the first row.
    // Levels outside 0 to 100 are clamped, so 250 gives 1 and -5 gives 0, which also mutes.
    const Step steps[] = {
        {"effects at 40", [](TivAudioManager& a) { a.setEffectsVolume(40); }, 0.4f, 1, false, false},
        {"music at 25", [](TivAudioManager& a) { a.setMusicVolume(25); }, 0.4f, 0.25f, false, false},
        {"sound switched off", [](TivAudioManager& a) { a.disableSound(); }, 0, 0.25f, true, false},
        {"sound switched on keeps 40", [](TivAudioManager& a) { a.enableSound(); }, 0.4f, 0.25f, false, false},
        {"music slid to 0", [](TivAudioManager& a) { a.setMusicVolume(0); }, 0.4f, 0, false, true},
        {"music slid up from 0", [](TivAudioManager& a) { a.setMusicVolume(60); }, 0.4f, 0.6f, false, false},
        {"effects past the top", [](TivAudioManager& a) { a.setEffectsVolume(250); }, 1, 0.6f, false, false},
        {"effects below 0", [](TivAudioManager& a) { a.setEffectsVolume(-5); }, 0, 0.6f, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(audio());
        EXPECT_FLOAT_EQ(recorder->effectsVolume, step.effects);
        EXPECT_FLOAT_EQ(recorder->musicVolume, step.music);
        EXPECT_EQ(audio().isSoundMuted(), step.soundMuted);
        EXPECT_EQ(audio().isBGSoundMuted(), step.musicMuted);
    }
    // The level and the loudness differ here: 250 was stored as 100, and the following -5 muted
    // the effects without overwriting it. The getter thus says 100 while the player was given 0.
    EXPECT_EQ(audio().effectsVolume(), 100) << "a slider moved to 0 keeps the level it had";
    EXPECT_EQ(audio().playSound("music/other/select.mp3"), 0u) << "effects at 0 play nothing";
}

TEST_F(TivAudioManagerTest, VolumesLastAcrossStartsAndAnEditedOneIsClamped)
{
    audio().setEffectsVolume(30);
    audio().setMusicVolume(70);
    TivAudioManager::purgeSharedManager();
    korvanel::TivUserDefaultManager::initWithKey(kTestStoreKey);
    EXPECT_EQ(audio().effectsVolume(), 30);
    EXPECT_EQ(audio().musicVolume(), 70);
    EXPECT_FLOAT_EQ(recorder->effectsVolume, 0.3f) << "the player is told at start";
    EXPECT_FLOAT_EQ(recorder->musicVolume, 0.7f);

    // The manager is purged before the edit so that the next audio() is built from the edited
    // value. Writing 900 through the store manager scrambles it properly, so it reads back as a
    // number and only its range has to be corrected.
    TivAudioManager::purgeSharedManager();
    korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->setIntegerForKey("musicVolume", 900);
    EXPECT_EQ(audio().musicVolume(), TivAudioManager::kFullVolume);
}
