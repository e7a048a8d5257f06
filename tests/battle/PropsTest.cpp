// The five props on the map: who they catch, freeze, blow up, speed up or heal, what they pay, and
// that an enemy already dying or a battle already over is left alone.
#include "battle/support/BuildFixture.h"
#include "battle/support/TraceLines.h"

#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;
using testsupport::countTraceEvents;

// Uses each prop by calling the map directly, then steps frames and checks enemies, coins, crop
// health and the trace. A prop call answers whether the prop was accepted, while much of its
// effect comes frames later, so the tests check both the moment of use and the time after it.
// Enemies from enemyAt stand still under the suite's own freeze mark; walkerAt clears that mark
// for tests in which they must walk or be frozen by the prop. Coins are a static total, set to 0
// where the exact pay matters.
class PropsTest : public testsupport::BuildFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the building battle is then started with the gourd as its
        // turret, the kind the attack-speed test builds.
        BuildFixture::SetUp();
        startBuilding({TURRET_GOURD});
    }
    // An enemy standing at `p` that the freeze has not touched (the suite's enemies are held by a
    // freeze mark of their own).
    Enemy* walkerAt(Vec2 p, float hp = 1000)
    {
        Enemy* enemy = enemyAt(p, hp);
        enemy->setFreezeNumber(0);
        return enemy;
    }
};

// The dying enemy stands between the two live ones in the order of creation and takes no number,
// so the second live one gets 10002 and not 10003. The map holds a child tagged with each number
// for as long as the freeze lasts.
TEST_F(PropsTest, FreezeNumbersTheLiveEnemiesInOrderAndLetsThemGoAfterFiveSeconds)
{
    Enemy* first = walkerAt({300, 300});
    Enemy* dying = walkerAt({350, 300});
    Enemy* second = walkerAt({400, 300});
    dying->destroy();
    // Clears the map's frozen state, so that isFrozen below answers for the prop alone.
    map->setFreezing(false);
    ASSERT_TRUE(map->propFreezeEnemy());
    EXPECT_TRUE(map->isFrozen());
    EXPECT_EQ(first->getFreezeNumber(), 10001);
    EXPECT_EQ(second->getFreezeNumber(), 10002);
    EXPECT_EQ(dying->getFreezeNumber(), 0) << "a dying enemy is not frozen";
    ASSERT_NE(map->getChildByTag(10001), nullptr);
    ASSERT_NE(map->getChildByTag(10002), nullptr);
    const Vec2 held = first->getPosition();
    step(60);
    EXPECT_LT(first->getPosition().distance(held), 0.01f) << "frozen enemies stand still";
    EXPECT_EQ(map->getCurrentWave(), 1);
    // With the 60 frames before, this makes 310, just past the 300 frames of five seconds.
    step(250);  // five seconds after the freeze
    EXPECT_FALSE(map->isFrozen());
    EXPECT_EQ(map->getChildByTag(10001), nullptr);
    EXPECT_EQ(map->getChildByTag(10002), nullptr);
    // Letting go does not set the number back to 0: 10001 becomes 101 and 10002 becomes 102. Code
    // that asks whether an enemy is frozen cannot simply test for a number other than 0.
    EXPECT_EQ(first->getFreezeNumber(), 101);
    EXPECT_EQ(second->getFreezeNumber(), 102);
    step(10);
    EXPECT_GT(first->getPosition().distance(held), 1.0f) << "it walks again";
}

// The prop counts as used although it caught no one, but the map must not become frozen or
// schedule a release.
TEST_F(PropsTest, FreezeWithNoEnemyIsUsedUpAndStartsNoTimer)
{
    map->setFreezing(false);
    EXPECT_TRUE(map->propFreezeEnemy());
    EXPECT_FALSE(map->isFrozen());
    EXPECT_FALSE(map->isScheduled("removeFreezeEnemy"));
}

// The second freeze comes at frame 120. At frame 320 the first would have ended, but the second
// has run only 200 of its 300 frames; at frame 440 it is over as well.
TEST_F(PropsTest, ASecondFreezeKeepsTheFrozenFrozenOnceAndRestartsTheTime)
{
    Enemy* enemy = walkerAt({300, 300});
    map->propFreezeEnemy();
    step(120);
    map->propFreezeEnemy();
    EXPECT_EQ(enemy->getFreezeNumber(), 10001);
    step(200);  // 5.3 s after the first
    EXPECT_TRUE(map->isFrozen());
    step(120);
    EXPECT_FALSE(map->isFrozen());
    const Vec2 at = enemy->getPosition();
    step(10);
    EXPECT_GT(enemy->getPosition().distance(at), 1.0f) << "unfrozen at its own speed, not slowed for good";
}

// An enemy reaches 35 from its centre and the square 100, so they touch up to 135 along an axis.
// The offsets 130 and 134 are therefore killed, while at 150 the enemy begins 115 away and is
// spared.
TEST_F(PropsTest, TheBombDestroysWhatItsSquareTouchesOnlyOnce)
{
    struct Case {
        Vec2 offset;
        bool killed;
    };
    // The enemy's rectangle is 70 x 70 round its position; the square reaches 100 each way.
    const Case cases[] = {{{0, 0}, true}, {{130, 0}, true}, {{0, -134}, true}, {{150, 150}, false}, {{150, 0}, false}};
    for (const Case& c : cases) {
        Enemy* enemy = enemyAt(Vec2(400, 260) + c.offset);
        TivTMXTiledMap::_currentCoinNum = 0;
        ASSERT_TRUE(map->createPropBomb(400, 260));
        EXPECT_TRUE(map->isBombPending());
        // Creating the bomb only leaves it pending; it strikes in the next frame. The death then
        // takes more frames, and the coins come at its end.
        step(1);
        EXPECT_FALSE(map->isBombPending());
        EXPECT_EQ(!enemy->isAlive(), c.killed) << c.offset.x << "," << c.offset.y;
        step(60);
        if (c.killed) {
            EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 50) << "paid once, when its death ends";
        } else {
            // A survivor is removed before the next case, so that the next bomb finds one enemy
            // and the coins of one.
            enemy->destroy();
            step(60);
        }
    }
}

TEST_F(PropsTest, TheBombLeavesADyingEnemyToItsDeath)
{
    Enemy* enemy = enemyAt({400, 260});
    enemy->destroy();
    // The trace is opened after the destruction, so a kill recorded in it could only come from the
    // bomb. The single payment is the one from the death already under way.
    platform::Trace::openMemory();
    map->createPropBomb(400, 260);
    step(60);
    const std::vector<std::string> lines = platform::Trace::memoryLines();
    platform::Trace::close();
    EXPECT_EQ(countTraceEvents(lines, "enemy_killed"), 0);
    EXPECT_EQ(countTraceEvents(lines, "coins_changed", {{"reason", "enemy"}}), 1);
}

// The catching area is 160 square and begins 106 to the right of the tornado's position, level
// with it. The enemy at (700, 250) overlaps it; the one at (700, 450) begins at 415, above its
// upper edge of 338.
TEST_F(PropsTest, TheTornadoSweepsUpWhatItTouchesPaysAtOnceAndLeavesAtTheEdge)
{
    // Dropped at (600, 200) it stands at (525, 178) and catches in (631..791, 178..338).
    Enemy* inPath = enemyAt({700, 250});
    Enemy* dying = enemyAt({720, 250});
    Enemy* above = enemyAt({700, 450});
    dying->destroy();
    TivTMXTiledMap::_currentCoinNum = 0;
    platform::Trace::openMemory();
    ASSERT_TRUE(map->createPropTornado(600, 200));
    ASSERT_EQ(map->getTornadoArray().size(), 1u);
    // Held so that its parent can still be asked after it has left the map.
    platform::RefPtr<platform::Sprite> tornado(map->getTornadoArray().front());
    EXPECT_EQ(tornado->getPosition(), Vec2(525, 178));
    step(1);
    EXPECT_EQ(inPath->getStatus(), STATUS_DEAD);
    EXPECT_EQ(inPath->getParent(), nullptr);
    EXPECT_FALSE(map->getEnemyArray().contains(inPath));
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 50) << "paid at once";
    // One child, not two: the dying enemy stood in the area as well but was left out.
    EXPECT_EQ(tornado->getChildrenCount(), 1u) << "its picture whirls in the tornado";
    EXPECT_TRUE(map->getEnemyArray().contains(above));
    EXPECT_TRUE(map->getTornadoCaughtArray().contains(inPath));
    EXPECT_FALSE(map->getTornadoCaughtArray().contains(dying)) << "a dying enemy is not caught";
    step(360);  // six seconds to x = -300
    EXPECT_TRUE(map->getTornadoArray().empty());
    EXPECT_EQ(tornado->getParent(), nullptr);
    EXPECT_EQ(map->getPosition(), Vec2(0, 0)) << "the shake ends where it began";
    const std::vector<std::string> lines = platform::Trace::memoryLines();
    platform::Trace::close();
    EXPECT_EQ(countTraceEvents(lines, "prop_used", {{"prop", "tornado"}, {"x", "600"}}), 1);
    EXPECT_EQ(countTraceEvents(lines, "enemy_killed", {{"way", "tornado"}}), 1);
}

TEST_F(PropsTest, ATornadoOnItsWayOutCatchesNoOne)
{
    map->createPropTornado(600, 200);
    platform::Sprite* tornado = map->getTornadoArray().front();
    tornado->stopAllActions();
    // Puts the tornado where its way ends, with its movement stopped. The enemy at x = -150 lies
    // inside the catching area there, -194 to -34, so it is spared because the tornado is leaving
    // and not because it is out of reach.
    tornado->setPosition(-300, 178);
    Enemy* enemy = enemyAt({-300 + 150, 250});
    step(1);
    EXPECT_TRUE(map->getTornadoArray().empty());
    EXPECT_TRUE(map->getEnemyArray().contains(enemy));
    EXPECT_EQ(enemy->getStatus(), STATUS_LIVE);
}

TEST_F(PropsTest, AttackSpeedRingsEveryTurretByLevelUntilRestored)
{
    TurretBase* low = turretAt(freeTile(), TURRET_GOURD);
    // The search for the second tile starts one column to the right of the first turret; dividing
    // by 64 turns its position into tile numbers.
    TurretBase* high =
        turretAt(freeTile(low->getPositionX() / 64 + 1, low->getPositionY() / 64), TURRET_GOURD, TURRET_LV3);
    ASSERT_TRUE(high);
    ASSERT_TRUE(map->improveAttackSpeed());
    map->improveAttackSpeedState();
    // The rings stand in the order the turrets were built: scale 0.8 for the first level, 1.0 for
    // the third.
    ASSERT_EQ(map->getAttackSpeedRings().size(), 2u);
    EXPECT_FLOAT_EQ(map->getAttackSpeedRings()[0]->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(map->getAttackSpeedRings()[1]->getScale(), 1.0f);
    EXPECT_EQ(map->getAttackSpeedRings()[1]->getPosition(), high->getPosition());
    map->improveAttackSpeedState();
    EXPECT_EQ(map->getAttackSpeedRings().size(), 2u) << "a second boost rings once";
    map->restoreAttackSpeed();
    map->restoreAttackSpeedState();
    EXPECT_TRUE(map->getAttackSpeedRings().empty());
    step(70);
    EXPECT_FLOAT_EQ(low->getScale(), 1.0f);
}

// A heal is accepted or refused by the health at the moment of use, and the limit of 10 is applied
// again when the drop lands. From 9, two heals are both accepted, as the health is still 9, but
// the result is 10 and not 11.
TEST_F(PropsTest, HealAddsOneWhenTheDropHasFallenButNeverAboveTheStartingHealth)
{
    struct Case {
        int health;
        int heals;  // used one after another before the first drop lands
        int accepted;
        int after;
    };
    const Case cases[] = {
        {7, 1, 1, 8},
        {9, 1, 1, 10},
        {10, 1, 0, 10},  // a whole crop refuses the heal
        {8, 2, 2, 10},
        {9, 2, 2, 10},   // the second drop lands on a whole crop and adds nothing
    };
    for (const Case& c : cases) {
        map->setSugarHP(c.health);
        int accepted = 0;
        for (int i = 0; i < c.heals; ++i) accepted += map->addGorvoHP() ? 1 : 0;
        EXPECT_EQ(accepted, c.accepted) << c.health << " healed " << c.heals;
        EXPECT_EQ(map->getSugarHP(), c.health) << "not before the drop has fallen";
        // Fifty frames are enough for the drops to land, so the next case starts with none in the
        // air.
        step(50);
        EXPECT_EQ(map->getSugarHP(), c.after) << c.health << " healed " << c.heals;
    }
}

TEST_F(PropsTest, NoPropActsOnceTheBattleIsOver)
{
    Enemy* enemy = enemyAt({400, 260});
    map->addGorvoHP();  // still falling when the battle is lost
    map->setSugarHP(1);
    // Set on the end point and let go, the enemy arrives within the next frame, and with a health
    // of 1 that loses the battle.
    enemy->setPosition(map->getEndPoint());
    enemy->setFreezeNumber(0);
    step(1);
    ASSERT_TRUE(map->isBattleOver());
    step(50);
    EXPECT_EQ(map->getSugarHP(), 0) << "a lost battle stays lost";
    // After the end each prop refuses its use, which a caller can tell from the answer, and leaves
    // nothing behind on the map.
    EXPECT_FALSE(map->propFreezeEnemy());
    EXPECT_FALSE(map->createPropTornado(400, 260));
    EXPECT_FALSE(map->createPropBomb(400, 260));
    EXPECT_FALSE(map->improveAttackSpeed());
    EXPECT_FALSE(map->addGorvoHP());
    EXPECT_TRUE(map->getTornadoArray().empty());
    EXPECT_FALSE(map->isBombPending());
}

}  // namespace
