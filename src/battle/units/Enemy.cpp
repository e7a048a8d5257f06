// An enemy's set-up, walk, slow-downs and poison; its hits and death are in Enemy_Hits.cpp.
#include "battle/units/Enemy.h"

#include "battle/units/EnemyHPBar.h"
#include "battle/units/EnemyKinds.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"

#include <cmath>
#include <cstdio>

using platform::Size;
using platform::Sprite;
using platform::Vec2;

// Builds an enemy from its kind and steps it along its waypoints, with slow-downs and poison
// counted in frames. setEnemyType must run before setFaceTo and launchEnemy, because it fills in
// the speeds and the body they use. After launch, update moves the enemy, tests bullets and ticks
// poison while status is STATUS_LIVE. Slow slots shrink speedFactor, while double speed and
// freezing change velocity itself, so these effects combine by multiplication.
platform::Vector<Enemy> Enemy::enemyCacheArray;

namespace {

constexpr float kWalkDelayNormal = 0.09f;
constexpr float kWalkDelayDouble = 0.045f;
// An enemy turns at a waypoint once it is closer than this in both axes.
constexpr float kTurnDistance = 4.0f;

}  // namespace

Enemy* Enemy::create() { return platform::makeAutoreleased<Enemy>(); }

// Shown in front of the others while it is the focus target.
Enemy::Enemy() : BattleTarget(7, 6) { resetData(false); }

bool Enemy::init()
{
    loadBulletBombAnimation();
    return true;
}

void Enemy::loadBulletBombAnimation()
{
    releaseHitAnimations();
    loadHitAnimations(bodyCentre());
}

void Enemy::resetData(bool reloadAnimations)
{
    bodySize = Size(70, 70);
    setContentSize(bodySize);
    status = STATUS_LIVE;
    flyable = false;
    hp = fullHP = 500;
    speedFactor = 1;
    for (int slot = 0; slot < kSpeedCutSlots; ++slot) {
        speedCutCounts[slot] = 0;
        speedCutRates[slot] = 0;
        slowJustLaid[slot] = false;
    }
    speedCutActive = false;
    cutHPActive = false;
    cutHPValue = 0;
    cutHPTotalCount = 0;
    cutHPCount = 0;
    for (bool& playing : bombPlaying) playing = false;
    alive = true;
    last = false;
    freezeNumber = 0;
    lastHitTurret = -1;
    lastHitWay = "";
    // A spare enemy must not walk into its next wave under the slow and poison marks of its last.
    removeMarks();
    if (reloadAnimations) loadBulletBombAnimation();
}

void Enemy::removeMarks()
{
    removeChildByTag(kTagLastingMark);
    for (int slot = 0; slot < kSpeedCutSlots; ++slot) {
        if (kSlowMarkTags[slot] == 0 || !getChildByTag(kSlowMarkTags[slot])) continue;
        removeChildByTag(kSlowMarkTags[slot]);
        if (isTurretType(markOwners[slot])) bombPlaying[markOwners[slot]] = false;
    }
}

void Enemy::setFlyable(bool canFly)
{
    flyable = canFly;
    speedX = speedY = canFly ? 2.0f : 1.4f;
}

// The hit sprites sit at the body's centre, so they move with its size: a side of 90 puts them at
// (45, 45).
void Enemy::resetEnemyBodySize(Size size)
{
    bodySize = size;
    setContentSize(size);
    for (Sprite* hit : bombSprites)
        if (hit) hit->setPosition(bodyCentre());
}

void Enemy::setEnemyType(EnemyType type)
{
    enemyType = type;
    const int kind = baseEnemyKind(type);
    const int theme = GameGlobal::sharedGlobal().getCurrentTheme();
    const int digit = theme <= 4 ? theme : theme - 4;
    char frameName[48];
    std::snprintf(frameName, sizeof frameName, "theme%d/%d1.png", digit, kind);
    platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    const bool pooled = status == STATUS_POOLED;
    if (pooled && body) {
        if (frame) body->setSpriteFrame(frame);
        body->setVisible(true);
    } else {
        // A kind without a picture still walks, as an empty body, so that a broken atlas shows up
        // as a missing picture instead of a missing enemy.
        body = frame ? Sprite::createWithSpriteFrame(frame) : Sprite::create();
    }

    const EnemyKindNumbers numbers = enemyKindNumbers(type);
    setFlyable(numbers.flyable);
    resetEnemyBodySize(Size(numbers.size, numbers.size));
    speedX = speedY = numbers.speed;

    body->setAnchorPoint({0, 0});
    body->setPosition(0, 0);
    if (!pooled || !body->getParent()) addChild(body, 0);
    setAnchorPoint({0.5f, 0.5f});

    if (!deathSprite) {
        deathSprite = Sprite::create();
        addChild(deathSprite, 1);
    }
    if (blankFrame) deathSprite->setSpriteFrame(blankFrame.get());
    deathSprite->setPosition(bodyCentre());
    deathSprite->setVisible(false);  // a reused enemy must not show its last death

    if (!hpBar) {
        hpBar = EnemyHPBar::create();
        if (hpBar) addChild(hpBar, 600);
    }
    if (hpBar) {
        hpBar->setPosition(bodySize.width / 2, bodySize.height);
        hpBar->setHP(1);
        hpBar->setVisible(false);
    }

    if (!convergeSign) {
        convergeSign = Sprite::createWithSpriteFrameName("converge.png");
        if (convergeSign) {
            addChild(convergeSign, 700);
            if (platform::Animate* marker = AnimationManager::getInstance()->createAnimate(ANIMATION_FOCUS_MARKER))
                convergeSign->runAction(platform::RepeatForever::create(marker));
        }
    }
    if (convergeSign) {
        convergeRestY = bodySize.height + 20;
        convergeSign->setPosition(bodySize.width / 2, convergeRestY);
        convergeSign->setVisible(false);
    }
}

void Enemy::setHP(float h) { hp = fullHP = h; }

// Rebuilds velocity from the undoubled speeds, so double speed has to be applied again at each
// turn: 1.4 to the right becomes 2.8.
void Enemy::setFaceTo(int direction)
{
    switch (direction) {
    case DIRECTION_UP: velocity = Vec2(0, speedY); break;
    case DIRECTION_RIGHT: velocity = Vec2(speedX, 0); break;
    case DIRECTION_DOWN: velocity = Vec2(0, -speedY); break;
    case DIRECTION_LEFT: velocity = Vec2(-speedX, 0); break;
    default: return;  // maps use only the four directions; the walk goes on as it was
    }
    faceTo = direction;
    if (GameGlobal::sharedGlobal().isSpeedable()) velocity = velocity * 2;
}

// The index restarts at 0 so that a reused enemy begins its new road at the first point.
void Enemy::initWayPoints(const std::vector<TivPoint>& points)
{
    wayPoints = points;
    wayPointIndex = 0;
}

platform::Animate* Enemy::getAnimate() const
{
    if (!isKnownEnemyType(enemyType)) return nullptr;
    platform::Animation* walk = AnimationManager::getInstance()->getAnimation(static_cast<TivAnimationType>(enemyType));
    platform::Animate* play = platform::Animate::create(walk);
    // Every enemy of the kind walks on the one shared cycle: the pace is this walk's own.
    if (play) play->setDelayPerUnit(GameGlobal::sharedGlobal().isSpeedable() ? kWalkDelayDouble : kWalkDelayNormal);
    return play;
}

void Enemy::restartWalk()
{
    platform::Animate* walk = getAnimate();
    if (!walk || !body) return;
    body->stopAllActions();
    body->runAction(platform::RepeatForever::create(walk));
}

void Enemy::launchEnemy()
{
    restartWalk();
    scheduleUpdate();
}

void Enemy::update(float dt)
{
    (void)dt;
    if (status != STATUS_LIVE) return;
    updateMove();
    if (status != STATUS_LIVE) return;
    // A focused enemy walking along the top row keeps its marker under the top bar.
    if (isConvergeVisible()) placeConvergeSign();
    updateVSBullet();
    updateCutHP();
}

void Enemy::updateMove()
{
    // Freezing skips the slow countdown as well as the step, so slows resume with their remaining
    // frames; poison still ticks from update.
    if (freezeNumber > kFrozenMark) return;
    const Vec2 p = getPosition();
    if (wayPointIndex < static_cast<int>(wayPoints.size())) {
        const TivPoint& w = wayPoints[static_cast<std::size_t>(wayPointIndex)];
        // The turn happens where the enemy stands, without snapping to the waypoint: with the
        // waypoint at x 100, an x of 96.5 is near enough and 96 is not.
        if (std::fabs(p.x - w.position.x) < kTurnDistance && std::fabs(p.y - w.position.y) < kTurnDistance) {
            setFaceTo(w.direction);
            ++wayPointIndex;
        }
    }
    // Run before the step so that this frame uses the current factor: velocity 1.4 at rate 0.5
    // moves 0.7.
    updateCutSpeed();
    setPosition(p + velocity * speedFactor);
}

void Enemy::setSpeedCutCount(int slot, int frames)
{
    if (slot < 0 || slot >= kSpeedCutSlots) return;
    speedCutCounts[slot] = frames;
}

void Enemy::setSpeedCutRate(int slot, float rate)
{
    if (slot < 0 || slot >= kSpeedCutSlots) return;
    speedCutRates[slot] = rate;
    speedCutActive = true;
}

void Enemy::updateCutSpeed()
{
    if (!speedCutActive) return;
    speedFactor = 1.0f;
    bool any = false;
    for (int slot = 0; slot < kSpeedCutSlots; ++slot) {
        if (speedCutCounts[slot] <= 0) continue;
        --speedCutCounts[slot];
        // Only the strongest slow acts; a weaker one keeps counting without slowing.
        if (speedCutRates[slot] < speedFactor)
            speedFactor = speedCutRates[slot];
        else
            speedCutRates[slot] = 1.0f;
        any = true;
    }
    if (!any) {
        speedFactor = 1.0f;
        speedCutActive = false;
        for (float& rate : speedCutRates) rate = 1.0f;
    }
    // A slot that has run out drops its mark.
    for (int slot = 0; slot < kSpeedCutSlots; ++slot) {
        const int tag = kSlowMarkTags[slot];
        if (tag == 0 || speedCutCounts[slot] >= 1 || !getChildByTag(tag)) continue;
        if (isTurretType(markOwners[slot])) bombPlaying[markOwners[slot]] = false;
        removeChildByTag(tag);
    }
}

void Enemy::laySlow(int slot, int frames, float rate)
{
    if (slot < 0 || slot >= kSpeedCutSlots) return;
    // A stop is told in frames of battle time: at double speed a frame holds two of them.
    if (rate == 0 && GameGlobal::sharedGlobal().isSpeedable()) frames = (frames + 1) / 2;
    setSpeedCutCount(slot, frames);
    setSpeedCutRate(slot, rate);
    slowJustLaid[slot] = true;
}

void Enemy::rescaleStops(bool toDoubleSpeed)
{
    for (int slot = 0; slot < kSpeedCutSlots; ++slot) {
        if (speedCutCounts[slot] <= 0 || speedCutRates[slot] != 0) continue;
        speedCutCounts[slot] = toDoubleSpeed ? (speedCutCounts[slot] + 1) / 2 : speedCutCounts[slot] * 2;
    }
}

void Enemy::changeToSpeed2x()
{
    velocity = velocity * 2;
    rescaleStops(true);
    restartWalk();
}

void Enemy::changeToSpeed1x()
{
    velocity = velocity * 0.5f;
    rescaleStops(false);
    restartWalk();
}

// Shrinks velocity to almost nothing instead of zeroing it, so the direction survives and
// removefreezeEnemy can scale it back: 1.4 becomes 0.000007 and then about 1.4 again.
void Enemy::freezeEnemy()
{
    velocity = velocity / 200000.0f;
    restartWalk();
}

// Must be paired with one freezeEnemy; alone it would turn 1.4 into 280000.
void Enemy::removefreezeEnemy()
{
    velocity = velocity * 200000.0f;
    restartWalk();
}
