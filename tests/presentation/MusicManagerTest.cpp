// The sound catalog: which file each event plays, and the two fire loops that pause and resume.
#include "presentation/MusicManager.h"
#include "support/TempFolder.h"

#include "framework/TivAudioManager.h"
#include "platform/audio/SilentAudioPlayer.h"
#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Remembers every request, as a list of "verb path/id" words.
class RecordingPlayer : public SilentAudioPlayer {
public:
    // Points at the fixture's own list. Each override writes through it without a null check, so
    // it has to be set before the player gets its first request.
    std::vector<std::string>* log = nullptr;
    // Plays refused as when every mixer channel is busy: the player answers id 0.
    int busyPlays = 0;
    void preloadEffect(const std::string& path) override { log->push_back("preload " + path); }
    void preloadBackgroundMusic(const std::string& path) override { log->push_back("preload music " + path); }
    unsigned playEffect(const std::string& path, bool loop) override
    {
        if (busyPlays > 0) {
            --busyPlays;
            log->push_back("busy " + path);
            return 0;
        }
        // The base class hands out the id, and the log carries it, so a test can tell whether a
        // later pause or resume hits the same sound. A refused play returns before this and so
        // uses up no id.
        unsigned id = SilentAudioPlayer::playEffect(path, loop);
        log->push_back((loop ? "loop " : "play ") + path + " #" + std::to_string(id));
        return id;
    }
    void pauseEffect(unsigned id) override { log->push_back("pause #" + std::to_string(id)); }
    void resumeEffect(unsigned id) override { log->push_back("resume #" + std::to_string(id)); }
    void stopAllEffects() override
    {
        // Passed on to the base class as well as logged, so that what it knows of its playing
        // effects stays in step. Pauses and resumes are just logged.
        SilentAudioPlayer::stopAllEffects();
        log->push_back("stop-all");
    }
};

class MusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance().setWritablePath(testsupport::processTempFolder("music"));
        UserDefault::resetInstance();
        auto owned = std::make_unique<RecordingPlayer>();
        // Set before the player is installed, because creating the music manager below sends its
        // preloads through it at once.
        owned->log = &log;
        // Taken before the move, which leaves `owned` empty; the installed player belongs to
        // AudioPlayer from then on.
        player = owned.get();
        AudioPlayer::install(std::move(owned));
        // Both managers are dropped after the new player is in place, so that neither carries loop
        // ids or switches over from an earlier test.
        korvanel::TivAudioManager::purgeSharedManager();
        MusicManager::purgeSharedMusic();
        music = MusicManager::sharedMusic();
        log.clear();  // the preloads
    }
    void TearDown() override
    {
        // The manager goes first, then the player, both while `log`, which the player writes to,
        // is still alive.
        MusicManager::purgeSharedMusic();
        AudioPlayer::install(nullptr);
    }
    static korvanel::TivAudioManager& audio() { return *korvanel::TivAudioManager::sharedTivAudioManager(); }

    std::vector<std::string> log;
    RecordingPlayer* player = nullptr;
    MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, TheFirstUsePreloadsTheBattleSoundsInOrder)
{
    // SetUp has already cleared the preloads from the log, so the manager is dropped and made anew
    // to hear them again.
    MusicManager::purgeSharedMusic();
    MusicManager::sharedMusic();
    // One music track at index 0, 13 enemy sounds at 1 to 13, 18 turret sounds at 14 to 31 and 19
    // others at 32 to 50: 51 in all.
    ASSERT_EQ(log.size(), 1u + 13 + 18 + 19);
    EXPECT_EQ(log.front(), "preload music music/other/mainbg.mp3");
    EXPECT_EQ(log[1], "preload music/enemy/enemy1.mp3");
    EXPECT_EQ(log[14], "preload music/pt/pt1.mp3");
    EXPECT_EQ(log.back(), "preload music/other/turrentupdate.mp3");
}

TEST_F(MusicManagerTest, EnemyDeathsPlayTheirKindsSound)
{
    // The 13 sounds repeat over the kinds: 27 is two rounds of 13 and 1 more, so enemy1 plays,
    // while 13 and 52 are whole rounds and must give enemy13, not a file numbered 0.
    music->playEnemyDied(27);
    music->playEnemyDied(13);
    music->playEnemyDied(52);
    EXPECT_EQ(log, (std::vector<std::string>{"play music/enemy/enemy1.mp3 #1", "play music/enemy/enemy13.mp3 #2",
                                             "play music/enemy/enemy13.mp3 #3"}));
}

TEST_F(MusicManagerTest, OrdinaryTurretsPlayTheirNumberedShot)
{
    music->playPtFire(TURRET_GOURD);
    music->playPtFire(TURRET_SNOWBALL);
    // The first and the last of the 18 preloaded shots, so an index off by one shows at either
    // end.
    EXPECT_EQ(log, (std::vector<std::string>{"play music/pt/pt1.mp3 #1", "play music/pt/pt18.mp3 #2"}));
}

TEST_F(MusicManagerTest, ABeamLoopStartsOnceThenPausesAndResumesTheSameSound)
{
    music->playPtFire(TURRET_ELECTRONIC_BALL);
    // Adds nothing to the log, since the loop is already on; the second pause below is swallowed
    // in the same way.
    music->playPtFire(TURRET_ELECTRONIC_BALL);
    EXPECT_TRUE(music->isElectronicBallLoopOn());
    music->pauseEffect(TURRET_ELECTRONIC_BALL);
    music->pauseEffect(TURRET_ELECTRONIC_BALL);
    EXPECT_FALSE(music->isElectronicBallLoopOn());
    music->playPtFire(TURRET_ELECTRONIC_BALL);
    EXPECT_EQ(log, (std::vector<std::string>{"loop music/pt/pt3.mp3 #1", "pause #1", "resume #1"}));
}

TEST_F(MusicManagerTest, PausingALoopThatNeverPlayedDoesNothing)
{
    music->pauseEffect(TURRET_FIRE_GOURD);
    // This turret fires single shots and has no loop to pause.
    music->pauseEffect(TURRET_GOURD);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(music->getFireGourdLoopId(), -1);
}

TEST_F(MusicManagerTest, MutedEffectsSilenceShotsAndBeamLoops)
{
    audio().disableSound();
    // Turning the switch off may itself log a stop, which is not what this test looks at.
    log.clear();
    music->playPtFire(TURRET_GOURD);
    music->playEnemyDied(1);
    music->playPtFire(TURRET_FIRE_GOURD);
    music->playPtFire(TURRET_ELECTRONIC_BALL);
    EXPECT_TRUE(log.empty());
    // A muted shot must not mark the loop as on, or the shot after the switch comes back would be
    // taken for a repeat and stay silent.
    EXPECT_FALSE(music->isFireGourdLoopOn());
    audio().enableSound();
    music->playPtFire(TURRET_FIRE_GOURD);
    EXPECT_EQ(log, (std::vector<std::string>{"loop music/pt/pt8.mp3 #1"}));
    EXPECT_TRUE(music->isFireGourdLoopOn());
}

// The switch going off stops every effect, the loop's too; the loop must not be "resumed" by its
// dead id afterwards, whether it was playing or paused when the switch went off.
TEST_F(MusicManagerTest, ALoopStoppedByTheSwitchStartsAgainWhenTheSwitchIsOn)
{
    for (bool pausedFirst : {false, true}) {
        // A new manager for each round forgets the last round's loop, but the player stays and its
        // ids count on.
        MusicManager::purgeSharedMusic();
        music = MusicManager::sharedMusic();
        music->playPtFire(TURRET_ELECTRONIC_BALL);
        const int firstId = music->getElectronicBallLoopId();
        if (pausedFirst) music->pauseEffect(TURRET_ELECTRONIC_BALL);
        audio().disableSound();
        // Firing and pausing while muted must not bring the old id back into use.
        music->playPtFire(TURRET_ELECTRONIC_BALL);
        music->pauseEffect(TURRET_ELECTRONIC_BALL);
        audio().enableSound();
        log.clear();
        music->playPtFire(TURRET_ELECTRONIC_BALL);
        music->playPtFire(TURRET_ELECTRONIC_BALL);
        // The first shot starts a new loop and the second finds it on, so one line is left; a
        // "resume" here would mean the stopped id was used again.
        ASSERT_EQ(log.size(), 1u) << pausedFirst;
        // Compares just the beginning of the line, as the id differs between the rounds.
        EXPECT_EQ(log[0].rfind("loop music/pt/pt3.mp3 #", 0), 0u) << log[0];
        EXPECT_NE(music->getElectronicBallLoopId(), firstId);
        EXPECT_TRUE(player->isEffectActive(static_cast<unsigned>(music->getElectronicBallLoopId())));
        EXPECT_TRUE(music->isElectronicBallLoopOn());
    }
}

TEST_F(MusicManagerTest, ALoopStoppedWhileOnStartsAgainOnTheNextShot)
{
    music->playPtFire(TURRET_FIRE_GOURD);
    // This goes past the music manager, which still holds id 1 for a loop it was not told about;
    // the next shot has to start a new one, #2.
    audio().stopAllSounds();  // for instance on leaving the battle
    music->playPtFire(TURRET_FIRE_GOURD);
    EXPECT_EQ(log, (std::vector<std::string>{"loop music/pt/pt8.mp3 #1", "stop-all", "loop music/pt/pt8.mp3 #2"}));
}

TEST_F(MusicManagerTest, ALoopThatFoundEveryChannelBusyIsTriedAgain)
{
    // Refuses exactly one play; the count is back at 0 for the retry.
    player->busyPlays = 1;
    music->playPtFire(TURRET_ELECTRONIC_BALL);
    EXPECT_FALSE(music->isElectronicBallLoopOn());
    // The player's answer of 0 must be kept as -1, the value for no loop, and not as a sound to
    // pause or resume.
    EXPECT_EQ(music->getElectronicBallLoopId(), -1);
    music->pauseEffect(TURRET_ELECTRONIC_BALL);
    music->playPtFire(TURRET_ELECTRONIC_BALL);
    music->playPtFire(TURRET_ELECTRONIC_BALL);
    // The pause in between leaves no trace, and the retry gets #1 because the refused play took no
    // id.
    EXPECT_EQ(log, (std::vector<std::string>{"busy music/pt/pt3.mp3", "loop music/pt/pt3.mp3 #1"}));
    EXPECT_TRUE(music->isElectronicBallLoopOn());
}

}  // namespace
