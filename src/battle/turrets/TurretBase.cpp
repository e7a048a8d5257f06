// The turret base: looks, levels, attack data, cadence, speeds, the prop and the upgrade icon.
#include "battle/turrets/TurretBase.h"

#include "battle/TivTMXTiledMap.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Layer.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"
#include "presentation/MusicManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using platform::Sprite;
using platform::Vec2;

namespace {

// Gives a turret its pictures, its attack numbers and its rhythm. The constructor loads what does
// not depend on the level, init then builds the sprites and the numbers of level one, and
// setTurretLevel changes both later. The rhythm is counted in updates: attackDelay holds seconds
// with the speed prop already in it, reloadFrames is worked out from it for the battle's speed,
// and update calls attackStep when the count is reached. The upgrade icon lives in a layer of the
// map, so it is placed and removed apart from the turret.
std::string frameName(TurretType type, const char* pattern)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, kTurretTypeNames[type]);
    return name;
}

platform::SpriteFrame* findFrame(const std::string& name)
{
    return platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// The fraction is cut off: 1.5 seconds give 90 frames, 0.125 seconds give 7.
int framesOf(float seconds) { return static_cast<int>(seconds * 60); }

}  // namespace

TurretBase::TurretBase(TurretType type) : bodySize(kBodySide, kBodySide), turretType(type)
{
    setContentSize(bodySize);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A turret can be built without a battle; it then keeps the default pause state and bullet
    // order.
    if (TivTMXTiledMap* battle = map()) {
        paused = battle->isPause();
        bulletZOrder = TivTMXTiledMap::kBulletZOrder;
    }
    const TurretConstants& numbers = constants();
    bulletSpeedX = bulletSpeedY = numbers.bulletSpeed;
    bombable = numbers.bombable;
    // The frames come from the kind's atlas "turret/<name>.plist", which the animation catalog loads.
    initSpriteFrameLevel23();
    AnimationManager* animations = AnimationManager::getInstance();
    for (int level = 0; level < kTurretLevelCount; ++level)
        attackAnimates[level] =
            animations->createAnimate(static_cast<TivAnimationType>(numbers.attackAnimations[level]));
}

TurretBase::~TurretBase() = default;

TivTMXTiledMap* TurretBase::map() { return TivTMXTiledMap::sharedMap(); }

bool TurretBase::init()
{
    initSpriteFrameLevel1();
    return true;
}

void TurretBase::initSpriteFrameLevel23()
{
    topFrames[TURRET_LV2] = findFrame(frameName(turretType, "%s21.png"));
    topFrames[TURRET_LV3] = findFrame(frameName(turretType, "%s31.png"));
    // Both gourds show one base at every level. The next three kinds get no base frames here, so
    // setTurretLevel leaves their base sprite as it is.
    switch (turretType) {
    case TURRET_GOURD:
    case TURRET_FIRE_GOURD:
        baseFrames[TURRET_LV2] = findFrame(frameName(turretType, "%sBase.png"));
        baseFrames[TURRET_LV3] = baseFrames[TURRET_LV2];
        break;
    case TURRET_ELECTRONIC_BALL:
    case TURRET_MUSHROOM:
    case TURRET_PLANE: break;
    default:
        baseFrames[TURRET_LV2] = findFrame(frameName(turretType, "%sBase2.png"));
        baseFrames[TURRET_LV3] = findFrame(frameName(turretType, "%sBase3.png"));
        break;
    }
}

void TurretBase::initSpriteFrameLevel1()
{
    baseSprite = turretType == TURRET_ELECTRONIC_BALL
                     ? nullptr
                     : Sprite::createWithSpriteFrameName(frameName(turretType, "%sBase.png"));
    // An empty sprite stands in for a picture that is absent, so that both parts can be placed and
    // added below.
    if (!baseSprite) baseSprite = Sprite::create();
    topSprite = Sprite::createWithSpriteFrameName(frameName(turretType, "%s11.png"));
    if (!topSprite) topSprite = Sprite::create();
    for (Sprite* part : {baseSprite, topSprite}) {
        part->setAnchorPoint(Vec2(0.5f, 0.5f));
        part->setPosition(bodySize.width / 2, bodySize.height / 2);
    }
    addChild(baseSprite, 0);
    addChild(topSprite, 2);
    initAttackData();
}

void TurretBase::initAttackData()
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    hurt = global.getTurretHurt(turretType, turretLevel);
    attackRange = global.getTurretAttackRange(turretType, turretLevel);
    attackDelay = global.getTurretAttackDelay(turretType, turretLevel);
    // The delay has just been read afresh from the table, so a running prop has to halve it again;
    // otherwise changeToSpeed1xProp would double a delay that was never halved. A delay of 2
    // seconds becomes 1, which is 60 frames, or 30 at double speed.
    if (attackSpeedProp) attackDelay *= 0.5f;
    reloadFrames = framesOf(attackDelay);
    if (global.isSpeedable()) changeToSpeed2x();
    initUpgradeIcon();
}

void TurretBase::setTurretLevel(TurretLevel level)
{
    // The level is an index into the frame and animation arrays, so one out of range is ignored.
    if (level < TURRET_LV1 || level > TURRET_LV3) return;
    turretLevel = level;
    if (level != TURRET_LV1) {
        if (baseFrames[level] && baseSprite) baseSprite->setSpriteFrame(baseFrames[level].get());
        if (topFrames[level] && topSprite) topSprite->setSpriteFrame(topFrames[level].get());
    }
    initAttackData();
}

void TurretBase::initUpgradeIcon()
{
    // The first call only makes the icon, hidden and without a place; a later one, from
    // launchTurret or a level change, puts it above the turret. The place is in world space
    // because the icon is no child of the turret.
    if (upgradeIcon) {
        upgradeIcon->setPosition(convertToWorldSpace(
            Vec2(bodySize.width * 0.5f, bodySize.height + upgradeIcon->getContentSize().height * 0.5f)));
        return;
    }
    TivTMXTiledMap* battle = map();
    if (!battle || !battle->getUpgradeIconLayer()) return;
    upgradeIcon = Sprite::createWithSpriteFrameName("autoup.png");
    if (!upgradeIcon) upgradeIcon = Sprite::create();
    upgradeIcon->setVisible(false);
    battle->getUpgradeIconLayer()->addChild(upgradeIcon, 600);
    if (platform::Animate* blink = AnimationManager::getInstance()->createAnimate(ANIMATION_AUTO_UPGRADE))
        upgradeIcon->runAction(platform::RepeatForever::create(blink));
}

void TurretBase::launchTurret() { initUpgradeIcon(); }

void TurretBase::removeUpgradableIcon()
{
    // The icon would stay in the map's layer without this. Once the pointer is null
    // updateUpgradable does nothing, but a later initAttackData makes a new icon.
    if (upgradeIcon) upgradeIcon->removeFromParent();
    upgradeIcon = nullptr;
}

void TurretBase::updateUpgradable()
{
    if (!upgradeIcon) return;
    TivTMXTiledMap* battle = map();
    // The top level is tested first, so that no price is asked for a level above it. Having
    // exactly the price is enough to show the icon.
    if (turretLevel == TURRET_LV3 ||
        TivTMXTiledMap::_currentCoinNum < GameGlobal::sharedGlobal().getTurretCoinNums(turretType, turretLevel + 1)) {
        upgradeIcon->setVisible(false);
        return;
    }
    upgradeIcon->setVisible(!(battle && battle->isUpgradeVisible()));
}

void TurretBase::update(float dt)
{
    (void)dt;
    // This comes before the pause test, so the icon follows the coins in a paused battle too.
    updateUpgradable();
    if (paused) return;
    ++frameCounter;
    // With reloadFrames at 30 the attack step runs on the 30th update. While searching is set it
    // runs on every update, and the count starts again after each step.
    if (frameCounter < reloadFrames && !searching) return;
    attackStep();
    frameCounter = 0;
}

// attackDelay stays untouched, so changing speed back and forth loses nothing. frameCounter is
// kept as well: at 40 of 60 frames, a change to 30 lets the next update attack.
void TurretBase::changeToSpeed1x() { reloadFrames = framesOf(attackDelay); }

void TurretBase::changeToSpeed2x() { reloadFrames = framesOf(attackDelay * 0.5f); }

void TurretBase::changeToSpeed2xProp()
{
    // The prop halves the delay once; a second start while it runs changes nothing.
    if (!attackSpeedProp) {
        attackSpeedProp = true;
        attackDelay *= 0.5f;
    }
    reloadFrames = framesOf(GameGlobal::sharedGlobal().isSpeedable() ? attackDelay * 0.5f : attackDelay);
}

void TurretBase::changeToSpeed1xProp()
{
    // Only a delay that the prop halved is doubled, so a second end of the prop changes nothing.
    if (attackSpeedProp) {
        attackSpeedProp = false;
        attackDelay *= 2;
    }
    reloadFrames = framesOf(GameGlobal::sharedGlobal().isSpeedable() ? attackDelay * 0.5f : attackDelay);
}

Vec2 TurretBase::getBulletShootPosition() const
{
    const Vec2& p = getPosition();
    if (!constants().muzzleAhead || !topSprite) return p;
    // The sprite turns clockwise from pointing up, while cos and sin count the other way from
    // pointing right. Rotation 0 gives 90 degrees and a point 10 above the turret; rotation 90
    // gives 0 degrees and a point 10 to its right.
    const float theta = (90 - topSprite->getRotation()) * 3.1415926f / 180;
    return Vec2(p.x + 10 * std::cos(theta), p.y + 10 * std::sin(theta));
}

void TurretBase::showAttackAni()
{
    platform::Animate* animate = attackAnimates[turretLevel].get();
    if (!topSprite) return;
    topSprite->stopAllActions();
    // Whatever ran on the top sprite was just stopped, so the mark is cleared even when this level
    // has no animation.
    rotating = false;
    if (!animate) return;
    // A copy is played, so the delay set for this shot does not touch the stored animation.
    platform::Animate* play = animate->clone();
    play->setDelayPerUnit(GameGlobal::sharedGlobal().isSpeedable() ? 0.01f : 0.02f);
    topSprite->runAction(play);
}

void TurretBase::playFireSound()
{
    const float throttle = constants().soundThrottle;
    if (throttle <= 0) {
        MusicManager::sharedMusic()->playPtFire(turretType);
        return;
    }
    if (!fireSoundReady) return;
    MusicManager::sharedMusic()->playPtFire(turretType);
    // Further shots stay silent until resetEffect is called, `throttle` seconds later.
    fireSoundReady = false;
    runAction(platform::Sequence::create(platform::DelayTime::create(throttle),
                                         platform::CallFunc::create([this] { resetEffect(); })));
}

int TurretBase::longestStop() const
{
    // At double speed reloadFrames is already halved, so it is doubled back: a delay of 1 second
    // gives 60 either way. An odd count loses one frame, as 45 becomes 22 and then 44.
    const int reloadInBattleTime = reloadFrames * (GameGlobal::sharedGlobal().isSpeedable() ? 2 : 1);
    return std::max(1, reloadInBattleTime - kWalkBetweenStops);
}
