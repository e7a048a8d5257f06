// The attack patterns of the turret families: rotating shooters (turn then fire, hold or fire
// blind), direct shooters, the icepick's fan, the octopus's ring, the area turrets and the
// continuous beams.
#include "battle/support/TraceLines.h"
#include "battle/support/TurretFixture.h"

#include "battle/bullets/BeamBullet.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretContinuouslyShoot.h"
#include "battle/turrets/TurretIcepick.h"
#include "battle/turrets/TurretOctopus.h"
#include "battle/turrets/TurretRange.h"
#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using platform::Vec2;

// Sets one turret at a time on a known tile, places enemies at measured offsets and steps the
// battle frame by frame to check when and how the turret attacks. Results are read from the
// bullets on the map, the enemies' health and slow counters, or the recorded trace. Tests that go
// through several cases take the map down after each one, clear the pointer, step a frame and
// start a new battle, so that no bullet or enemy carries over. Double speed is a flag in the
// shared GameGlobal that outlives the map, so a test that sets it also sets it back.
const Vec2 kTurretTile(416, 224);

class TurretFamiliesTest : public testsupport::TurretFixture {
protected:
    void SetUp() override
    {
        TurretFixture::SetUp();
        startBattle();
    }
    // Live bullets' rotations and flight angles (counter-clockwise from +x, whole degrees).
    std::vector<std::pair<int, int>> bulletAngles(TurretType type) const
    {
        // The pairs come in the order of the map's bullet array, so a comparison with a fixed list
        // also checks the order of firing.
        std::vector<std::pair<int, int>> angles;
        for (BulletBase* bullet : map->getBulletArray()) {
            if (bullet->getTurretType() != type) continue;
            const Vec2 v = bullet->getVelocity();
            // atan2 answers from -180 to 180, and negative angles are moved up by a full turn. A
            // bullet flying down and to the right at -45 degrees is listed as 315.
            int flight = static_cast<int>(std::lround(std::atan2(v.y, v.x) * 180 / M_PI));
            if (flight < 0) flight += 360;
            // The picture (the bullet's first child) carries the rotation given at launch.
            const float rotation = bullet->getChildren().front()->getRotation();
            angles.emplace_back(static_cast<int>(std::lround(rotation)), flight);
        }
        return angles;
    }
};

// The turn lasts 6 frames, a tenth of a second. The enemy at (5, 100) is within the angle that
// needs no turn; the one at (100, 0) makes the turret turn to 90, as rotations count clockwise
// from straight up.
TEST_F(TurretFamiliesTest, ATargetInFrontIsShotAtOnceOneAsideAfterATenthOfASecondsTurn)
{
    TurretBase* arrow = turretAt(kTurretTile, TURRET_ARROW);
    enemyAt(kTurretTile + Vec2(5, 100));  // 3 degrees off the barrel, which faces up
    step(1);
    EXPECT_EQ(countBullets(TURRET_ARROW), 1);
    TurretBase* second = turretAt({608, 32}, TURRET_ARROW);
    enemyAt(Vec2(608, 32) + Vec2(100, 0), 100000);  // 90 degrees to the right
    // Counted after the first turret has fired, since its bullet is of the same kind and would
    // otherwise pass for the second one's.
    const int before = countBullets(TURRET_ARROW);
    step(1);
    EXPECT_TRUE(second->isRotating());
    EXPECT_EQ(countBullets(TURRET_ARROW), before) << "turning first";
    step(6);
    EXPECT_FALSE(second->isRotating());
    EXPECT_NEAR(second->getTopSprite()->getRotation(), 90, 0.5);
    EXPECT_GT(countBullets(TURRET_ARROW), before) << "fired at the end of the turn";
    (void)arrow;
}

TEST_F(TurretFamiliesTest, HoldKindsDoNotFireAtATargetLostDuringTheTurnFireBlindKindsDo)
{
    struct Case {
        TurretType type;
        bool fires;
    };
    const Case cases[] = {{TURRET_ARROW, false}, {TURRET_GOURD, false}, {TURRET_TOXIC, true}, {TURRET_BUBBLE, true}};
    for (const Case& c : cases) {
        TurretBase* turret = turretAt(kTurretTile, c.type);
        // Straight to the left, 90 degrees off the barrel, so each kind has to turn and there is a
        // moment in which to lose the target.
        Enemy* enemy = enemyAt(kTurretTile + Vec2(-90, 0));
        step(1);
        ASSERT_TRUE(turret->isRotating()) << kTurretTypeNames[c.type];
        enemy->setState(STATUS_DEAD);  // gone during the turn
        // One frame more than the turn takes, so a turret that fires blind has done so by now.
        step(7);
        EXPECT_EQ(countBullets(c.type) > 0, c.fires) << kTurretTypeNames[c.type];
        // Removing the map, clearing the pointer and stepping a frame come before the new battle.
        // Without a fresh map, bullets and turrets of this case would still be there in the next.
        map->removeFromParent();
        map = nullptr;
        step(1);
        startBattle();
    }
}

// The skipped kinds are the two beam turrets and the three area turrets, whose attacks have tests
// of their own below. For the rest, the newest bullet is looked at as soon as one is in the air.
TEST_F(TurretFamiliesTest, OnlyPlaneRocketAndCloverBulletsPassThroughWhatTheyHit)
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        if (type == TURRET_ELECTRONIC_BALL || type == TURRET_FIRE_GOURD || type == TURRET_SUNSHINE ||
            type == TURRET_MUSHROOM || type == TURRET_SNOWBALL)
            continue;
        TurretBase* turret = turretAt(kTurretTile, static_cast<TurretType>(type));
        // The large health keeps the enemy alive whatever the kind's damage.
        enemyAt(kTurretTile + Vec2(0, 120), 100000);
        ASSERT_TRUE(stepUntil([&] { return countBullets(static_cast<TurretType>(type)) > 0; }, 30))
            << kTurretTypeNames[type];
        const bool passes = type == TURRET_PLANE || type == TURRET_ROCKET || type == TURRET_CLOVER;
        // Bombable means that the bullet ends on what it hits, so the kinds that pass through are
        // those with false.
        EXPECT_EQ(map->getBulletArray().back()->getBombable(), !passes) << kTurretTypeNames[type];
        (void)turret;
        map->removeFromParent();
        map = nullptr;
        step(1);
        startBattle();
    }
}

TEST_F(TurretFamiliesTest, FireSoundPlaysAtEveryGourdShotAndAtMostOnceAThrottleForTheOthers)
{
    // With double speed and the prop the shots come faster than the throttles.
    struct Case {
        TurretType type;
        float throttleSeconds;  // 0: every shot
    };
    const Case cases[] = {{TURRET_GOURD, 0}, {TURRET_ARROW, 0.1f}, {TURRET_TOXIC, 0.8f}};
    for (const Case& c : cases) {
        // Set before the turret is built, so that it works at double speed from its first shot.
        GameGlobal::sharedGlobal().setSpeedable(true);
        TurretBase* turret = turretAt(kTurretTile, c.type);
        turret->changeToSpeed2xProp();
        enemyAt(kTurretTile + Vec2(0, 100), 1e7f);  // straight ahead: no turns
        platform::Trace::openMemory();
        const int frames = 240;
        step(frames);
        const std::vector<std::string> lines = platform::Trace::memoryLines();
        platform::Trace::close();
        // The sound files are numbered from 1 and the kinds from 0, hence the + 1.
        const std::string sound = "music/pt/pt" + std::to_string(c.type + 1) + ".mp3";
        const int shots = testsupport::countTraceEvents(lines, "shot_fired");
        const int sounds = testsupport::countTraceEvents(lines, "sound", {{"request", "play"}, {"path", sound}});
        // Guards the comparison below: with hardly a shot fired, the limit on the sounds would
        // prove nothing.
        ASSERT_GT(shots, 4) << kTurretTypeNames[c.type];
        // The limit is the number of throttle times in the run plus one for the sound at its
        // start. For 0.1 s that is 240 / 6 + 1 = 41 sounds, for 0.8 s it is 240 / 48 + 1 = 6.
        if (c.throttleSeconds == 0)
            EXPECT_EQ(sounds, shots) << kTurretTypeNames[c.type];
        else
            EXPECT_LE(sounds, static_cast<int>(frames / (c.throttleSeconds * 60)) + 1) << kTurretTypeNames[c.type];
        EXPECT_GT(sounds, 0);
        GameGlobal::sharedGlobal().setSpeedable(false);
        map->removeFromParent();
        map = nullptr;
        step(1);
        startBattle();
    }
}

// The enemy stands 90 degrees aside, where a rotating shooter would have to turn. Here the top
// stays at 0 and the bullet itself spins: over 5 frames the clover's by 60 degrees, the other two
// by 30.
TEST_F(TurretFamiliesTest, DirectShootersSpinTheirBulletsWithoutTurning)
{
    struct Case {
        TurretType type;
        float degreesPerFrame;
    };
    const Case cases[] = {{TURRET_CLOVER, 12}, {TURRET_SUNFLOWER, 6}, {TURRET_SNOWFLAKE, 6}};
    for (const Case& c : cases) {
        TurretBase* turret = turretAt(kTurretTile, c.type);
        enemyAt(kTurretTile + Vec2(120, 0), 100000);
        ASSERT_TRUE(stepUntil([&] { return countBullets(c.type) > 0; }, 10));
        BulletBase* bullet = map->getBulletArray().back();
        // Taken from the bullet as found, so the check measures the spin and does not depend on
        // the rotation at launch.
        const float start = bullet->getRotation();
        step(5);
        EXPECT_NEAR(bullet->getRotation() - start, 5 * c.degreesPerFrame, 0.5) << kTurretTypeNames[c.type];
        EXPECT_EQ(turret->getTopSprite()->getRotation(), 0) << "the top never turns";
        map->removeFromParent();
        map = nullptr;
        step(1);
        startBattle();
    }
}

TEST_F(TurretFamiliesTest, IcepickFansItsIciclesAroundItsFacing)
{
    using Angles = std::vector<std::pair<int, int>>;
    struct Case {
        TurretLevel level;
        Angles rotationAndFlight;
    };
    // In each pair the flight is 90 less the rotation, because rotations count clockwise from up
    // and flights counter-clockwise from the right: -41 gives 131 and 41 gives 49. The fan is
    // symmetric around the facing, and with four icicles none flies straight ahead.
    const Case cases[] = {
        {TURRET_LV1, {{-41, 131}, {0, 90}, {41, 49}}},
        {TURRET_LV2, {{-39, 129}, {-12, 102}, {12, 78}, {39, 51}}},
        {TURRET_LV3, {{-42, 132}, {-16, 106}, {0, 90}, {16, 74}, {42, 48}}},
    };
    for (const Case& c : cases) {
        turretAt(kTurretTile, TURRET_ICEPICK, c.level);
        enemyAt(kTurretTile + Vec2(0, 100), 100000);  // straight up: facing 0, heading 90
        step(1);
        EXPECT_EQ(bulletAngles(TURRET_ICEPICK), c.rotationAndFlight) << "level " << c.level + 1;
        map->removeFromParent();
        map = nullptr;
        step(1);
        startBattle();
    }
    // The heading is 90 less the rotation, brought into 0 to 359: 180 gives -90 and so 270, -179
    // gives 269, and 90 gives 0.
    EXPECT_EQ(TurretIcepick::headingOf(180), 270);
    EXPECT_EQ(TurretIcepick::headingOf(-179), 269);
    EXPECT_EQ(TurretIcepick::headingOf(90), 0);
}

// Six bullets fly 60 degrees apart, and each volley turns the ring by 5. Twelve volleys turn it by
// 60, which is the same ring again, so the phase can go back to 0 without a jump.
TEST_F(TurretFamiliesTest, OctopusRingTurnsFiveDegreesAVolleyAndWrapsWithinOneStep)
{
    TurretOctopus* octopus = static_cast<TurretOctopus*>(turretAt(kTurretTile, TURRET_OCTOPUS));
    enemyAt(kTurretTile + Vec2(-100, -30), 100000);  // any direction will do
    step(1);
    std::vector<int> flights;
    for (const auto& a : bulletAngles(TURRET_OCTOPUS)) flights.push_back(a.second);
    EXPECT_EQ(flights, (std::vector<int>{5, 65, 125, 185, 245, 305}));
    // Starts at 2 because the step above has already fired the first volley, the one that flew at
    // 5.
    for (int volley = 2; volley <= 12; ++volley) octopus->fire1();
    EXPECT_EQ(octopus->getPhase(), 0) << "back to 0 after the twelfth volley";
    // The phase is at 0 here, so the 5 below shows that one volley at the third level also turns
    // the ring by a single step.
    octopus->setTurretLevel(TURRET_LV3);
    octopus->fire();
    EXPECT_EQ(octopus->getPhase(), 5);
}

TEST_F(TurretFamiliesTest, AreaBurstHitsEnemiesWithinTheRangePlus35AndSlowsByKind)
{
    // A slot of -1 marks a kind that does not slow. The rate is what remains of the enemy's speed:
    // 0.7 is a slow and 0 a full stop.
    struct Case {
        TurretType type;
        TurretLevel level;
        int slot;
        float rate;
        int frames;
    };
    const Case cases[] = {
        {TURRET_SUNSHINE, TURRET_LV1, -1, 1, 0},
        {TURRET_MUSHROOM, TURRET_LV3, 3, 0.7f, 120},
        {TURRET_SNOWBALL, TURRET_LV1, 2, 0, 60},
        {TURRET_SNOWBALL, TURRET_LV3, 2, 0, 84},  // cut 12 frames short of its reload of 96
    };
    for (const Case& c : cases) {
        TurretBase* turret = turretAt(kTurretTile, c.type, c.level);
        // An enemy exactly at the range plus 35 is still hit, and one a single point farther out
        // is not. The two stand on opposite sides of the turret, so neither distance depends on
        // the other.
        const float reach = static_cast<float>(turret->getAttackRange()) + 35;
        Enemy* atReach = enemyAt(kTurretTile + Vec2(reach, 0));
        Enemy* beyond = enemyAt(kTurretTile + Vec2(-(reach + 1), 0));
        step(1);
        EXPECT_FLOAT_EQ(atReach->getHP(), 1000 - turret->getHurt()) << kTurretTypeNames[c.type];
        EXPECT_FLOAT_EQ(beyond->getHP(), 1000);
        if (c.slot >= 0) {
            EXPECT_EQ(atReach->getSpeedCutCount(c.slot), c.frames);
            EXPECT_FLOAT_EQ(atReach->getSpeedCutRate(c.slot), c.rate);
        }
        // An enemy out of reach must get no slow in any slot, not merely none in the slot of this
        // kind.
        for (int slot = 0; slot < Enemy::kSpeedCutSlots; ++slot) EXPECT_EQ(beyond->getSpeedCutCount(slot), 0);
        map->removeFromParent();
        map = nullptr;
        step(1);
        startBattle();
    }
}

// A stop (the snowball's burst, the skull's rare bullet) is battle time: as long at double speed as at
// normal speed, and over before the turret's next shot, with or without the attack-speed prop, so
// that the enemy always walks on.
TEST_F(TurretFamiliesTest, StopsEndBeforeTheTurretsNextShotAtBothSpeedsAndWithTheProp)
{
    for (TurretType type : {TURRET_SNOWBALL, TURRET_SKULL})
        for (int level = TURRET_LV1; level <= TURRET_LV3; ++level)
            for (bool prop : {false, true}) {
                // Normal speed comes first in the loop below, so this holds its count by the time
                // the double-speed run is compared with it.
                int stoppedAtNormalSpeed = 0;
                for (bool doubleSpeed : {false, true}) {
                    // Set before the turret is built, as the stop and the reload are both expected
                    // to follow the speed of the game.
                    GameGlobal::sharedGlobal().setSpeedable(doubleSpeed);
                    TurretBase* turret = turretAt(kTurretTile, type, static_cast<TurretLevel>(level));
                    if (prop) turret->changeToSpeed2xProp();
                    Enemy* enemy = enemyAt(kTurretTile + Vec2(40, 0));
                    const std::string where = std::string(kTurretTypeNames[type]) + " level " +
                                              std::to_string(level + 1) + (prop ? ", prop" : "") +
                                              (doubleSpeed ? ", double speed" : "");
                    if (type == TURRET_SNOWBALL) {
                        // The burst is fired by hand, so the stop is laid at once and no frame of
                        // it is lost to stepping.
                        static_cast<TurretRange*>(turret)->fire();
                    } else {
                        // The skull's bullet as it is fired, made to carry its stop.
                        ASSERT_TRUE(stepUntil([&] { return countBullets(TURRET_SKULL) > 0; }, 120)) << where;
                        // The stop of the skull's bullet is rare, so slowEnemy is called on the
                        // enemy directly instead of waiting for chance to bring it.
                        for (BulletBase* bullet : map->getBulletArray())
                            if (bullet->getTurretType() == TURRET_SKULL) bullet->slowEnemy(*enemy);
                    }
                    enemy->setFreezeNumber(0);  // it walks, so its slows count down
                    int stopped = 0;
                    // Each update that leaves the speed factor at 0 is counted once, the first
                    // being the one in the loop's opening part. The bound of 1000 keeps a stop
                    // that never ends from hanging the test.
                    for (enemy->updateMove(); enemy->getSpeedFactor() == 0 && stopped < 1000; enemy->updateMove())
                        ++stopped;
                    EXPECT_GT(stopped, 0) << where;
                    EXPECT_LT(stopped, turret->getReloadFrames()) << where << ": the next shot finds it walking";
                    // A frame at double speed is worth two at normal speed, so a stop of 38 frames
                    // should become 19. An odd number of frames cannot be halved exactly, hence
                    // the tolerance of 2.
                    if (!doubleSpeed)
                        stoppedAtNormalSpeed = stopped;
                    else
                        // The same battle time, to the frame the reload's rounding may take at double speed.
                        EXPECT_NEAR(2 * stopped, stoppedAtNormalSpeed, 2) << where << ": the same battle time";
                    map->removeFromParent();
                    map = nullptr;
                    step(1);
                    startBattle();
                }
            }
    GameGlobal::sharedGlobal().setSpeedable(false);
}

// Only the slot with rate 0 is converted when the speed changes: 38 frames become 19 and then 38
// again, while the slow at 0.7 keeps its 120 both ways.
TEST_F(TurretFamiliesTest, RunningStopFollowsASwitchOfTheGamesSpeedOtherSlowsKeepTheirFrames)
{
    Enemy* enemy = enemyAt(kTurretTile + Vec2(40, 0));
    enemy->laySlow(2, 38, 0);      // a stop
    enemy->laySlow(3, 120, 0.7f);  // a slow
    // The flag and the call on the map belong together: the flag records the speed, and the call
    // passes the change on to what already stands on the map.
    GameGlobal::sharedGlobal().setSpeedable(true);
    map->changeToSpeed2x();
    EXPECT_EQ(enemy->getSpeedCutCount(2), 19);
    EXPECT_EQ(enemy->getSpeedCutCount(3), 120);
    GameGlobal::sharedGlobal().setSpeedable(false);
    map->changeToSpeed1x();
    EXPECT_EQ(enemy->getSpeedCutCount(2), 38);
    EXPECT_EQ(enemy->getSpeedCutCount(3), 120);
}

TEST_F(TurretFamiliesTest, AreaTurretNeitherCountsNorHitsEnemiesThatAreNotWalking)
{
    auto* sunshine = static_cast<TurretRange*>(turretAt(kTurretTile, TURRET_SUNSHINE));
    // At a distance of 20 the enemy is well within reach, so its state alone must keep it from
    // being counted and hit.
    Enemy* dead = enemyAt(kTurretTile + Vec2(0, 20));
    dead->setState(STATUS_DEAD);
    EXPECT_FALSE(sunshine->isInAttackRange());
    // Fired by hand, past the check for enemies in range, to show that the burst itself also
    // leaves this enemy out.
    sunshine->fire();
    EXPECT_FLOAT_EQ(dead->getHP(), 1000);
}

TEST_F(TurretFamiliesTest, BeamKeepsItsLockOnTheFirstEnemyAndBurnsItEveryFrame)
{
    auto* ball = static_cast<TurretContinuouslyShoot*>(turretAt(kTurretTile, TURRET_ELECTRONIC_BALL));
    Enemy* first = enemyAt(kTurretTile + Vec2(100, 0));
    // This frame only takes the lock and burns nothing: after the ten frames that follow, exactly
    // ten burns are missing from the health.
    step(1);  // the lock is taken
    ASSERT_TRUE(ball->isLockedOnEnemy());
    // Placed once the lock is taken; had it been there earlier, it might have been chosen first.
    Enemy* nearer = enemyAt(kTurretTile + Vec2(20, 0));
    step(10);
    EXPECT_EQ(ball->getLockedEnemy(), first) << "a nearer enemy does not move the lock";
    EXPECT_NEAR(first->getHP(), 1000 - 10 * ball->getHurt(), 1e-3);
    EXPECT_FLOAT_EQ(nearer->getHP(), 1000);
    // The beam reaches the target: length scale 1 at the range, more beyond.
    EXPECT_NEAR(ball->getBeam()->getScaleY(), 100.0f / static_cast<float>(ball->getAttackRange()), 1e-4);
    // A focus enemy in reach breaks the ordinary lock at the next frame and is taken at the one after.
    map->setFocusEnemy(nearer);
    step(1);
    EXPECT_TRUE(ball->isSearching());
    EXPECT_FALSE(ball->isLockedOnEnemy());
    step(1);
    EXPECT_TRUE(ball->isLockedOnFocusEnemy());
    map->clearFocusEnemy();
    step(1);
    EXPECT_TRUE(ball->isSearching()) << "the focus ended";
}

// The damage must follow the speed and not the number of calls. If each switch simply doubled it,
// the second call would give four times the table's value, and two switches back would leave half
// of it.
TEST_F(TurretFamiliesTest, BeamDamagePerFrameDoublesAtDoubleSpeedAndHalvesBack)
{
    auto* ball = static_cast<TurretContinuouslyShoot*>(turretAt(kTurretTile, TURRET_ELECTRONIC_BALL));
    const float table = GameGlobal::sharedGlobal().getTurretHurt(TURRET_ELECTRONIC_BALL, TURRET_LV1);
    EXPECT_FLOAT_EQ(ball->getHurt(), table);
    GameGlobal::sharedGlobal().setSpeedable(true);
    map->changeToSpeed2x();
    EXPECT_FLOAT_EQ(ball->getHurt(), 2 * table);
    map->changeToSpeed2x();
    EXPECT_FLOAT_EQ(ball->getHurt(), 2 * table) << "a second switch to the same speed changes nothing";
    GameGlobal::sharedGlobal().setSpeedable(false);
    map->changeToSpeed1x();
    map->changeToSpeed1x();
    EXPECT_FLOAT_EQ(ball->getHurt(), table);
    // The same rule is checked on the turret itself, as it can be switched without going through
    // the map.
    ball->changeToSpeed1x();
    EXPECT_FLOAT_EQ(ball->getHurt(), table) << "nor does one on the turret itself";
}

// Both turrets are upgraded in place, and the beams they already have must take on the size of the
// new level. The fire gourd's damage is checked as well, since it is read from the table by level.
TEST_F(TurretFamiliesTest, UpgradedBeamTurretsGrowTheirBeams)
{
    auto* gourd = static_cast<TurretContinuouslyShoot*>(turretAt(kTurretTile, TURRET_FIRE_GOURD));
    auto* ball = static_cast<TurretContinuouslyShoot*>(turretAt({416, 32}, TURRET_ELECTRONIC_BALL));
    gourd->setTurretLevel(TURRET_LV3);
    ball->setTurretLevel(TURRET_LV2);
    EXPECT_EQ(gourd->getBeam()->getContentSize(), platform::Size(29, 180));
    EXPECT_EQ(ball->getBeam()->getContentSize(), platform::Size(39, 170));
    EXPECT_FLOAT_EQ(gourd->getHurt(), GameGlobal::sharedGlobal().getTurretHurt(TURRET_FIRE_GOURD, TURRET_LV3));
}

// The first frame takes the lock and the second starts the turn, both without damage. The burning
// begins in the frame in which the turn ends, so four burns are missing after three frames more.
TEST_F(TurretFamiliesTest, FireGourdBurnsOnlyOnceItFacesItsTarget)
{
    TurretBase* gourd = turretAt(kTurretTile, TURRET_FIRE_GOURD);
    Enemy* enemy = enemyAt(kTurretTile + Vec2(90, 0));  // 90 degrees off the facing
    step(1);                                            // lock
    step(1);                                            // the turn starts
    EXPECT_TRUE(gourd->isRotating());
    EXPECT_FLOAT_EQ(enemy->getHP(), 1000) << "no damage while turning";
    // Stops at the first frame in which the turret no longer turns, which is what lets the next
    // check count exactly one burn.
    ASSERT_TRUE(stepUntil([&] { return !gourd->isRotating(); }, 10));
    const float afterTurn = enemy->getHP();
    EXPECT_FLOAT_EQ(afterTurn, 1000 - gourd->getHurt()) << "one burn as the turn ends";
    step(3);
    // Compared with a small tolerance because the health is lowered in several steps, each of
    // which can round.
    EXPECT_NEAR(enemy->getHP(), afterTurn - 3 * gourd->getHurt(), 1e-3);
}

}  // namespace
