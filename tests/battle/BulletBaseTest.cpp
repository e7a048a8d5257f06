// The bullet base: flight and the screen test, speed switches, pausing and the focus flag.
#include "battle/support/BattleFixture.h"
#include "battle/support/TestBullet.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;
using testsupport::TestBullet;

// Fires test bullets on a quiet map and checks what one frame does to them: they move by their
// velocity, end at the border of the screen, and drop a focus target that the map no longer has.
// SetUp loads a level and holds back its waves, so the enemies present are those a test adds. Most
// tests then fire a bullet, step frames and read its state, with the map clearing dead bullets as
// it steps.
class BulletBaseTest : public testsupport::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        writeWaves("1 1 1");
        ASSERT_TRUE(loadMap("short.tmx"));
        // The map clears spent bullets only once the battle runs; no wave is let in meanwhile.
        map->setFreezing(true);
        // Freezing has to come before this wait, or the first wave could enter while the frames
        // run.
        stepUntilBattleRuns();
    }
};

TEST_F(BulletBaseTest, EndsOnTheVisibleBorderAndFliesJustInside)
{
    struct Case {
        Vec2 from, velocity;
        bool ends;
    };
    // The test applies to the position after the move, and the border itself counts as outside: 1
    // - 1 = 0 and 895 + 1 = 896 end the bullet, while 1.5 - 1 = 0.5 and 509.5 + 2 = 511.5 let it
    // fly on.
    const Case cases[] = {
        {{1, 100}, {-1, 0}, true},  {{1.5f, 100}, {-1, 0}, false},  {{895, 100}, {1, 0}, true},
        {{100, 510}, {0, 2}, true}, {{100, 509.5f}, {0, 2}, false}, {{100, 3}, {0, -3}, true},
    };
    for (const Case& c : cases) {
        TestBullet* bullet = TestBullet::create();
        bullet->fire(map, c.from, c.velocity, true);
        step(1);
        EXPECT_EQ(bullet->getStatus() == STATUS_DEAD, c.ends) << c.from.x << "," << c.from.y;
        EXPECT_EQ(bullet->getPosition(), c.from + c.velocity);
        if (c.ends) {
            EXPECT_FALSE(bullet->isVisible());
        }
    }
}

TEST_F(BulletBaseTest, DoubleSpeedDoublesTheVelocityAndTheSwitchHalvesIt)
{
    // Double speed must be on before fire, which then doubles the velocity it is given, (3, 1) to
    // (6, 2). The switches rescale the stored velocity at once, without a frame in between.
    GameGlobal::sharedGlobal().setSpeedable(true);
    TestBullet* bullet = TestBullet::create();
    bullet->fire(map, {400, 200}, {3, 1}, true);
    EXPECT_EQ(bullet->getVelocity(), Vec2(6, 2));
    bullet->changeToSpeed1x();
    EXPECT_EQ(bullet->getVelocity(), Vec2(3, 1));
    bullet->changeToSpeed2x();
    EXPECT_EQ(bullet->getVelocity(), Vec2(6, 2));
}

TEST_F(BulletBaseTest, PausedBulletNeitherMovesNorDropsItsFocus)
{
    TestBullet* bullet = TestBullet::create();
    bullet->fire(map, {400, 200}, {3, 0}, true);
    // The flag is set without a target. The check that clears it belongs to the bullet's frame
    // update, so it survives the pause and goes in the first frame after resuming.
    bullet->setConvergeable(true);
    bullet->pauseBullet();
    step(3);
    EXPECT_EQ(bullet->getPosition(), Vec2(400, 200));
    EXPECT_TRUE(bullet->getConvergeable());
    bullet->resumeBullet();
    step(1);
    EXPECT_EQ(bullet->getPosition(), Vec2(403, 200));
    EXPECT_FALSE(bullet->getConvergeable()) << "no focus target on the map";
}

TEST_F(BulletBaseTest, FocusBulletKeepsItsFlagOnlyWhileItsTargetIsTheMapsFocus)
{
    Enemy* picked = map->enemyFactory(1);
    Enemy* other = map->enemyFactory(1);
    map->addChild(picked);
    map->addChild(other);
    map->setFocusEnemy(picked);
    TestBullet* bullet = TestBullet::create();
    bullet->fire(map, {400, 200}, {1, 0}, true);
    bullet->setConvergeable(true);
    bullet->setConvergeTarget(picked);
    step(1);
    EXPECT_EQ(bullet->getConvergeTarget(), picked);
    // Moving the map's focus does not touch the bullet at once; its next frame notices the
    // mismatch and clears both flag and target.
    map->setFocusEnemy(other);
    step(1);
    EXPECT_FALSE(bullet->getConvergeable());
    EXPECT_EQ(bullet->getConvergeTarget(), nullptr);
}

TEST_F(BulletBaseTest, DestroyTwiceLeavesTheSameEndAndTheMapRemovesItOnce)
{
    TestBullet* bullet = TestBullet::create();
    bullet->fire(map, {400, 200}, {1, 0}, true);
    // Once the map removes the bullet, this reference is what keeps it valid for the checks that
    // follow.
    platform::RefPtr<TestBullet> keep(bullet);
    bullet->destroy();
    bullet->destroy();
    EXPECT_EQ(bullet->getStatus(), STATUS_DEAD);
    step(1);
    EXPECT_TRUE(map->getBulletArray().empty());
    EXPECT_EQ(bullet->getParent(), nullptr);
    // The 60 by 60 rectangle is centred on the position, 400 - 30 and 200 - 30. It also shows that
    // the dead bullet did not move in the last step.
    EXPECT_EQ(bullet->getRect(), platform::Rect(370, 170, 60, 60));
}

}  // namespace
