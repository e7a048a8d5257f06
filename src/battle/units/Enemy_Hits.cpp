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

// Turns bullets, area damage, splashes and poison into lost health, hit pictures, slow marks and a
// death. A bullet decides its own effect, while the two damage overloads take the health
// themselves and show a picture if the enemy lived. What hit last is kept in lastHitTurret and
// lastHitWay, which destroy() passes to the trace. A kill clears alive at once, which shuts out
// further hits, but status turns to STATUS_DEAD when the death action ends, just before the map is
// told to add the coins.
bool offersTurret(TurretType type)
{
    const std::vector<TurretType>& offered = GameGlobal::sharedGlobal().getCurrentTurretList();
    return std::find(offered.begin(), offered.end(), type) != offered.end();
}

}  // namespace

platform::Rect Enemy::bulletHitRect() const
{
    const Vec2& p = getPosition();
    // The box is 90% of the body, centred on the position: a body of 70 at (100, 100) gives a
    // corner at 68.5 and a side of 63.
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
    // Noted before the health goes, so that a death from this hit is traced under it.
    lastHitTurret = turretType;
    lastHitWay = way;
    return loseHealth(damage);
}

void Enemy::showAttacked(float damage, TurretType type)
{
    if (!alive) return;
    // An area attack's hide waits beside the others: the bar goes at the earliest.
    if (hpBar) {
        hpBar->hideLater();
        hpBar->setVisible(true);
    }
    if (takeDamage(damage, type, "area")) showAttackedAni(type);
}

void Enemy::showAttacked(float damage, platform::Animation* animation)
{
    if (!alive) return;
    showHPBarForAWhile();
    // The kill is told as dealt by whatever hit before.
    lastHitWay = "splash";
    if (loseHealth(damage)) playOnce(animation);
}

void Enemy::poisonKills()
{
    // Poison does not come through takeDamage, so the turret behind it is named here, before
    // destroy() reads it.
    lastHitTurret = poisonTurret;
    lastHitWay = "poison";
    destroy();
}

void Enemy::hideBarAfterPoison()
{
    if (hpBar) hpBar->hideLater();
}

void Enemy::addStatusEffect(int tag, Vec2 at, int effect)
{
    // One entry per tag, kept when its marker is removed, so that the loop can run again on a
    // later marker. A new entry's effect 0 matches no look, since showAttackedAni passes on
    // nonzero effects alone.
    auto kept = std::find_if(markLoops.begin(), markLoops.end(), [tag](const MarkLoop& m) { return m.tag == tag; });
    if (kept == markLoops.end()) kept = markLoops.insert(markLoops.end(), MarkLoop{tag, 0, nullptr});
    platform::Node* marker = getChildByTag(tag);
    if (marker && kept->effect != effect) {
        removeChild(marker);  // another look: a picture of its own
        marker = nullptr;
    }
    if (marker) {
        // The same look laid again starts over, in front as a new mark would be.
        reorderChild(marker, kHitPictureZOrder);
    } else {
        marker = Sprite::create();
        addChild(marker, kHitPictureZOrder, tag);
    }
    marker->setContentSize(bodySize);
    marker->setPosition(at);
    // A loop already running on this marker is restarted. An idle one with the same look is run
    // again at the end, and otherwise a new one is built.
    if (kept->loop && kept->effect == effect && kept->loop->getTarget() == marker) {
        marker->restartAction(kept->loop.get());
        return;
    }
    marker->stopAllActions();
    // A loop still running elsewhere (its mark taken off without a clean-up) is not taken over.
    if (!kept->loop || kept->effect != effect || kept->loop->getTarget()) {
        kept->effect = effect;
        kept->loop.reset();
        if (platform::Animation* look =
                AnimationManager::getInstance()->createAnimationEffect(static_cast<EffectType>(effect)))
            kept->loop = platform::RepeatForever::create(platform::Animate::create(look));
    }
    // A look without an animation leaves a bare marker, still found by its tag.
    if (kept->loop) marker->runAction(kept->loop.get());
}

void Enemy::showAttackedAni(TurretType type)
{
    const TurretConstants* kind = turretConstants(type);
    if (!alive || !kind) return;
    const HitLook& look = kind->hit;
    // The hit picture needs the turret in the current list; the marks below do not.
    if (offersTurret(type)) playHitAnimation(type, 1, true, look.blankOnEnemy);
    const int slot = kind->slowSlot;
    // Slot 3 has tag 0, so its slow shows no mark. With markOnlyOnStop the slot must also have
    // been set by laySlow since the last mark, and clearing the flag makes each laying good for
    // one mark.
    if (slot >= 0 && slot < kSpeedCutSlots && kSlowMarkTags[slot] != 0 && look.markEffect != 0 &&
        (!look.markOnlyOnStop || slowJustLaid[slot])) {
        if (look.markOnlyOnStop) slowJustLaid[slot] = false;
        Vec2 at = bodyCentre();
        if (look.markPlace == MarkPlace::Feet) at = Vec2(bodySize.width / 2, 0);
        if (look.markPlace == MarkPlace::Head) at = Vec2(bodySize.width / 2, bodySize.height - 20);
        // When the mark goes, removeMarks and updateCutSpeed use this to clear bombPlaying for the
        // right turret.
        markOwners[slot] = type;
        addStatusEffect(kSlowMarkTags[slot], at, look.markEffect);
    }
    if (look.lastingEffect != 0) addStatusEffect(kTagLastingMark, bodyCentre(), look.lastingEffect);
}

void Enemy::setConvergeVisible(bool visible)
{
    // Heard when the marker is hidden as well as when it is shown.
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/shootselect.mp3");
    setConvergeVisibleAndZOrder(visible);
}

void Enemy::stopForEatGorvo()
{
    // Leaves without destroy(): no death animation, coins or trace entry, and STATUS_DEAD is set
    // at once.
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
        // Both ends count: a draw of 0.45 calls the map, 0.39 does not.
        if (x >= 0.4 && x <= 0.5)
            if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap()) map->randCollectItem();
    }
    hp = 0;
    if (hpBar) {
        // A reused enemy keeps its bar, so a hide left waiting could blank it early in the next
        // wave.
        hpBar->cancelHides();
        hpBar->setVisible(false);
    }
    unscheduleUpdate();
    alive = false;
    if (body) {
        body->stopAllActions();
        // Only the body is hidden, not the enemy, because the death sprite is another child and
        // must still be seen. setEnemyType shows the body again on reuse.
        body->setVisible(false);
    }
    if (convergeSign) convergeSign->stopAllActions();
    removeMarks();
    battletrace::enemyKilled(*this, lastHitTurret, lastHitWay);
    // Runs on deathSprite, which setEnemyType creates, so that must have been called before an
    // enemy can die.
    platform::CallFunc* after = platform::CallFunc::create([this] { callbackAfterDestroy(); });
    if (platform::Animate* death = AnimationManager::getInstance()->createAnimate(ANIMATION_ENEMY_DEATH)) {
        deathSprite->setVisible(true);
        deathSprite->runAction(platform::Sequence::create(death, after));
    } else {
        // With no death animation the callback still runs, so the enemy is marked dead and paid
        // for all the same.
        deathSprite->runAction(after);
    }
    MusicManager::sharedMusic()->playEnemyDied(enemyType);
}

void Enemy::callbackAfterDestroy()
{
    status = STATUS_DEAD;
    if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap()) map->addCoinNumByEnemyType(this);
}
