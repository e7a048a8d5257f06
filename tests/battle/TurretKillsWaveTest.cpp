// Each of the eighteen turret kinds, at each of its three levels, standing beside the winding
// fixture road, kills a wave on its own; the trace shows its own bullet kind (or its area burst)
// landing the hits.
#include "battle/support/BattleFixture.h"
#include "battle/support/TraceLines.h"
#include "battle/turrets/TurretBase.h"
#include "data/GameGlobal.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

namespace {

using testsupport::countTraceEvents;

// What lands a kind's hits: its bullet class, or "area" for the kinds that fire none.
const char* const kHitKinds[kTurretTypeCount] = {
    "BulletGourd",       "BulletClover",    "BulletElectronicBall",
    "BulletBubble",      "BulletToxic",     "BulletSunflower",
    "BulletSnowflake",   "BulletFireGourd", "area",
    "BulletIcepick",     "BulletSkull",     "area",
    "BulletClusterBomb", "BulletArrow",     "BulletRocket",
    "BulletOctopus",     "BulletPlane",     "area",
};

constexpr int kWaveSize = 3;

class TurretKillsWaveTest : public testsupport::BattleFixture {};

TEST_F(TurretKillsWaveTest, EveryKindAtEveryLevelKillsAWaveWithItsOwnHits)
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        for (int level = TURRET_LV1; level <= TURRET_LV3; ++level) {
            const std::string name = kTurretTypeNames[type];
            SCOPED_TRACE(name + " level " + std::to_string(level + 1));
            useLevel(1, 1);  // a won battle opens the next map
            writeWaves("1 3 1 1 1");
            platform::Trace::openMemory();
            ASSERT_TRUE(loadMap("serpentine.tmx"));
            TurretBase* turret = map->attemptPutTurret({416, 224}, type);
            ASSERT_NE(turret, nullptr);
            for (int next = TURRET_LV2; next <= level; ++next) turret->setTurretLevel(static_cast<TurretLevel>(next));
            EXPECT_EQ(turret->getTurretLevel(), level);
            stepUntilBattleRuns();
            for (int frame = 0; frame < 3000 && !map->isBattleOver(); ++frame) step(1);
            const std::vector<std::string> lines = platform::Trace::memoryLines();
            platform::Trace::close();

            EXPECT_EQ(countTraceEvents(lines, "battle_won"), 1);
            EXPECT_EQ(map->getSugarHP(), TivTMXTiledMap::kFullCropHealth) << "no enemy got through";
            EXPECT_EQ(countTraceEvents(lines, "enemy_killed", {{"by", name}}), kWaveSize);
            EXPECT_GT(countTraceEvents(lines, "hit", {{"by", name}, {"kind", kHitKinds[type]}}), 0);
            const bool firesBullets =
                std::string(kHitKinds[type]) != "area" && type != TURRET_ELECTRONIC_BALL && type != TURRET_FIRE_GOURD;
            if (firesBullets) {
                EXPECT_GT(countTraceEvents(
                              lines, "shot_fired",
                              {{"turret", name}, {"level", std::to_string(level + 1)}, {"bullet", kHitKinds[type]}}),
                          0);
            }
            map->removeFromParent();
            map = nullptr;
            step(1);
        }
    }
}

}  // namespace
