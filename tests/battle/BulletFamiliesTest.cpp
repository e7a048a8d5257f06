// The bullet kinds: their numbers by level, the skull's and the toxic drop's chances, the cluster
// bomb's burst, the plane's beam, the continuous beams' sizes and what passes through what.
#include "battle/support/TurretFixture.h"

#include "battle/bullets/BulletArrow.h"
#include "battle/bullets/BulletBubble.h"
#include "battle/bullets/BulletClover.h"
#include "battle/bullets/BulletClusterBomb.h"
#include "battle/bullets/BulletElectronicBall.h"
#include "battle/bullets/BulletFireGourd.h"
#include "battle/bullets/BulletGourd.h"
#include "battle/bullets/BulletIcepick.h"
#include "battle/bullets/BulletOctopus.h"
#include "battle/bullets/BulletPlane.h"
#include "battle/bullets/BulletRocket.h"
#include "battle/bullets/BulletSkull.h"
#include "battle/bullets/BulletSnowflake.h"
#include "battle/bullets/BulletSunflower.h"
#include "battle/bullets/BulletToxic.h"
#include "data/GameGlobal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

using platform::Vec2;

// Reads the bullets' numbers off freshly made objects, and flies bullets against enemies to see
// what their hits do. The table tests create a bullet, give it a level with initLV and compare its
// getters, with no battle frame in between. The flight tests put a bullet on the map, mostly
// through fire, advance the battle with step or stepUntil, and then read enemy health, bullet
// status and the map's bullet list. Expected health counts down from 1000 by the damage GameGlobal
// gives for the turret kind and level, so a change to that table does not break them.
class BulletFamiliesTest : public testsupport::TurretFixture {
protected:
    // The base set-up comes first, then the battle is started, so a test body can use map at once.
    void SetUp() override
    {
        TurretFixture::SetUp();
        startBattle();
    }
    // Sends a bullet off as a turret does.
    template <typename Bullet>
    Bullet* fire(Bullet* bullet, Vec2 at, Vec2 velocity, TurretLevel level = TURRET_LV1)
    {
        // The level goes in before the launch, so the bullet flies and hits with that level's
        // numbers.
        bullet->initLV(level);
        // The rotation is 0 whatever the velocity. A test that needs a turned bullet has to do
        // these steps by hand.
        bullet->initRotationAndSpeed(0, velocity.x, velocity.y);
        bullet->setPosition(at);
        // The bullet joins the map twice: as a child in the scene, and through addBullet in the
        // list that getBulletArray returns. The launch comes after both.
        map->addChild(bullet, TivTMXTiledMap::kBulletZOrder);
        map->addBullet(bullet);
        bullet->launchBullet();
        return bullet;
    }
};

TEST_F(BulletFamiliesTest, EachKindCarriesItsNumbersByLevel)
{
    // One row of expected values for a bullet kind. The arrays are indexed by level, with
    // TURRET_LV1 at 0.
    struct Case {
        std::function<BulletBase*()> make;
        const char* name;
        float side;  // of the hit square
        // Factor on an enemy's speed: 1 leaves it as it is, 0.4 cuts it to 40 percent.
        float rate[3];
        int slowFrames[3];
        int splashHurt[3];
        int splashRange[3];
        bool slows, poisons;
    };
    // Bubble and snowflake are the rows that slow, toxic the one that poisons. The four rows with
    // a splash share the ranges 100, 150 and 160 and differ in damage.
    const Case cases[] = {
        {[] { return BulletGourd::create(); },
         "BulletGourd",
         6,
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         false},
        {[] { return BulletClover::create(); },
         "BulletClover",
         20,
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         false},
        {[] { return BulletBubble::create(); },
         "BulletBubble",
         40,
         {0.8f, 0.6f, 0.4f},
         {200, 240, 300},
         {0, 0, 0},
         {0, 0, 0},
         true,
         false},
        {[] { return BulletToxic::create(); },
         "BulletToxic",
         6,
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         true},
        {[] { return BulletSunflower::create(); },
         "BulletSunflower",
         6,
         {1, 1, 1},
         {0, 0, 0},
         {15, 20, 25},
         {100, 150, 160},
         false,
         false},
        {[] { return BulletIcepick::create(); },
         "BulletIcepick",
         40,
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         false},
        {[] { return BulletSnowflake::create(); },
         "BulletSnowflake",
         6,
         {0.8f, 0.7f, 0.6f},
         {400, 480, 600},
         {10, 15, 20},
         {100, 150, 160},
         true,
         false},
        {[] { return BulletRocket::create(); },
         "BulletRocket",
         60,
         {1, 1, 1},
         {0, 0, 0},
         {15, 20, 25},
         {100, 150, 160},
         false,
         false},
        {[] { return BulletOctopus::create(); },
         "BulletOctopus",
         40,
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         false},
        {[] { return BulletArrow::create(); },
         "BulletArrow",
         6,
         {1, 1, 1},
         {0, 0, 0},
         {15, 20, 25},
         {100, 150, 160},
         false,
         false},
        {[] { return BulletClusterBomb::create(); },
         "BulletClusterBomb",
         12,
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         false},
    };
    for (const Case& c : cases) {
        // A new bullet is made for each level, so a number left over from a lower level cannot
        // pass for the right one.
        for (int level = 0; level < kTurretLevelCount; ++level) {
            BulletBase* bullet = c.make();
            bullet->initLV(static_cast<TurretLevel>(level));
            bullet->setPosition({300, 300});
            EXPECT_STREQ(bullet->getKindName(), c.name);
            // The square is centred on the position: a side of 6 at (300, 300) must give an origin
            // of 297 and a size of 6.
            EXPECT_EQ(bullet->getRect(), platform::Rect(300 - c.side / 2, 300 - c.side / 2, c.side, c.side)) << c.name;
            EXPECT_FLOAT_EQ(bullet->getCutRate(), c.rate[level]) << c.name << level;
            EXPECT_EQ(bullet->getCutSpeedTotalCount(), c.slowFrames[level]) << c.name << level;
            EXPECT_EQ(bullet->getSplashHurt(), c.splashHurt[level]) << c.name << level;
            EXPECT_EQ(bullet->getSplashRange(), c.splashRange[level]) << c.name << level;
            EXPECT_EQ(bullet->getCutSpeedBool(), c.slows) << c.name;
            EXPECT_EQ(bullet->getCutHPBool(), c.poisons) << c.name;
        }
    }
    const float poison[] = {0.1f, 0.15f, 0.2f};
    for (int level = 0; level < kTurretLevelCount; ++level) {
        BulletToxic* toxic = BulletToxic::create();
        toxic->initLV(static_cast<TurretLevel>(level));
        EXPECT_FLOAT_EQ(toxic->getCutHPValue(), poison[level]);
    }
    // The skull is checked apart from the table. Its rate of 0 means a full stop, here for 100
    // frames, and whether a given skull carries it is a matter of chance.
    BulletSkull* skull = BulletSkull::create();
    skull->initLV(TURRET_LV3);
    EXPECT_FLOAT_EQ(skull->getCutRate(), 0);
    EXPECT_EQ(skull->getCutSpeedTotalCount(), 100);
}

TEST_F(BulletFamiliesTest, AboutOneSkullInTenStopsAndToxicLengthsFollowTheirChances)
{
    int stopping = 0;
    // Each skull is made anew and asked once. With a chance of 0.1 over 4000 draws the standard
    // deviation is about 0.005, so a tolerance of 0.02 seldom fails by bad luck.
    for (int i = 0; i < 4000; ++i) stopping += BulletSkull::create()->carriesStop() ? 1 : 0;
    EXPECT_NEAR(stopping / 4000.0, 0.1, 0.02);
    std::map<int, int> lengths;
    BulletToxic* toxic = BulletToxic::create();
    // One bullet serves for the whole count because getCutHPTotalCount draws a length at the call.
    // Two calls on the same bullet can differ, so a caller that needs one length must keep the
    // result.
    for (int i = 0; i < 10000; ++i) ++lengths[toxic->getCutHPTotalCount()];
    // Checked before the lookups below, since indexing a std::map with a missing key would insert
    // it with a count of zero.
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_NEAR(lengths[300] / 10000.0, 0.3, 0.02);
    EXPECT_NEAR(lengths[240] / 10000.0, 0.2, 0.02);
    EXPECT_NEAR(lengths[180] / 10000.0, 0.5, 0.02);
}

TEST_F(BulletFamiliesTest, ClusterBombBurstsIntoAStarWhoseChildrenSpareTheFirstEnemy)
{
    Enemy* first = enemyAt({300, 300});
    fire(BulletClusterBomb::create(), {250, 300}, {6, 0}, TURRET_LV3);
    // Stops in the frame the damage shows, while the children of the burst are still in flight.
    ASSERT_TRUE(stepUntil([&] { return first->getHP() < 1000; }, 30));
    const float full = GameGlobal::sharedGlobal().getTurretHurt(TURRET_CLUSTER_BOMB, TURRET_LV3);
    EXPECT_FLOAT_EQ(first->getHP(), 1000 - full);
    std::vector<double> angles;
    for (BulletBase* bullet : map->getBulletArray()) {
        // The parent and spent bullets can still be in the list, so they are left out of the
        // count.
        if (bullet->isParentBomb() || bullet->getStatus() != STATUS_LIVE) continue;
        EXPECT_EQ(bullet->getAvoidTarget(), first);
        EXPECT_NEAR(bullet->getVelocity().length(), BulletClusterBomb::kChildSpeed, 1e-4);
        angles.push_back(std::atan2(bullet->getVelocity().y, bullet->getVelocity().x) * 180 / M_PI);
    }
    ASSERT_EQ(angles.size(), 4u);
    // Neighbours in the list must fly 90 degrees apart. The remainder folds the difference into
    // -180 to 180: from 170 to -100 it is -270, which becomes 90.
    for (std::size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(std::remainder(angles[i] - angles[i - 1], 360.0), 90, 1e-3);
    // atan2 gives -180 to 180, and this brings it to 0 up to 360, so -30 becomes 330. The star may
    // be turned freely, but its first child must lie within the first quarter.
    const double turn = std::fmod(angles[0] + 360, 360);
    EXPECT_GE(turn, 0);
    EXPECT_LT(turn, 90);
    step(40);
    EXPECT_FLOAT_EQ(first->getHP(), 1000 - full) << "the children pass over the enemy the parent hit";
}

TEST_F(BulletFamiliesTest, ChildBombDoesAQuarterAndNeverBurstsAgain)
{
    Enemy* other = enemyAt({400, 300});
    BulletClusterBomb* parent = BulletClusterBomb::create();
    parent->initLV(TURRET_LV1);
    parent->setPosition({380, 300});
    // The parent is made a child of the map but not given to addBullet, so the bullet list holds
    // just what the burst adds. The casts of front and back below rely on that.
    map->addChild(parent);
    parent->shootChildBullets({380, 300});  // two children, one of them may cross `other`
    const std::size_t afterBurst = map->getBulletArray().size();
    EXPECT_EQ(afterBurst, 2u);
    BulletClusterBomb* child = static_cast<BulletClusterBomb*>(map->getBulletArray().front());
    child->shootChildBullets({380, 300});
    EXPECT_EQ(map->getBulletArray().size(), afterBurst) << "children never burst";
    // A child sent straight at the other enemy.
    BulletClusterBomb* straight = static_cast<BulletClusterBomb*>(map->getBulletArray().back());
    // The directions of a burst are not fixed, so this child is moved onto the enemy's row, 40 to
    // its left, and sent to the right.
    straight->setPosition({360, 300});
    straight->initRotationAndSpeed(0, 6, 0);
    ASSERT_TRUE(stepUntil([&] { return other->getHP() < 1000; }, 30));
    const float full = GameGlobal::sharedGlobal().getTurretHurt(TURRET_CLUSTER_BOMB, TURRET_LV1);
    EXPECT_FLOAT_EQ(other->getHP(), 1000 - full * 0.25f);
    // A bound and not an equality, because a child that has hit may already have left the list.
    EXPECT_EQ(map->getBulletArray().size() <= afterBurst, true) << "hitting made no new bombs";
}

TEST_F(BulletFamiliesTest, PlaneBeamIsTwelveOrFortyWideAndEndsAfterFourTenths)
{
    for (TurretLevel level : {TURRET_LV1, TURRET_LV2, TURRET_LV3}) {
        BulletPlane* beam = fire(BulletPlane::create(), {300, 100}, {0, 0}, level);
        platform::RefPtr<BulletPlane> keep(beam);  // the map lets it go once it is spent
        // The rectangle starts at the beam's position instead of being centred on it like the
        // squares of the table. The length is 851 at each level.
        EXPECT_EQ(beam->getRect(), platform::Rect(300, 100, level == TURRET_LV1 ? 12.0f : 40.0f, 851));
        EXPECT_FALSE(beam->getBombable());
        // At 60 frames a second 0.4 s is 24 frames, so the beam must be live after 23 steps and
        // dead after 25.
        step(23);
        EXPECT_EQ(beam->getStatus(), STATUS_LIVE);
        step(2);
        EXPECT_EQ(beam->getStatus(), STATUS_DEAD) << "0.4 s after launch";
    }
    BulletPlane* switched = fire(BulletPlane::create(), {300, 100}, {0, 0});
    platform::RefPtr<BulletPlane> keep(switched);
    step(3);
    switched->changeToSpeed2x();
    EXPECT_EQ(switched->getStatus(), STATUS_DEAD) << "a speed switch during the flash ends it";
}

TEST_F(BulletFamiliesTest, PlaneBeamHurtsEveryEnemyAlongItsTurnedStripOnce)
{
    Enemy* along = enemyAt({500, 100});
    Enemy* further = enemyAt({700, 100});
    Enemy* aside = enemyAt({500, 300});
    BulletPlane* beam = BulletPlane::create();
    beam->initLV(TURRET_LV2);
    // fire would set the rotation to 0, hence the steps by hand. Unturned, the strip would cover x
    // from 300 to 340 and miss all three enemies; turned, it runs along y 100 through the first
    // two.
    beam->initRotationAndSpeed(90, 0, 0);  // pointing right
    beam->setPosition({300, 100});
    map->addChild(beam, TivTMXTiledMap::kBulletZOrder);
    map->addBullet(beam);
    beam->launchBullet();
    // The beam overlaps the enemies for many of these frames, so a loss of exactly one hurt shows
    // that it does not strike again.
    step(20);
    const float hurt = GameGlobal::sharedGlobal().getTurretHurt(TURRET_PLANE, TURRET_LV2);
    EXPECT_FLOAT_EQ(along->getHP(), 1000 - hurt);
    EXPECT_FLOAT_EQ(further->getHP(), 1000 - hurt);
    EXPECT_FLOAT_EQ(aside->getHP(), 1000);
}

TEST_F(BulletFamiliesTest, BombableBulletEndsAtItsFirstEnemyAPassingOneHurtsEachOnce)
{
    struct Case {
        bool bombable;
        // Used as a flag: above 0 means the second enemy must be hurt too.
        float secondDamaged;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
        Enemy* first = enemyAt({300, 150});
        Enemy* second = enemyAt({400, 150});
        BulletRocket* rocket = fire(BulletRocket::create(), {200, 150}, {4, 0});
        // Set before the first step, so no hit is judged by the rocket's own setting.
        rocket->setBombable(c.bombable);
        step(80);
        const float hurt = GameGlobal::sharedGlobal().getTurretHurt(TURRET_ROCKET, TURRET_LV1);
        // Bounds instead of an exact value, since a rocket also carries a splash that may add to
        // the direct hit. The loss must still stay below two direct hits.
        EXPECT_LE(first->getHP(), 1000 - hurt) << c.bombable;
        EXPECT_EQ(second->getHP() <= 1000 - hurt, c.secondDamaged > 0) << c.bombable;
        EXPECT_GT(first->getHP(), 1000 - 2 * hurt) << "once, however long it overlaps";
        // Retires both enemies and lets the map remove them, so the next case does not meet them
        // on the same spots.
        first->setState(STATUS_DEAD);
        second->setState(STATUS_DEAD);
        step(1);
    }
}

TEST_F(BulletFamiliesTest, BeamsTakeTheirLevelsSize)
{
    struct Case {
        std::function<BeamBullet*()> make;
        platform::Size sizes[3];
    };
    const Case cases[] = {
        {[] { return BulletElectronicBall::create(); }, {{29, 150}, {39, 170}, {49, 190}}},
        {[] { return BulletFireGourd::create(); }, {{12, 140}, {26, 160}, {29, 180}}},
    };
    for (const Case& c : cases) {
        BeamBullet* beam = c.make();
        // A new beam has its first level's size before any upgrade.
        EXPECT_EQ(beam->getContentSize(), c.sizes[0]);
        // The same beam goes through the levels in turn, so upgrade has to replace the size and
        // not add to it.
        for (int level = 0; level < kTurretLevelCount; ++level) {
            beam->upgrade(static_cast<TurretLevel>(level));
            EXPECT_EQ(beam->getContentSize(), c.sizes[level]) << beam->getKindName() << level;
            EXPECT_EQ(beam->getVelocity(), Vec2()) << "beams never move";
        }
    }
}

}  // namespace
