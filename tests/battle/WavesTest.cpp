// Waves and spawning: frame timing at both speeds, the large-enemy delay, the calm between waves,
// the final-wave prompt and health by wave.
#include "battle/support/BattleFixture.h"
#include "battle/support/RecordingScreen.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"

#include <gtest/gtest.h>

namespace {

// Plays battles on a fixture map one frame at a time and pins the frame on which spawning, the
// calm between waves and the prompts happen. Tests write the wave file before loading the map,
// since the map is built from it, then wait out the start hold and count director steps from
// there. The recording screen, handed over through initGameLayer, keeps the map's calls in order,
// so a test can compare what was announced as well as what was spawned.
class WavesTest : public testsupport::BattleFixture {
protected:
    // Steps until the enemy list has been emptied again (the enemies reached the crop).
    void stepUntilNoEnemies()
    {
        // The bound ends the loop if an enemy never leaves. The assertion after it returns from
        // this helper only, so the calling test goes on after a failure.
        for (int i = 0; i < 3000 && !map->getEnemyArray().empty(); ++i) step(1);
        ASSERT_TRUE(map->getEnemyArray().empty());
    }
    testsupport::RecordingScreen screen;
};

TEST_F(WavesTest, FirstEnemyOfAWaveSpawnsAfterTheIntervalLargeOnesAMinuteOfFramesLater)
{
    struct Case {
        const char* waves;
        bool doubleSpeed;
        int frames;
    };
    // At normal speed the interval is 60 frames, and types 8 and 20 add 60 more: 120. Double speed
    // halves the interval to 30 but not the added delay, so type 8 comes after 30 + 60 = 90
    // frames.
    const Case cases[] = {
        {"1 1 1", false, 60}, {"1 1 8", false, 120}, {"1 1 20", false, 120}, {"1 1 1", true, 30}, {"1 1 8", true, 90},
    };
    for (const Case& c : cases) {
        writeWaves(c.waves);
        GameGlobal::sharedGlobal().setSpeedable(c.doubleSpeed);
        ASSERT_TRUE(loadMap("short.tmx"));
        if (c.doubleSpeed) map->changeToSpeed2x();
        stepUntilBattleRuns();
        // Stopping one frame short and then stepping once pins the exact frame; a spawn that came
        // early would fail the empty check.
        step(c.frames - 1);
        EXPECT_TRUE(map->getEnemyArray().empty()) << c.waves << " fast " << c.doubleSpeed;
        step(1);
        EXPECT_EQ(map->getEnemyArray().size(), 1u) << c.waves << " fast " << c.doubleSpeed;
        // The next case adds its own map to the same scene, so this one has to leave or both would
        // be stepped together.
        map->removeFromParent();
    }
}

TEST_F(WavesTest, BattleWaitsForTheSixthArrowCycle)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    int frames = 0;
    // The counter starts at 1 and goes up by one a cycle, so 7 means that six cycles have ended.
    // The sum expected below is 63 + 370 = 433 frames.
    while (map->getStartCounter() < 7 && frames < 1000) {
        step(1);
        ++frames;
    }
    // The first cycle takes 63 frames (1.05 s); each later one starts 0.2 s after the one before
    // ended, inside a frame that already plays its first step: 12 + 62 frames.
    EXPECT_EQ(frames, 63 + 5 * (12 + 62));
}

// The first-time tutorial of theme 1, map 1 holds the start while its build step is on screen.
class TutorialScreen : public BattleScreenHooks {
public:
    int getFirstShowHelp() const override { return 0; }
    bool isBuildHintShown() const override { return buildHintShown; }
    bool buildHintShown = true;
};

TEST_F(WavesTest, FirstTimeTutorialHoldsTheStartOnlyOnTheFirstMap)
{
    TutorialScreen tutorial;
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    map->initGameLayer(&tutorial);
    // An unheld start needs 433 frames, so a counter still at 1 after 1000 shows that it is held
    // and not merely slow.
    step(1000);
    EXPECT_EQ(map->getStartCounter(), 1);
    tutorial.buildHintShown = false;  // the build step is done; the upgrade step counts as done too
    stepUntilBattleRuns();
    EXPECT_EQ(map->getStartCounter(), 7);
    map->removeFromParent();

    useLevel(1, 2);
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    map->initGameLayer(&tutorial);
    tutorial.buildHintShown = true;
    // 500 frames are enough for the 433 of the start, so the counter reaches 7 here although the
    // build hint is showing again.
    step(500);
    EXPECT_EQ(map->getStartCounter(), 7);
}

TEST_F(WavesTest, NextWaveBeginsAfterTheCalmCountedOnlyWhileTheMapIsEmpty)
{
    writeWaves("3 1 1 1 1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    map->initGameLayer(&screen);
    stepUntilBattleRuns();
    step(60);
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    step(20);
    EXPECT_EQ(map->getWaveGapCounter(), 0) << "no calm while an enemy walks";
    stepUntilNoEnemies();
    // The calm is 180 frames counted from the emptied map: after 179 the wave is still 1, and one
    // more frame begins wave 2.
    step(179);
    EXPECT_EQ(map->getCurrentWave(), 1);
    step(1);
    EXPECT_EQ(map->getCurrentWave(), 2);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"updateCurWave 2"}));
    EXPECT_EQ(map->getWaveGap(), 180) << "not yet the final wave";
}

TEST_F(WavesTest, FinalWavePromptComesWithItsWaveAndShortensTheCalm)
{
    writeWaves("2 1 1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    map->initGameLayer(&screen);
    stepUntilBattleRuns();
    step(60);
    stepUntilNoEnemies();
    step(180);
    // The order matters: the prompt is recorded before the new wave number. With two waves, wave 2
    // is already the final one, and its calm drops from 180 to 10.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"lastWarePrompt", "updateCurWave 2"}));
    EXPECT_TRUE(map->isFinalWave());
    EXPECT_EQ(map->getWaveGap(), 10);
}

TEST_F(WavesTest, OneWaveLevelNeverPromptsAndEndsSpawningOneIntervalAfterItsCalm)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    map->initGameLayer(&screen);
    stepUntilBattleRuns();
    step(60);
    stepUntilNoEnemies();
    // After the 180 frames of calm one more spawn interval of 60 has to pass before spawning
    // counts as ended, so frame 239 is still too early and frame 240 is the one.
    step(180 + 59);
    EXPECT_FALSE(map->areAllWavesSpawned());
    step(1);
    EXPECT_TRUE(map->areAllWavesSpawned());
    EXPECT_FALSE(map->isFinalWave());
    EXPECT_EQ(map->getWaveGap(), 180);
    EXPECT_EQ(std::count(screen.calls.begin(), screen.calls.end(), "lastWarePrompt"), 0);
}

TEST_F(WavesTest, FreezeHoldsSpawningAndTheCalm)
{
    writeWaves("2 1 1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    stepUntilBattleRuns();
    map->setFreezing(true);
    // 200 frozen frames are far more than the 60 of the interval. The first enemy still needs its
    // time after the thaw, so frozen frames do not count towards it.
    step(200);
    EXPECT_TRUE(map->getEnemyArray().empty());
    map->setFreezing(false);
    step(60);
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    stepUntilNoEnemies();
    map->setFreezing(true);
    // 300 frames would outlast the whole calm of 180, yet the counter must stay at 0 and the wave
    // at 1.
    step(300);
    EXPECT_EQ(map->getWaveGapCounter(), 0);
    EXPECT_EQ(map->getCurrentWave(), 1);
}

TEST_F(WavesTest, SwitchingSpeedInTheCalmKeepsTheCounter)
{
    writeWaves("3 1 1 1 1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    stepUntilBattleRuns();
    step(60);
    stepUntilNoEnemies();
    step(100);
    ASSERT_EQ(map->getWaveGapCounter(), 100);
    GameGlobal::sharedGlobal().setSpeedable(true);
    map->changeToSpeed2x();
    // The counter is carried over as it stands and not rescaled to the shorter calm, which is why
    // a single further frame is enough to begin wave 2.
    EXPECT_EQ(map->getWaveGapCounter(), 100);
    step(1);
    EXPECT_EQ(map->getCurrentWave(), 2) << "100 + 1 is past the double-speed calm of 90";
}

TEST_F(WavesTest, EnemyHealthGrowsWithTheWave)
{
    writeWaves("4 1 1 1 1 1 1 1 2");
    ASSERT_TRUE(loadMap("short.tmx"));
    stepUntilBattleRuns();
    for (int wave = 1; wave <= 4; ++wave) {
        // From an empty map the next enemy needs at most the calm and one interval, 180 + 60
        // frames, so 1000 leaves ample room.
        for (int i = 0; i < 1000 && map->getEnemyArray().empty(); ++i) step(1);
        ASSERT_EQ(map->getCurrentWave(), wave);
        Enemy* enemy = map->getEnemyArray().front();
        const GameGlobal& global = GameGlobal::sharedGlobal();
        // The file gives waves 1 to 3 one enemy of type 1 and wave 4 one of type 2. The growth
        // rate is looked up from zero, so wave 1 uses index 0 and wave 4 index 3.
        const int kind = wave == 4 ? 2 : 1;
        EXPECT_FLOAT_EQ(enemy->getOriginalHP(),
                        global.getBasedHPbyEnemyID(kind) * global.getEnhanceRatebyEnemyID(kind, wave - 1));
        EXPECT_EQ(enemy->isLast(), wave < 4) << "the last enemy of every wave but the final one";
        stepUntilNoEnemies();
    }
}

}  // namespace
