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

namespace {
constexpr float kHPBarShowSeconds = 2.0f;
}  // namespace

BattleTarget::BattleTarget(int focusZ, int plainZ) : focusZOrder(focusZ), plainZOrder(plainZ) {}

BattleTarget::~BattleTarget()
{
    for (BulletBase* bullet : attackedBullets) bullet->forgetTarget(this);
}

platform::Rect BattleTarget::bulletQueryBox() const
{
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
        if (!alive) return;
        if (bullet->getStatus() != STATUS_LIVE) continue;
        if (!admits(*bullet) || !bullet->touches(*this) || isHitBy(bullet)) continue;
        strikeBy(*bullet);
        rememberHit(bullet);
        showHPBarForAWhile(true);
        showAttacked(bullet);
    }
}

bool BattleTarget::isHitBy(const BulletBase* bullet) const
{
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
    if (at != attackedBullets.end() && *at == bullet) attackedBullets.erase(at);
}

bool BattleTarget::loseHealth(float damage)
{
    if (damage >= hp) {
        destroy();
        return false;
    }
    hp -= damage;
    if (hpBar) hpBar->setHP(hp / fullHP);
    return true;
}

void BattleTarget::showHPBarForAWhile(bool stopEarlier)
{
    if (!hpBar) return;
    if (stopEarlier) hpBar->stopAllActions();
    hpBar->setVisible(true);
    hpBar->runAction(
        platform::Sequence::create(platform::DelayTime::create(kHPBarShowSeconds), platform::Hide::create()));
}

void BattleTarget::playOnce(platform::Animation* animation)
{
    if (!animation) return;
    Sprite* picture = Sprite::create();
    picture->setPosition(bodyCentre());
    addChild(picture, 600);
    picture->runAction(
        platform::Sequence::create(platform::Animate::create(animation), platform::RemoveSelf::create()));
}

void BattleTarget::setCutHPValue(float perTick, int totalFrames, int source)
{
    cutHPActive = true;
    cutHPValue = perTick;
    cutHPTotalCount = totalFrames;
    cutHPCount = 0;
    if (source >= 0) poisonTurret = source;
}

void BattleTarget::updateCutHP()
{
    if (!cutHPActive) return;
    ++cutHPCount;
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
    hideBarAfterPoison();
    endPoison();
}

void BattleTarget::endPoison()
{
    cutHPValue = 0;
    cutHPActive = false;
    cutHPCount = 0;
    cutHPTotalCount = 0;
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
        if (!kind || bombSprites[type]) continue;
        Sprite* picture = Sprite::create();
        picture->setPosition(at);
        addChild(picture, 600);
        bombSprites[type] = picture;
        if (!blankFrame) blankFrame = picture->getSpriteFrame();
        bombAnimates[type] = animations->createAnimate(static_cast<EffectType>(kind->hit.effect));
    }
}

void BattleTarget::releaseHitAnimations()
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        if (bombSprites[type]) bombSprites[type]->removeFromParent();
        bombSprites[type] = nullptr;
        bombAnimates[type].reset();
    }
    blankFrame.reset();
}

void BattleTarget::playHitAnimation(TurretType type, int runs, bool blankFirst, bool blankAtEnd)
{
    Sprite* picture = bombSprites[type];
    if (bombPlaying[type] || !picture) return;
    bombPlaying[type] = true;
    picture->stopAllActions();
    if (blankFirst && blankFrame) picture->setSpriteFrame(blankFrame.get());
    picture->setVisible(true);
    platform::CallFunc* done =
        platform::CallFunc::create([this, type, blankAtEnd] { resetHitAnimation(type, blankAtEnd); });
    platform::Animate* animate = bombAnimates[type].get();
    if (!animate)
        picture->runAction(done);
    else if (runs > 1)
        picture->runAction(platform::Sequence::create(platform::Repeat::create(animate->clone(), runs), done));
    else
        picture->runAction(platform::Sequence::create(animate->clone(), done));
}

void BattleTarget::resetHitAnimation(TurretType type, bool blank)
{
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
    const float highest = convergeCeiling - getPositionY() - half;
    convergeSign->setPositionY(std::min(convergeRestY, highest));
}

platform::Vec2 BattleTarget::convergeSignPosition() const
{
    return convergeSign ? getPosition() + convergeSign->getPosition() : getPosition();
}

void BattleTarget::setConvergeVisibleAndZOrder(bool visible)
{
    if (convergeSign) convergeSign->setVisible(visible);
    if (visible) placeConvergeSign();
    if (getParent()) getParent()->reorderChild(this, visible ? focusZOrder : plainZOrder);
}
