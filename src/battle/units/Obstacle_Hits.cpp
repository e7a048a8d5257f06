// How an obstacle is hit: its own test against the map's bullets, the damage entries, poison, the
// hit animations, and its destruction with the coins and the bonus it releases.
#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyHPBar.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/events/NotificationCenter.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

#include <algorithm>
#include <cmath>

using platform::Sprite;
using platform::Vec2;

namespace {

// Takes an obstacle from its first hit to its payout. Each frame update tests the map's bullets
// and then applies one step of poison; area and splash damage come in through the other
// showAttacked overloads. All of these lower the same hp and end in destroy once it would run out.
// destroy clears alive at once and plays the smoke, and only after that does callbackAfterDestroy
// set STATUS_DEAD, pay the coins and release the bonuses. attackedBullets remembers which bullets
// have already hit, until their dying notice removes them.
constexpr float kHPBarShowSeconds = 2.0f;
constexpr char kBulletDying[] = "NOTI_BULLET_IS_DYING";
constexpr int kToxicHitRepeats = 6;

// For these types updateVSBullet also asks the map for a splash around the obstacle, in addition
// to the direct hit.
bool isSplashType(TurretType type)
{
    return type == TURRET_SUNFLOWER || type == TURRET_SNOWFLAKE || type == TURRET_ARROW || type == TURRET_ROCKET;
}

}  // namespace

Obstacle::~Obstacle() { platform::NotificationCenter::getInstance().removeAllObservers(this); }

void Obstacle::onEnter()
{
    platform::Node::onEnter();
    platform::NotificationCenter::getInstance().addObserver(this, kBulletDying,
                                                            [this](platform::Ref* bullet) { onBulletDying(bullet); });
}

void Obstacle::onExit()
{
    // The observer captures this, so it is removed as soon as the obstacle leaves the scene.
    platform::NotificationCenter::getInstance().removeObserver(this, kBulletDying);
    platform::Node::onExit();
}

void Obstacle::loadHitAnimations()
{
    AnimationManager* animations = AnimationManager::getInstance();
    for (TurretType type : GameGlobal::sharedGlobal().getCurrentTurretList()) {
        // Duplicates in the turret list are skipped, so each type gets at most one sprite. A type
        // missing from the list has none, and showAttackedAni then shows nothing for it.
        if (type < 0 || type >= kTurretTypeCount || bombSprites[type]) continue;
        Sprite* hit = Sprite::create();
        hit->setPosition(bodySize.width / 2, bodySize.height / 2);
        addChild(hit, 600);
        bombSprites[type] = hit;
        bombAnimates[type] = animations->createAnimate(static_cast<EffectType>(Enemy::hitEffectOf(type)));
    }
}

void Obstacle::update(float dt)
{
    (void)dt;
    if (status != STATUS_LIVE) return;
    updateVSBullet();
    // When a bullet has just destroyed the obstacle, this does nothing, because destroy has
    // cleared cutHPActive.
    updateCutHP();
}

void Obstacle::updateVSBullet()
{
    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    if (!map || !hasType()) return;
    // A hit may add bullets to the array (and move its storage): walk, by index, the ones that were
    // flying when the test began. Nothing leaves the array before the map's removal pass.
    const platform::Vector<BulletBase>& array = map->getBulletArray();
    const std::size_t flying = array.size();
    for (std::size_t i = 0; i < flying; ++i) {
        BulletBase* bullet = array.raw()[i];
        // An earlier bullet of this pass may have destroyed the obstacle; the remaining ones then
        // fly on untouched.
        if (!alive) return;
        if (bullet->getStatus() != STATUS_LIVE) continue;
        const TurretType type = bullet->getTurretType();
        // Bullets that end at their first hit fly over obstacles unless the obstacle is their focus
        // target; bullets that pass through what they hit damage every obstacle they cross.
        const bool childBomb = type == TURRET_CLUSTER_BOMB && !bullet->isParentBomb();
        // A convergeable bullet counts when this obstacle is its target. One that does not end on
        // a hit also counts while the map's focus is an obstacle, even if that is a different one.
        const bool focusShot = bullet->getConvergeable() && (bullet->getConvergeTarget() == this ||
                                                             (!bullet->getBombable() && map->isFocusObstacle()));
        const bool passThrough = !bullet->getConvergeable() && !bullet->getBombable();
        if (!childBomb && type != TURRET_PLANE && type != TURRET_OCTOPUS && !focusShot && !passThrough) continue;
        const platform::Rect bulletRect = bullet->getRect();
        const Vec2 centre = getPosition() + Vec2(bodySize.width / 2, bodySize.height / 2);
        // A plane's rotated rectangle is tested against a circle around the picture's middle, with
        // half the height as radius. For a picture of 160 by 80 the radius is 40, so the outer 40
        // on the left and right do not count. Other bullets use the upright rectangle fixed at
        // launch.
        const bool hits = type == TURRET_PLANE ? TurretBase::isRoundIntersectRotatedRectangle(
                                                     centre, bodySize.height / 2, bulletRect, bullet->getBodyRotation())
                                               : hitRect.intersectsRect(bulletRect);
        // A bullet that passes through overlaps the obstacle for several frames; without the list
        // it would do its damage in each of them.
        if (!hits || isInAttackedBulletVec(bullet)) continue;
        if (isSplashType(type))
            map->searchTargetAndAttack(getPosition(), bullet->getSplashRange(),
                                       static_cast<float>(bullet->getSplashHurt()), type, true, bullet);
        // The bullet is listed before the damage, so that a dying notice sent while showAttacked
        // runs finds an entry to erase.
        attackedBullets.push_back(bullet);
        showHPBarForAWhile();
        showAttacked(bullet);
    }
}

void Obstacle::showHPBarForAWhile()
{
    if (!hpBar) return;
    // Stopping the earlier countdown restarts the two seconds: hits at 0 s and 1.5 s hide the bar
    // at 3.5 s, not at 2 s.
    hpBar->stopAllActions();
    hpBar->setVisible(true);
    hpBar->runAction(
        platform::Sequence::create(platform::DelayTime::create(kHPBarShowSeconds), platform::Hide::create()));
}

void Obstacle::showAttacked(BulletBase* bullet)
{
    if (!alive || !hasType()) return;
    const TurretType type = bullet->getTurretType();
    if (bullet->getCutHPBool()) {
        setCutHPValue(bullet->getCutHPValue(), bullet->getCutHPTotalCount());
        poisonTurret = type;
    }
    // Obstacles take whole-number damage, child bombs included.
    const float damage = std::trunc(GameGlobal::sharedGlobal().getTurretHurt(type, bullet->getTurretLevel()));
    battletrace::obstacleHit(*this, type, bullet->getKindName(), damage);
    // Damage equal to the remaining health destroys: with 300 left, 299 leaves 1 and 300 calls
    // destroy. The stored hp is not lowered in that case.
    if (damage < hp) {
        hp -= damage;
        if (hpBar) hpBar->setHP(hp / fullHP);
        showAttackedAni(type);
    } else {
        destroy();
    }
    // Unlike an enemy, the obstacle finishes the bullet after the damage.
    if (bullet->getBombable()) bullet->destroy();
}

void Obstacle::showAttacked(float damage, TurretType type)
{
    if (!alive || !hasType()) return;
    showHPBarForAWhile();
    battletrace::obstacleHit(*this, type, "area", damage);
    if (damage >= hp) {
        destroy();
        return;
    }
    hp -= damage;
    if (hpBar) hpBar->setHP(hp / fullHP);
    showAttackedAni(type);
}

void Obstacle::showAttacked(float damage, platform::Animation* animation, int turretType)
{
    if (!alive || !hasType()) return;
    showHPBarForAWhile();
    battletrace::obstacleHit(*this, turretType, "splash", damage);
    if (damage >= hp) {
        destroy();
        return;
    }
    hp -= damage;
    if (hpBar) hpBar->setHP(hp / fullHP);
    // Without an animation the splash only does its damage.
    if (!animation) return;
    // Each splash gets its own sprite, which removes itself at the end, so several can overlap.
    // The per-type sprites of showAttackedAni play one animation at a time.
    Sprite* splash = Sprite::create();
    splash->setPosition(bodySize.width / 2, bodySize.height / 2);
    addChild(splash, 600);
    splash->runAction(platform::Sequence::create(platform::Animate::create(animation), platform::RemoveSelf::create()));
}

void Obstacle::showAttackedAni(TurretType type)
{
    if (!alive || type < 0 || type >= kTurretTypeCount) return;
    Sprite* hit = bombSprites[type];
    // A hit of the same type during its animation does not restart it; the flag is cleared by
    // resetHitAnimation, or by updateCutHP for poison.
    if (bombPlaying[type] || !hit) return;
    bombPlaying[type] = true;
    hit->stopAllActions();
    hit->setVisible(true);
    platform::CallFunc* done = platform::CallFunc::create([this, type] { resetHitAnimation(type); });
    platform::Animate* animate = bombAnimates[type].get();
    // With no animation the callback still has to run, or the flag would stay set and block this
    // type from then on.
    if (!animate)
        hit->runAction(done);
    else if (type == TURRET_TOXIC)
        hit->runAction(platform::Sequence::create(platform::Repeat::create(animate->clone(), kToxicHitRepeats), done));
    else
        hit->runAction(platform::Sequence::create(animate->clone(), done));
}

void Obstacle::resetHitAnimation(TurretType type)
{
    bombPlaying[type] = false;
    Sprite* hit = bombSprites[type];
    if (hit && (type == TURRET_BUBBLE || type == TURRET_TOXIC || type == TURRET_SNOWFLAKE)) {
        hit->stopAllActions();
        hit->setSpriteFrame("flexpos.png");
    }
}

// A new dose replaces the running one and starts counting again; doses do not add up.
void Obstacle::setCutHPValue(float perTick, int totalFrames)
{
    if (!alive || !hasType()) return;
    cutHPActive = true;
    cutHPValue = perTick;
    cutHPTotalCount = totalFrames;
    cutHPCount = 0;
}

void Obstacle::updateCutHP()
{
    if (!cutHPActive) return;
    ++cutHPCount;
    // The last counted frame ends the poison without damage, so a total of 5 with 2 per tick takes
    // 2 on four updates, 8 in all. A total of 1 or less takes nothing.
    if (cutHPCount < cutHPTotalCount) {
        // Health stays above zero here; a tick that would use it up destroys the obstacle instead.
        if (hp > cutHPValue) {
            if (hpBar) hpBar->setVisible(true);
            hp -= cutHPValue;
            if (hpBar) hpBar->setHP(hp / fullHP);
        } else {
            destroy();
        }
        return;
    }
    showHPBarForAWhile();
    cutHPActive = false;
    cutHPValue = 0;
    cutHPTotalCount = 0;
    cutHPCount = 0;
    // Stopping the toxic sprite below also drops its pending callback, so the flag must be cleared
    // by hand or the next toxic hit would show no animation.
    bombPlaying[TURRET_TOXIC] = false;
    if (Sprite* toxic = bombSprites[TURRET_TOXIC]) {
        toxic->setVisible(false);
        toxic->stopAllActions();
        toxic->setSpriteFrame("flexpos.png");
    }
}

void Obstacle::destroy()
{
    if (!alive || !hasType()) return;  // a second destruction would pay twice
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/jamdie.mp3");
    // From here on hits are refused, although getStatus() still answers STATUS_LIVE until the
    // smoke has ended.
    alive = false;
    cutHPActive = false;
    if (convergeSign) convergeSign->stopAllActions();
    if (hpBar) hpBar->stopAllActions();
    unscheduleUpdate();
    if (Sprite* toxic = bombSprites[TURRET_TOXIC]) {
        toxic->stopAllActions();
        toxic->setVisible(false);
    }
    // The payout hangs on this callback, so it runs with or without a smoke animation.
    platform::CallFunc* after = platform::CallFunc::create([this] { callbackAfterDestroy(); });
    if (platform::Animate* smoke = AnimationManager::getInstance()->createAnimate(ANIMATION_SMOKE))
        deathSprite->runAction(platform::Sequence::create(smoke, after));
    else
        deathSprite->runAction(after);
}

void Obstacle::callbackAfterDestroy()
{
    status = STATUS_DEAD;
    // The fraction is dropped: a full health of 750 pays 100 coins, and 500 pays 66.
    const int coins = coinReward();
    battletrace::obstacleDestroyed(*this, coins);
    if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap()) {
        map->addCoinNums(coins, "obstacle");
        const platform::Rect body = getRect();
        map->showAddCoinAnimation(platform::Vec2(body.getMidX(), body.getMaxY()), coins);
    }
    // The three bonuses are independent, so an obstacle with several flags set releases each of
    // them.
    createRandTurret();
    createRandProps();
    createRandCollections();
}

void Obstacle::createRandTurret()
{
    if (!givesTurret) return;
    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    if (!map) return;
    battletrace::obstacleBonus(*this, "turret", 0);
    map->initTurretAfterMapIsReady(tilePosition, -1);
}

int Obstacle::propKindForDraw(int r)
{
    // Draws 0 to 5 are six of the 26, while each other kind has five, so kind 1 is slightly more
    // likely.
    if (r <= 5) return 1;
    if (r <= 10) return 2;
    if (r <= 15) return 4;
    if (r <= 20) return 5;
    return 3;
}

void Obstacle::createRandProps()
{
    if (!givesProp) return;
    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    if (!map) return;
    const int kind = propKindForDraw(getRand(0, 25));
    battletrace::obstacleBonus(*this, "prop", kind);
    map->createProps(kind, tilePosition);
}

void Obstacle::createRandCollections()
{
    if (!givesCollection) return;
    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    if (!map) return;
    battletrace::obstacleBonus(*this, "collection", 0);
    map->randCollectItem();
}

int Obstacle::getRand(int a, int b) { return TivTMXTiledMap::getRand(a, b); }

void Obstacle::onBulletDying(platform::Ref* bullet)
{
    // The notice may concern a bullet that never hit this obstacle; then nothing is found.
    // Dropping the entry matters because a later bullet at the same address would otherwise count
    // as having hit already.
    auto found = std::find(attackedBullets.begin(), attackedBullets.end(), dynamic_cast<BulletBase*>(bullet));
    if (found != attackedBullets.end()) attackedBullets.erase(found);
}

bool Obstacle::isInAttackedBulletVec(BulletBase* bullet) const
{
    return std::find(attackedBullets.begin(), attackedBullets.end(), bullet) != attackedBullets.end();
}
