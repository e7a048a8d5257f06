// A whole battle replayed: a fixture level, a fixed seed and hits by frame number give the stored
// trace; the same seed twice gives the same trace, another seed a different one where chance decides.
//
// To regenerate the stored trace after a deliberate change of the battle's behaviour, run
//   VANTROBEL_REGENERATE_TRACES=1 ./build/tests/battle/<this suite's program> --gtest_filter='BattleReplayTest.*'
// and commit tests/fixtures/battle/replay/road-seed7.jsonl with the change.
#include "battle/support/BattleFixture.h"
#include "battle/units/Enemy.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/base/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/trace/Trace.h"
#include "presentation/MusicManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

class BattleReplayTest : public testsupport::BattleFixture {
protected:
    // Plays road.tmx for 2400 frames; every 150th frame the oldest walking enemy takes a hit of 60,
    // standing in for a turret.
    std::vector<std::string> play(long seed)
    {
        // Every play starts at frame 0 of a fresh director, as a run of the game does.
        platform::Director::reset();
        platform::Director::getInstance()->runWithScene(platform::Scene::create());
        platform::AudioPlayer::install(nullptr);  // a fresh silent player numbers its sounds from 1
        MusicManager::purgeSharedMusic();
        MusicManager::sharedMusic();  // preloads before the trace, as the loading screen does
        platform::Trace::openMemory();
        platform::seedRandom(seed);
        TivTMXTiledMap::_currentCoinNum = 0;
        writeWaves("3 3 1 2 1 2 3 3 2 1 20");
        EXPECT_TRUE(loadMap("road.tmx"));
        for (int frame = 1; frame <= 2400 && map; ++frame) {
            if (frame % 150 == 0)
                for (Enemy* enemy : map->getEnemyArray())
                    if (enemy->isAlive() && enemy->getStatus() == STATUS_LIVE) {
                        enemy->showAttacked(60.0f, TURRET_GOURD);
                        break;
                    }
            step(1);
        }
        std::vector<std::string> lines = platform::Trace::memoryLines();
        platform::Trace::close();
        map->removeFromParent();
        map = nullptr;
        step(1);
        return lines;
    }
    static std::string join(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
};

TEST_F(BattleReplayTest, FixtureBattleReproducesTheStoredTrace)
{
    const std::string stored = fixturePath("replay/road-seed7.jsonl");
    const std::vector<std::string> lines = play(7);
    if (std::getenv("VANTROBEL_REGENERATE_TRACES")) {
        std::ofstream(stored, std::ios::trunc) << join(lines);
        GTEST_SKIP() << "wrote " << stored;
    }
    std::ifstream in(stored);
    ASSERT_TRUE(in) << "no stored trace at " << stored;
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    for (std::size_t i = 0; i < std::min(expected.size(), lines.size()); ++i)
        ASSERT_EQ(lines[i], expected[i]) << "first difference at event " << i + 1;
    EXPECT_EQ(lines.size(), expected.size());
}

TEST_F(BattleReplayTest, SameSeedSameBattleAnotherSeedOtherBonuses)
{
    const std::vector<std::string> first = play(7);
    const std::vector<std::string> again = play(7);
    EXPECT_EQ(join(first), join(again));
    auto bonuses = [](const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            if (line.find("battle_started") != std::string::npos) return line.substr(line.find("\"prop_obstacle\""));
        return std::string();
    };
    // The bonus carriers are the chance part of this level: two of its obstacles can carry the prop.
    bool differs = false;
    for (long seed = 8; seed <= 12 && !differs; ++seed) {
        const std::vector<std::string> other = play(seed);
        differs = bonuses(other) != bonuses(first);
        EXPECT_EQ(join(other).size() > 0, true);
    }
    EXPECT_TRUE(differs) << "seeds 8..12 all chose the carriers of seed 7";
}

}  // namespace
