// What enemies and obstacles share: the bullet test, health and bar, poison, the bullets that hit
// and their hand-off, the hit pictures and the focus marker.
#include "battle/units/BattleTarget.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretConstants.h"
#include "battle/units/EnemyHPBar.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "presentation/AnimationManager.h"

#include <algorithm>

using platform::Sprite;
using platform::Vec2;

// Runs the shared damage path of a unit. updateVSBullet collects nearby bullets, lets the subclass
// admit and apply each new hit, and records it so that the same bullet does not strike again.
// Poison takes its health in updateCutHP, one bite for each call, and direct damage goes through
// loseHealth; both end in a virtual call when the health runs out. Hit pictures are kept per
// turret kind and must be loaded before they can play.
BattleTarget::BattleTarget(int focusZ, int plainZ) : focusZOrder(focusZ), plainZOrder(plainZ) {}

BattleTarget::~BattleTarget()
{
    // The bullets hold a link back to this unit and must drop it before the unit is gone.
    for (BulletBase* bullet : attackedBullets) bullet->forgetTarget(this);
}

platform::Rect BattleTarget::bulletQueryBox() const
{
    // Joins the rectangle and the circle. A 40 by 60 body at the origin with its centre at (20,
    // 30) has radius 30, so the box runs from -10 to 50 across and from 0 to 60 up.
    const platform::Rect body = bulletHitRect();
    const Vec2 centre = bulletHitCentre();
    const float r = bulletHitRadius();
    const float minX = std::min(body.getMinX(), centre.x - r), minY = std::min(body.getMinY(), centre.y - r);
    const float maxX = std::max(body.getMaxX(), centre.x + r), maxY = std::max(body.getMaxY(), centre.y + r);
    return platform::Rect(minX, minY, maxX - minX, maxY - minY);
}

void BattleTarget::updateVSBullet()
{
    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    if (!map) return;
    // A hit may add child bombs to the map: they are not among the bullets collected here, which
    // were flying when the test began.
    map->getBulletGrid().collect(bulletQueryBox(), candidates);
    for (BulletBase* bullet : candidates) {
        // An earlier bullet in this loop may have killed the unit; the rest then pass it by.
        if (!alive) return;
        if (bullet->getStatus() != STATUS_LIVE) continue;
        if (!admits(*bullet) || !bullet->touches(*this) || isHitBy(bullet)) continue;
        strikeBy(*bullet);
        // Without this record a bullet that flies on through the body would strike again on the
        // next frame.
        rememberHit(bullet);
        showHPBarForAWhile();
        showAttacked(bullet);
    }
}

bool BattleTarget::isHitBy(const BulletBase* bullet) const
{
    // The comparator must be the one used for inserting and erasing, as the search relies on that
    // order. std::less also orders unrelated pointers, which a plain < does not promise.
    return std::binary_search(attackedBullets.begin(), attackedBullets.end(), bullet, std::less<const BulletBase*>());
}

void BattleTarget::rememberHit(BulletBase* bullet)
{
    auto at = std::lower_bound(attackedBullets.begin(), attackedBullets.end(), bullet, std::less<BulletBase*>());
    attackedBullets.insert(at, bullet);
    bullet->rememberHitOn(this);
}

void BattleTarget::onBulletDying(BulletBase* bullet)
{
    auto at = std::lower_bound(attackedBullets.begin(), attackedBullets.end(), bullet, std::less<BulletBase*>());
    // lower_bound gives the place where the bullet would stand, so the match is checked; a bullet
    // not in the list changes nothing.
    if (at != attackedBullets.end() && *at == bullet) attackedBullets.erase(at);
}

bool BattleTarget::loseHealth(float damage)
{
    // Damage equal to the health kills. With 30 of 100 left, 10 damage leaves 20 and sets the bar
    // to 0.2, while 30 calls destroy and leaves hp untouched here.
    if (damage >= hp) {
        destroy();
        return false;
    }
    hp -= damage;
    if (hpBar) hpBar->setHP(hp / fullHP);
    return true;
}

void BattleTarget::showHPBarForAWhile()
{
    if (hpBar) hpBar->showForAWhile();
}

void BattleTarget::playOnce(platform::Animation* animation)
{
    if (!animation) return;
    auto same = std::find_if(splashPictures.begin(), splashPictures.end(),
                             [animation](const SplashPicture& p) { return p.look.get() == animation; });
    // A picture no longer attached to this unit cannot be replayed, so its entry is dropped and a
    // new one made.
    if (same == splashPictures.end() || same->sprite->getParent() != this) {
        if (same != splashPictures.end()) splashPictures.erase(same);
        Sprite* picture = Sprite::create();
        addChild(picture, kHitPictureZOrder);
        platform::Action* play =
            platform::Sequence::create(platform::Animate::create(animation), platform::Hide::create());
        splashPictures.push_back({animation, picture, play});
        // Erasing and appending invalidate the old iterator, so it is taken again before use
        // below.
        same = splashPictures.end() - 1;
    } else {
        reorderChild(same->sprite.get(), kHitPictureZOrder);
        // The last run ended with Hide, so the picture must be made visible again.
        same->sprite->setVisible(true);
    }
    same->sprite->setPosition(bodyCentre());
    same->sprite->restartAction(same->play.get());
}

void BattleTarget::setCutHPValue(float perTick, int totalFrames, int source)
{
    cutHPActive = true;
    cutHPValue = perTick;
    cutHPTotalCount = totalFrames;
    // A new poison replaces the running one and counts from zero; the two do not add up.
    cutHPCount = 0;
    if (source >= 0) poisonTurret = source;
}

void BattleTarget::updateCutHP()
{
    if (!cutHPActive) return;
    ++cutHPCount;
    // The count rises before the test, so a total of 4 bites on calls 1, 2 and 3 and ends on call
    // 4: at 2 health a bite that costs 6.
    if (cutHPCount < cutHPTotalCount) {
        if (hp > cutHPValue) {
            if (hpBar) hpBar->setVisible(true);
            hp -= cutHPValue;
            if (hpBar) hpBar->setHP(hp / fullHP);
        } else {
            poisonKills();
        }
        return;
    }
    // The bar hook runs while the poison fields are still set; endPoison clears them afterwards.
    hideBarAfterPoison();
    endPoison();
}

void BattleTarget::endPoison()
{
    cutHPValue = 0;
    cutHPActive = false;
    cutHPCount = 0;
    cutHPTotalCount = 0;
    // The source may still be -1, which must not index the arrays. It is not cleared here, so a
    // later poison without a source reuses it.
    if (!isTurretType(poisonTurret)) return;
    bombPlaying[poisonTurret] = false;
    if (Sprite* picture = bombSprites[poisonTurret]) {
        picture->setVisible(false);
        picture->stopAllActions();
        picture->setSpriteFrame("flexpos.png");
    }
}

void BattleTarget::loadHitAnimations(Vec2 at)
{
    AnimationManager* animations = AnimationManager::getInstance();
    for (TurretType type : GameGlobal::sharedGlobal().getCurrentTurretList()) {
        const TurretConstants* kind = turretConstants(type);
        // A kind that already has a sprite is skipped, so a repeated call adds no second one.
        if (!kind || bombSprites[type]) continue;
        Sprite* picture = Sprite::create();
        picture->setPosition(at);
        addChild(picture, 600);
        bombSprites[type] = picture;
        // Taken from a new sprite before any animation has changed its frame.
        if (!blankFrame) blankFrame = picture->getSpriteFrame();
        bombAnimates[type] = animations->createAnimate(static_cast<EffectType>(kind->hit.effect));
    }
}

void BattleTarget::releaseHitAnimations()
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        if (bombSprites[type]) bombSprites[type]->removeFromParent();
        // With the pointer null, playHitAnimation and endPoison leave this kind's picture alone.
        bombSprites[type] = nullptr;
        bombAnimates[type].reset();
        hitPlays[type] = HitPlay{};
    }
    blankFrame.reset();
}

void BattleTarget::playHitAnimation(TurretType type, int runs, bool blankFirst, bool blankAtEnd)
{
    Sprite* picture = bombSprites[type];
    if (bombPlaying[type] || !picture) return;
    bombPlaying[type] = true;
    // Must come before hitPlay, which reuses the stored action only when it no longer has a
    // target.
    picture->stopAllActions();
    if (blankFirst && blankFrame) picture->setSpriteFrame(blankFrame.get());
    picture->setVisible(true);
    picture->runAction(hitPlay(type, runs, blankAtEnd));
}

platform::Action* BattleTarget::hitPlay(TurretType type, int runs, bool blankAtEnd)
{
    HitPlay& play = hitPlays[type];
    // One sprite plays it at a time: the sprite's actions were stopped before.
    if (play.action && play.runs == runs && play.blankAtEnd == blankAtEnd && !play.action->getTarget())
        return play.action.get();
    // The callback closes the play and clears the playing flag; without it this kind's picture
    // would stay blocked until its poison ended.
    platform::CallFunc* done =
        platform::CallFunc::create([this, type, blankAtEnd] { resetHitAnimation(type, blankAtEnd); });
    platform::Animate* animate = bombAnimates[type].get();
    // A kind without an animation gets the callback alone, so its flag is still cleared.
    if (!animate)
        play.action = done;
    else if (runs > 1)
        play.action = platform::Sequence::create(platform::Repeat::create(animate->clone(), runs), done);
    else
        play.action = platform::Sequence::create(animate->clone(), done);
    play.runs = runs;
    play.blankAtEnd = blankAtEnd;
    return play.action.get();
}

void BattleTarget::resetHitAnimation(TurretType type, bool blank)
{
    // The flag is cleared even when the sprite is not blanked; the last frame then stays on show.
    bombPlaying[type] = false;
    Sprite* picture = bombSprites[type];
    if (!picture || !blank) return;
    picture->stopAllActions();
    picture->setSpriteFrame("flexpos.png");
}

bool BattleTarget::isConvergeVisible() const { return convergeSign && convergeSign->isVisible(); }

void BattleTarget::placeConvergeSign()
{
    if (!convergeSign) return;
    const float half = convergeSign->getContentSize().height / 2;
    // Subtracting the unit's own height brings the ceiling into its space. With a ceiling of 600,
    // the unit at 540 and a marker 20 high, the middle may stand at 50 at most, so a rest height
    // of 70 becomes 50.
    const float highest = convergeCeiling - getPositionY() - half;
    convergeSign->setPositionY(std::min(convergeRestY, highest));
}

platform::Vec2 BattleTarget::convergeSignPosition() const
{
    // The marker's position is relative to the unit, so the two are added; without a marker the
    // unit's own position stands in.
    return convergeSign ? getPosition() + convergeSign->getPosition() : getPosition();
}

void BattleTarget::setConvergeVisibleAndZOrder(bool visible)
{
    if (convergeSign) convergeSign->setVisible(visible);
    if (visible) placeConvergeSign();
    // A focused unit moves to its focus depth among its siblings and returns to the plain one when
    // the marker is hidden.
    if (getParent()) getParent()->reorderChild(this, visible ? focusZOrder : plainZOrder);
}
