// How an enemy is hit: what it lets its bullets decide, the damage entries, the hit animations and
// the marks of its slows, and its death.
#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretConstants.h"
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

constexpr float kHPBarShowSeconds = 2.0f;

bool offersTurret(TurretType type)
{
    const std::vector<TurretType>& offered = GameGlobal::sharedGlobal().getCurrentTurretList();
    return std::find(offered.begin(), offered.end(), type) != offered.end();
}

}  // namespace

platform::Rect Enemy::bulletHitRect() const
{
    const Vec2& p = getPosition();
    return platform::Rect(p.x - bodySize.width * 0.45f, p.y - bodySize.height * 0.45f, bodySize.width * 0.9f,
                          bodySize.height * 0.9f);
}

bool Enemy::admits(const BulletBase& bullet) const { return bullet.mayHit(*this); }

void Enemy::strikeBy(BulletBase& bullet) { bullet.strike(*this); }

void Enemy::showAttacked(BulletBase* bullet)
{
    if (!alive) return;
    bullet->hitEnemy(*this);
}

bool Enemy::takeDamage(float damage, int turretType, const char* way)
{
    lastHitTurret = turretType;
    lastHitWay = way;
    return loseHealth(damage);
}

void Enemy::showAttacked(float damage, TurretType type)
{
    if (!alive) return;
    if (hpBar) {
        hpBar->runAction(
            platform::Sequence::create(platform::DelayTime::create(kHPBarShowSeconds), platform::Hide::create()));
        if (!hpBar->isVisible()) hpBar->setVisible(true);
    }
    if (takeDamage(damage, type, "area")) showAttackedAni(type);
}

void Enemy::showAttacked(float damage, platform::Animation* animation)
{
    if (!alive) return;
    showHPBarForAWhile(true);
    // The kill is told as dealt by whatever hit before.
    lastHitWay = "splash";
    if (loseHealth(damage)) playOnce(animation);
}

void Enemy::poisonKills()
{
    lastHitTurret = poisonTurret;
    lastHitWay = "poison";
    destroy();
}

void Enemy::hideBarAfterPoison()
{
    if (hpBar)
        hpBar->runAction(
            platform::Sequence::create(platform::DelayTime::create(kHPBarShowSeconds), platform::Hide::create()));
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
    const TurretConstants* kind = turretConstants(type);
    if (!alive || !kind) return;
    const HitLook& look = kind->hit;
    if (offersTurret(type)) playHitAnimation(type, 1, true, look.blankOnEnemy);
    const int slot = kind->slowSlot;
    if (slot >= 0 && slot < kSpeedCutSlots && kSlowMarkTags[slot] != 0 && look.markEffect != 0 &&
        (!look.markOnlyOnStop || slowJustLaid[slot])) {
        if (look.markOnlyOnStop) slowJustLaid[slot] = false;
        Vec2 at = bodyCentre();
        if (look.markPlace == MarkPlace::Feet) at = Vec2(bodySize.width / 2, 0);
        if (look.markPlace == MarkPlace::Head) at = Vec2(bodySize.width / 2, bodySize.height - 20);
        markOwners[slot] = type;
        addStatusEffect(kSlowMarkTags[slot], at, look.markEffect);
    }
    if (look.lastingEffect != 0) addStatusEffect(kTagLastingMark, bodyCentre(), look.lastingEffect);
}

void Enemy::setConvergeVisible(bool visible)
{
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/shootselect.mp3");
    setConvergeVisibleAndZOrder(visible);
}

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
        const double x = platform::nextRandomDouble();
        if (x >= 0.4 && x <= 0.5)
            if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap()) map->randCollectItem();
    }
    hp = 0;
    if (hpBar) {
        hpBar->stopAllActions();
        hpBar->setVisible(false);
    }
    unscheduleUpdate();
    alive = false;
    if (body) {
        body->stopAllActions();
        body->setVisible(false);
    }
    if (convergeSign) convergeSign->stopAllActions();
    removeMarks();
    battletrace::enemyKilled(*this, lastHitTurret, lastHitWay);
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
