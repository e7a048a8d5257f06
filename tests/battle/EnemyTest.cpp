// An enemy's walk, slow-downs, poison, bullet hits and death with its reward.
#include "battle/support/BattleFixture.h"
#include "battle/support/TestBullet.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyHPBar.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/Texture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Vec2;
using testsupport::TestBullet;

// Holds the running battle on short.tmx with spawning frozen, so the enemies in play are the ones
// a test places itself. Tests that depend on the map's own enemy list lift the freeze and step
// until one has spawned.
class EnemyTest : public testsupport::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        writeWaves("1 1 1");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use map without
        // checking it.
        ASSERT_TRUE(loadMap("short.tmx"));
        // The map clears spent bullets only once the battle runs; no wave is let in meanwhile.
        map->setFreezing(true);
        stepUntilBattleRuns();
    }
    // An enemy of kind 1 standing at `at`, facing right, not stepped by the scheduler.
    Enemy* standingEnemy(Vec2 at, float health = 100)
    {
        // Unless a test calls launchEnemy, it drives this enemy by hand: one updateMove,
        // updateCutHP or updateVSBullet call stands for one frame of that part alone.
        Enemy* enemy = map->enemyFactory(1);
        // Replaces the health the factory gave, so that expected values don't depend on the data
        // of kind 1.
        enemy->setHP(health);
        enemy->setPosition(at);
        map->addChild(enemy, 16);
        enemy->setFaceTo(DIRECTION_RIGHT);
        return enemy;
    }
};

TEST_F(EnemyTest, TurnsAtAWaypointOnlyWhenCloserThanFourPointsInBothAxes)
{
    struct Case {
        Vec2 offset;
        bool doubleSpeed;
        bool turns;
    };
    // The limit is strict and taken per axis: (3.9, 3.9) turns although it is about 5.5 points
    // away, while 4.0 in one axis is enough to prevent it. The offset is measured before the step:
    // from (4.0, 0) a step of 1.4 would leave 2.6, yet no turn is expected.
    const Case cases[] = {
        {{3.9f, 3.9f}, false, true},  {{4.0f, 0}, false, false},   {{0, 4.0f}, false, false},
        {{-3.9f, -3.9f}, true, true}, {{4.0f, 3.0f}, true, false},
    };
    for (const Case& c : cases) {
        GameGlobal::sharedGlobal().setSpeedable(c.doubleSpeed);
        const Vec2 start(300, 300);
        Enemy* enemy = standingEnemy(start);
        enemy->initWayPoints({TivPoint(start + c.offset, DIRECTION_UP, 1)});
        enemy->updateMove();
        const float speed = c.doubleSpeed ? 2.8f : 1.4f;
        if (c.turns) {
            EXPECT_EQ(enemy->getFaceTo(), DIRECTION_UP);
            // The turn and the step happen in the same call: the enemy already moves up by a full
            // step from where it stood, keeping its offset from the waypoint.
            EXPECT_EQ(enemy->getPosition(), start + Vec2(0, speed)) << "not snapped onto the point";
        } else {
            EXPECT_EQ(enemy->getFaceTo(), DIRECTION_RIGHT);
            EXPECT_EQ(enemy->getPosition(), start + Vec2(speed, 0));
        }
    }
}

TEST_F(EnemyTest, SlowSlotsCombineByTheStrongestInSlotOrder)
{
    Enemy* enemy = standingEnemy({300, 300});
    // Bubble 0.6 first: the snowflake's weaker 0.8 is reset and stops slowing.
    enemy->setSpeedCutCount(0, 2);
    enemy->setSpeedCutRate(0, 0.6f);
    enemy->setSpeedCutCount(1, 5);
    enemy->setSpeedCutRate(1, 0.8f);
    enemy->updateMove();
    EXPECT_FLOAT_EQ(enemy->getSpeedFactor(), 0.6f);
    // The slots are gone through in order, and a later slot that is weaker than the strongest so
    // far has its rate set back to 1.0, though its count goes on.
    EXPECT_FLOAT_EQ(enemy->getSpeedCutRate(1), 1.0f);
    enemy->updateMove();
    enemy->updateMove();  // the bubble slot has run out; the snowflake slot still counts
    EXPECT_FLOAT_EQ(enemy->getSpeedFactor(), 1.0f);
    // Three updates took the count from 5 to 2. The slot is still counting but its rate was reset
    // to 1.0 in the first update, so the weaker slow does not come back when the stronger one
    // ends.
    EXPECT_EQ(enemy->getSpeedCutCount(1), 2);

    // The same rates the other way round: 0.8 is met first, then 0.6 beats it. An earlier slot
    // that loses is not reset, so both rates survive, unlike in the first half.
    Enemy* other = standingEnemy({300, 200});
    other->setSpeedCutCount(0, 5);
    other->setSpeedCutRate(0, 0.8f);
    other->setSpeedCutCount(1, 5);
    other->setSpeedCutRate(1, 0.6f);
    other->updateMove();
    EXPECT_FLOAT_EQ(other->getSpeedFactor(), 0.6f);
    EXPECT_FLOAT_EQ(other->getSpeedCutRate(0), 0.8f);
    EXPECT_FLOAT_EQ(other->getSpeedCutRate(1), 0.6f);
    EXPECT_EQ(other->getPosition(), Vec2(300 + 1.4f * 0.6f, 200));
}

TEST_F(EnemyTest, FrozenEnemyStandsAndKeepsItsSlowsButNotItsPoisonBreak)
{
    Enemy* enemy = standingEnemy({300, 300});
    enemy->setSpeedCutCount(0, 5);
    enemy->setSpeedCutRate(0, 0.5f);
    enemy->setCutHPValue(1, 10);
    enemy->setFreezeNumber(10001);
    // A frozen enemy's updateMove returns with position and slow counts untouched, so the 5 frames
    // of slow are still left afterwards. Poison runs through updateCutHP, which the freeze does
    // not stop: one tick of 1 takes 100 to 99.
    enemy->updateMove();
    enemy->updateCutHP();
    EXPECT_EQ(enemy->getPosition(), Vec2(300, 300));
    EXPECT_EQ(enemy->getSpeedCutCount(0), 5);
    EXPECT_FLOAT_EQ(enemy->getHP(), 99);
}

TEST_F(EnemyTest, PoisonOfNFramesTakesItsValueNMinusOneTimesAndARestartRenewsIt)
{
    Enemy* enemy = standingEnemy({300, 300});
    enemy->setCutHPValue(0.1f, 180);
    // More calls than the poison's 180 frames, to show that it stops by itself: 179 ticks of 0.1
    // make 17.9. The check below allows a tolerance because repeated subtraction of 0.1 gathers
    // float rounding.
    for (int i = 0; i < 200; ++i) enemy->updateCutHP();
    EXPECT_NEAR(enemy->getHP(), 100 - 17.9f, 1e-3);
    EXPECT_FALSE(enemy->isCutHPActive());

    enemy->setCutHPValue(1, 10);
    for (int i = 0; i < 5; ++i) enemy->updateCutHP();
    // Replaces the running poison instead of adding to it. The first gave 5 ticks of 1, the second
    // gives 3 - 1 = 2 ticks of 2, so 5 + 4 is lost and the four ticks left of the first never
    // come.
    enemy->setCutHPValue(2, 3);
    for (int i = 0; i < 5; ++i) enemy->updateCutHP();
    EXPECT_NEAR(enemy->getHP(), 100 - 17.9f - 5 - 4, 1e-3);
}

TEST_F(EnemyTest, DamageEqualToHealthKillsAndJustLessLeavesARemainder)
{
    Enemy* survivor = standingEnemy({300, 300}, 100);
    survivor->showAttacked(99.9f, TURRET_GOURD);
    EXPECT_TRUE(survivor->isAlive());
    // 99.9 has no exact float, so the remainder is slightly under 0.1 and is compared with a
    // tolerance.
    EXPECT_NEAR(survivor->getHP(), 0.1f, 1e-4);
    Enemy* killed = standingEnemy({300, 200}, 100);
    killed->showAttacked(100.0f, TURRET_GOURD);
    EXPECT_FALSE(killed->isAlive());
    EXPECT_EQ(killed->getHP(), 0);
}

TEST_F(EnemyTest, DeathPaysTheRewardOnceWhenItsAnimationEndsAndTheMapPoolsIt)
{
    // The reward and the pooling are checked on an enemy from the map's own list, so the wave has
    // to be let in first.
    map->setFreezing(false);
    step(60);
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    Enemy* enemy = map->getEnemyArray().front();
    const float health = enemy->getOriginalHP();
    // The coin count is static and shared by the whole game, so the reward is measured against its
    // value just before the kill.
    const int coins = TivTMXTiledMap::_currentCoinNum;
    enemy->showAttacked(health, TURRET_GOURD);
    EXPECT_EQ(enemy->getStatus(), STATUS_LIVE) << "dead only when the death animation ends";
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins);
    // Another deadly hit and a direct destroy while the death animation plays must not pay again;
    // the exact sum below would show a second reward.
    enemy->showAttacked(health, TURRET_GOURD);
    enemy->destroy();
    // The bound makes a death that never ends fail the checks below instead of hanging the test.
    for (int i = 0; i < 120 && enemy->getStatus() == STATUS_LIVE; ++i) step(1);
    // 80 / 20 gives 4, which is below the least reward of 15, so 15 is paid.
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins + 15) << "trunc(80 / 20) raised to the least reward";
    step(1);
    EXPECT_TRUE(map->getEnemyArray().empty());
    EXPECT_EQ(enemy->getStatus(), STATUS_POOLED);
    EXPECT_EQ(Enemy::enemyCacheArray.size(), 1u);
}

TEST_F(EnemyTest, BombableBulletEndsAtItsFirstHitAndIsForgottenWhenItDies)
{
    Enemy* enemy = standingEnemy({300, 300}, 1000);
    enemy->launchEnemy();
    TestBullet* bullet = TestBullet::create();
    bullet->fire(map, {300, 300}, {0, 0}, true);
    step(1);
    EXPECT_EQ(bullet->getStatus(), STATUS_DEAD);
    EXPECT_FLOAT_EQ(enemy->getHP(), 1000 - GameGlobal::sharedGlobal().getTurretHurt(TURRET_GOURD, TURRET_LV1));
    // A spent bullet stays on the enemy's list until the map has dealt with its death, one step
    // later.
    EXPECT_TRUE(enemy->isIinAttackedBulletVec(bullet));
    step(1);  // the map posts the bullet's death and lets it go
    EXPECT_TRUE(map->getBulletArray().empty());
    EXPECT_FALSE(enemy->isIinAttackedBulletVec(bullet));
}

TEST_F(EnemyTest, PiercingBulletHitsEachEnemyOnceAndFocusBulletsOnlyTheirTarget)
{
    // All three stand on the same spot, so the hit rules alone decide who is hurt, not the
    // positions.
    Enemy* first = standingEnemy({300, 300}, 1000);
    Enemy* second = standingEnemy({300, 300}, 1000);
    Enemy* target = standingEnemy({300, 300}, 1000);
    for (Enemy* enemy : {first, second, target}) enemy->launchEnemy();
    const float hurt = GameGlobal::sharedGlobal().getTurretHurt(TURRET_GOURD, TURRET_LV1);
    TestBullet* piercing = TestBullet::create();
    piercing->fire(map, {300, 300}, {0, 0}, false);
    // Five frames of overlap still cost each enemy one hit, because the bullet does not strike
    // again a unit it has already struck.
    step(5);
    EXPECT_FLOAT_EQ(first->getHP(), 1000 - hurt);
    EXPECT_FLOAT_EQ(second->getHP(), 1000 - hurt);
    piercing->destroy();

    map->setFocusEnemy(target);
    TestBullet* focus = TestBullet::create();
    focus->fire(map, {300, 300}, {0, 0}, true);
    focus->setConvergeable(true);
    focus->setConvergeTarget(target);
    step(1);
    EXPECT_FLOAT_EQ(first->getHP(), 1000 - hurt);
    // One hit from the piercing bullet and one from the focus bullet. The other two overlap the
    // focus bullet as well, but it passes them by.
    EXPECT_FLOAT_EQ(target->getHP(), 1000 - 2 * hurt);
}

TEST_F(EnemyTest, SlowingBulletFillsItsKindsSlotAndTheMarkerGoesWhenTheSlotRunsOut)
{
    Enemy* enemy = standingEnemy({300, 300}, 1000);
    TestBullet* bubble = TestBullet::create(TURRET_BUBBLE);
    bubble->carrySlow(0.5f, 3);
    bubble->fire(map, {300, 300}, {0, 0}, true);
    // Called directly on an enemy that was not launched, so the hit is taken without a move that
    // would already use up a frame of the slow.
    enemy->updateVSBullet();
    EXPECT_EQ(enemy->getSpeedCutCount(0), 3);
    EXPECT_FLOAT_EQ(enemy->getSpeedCutRate(0), 0.5f);
    EXPECT_NE(enemy->getChildByTag(Enemy::kSlowMarkTags[0]), nullptr);
    // The third call still moves at half speed, but it brings the count to 0 and removes the
    // marker. Full speed returns with the fourth call, so the marker goes one update before the
    // slow does.
    for (int i = 0; i < 3; ++i) enemy->updateMove();
    EXPECT_FLOAT_EQ(enemy->getSpeedFactor(), 0.5f);
    EXPECT_EQ(enemy->getChildByTag(Enemy::kSlowMarkTags[0]), nullptr) << "the slot has run out";
    enemy->updateMove();
    EXPECT_FLOAT_EQ(enemy->getSpeedFactor(), 1.0f);
}

TEST_F(EnemyTest, SplashFallsOffWithDistanceAndSparesTheCentre)
{
    map->setFreezing(false);  // splashes reach the enemies of the map's list: let one spawn
    step(60);
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    Enemy* enemy = map->getEnemyArray().front();
    struct Case {
        float distance;
        float health;  // after a splash of 100 over a radius of 50
    };
    // The damage is 100 * (1 - distance / 50): at 10 points 80 is lost, at 25 points 50, at the
    // rim nothing. Distance 0 would give the full 100 by that rule but is spared.
    const Case cases[] = {{0, 1000}, {10, 920}, {25, 950}, {50, 1000}, {51, 1000}};
    for (const Case& c : cases) {
        // No frame is stepped inside the loop, so the enemy does not walk away from the distance
        // being tested.
        enemy->setPosition({400 + c.distance, 300});
        enemy->setHP(1000);
        map->searchTargetAndAttack({400, 300}, 50, 100, TURRET_SUNFLOWER, false, nullptr);
        EXPECT_FLOAT_EQ(enemy->getHP(), c.health) << c.distance;
    }
    enemy->setPosition({410, 300});
    map->searchTargetAndAttack({400, 300}, 50, 100, TURRET_GOURD, false, nullptr);
    EXPECT_FLOAT_EQ(enemy->getHP(), 1000) << "a gourd has no splash";
}

// The bar's hides, frame by frame, as the delayed hide actions they stand for would have done them.
TEST_F(EnemyTest, HealthBarHidesOnTheFramesItsFormerDelayedHidesWould)
{
    // 's' a hit that shows the bar anew, 'a' an area attack (its hide waits beside the others), 'p' a
    // poison tick (shown, no hide), 'e' a poison's end (one more hide), 'd' a death.
    struct Case {
        const char* name;
        std::vector<std::pair<int, char>> events;  // (frame, what), in frame order
    };
    // At 60 frames a second a hide comes about 120 frames after its event, and the late 'p' events
    // reveal which hides are left. With area attacks at 0 and 60, the tick at 150 shows the bar
    // until the second hide near 180. With both at 0, the tick at 125 finds no hide left and the
    // bar stays shown to the end. After a death at 20, the tick at 40 does the same.
    const Case cases[] = {
        {"one hit", {{0, 's'}}},
        {"a hit renews the time", {{0, 's'}, {60, 's'}}},
        {"area hides wait beside each other", {{0, 'a'}, {60, 'a'}, {150, 'p'}}},
        {"two area attacks in one frame", {{0, 'a'}, {0, 'a'}, {125, 'p'}}},
        {"a hit drops the waiting area hides", {{0, 'a'}, {30, 's'}, {125, 'p'}}},
        {"a poison's end after its ticks", {{0, 's'}, {10, 'p'}, {50, 'e'}, {130, 'p'}}},
        {"a death drops every hide", {{0, 's'}, {20, 'd'}, {40, 'p'}}},
    };
    // Long enough for the latest hide, started at frame 60 and due near 180, and for seeing that
    // nothing changes after it.
    constexpr int kFrames = 320;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyHPBar* bar = EnemyHPBar::create();
        ASSERT_NE(bar, nullptr);
        // A plain node that runs real delayed hides serves as the reference; it gets the same
        // events as the bar in the same frames.
        platform::Node* former = platform::Node::create();
        for (platform::Node* node : {static_cast<platform::Node*>(bar), former}) {
            map->addChild(node);
            node->setVisible(false);
        }
        // Builds a new action on each call, since several hides may be waiting on the node at the
        // same time.
        auto laterHide = [] {
            return platform::Sequence::create(platform::DelayTime::create(2.0f), platform::Hide::create());
        };
        std::string shown, formerShown;
        std::size_t next = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Applies all events of this frame before stepping it; a loop rather than a single
            // test, because one case has two events in frame 0.
            for (; next < c.events.size() && c.events[next].first == frame; ++next) {
                switch (c.events[next].second) {
                case 's':
                    bar->showForAWhile();
                    // A hit clears the hides already waiting, which is what sets it apart from the
                    // area attack below, where they are left to run.
                    former->stopAllActions();
                    former->setVisible(true);
                    former->runAction(laterHide());
                    break;
                case 'a':
                    bar->hideLater();
                    bar->setVisible(true);
                    former->runAction(laterHide());
                    former->setVisible(true);
                    break;
                case 'p':
                    bar->setVisible(true);
                    former->setVisible(true);
                    break;
                case 'e':
                    bar->hideLater();
                    former->runAction(laterHide());
                    break;
                case 'd':
                    bar->cancelHides();
                    bar->setVisible(false);
                    former->stopAllActions();
                    former->setVisible(false);
                    break;
                }
            }
            step(1);
            // One character a frame, so the place where the two strings differ is the frame where
            // the bar went wrong.
            shown += bar->isVisible() ? '1' : '0';
            formerShown += former->isVisible() ? '1' : '0';
        }
        EXPECT_EQ(shown, formerShown);
        // Two nodes that never showed would match as well, so at least one visible frame is
        // required.
        EXPECT_NE(shown.find('1'), std::string::npos);
        bar->removeFromParent();
        former->removeFromParent();
    }
}

TEST_F(EnemyTest, ASplashOfALookStillPlayingStartsItsPictureAgainInsteadOfAddingOne)
{
    Enemy* enemy = standingEnemy({300, 300}, 1000);
    platform::Texture* texture = platform::Texture::create("splash strip", 64, 16);
    platform::Vector<platform::SpriteFrame> frames;
    for (int i = 0; i < 4; ++i)
        frames.pushBack(platform::SpriteFrame::create(texture, platform::Rect(16.0f * i, 0, 16, 16)));
    platform::Vector<platform::SpriteFrame> three;
    for (int i = 0; i < 3; ++i) three.pushBack(frames[static_cast<std::size_t>(i)]);
    platform::Vector<platform::SpriteFrame> one;
    one.pushBack(frames[3]);
    // 0.1 s a frame: 18 frames of play, and 6.
    // Held as the game's catalog holds its looks.
    const platform::RefPtr<platform::Animation> look = platform::Animation::createWithSpriteFrames(three, 0.1f);
    const platform::RefPtr<platform::Animation> otherLook = platform::Animation::createWithSpriteFrames(one, 0.1f);

    // The splash picture is found as the child that was not there before the hit.
    std::set<platform::Node*> before(enemy->getChildren().begin(), enemy->getChildren().end());
    enemy->showAttacked(1.0f, look.get());
    platform::Sprite* picture = nullptr;
    for (platform::Node* child : enemy->getChildren())
        if (!before.count(child)) picture = dynamic_cast<platform::Sprite*>(child);
    ASSERT_NE(picture, nullptr);
    const std::size_t withOne = enemy->getChildrenCount();
    // A frame of the look lasts 6 steps, so after 7 the second one shows and a restart can be told
    // from a play that just goes on.
    step(7);
    EXPECT_TRUE(picture->isFrameDisplayed(frames[1]));

    enemy->showAttacked(1.0f, look.get());
    EXPECT_EQ(enemy->getChildrenCount(), withOne) << "the same look plays on its one picture";
    EXPECT_TRUE(picture->isFrameDisplayed(frames[0])) << "from its first frame again";
    enemy->showAttacked(1.0f, otherLook.get());
    EXPECT_EQ(enemy->getChildrenCount(), withOne + 1) << "another look has a picture of its own";

    // Counted from the restart: the third frame covers the steps up to 18, so at 17 it still shows
    // and one more step ends the play. Without the restart it would have ended 7 steps earlier.
    step(17);
    EXPECT_TRUE(picture->isVisible() && picture->isFrameDisplayed(frames[2]));
    step(1);
    EXPECT_FALSE(picture->isVisible()) << "a splash's picture goes when its play ends";
    enemy->showAttacked(1.0f, look.get());
    EXPECT_TRUE(picture->isVisible());
    // The finished picture was hidden, not removed, and is used again, so the count stays at one
    // picture for each look.
    EXPECT_EQ(enemy->getChildrenCount(), withOne + 1);
    // Four hits of 1 were dealt: reusing a picture does not swallow the damage.
    EXPECT_FLOAT_EQ(enemy->getHP(), 996);
}

TEST_F(EnemyTest, AMarkLaidAgainRestartsOnItsOnePicture)
{
    Enemy* enemy = standingEnemy({300, 300}, 1000);
    enemy->showAttackedAni(TURRET_TOXIC);
    platform::Sprite* mark = dynamic_cast<platform::Sprite*>(enemy->getChildByTag(Enemy::kTagLastingMark));
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(mark->getNumberOfRunningActions(), 1u) << "the mark's look is missing from the fixture's pictures";
    const platform::SpriteFrame* first = mark->getSpriteFrame();
    const std::size_t children = enemy->getChildrenCount();
    step(30);
    // Were the mark still on its first frame, the check after the second call would pass without
    // any restart.
    ASSERT_NE(mark->getSpriteFrame(), first) << "the look has moved on";
    enemy->showAttackedAni(TURRET_TOXIC);
    EXPECT_EQ(enemy->getChildByTag(Enemy::kTagLastingMark), mark);
    EXPECT_EQ(enemy->getChildrenCount(), children);
    EXPECT_EQ(mark->getSpriteFrame(), first);
    // A single running action shows that the old play was stopped and not left running beside the
    // new one.
    EXPECT_EQ(mark->getNumberOfRunningActions(), 1u);
}

}  // namespace
