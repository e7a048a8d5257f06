// How an enemy is hit: its own test against the map's bullets, the damage entries, the hit
// animations and status effects, and its death.
#include "battle/BattleGeometry.h"
#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyHPBar.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Random.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"
#include "presentation/MusicManager.h"

#include <algorithm>

using platform::Sprite;
using platform::Vec2;

namespace {

// Turns contact with bullets, area attacks and splashes into lost health, hit animations and
// death. updateVSBullet passes each new contact to the bullet form of showAttacked; the other two
// forms take a plain damage figure. A hit that takes all the health goes to destroy, which clears
// alive at once, while status becomes STATUS_DEAD only in callbackAfterDestroy, when the death
// animation has ended. The damage entries therefore test alive, not status.
constexpr float kHPBarShowSeconds = 2.0f;

bool isSplashType(TurretType type)
{
    return type == TURRET_SUNFLOWER || type == TURRET_SNOWFLAKE || type == TURRET_ARROW || type == TURRET_ROCKET;
}

bool offersTurret(TurretType type)
{
    const std::vector<TurretType>& offered = GameGlobal::sharedGlobal().getCurrentTurretList();
    return std::find(offered.begin(), offered.end(), type) != offered.end();
}

}  // namespace

void Enemy::updateVSBullet()
{
    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    if (!map) return;
    // A hit may add child bombs to the array; walk the bullets that were flying when the test began.
    const std::vector<BulletBase*> bullets = map->getBulletArray().raw();
    const Vec2 position = getPosition();
    for (BulletBase* bullet : bullets) {
        if (!alive) return;
        if (bullet->getStatus() != STATUS_LIVE) continue;
        const TurretType type = bullet->getTurretType();
        // Focus bullets hit only their target; the octopus and the plane hit everything they cross.
        if (type != TURRET_OCTOPUS && type != TURRET_PLANE && bullet->getConvergeable() &&
            bullet->getConvergeTarget() != this)
            continue;
        const platform::Rect bulletRect = bullet->getRect();
        // The hit box is 90 percent of the body, centred on the position: a body of 70 gives a box
        // of 63 reaching 31.5 to each side.
        hitRect = platform::Rect(position.x - bodySize.width * 0.45f, position.y - bodySize.height * 0.45f,
                                 bodySize.width * 0.9f, bodySize.height * 0.9f);
        // A plane's rectangle is turned by its body rotation, so it is tested against a circle of
        // half the body height; the others use the upright box.
        const bool hits = type == TURRET_PLANE ? isRoundIntersectRotatedRectangle(position, bodySize.height / 2,
                                                                                  bulletRect, bullet->getBodyRotation())
                                               : hitRect.intersectsRect(bulletRect);
        if (!hits) continue;
        // A bullet that keeps overlapping hurts this enemy once; its entry stays until
        // onBulletDying removes it.
        if (isIinAttackedBulletVec(bullet)) continue;
        if (type == TURRET_CLUSTER_BOMB && bullet->getAvoidTarget() == this) continue;
        if (isSplashType(type)) {
            map->searchTargetAndAttack(position, bullet->getSplashRange(), static_cast<float>(bullet->getSplashHurt()),
                                       type, false, bullet);
        } else if (type == TURRET_CLUSTER_BOMB) {
            bullet->setAvoidTarget(this);
            bullet->shootChildBullets(position);
        }
        // Recorded before showAttacked, which may destroy the bullet: the dying notice can only
        // take out an entry that is already there.
        attackedBullets.push_back(bullet);
        showHPBarForAWhile(true);
        showAttacked(bullet);
    }
}

// With stopEarlier, a pending hide is cancelled, so the bar stays for two seconds after the latest
// hit instead of vanishing two seconds after the first.
void Enemy::showHPBarForAWhile(bool stopEarlier)
{
    if (!hpBar) return;
    if (stopEarlier) hpBar->stopAllActions();
    hpBar->setVisible(true);
    hpBar->runAction(
        platform::Sequence::create(platform::DelayTime::create(kHPBarShowSeconds), platform::Hide::create()));
}

void Enemy::showAttacked(BulletBase* bullet)
{
    if (!alive) return;
    // A bullet that ends at its first hit ends here, even when the hit kills.
    if (bullet->getBombable()) bullet->destroy();
    const TurretType type = bullet->getTurretType();
    if (bullet->getCutHPBool()) {
        setCutHPValue(bullet->getCutHPValue(), bullet->getCutHPTotalCount());
        poisonTurret = type;
    }
    float damage = GameGlobal::sharedGlobal().getTurretHurt(type, bullet->getTurretLevel());
    // Child bombs deal a quarter: a turret damage of 40 becomes 10.
    if (type == TURRET_CLUSTER_BOMB && !bullet->isParentBomb()) damage *= 0.25f;
    battletrace::enemyHit(*this, type, bullet->getKindName(), damage);
    lastHitTurret = type;
    lastHitWay = "bullet";
    // Damage equal to the remaining health kills, so a survivor keeps more than 0 and the bar gets
    // a fraction above 0.
    if (damage >= hp) {
        destroy();
        return;
    }
    hp -= damage;
    if (hpBar) hpBar->setHP(hp / fullHP);
    if (bullet->getCutSpeedBool()) {
        // Each slowing type has its own slot, so different slows count down side by side, while a
        // repeat from the same type overwrites its own; -1 means no slow.
        int slot = -1;
        switch (type) {
        case TURRET_BUBBLE: slot = 0; break;
        case TURRET_SNOWFLAKE: slot = 1; break;
        case TURRET_SNOWBALL: slot = 2; break;
        case TURRET_MUSHROOM: slot = 3; break;
        case TURRET_SKULL:
            slot = 4;
            skullSlowMark = true;
            break;
        default: break;
        }
        if (slot >= 0) {
            setSpeedCutCount(slot, bullet->getCutSpeedTotalCount());
            setSpeedCutRate(slot, bullet->getCutRate());
        }
    }
    showAttackedAni(type);
}

void Enemy::showAttacked(float damage, TurretType type)
{
    if (!alive) return;
    if (hpBar) {
        hpBar->runAction(
            platform::Sequence::create(platform::DelayTime::create(kHPBarShowSeconds), platform::Hide::create()));
        if (!hpBar->isVisible()) hpBar->setVisible(true);
    }
    lastHitTurret = type;
    lastHitWay = "area";
    if (damage >= hp) {
        destroy();
        return;
    }
    hp -= damage;
    if (hpBar) hpBar->setHP(hp / fullHP);
    showAttackedAni(type);
}

// A null animation still costs health; otherwise the splash runs on its own sprite, which removes
// itself at the end, so several can overlap.
void Enemy::showAttacked(float damage, platform::Animation* animation)
{
    if (!alive) return;
    showHPBarForAWhile(true);
    lastHitWay = "splash";
    if (damage >= hp) {
        destroy();
        return;
    }
    hp -= damage;
    if (hpBar) hpBar->setHP(hp / fullHP);
    if (!animation) return;
    Sprite* splash = Sprite::create();
    splash->setPosition(bodyCentre());
    addChild(splash, 600);
    splash->runAction(platform::Sequence::create(platform::Animate::create(animation), platform::RemoveSelf::create()));
}

void Enemy::addStatusEffect(int tag, Vec2 at, int effect)
{
    removeChildByTag(tag);
    Sprite* marker = Sprite::create();
    marker->setContentSize(bodySize);
    marker->setPosition(at);
    addChild(marker, 600, tag);
    if (platform::Animation* loop =
            AnimationManager::getInstance()->createAnimationEffect(static_cast<EffectType>(effect)))
        marker->runAction(platform::RepeatForever::create(platform::Animate::create(loop)));
}

void Enemy::showAttackedAni(TurretType type)
{
    if (!alive || type < 0 || type >= kTurretTypeCount) return;
    Sprite* hit = bombSprites[type];
    // While bombPlaying is set, further hits do not restart the animation; resetHitAnimation
    // clears it when the sequence ends.
    if (!bombPlaying[type] && hit && offersTurret(type)) {
        bombPlaying[type] = true;
        hit->stopAllActions();
        if (blankFrame) hit->setSpriteFrame(blankFrame.get());
        hit->setVisible(true);
        platform::CallFunc* done = platform::CallFunc::create([this, type] { resetHitAnimation(type); });
        // A clone is run so the stored animate remains a template for the next hit; with none,
        // done runs alone so that the mark is still cleared.
        if (bombAnimates[type])
            hit->runAction(platform::Sequence::create(bombAnimates[type]->clone(), done));
        else
            hit->runAction(done);
    }
    const Vec2 centre = bodyCentre();
    const Vec2 feet(bodySize.width / 2, 0);
    switch (type) {
    case TURRET_BUBBLE: addStatusEffect(kTagBubbleSlow, centre, EFFECT_BUBBLE_SLOW); break;
    case TURRET_SNOWFLAKE: addStatusEffect(kTagSnowflakeSlow, feet, EFFECT_SNOWFLAKE_SLOW); break;
    case TURRET_SNOWBALL: addStatusEffect(kTagSnowballSlow, feet, EFFECT_SNOWBALL_SLOW); break;
    case TURRET_SKULL:
        // The bullet form of showAttacked sets this mark when a skull hit lays a slow; using it up
        // here ties the stop marker to that hit.
        if (skullSlowMark) {
            skullSlowMark = false;
            addStatusEffect(kTagSkullStop, Vec2(bodySize.width / 2, bodySize.height - 20), EFFECT_SKULL_STOP);
        }
        addStatusEffect(kTagToxic, centre, EFFECT_TOXIC_LASTING);
        break;
    case TURRET_TOXIC: addStatusEffect(kTagToxic, centre, EFFECT_TOXIC_LASTING); break;
    default: break;
    }
}

void Enemy::resetHitAnimation(TurretType type)
{
    bombPlaying[type] = false;
    Sprite* hit = bombSprites[type];
    if (!hit) return;
    // These types are put back to the "flexpos.png" frame; for the others the sprite is left as
    // the animation leaves it.
    if (type == TURRET_BUBBLE || type == TURRET_TOXIC || type == TURRET_SNOWFLAKE || type == TURRET_ROCKET) {
        hit->stopAllActions();
        hit->setSpriteFrame("flexpos.png");
    }
}

void Enemy::setConvergeVisible(bool visible)
{
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/shootselect.mp3");
    if (convergeSign) convergeSign->setVisible(visible);
    // Raised from 6 to 7 among its siblings so that the marked enemy is drawn over those at 6.
    if (getParent()) getParent()->reorderChild(this, visible ? 7 : 6);
}

// Takes the enemy off the road without destroy: no death animation or coins, alive stays true, and
// status is STATUS_DEAD at once.
void Enemy::stopForEatGorvo()
{
    if (body) body->stopAllActions();
    unscheduleUpdate();
    setVisible(false);
    status = STATUS_DEAD;
}

void Enemy::destroy()
{
    if (!alive) return;  // a second death of the same enemy would pay twice
    if (last) {
        // Only the enemy marked last can call randCollectItem, and only on a draw from 0.4 to 0.5:
        // 0.45 does, 0.39 does not.
        const double x = platform::nextRandomDouble();
        if (x >= 0.4 && x <= 0.5)
            if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap()) map->randCollectItem();
    }
    hp = 0;
    if (hpBar) {
        hpBar->stopAllActions();
        hpBar->setVisible(false);
    }
    // Stopping the updates keeps a dying enemy from moving in later frames while status is still
    // STATUS_LIVE.
    unscheduleUpdate();
    alive = false;
    if (body) {
        body->stopAllActions();
        body->setVisible(false);
    }
    if (convergeSign) convergeSign->stopAllActions();
    for (int tag : {kTagToxic, kTagBubbleSlow, kTagSnowflakeSlow, kTagSnowballSlow}) removeChildByTag(tag);
    if (getChildByTag(kTagSkullStop)) {
        removeChildByTag(kTagSkullStop);
        bombPlaying[TURRET_SKULL] = false;
    }
    battletrace::enemyKilled(*this, lastHitTurret, lastHitWay);
    // Run as an action so that the dead status and the coins come after the animation; with no
    // animation it still runs, alone.
    platform::CallFunc* after = platform::CallFunc::create([this] { callbackAfterDestroy(); });
    if (platform::Animate* death = AnimationManager::getInstance()->createAnimate(ANIMATION_ENEMY_DEATH)) {
        deathSprite->setVisible(true);
        deathSprite->runAction(platform::Sequence::create(death, after));
    } else {
        deathSprite->runAction(after);
    }
    MusicManager::sharedMusic()->playEnemyDied(enemyType);
}

void Enemy::callbackAfterDestroy()
{
    status = STATUS_DEAD;
    if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap()) map->addCoinNumByEnemyType(this);
}

void Enemy::onBulletDying(platform::Ref* bullet)
{
    // The cast gives null for something that is not a bullet, and null is never stored, so nothing
    // is found. One erase is enough, since updateVSBullet adds a bullet only when it is absent.
    auto found = std::find(attackedBullets.begin(), attackedBullets.end(), dynamic_cast<BulletBase*>(bullet));
    if (found != attackedBullets.end()) attackedBullets.erase(found);
}

bool Enemy::isIinAttackedBulletVec(BulletBase* bullet) const
{
    return std::find(attackedBullets.begin(), attackedBullets.end(), bullet) != attackedBullets.end();
}
