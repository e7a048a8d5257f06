// How an obstacle is hit: what it lets its bullets decide, the damage entries, the hit animations,
// and its destruction with the coins and the bonus it releases.
#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretConstants.h"
#include "battle/units/EnemyHPBar.h"
#include "battle/units/Obstacle.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

using platform::Sprite;
using platform::Vec2;

// Takes a live obstacle from its per-frame bullet and poison checks through damage to destruction
// and payment. Bullets pass admits and strikeBy, while area and splash damage enter through the
// showAttacked overloads. Two marks track its life: destroy clears alive at once, which shuts out
// further damage, but status turns to STATUS_DEAD in callbackAfterDestroy, once the smoke has
// played. That callback then pays the coins and releases the bonuses, so the obstacle must stay in
// existence until it has run.
void Obstacle::update(float dt)
{
    (void)dt;
    if (status != STATUS_LIVE) return;
    updateVSBullet();
    updateCutHP();
}

Vec2 Obstacle::bulletHitCentre() const { return getPosition() + bodyCentre(); }

bool Obstacle::admits(const BulletBase& bullet) const { return hasType() && bullet.mayHit(*this); }

void Obstacle::strikeBy(BulletBase& bullet) { bullet.strike(*this); }

void Obstacle::showAttacked(BulletBase* bullet)
{
    if (!alive || !hasType()) return;
    bullet->hitObstacle(*this);
}

void Obstacle::showAttacked(float damage, TurretType type)
{
    if (!alive || !hasType()) return;
    showHPBarForAWhile();
    // Traced before loseHealth, so the trace sees the obstacle with its health from before this
    // hit.
    battletrace::obstacleHit(*this, type, "area", damage);
    if (loseHealth(damage)) showAttackedAni(type);
}

void Obstacle::showAttacked(float damage, platform::Animation* animation, int turretType)
{
    if (!alive || !hasType()) return;
    showHPBarForAWhile();
    battletrace::obstacleHit(*this, turretType, "splash", damage);
    if (loseHealth(damage)) playOnce(animation);
}

void Obstacle::showAttackedAni(TurretType type)
{
    const TurretConstants* kind = turretConstants(type);
    // A type without constants shows no animation, though showAttacked has already taken the
    // health by then.
    if (!alive || !kind) return;
    playHitAnimation(type, kind->hit.obstacleRuns, false, kind->hit.blankOnObstacle);
}

void Obstacle::setCutHPValue(float perTick, int totalFrames, int source)
{
    // destroy has cleared cutHPActive, and this guard keeps a late poison from reaching the base
    // class afterwards.
    if (!alive || !hasType()) return;
    BattleTarget::setCutHPValue(perTick, totalFrames, source);
}

void Obstacle::destroy()
{
    if (!alive || !hasType()) return;  // a second destruction would pay twice
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/jamdie.mp3");
    // Cleared before the smoke starts, so a second call during the animation returns at the guard
    // above and only one callback is queued.
    alive = false;
    cutHPActive = false;
    if (convergeSign) convergeSign->stopAllActions();
    if (hpBar) hpBar->cancelHides();
    unscheduleUpdate();
    // The poison's picture goes with it.
    if (isTurretType(poisonTurret) && bombSprites[poisonTurret]) {
        bombSprites[poisonTurret]->stopAllActions();
        bombSprites[poisonTurret]->setVisible(false);
    }
    platform::CallFunc* after = platform::CallFunc::create([this] { callbackAfterDestroy(); });
    if (platform::Animate* smoke = AnimationManager::getInstance()->createAnimate(ANIMATION_SMOKE))
        deathSprite->runAction(platform::Sequence::create(smoke, after));
    else
        deathSprite->runAction(after);
}

void Obstacle::callbackAfterDestroy()
{
    status = STATUS_DEAD;
    // Based on full health, not on what was left: an iceStone with 350 gives 46.67, cut to 46.
    const int coins = coinReward();
    battletrace::obstacleDestroyed(*this, coins);
    if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap()) {
        map->addCoinNums(coins, "obstacle");
        const platform::Rect body = getRect();
        map->showAddCoinAnimation(platform::Vec2(body.getMidX(), body.getMaxY()), coins);
    }
    // Each of the three calls tests its own flag, so one obstacle can release several bonuses.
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
    // Of the 26 draws 0..25, six (0..5) give kind 1 and five go to each other kind, so kind 1
    // comes up about 23% of the time and the rest about 19% each. A draw of 13 gives 4.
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
