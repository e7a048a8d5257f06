// The flight, the screen test, the focus check and the end of a bullet.
#include "battle/bullets/BulletBase.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/actions/Animate.h"
#include "platform/actions/RepeatForever.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

using platform::Vec2;

namespace {
// Moves a bullet by its velocity once per update, ends it at the screen border and drops its focus
// once the map's focus is elsewhere. Velocity already includes the game speed, so launching reads
// that speed once and the two speed switches rescale velocity and restart the level animation.
// Ending a bullet only hides, stops and marks it; the node itself stays in place.
constexpr float kFrameDelayNormal = 0.05f;
constexpr float kFrameDelayDouble = 0.025f;
}  // namespace

BulletBase::BulletBase(TurretType type) : turretType(type)
{
    platform::Director* director = platform::Director::getInstance();
    visibleOrigin = director->getVisibleOrigin();
    visibleSize = director->getVisibleSize();
}

bool BulletBase::init() { return true; }

void BulletBase::update(float dt)
{
    (void)dt;
    if (paused) return;
    updateMove();
    updateConvergeable();
}

void BulletBase::initSP()
{
    body = platform::Sprite::create();
    bodySize = platform::Size(35, 35);
    setContentSize(bodySize);
    body->setPosition(bodySize.width / 2, bodySize.height / 2);
    addChild(body, 1);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void BulletBase::setLevelAnimate(TurretLevel level, platform::Animate* animate) { levelAnimates[level] = animate; }

void BulletBase::runLevelAnimation(float frameDelay)
{
    platform::Animate* animate = levelAnimates[turretLevel].get();
    if (!animate || !body) return;
    // The stored animation stays an untouched template, so a speed switch can start it again with
    // another delay.
    platform::Animate* play = animate->clone();
    play->setDelayPerUnit(frameDelay);
    body->runAction(platform::RepeatForever::create(play));
}

void BulletBase::initLaunchBullet()
{
    runLevelAnimation(GameGlobal::sharedGlobal().isSpeedable() ? kFrameDelayDouble : kFrameDelayNormal);
}

void BulletBase::initRotationAndSpeed(float angle, float vx, float vy)
{
    if (body) body->setRotation(angle);
    velocity = Vec2(vx, vy);
    // A launch at double speed must start doubled, because changeToSpeed1x halves whatever is
    // stored: 3 becomes 6 here and 3 again after the switch.
    if (GameGlobal::sharedGlobal().isSpeedable()) velocity = velocity * 2;
    refreshGrid();  // a turned beam covers other tiles
}

platform::Rect BulletBase::getRect()
{
    const Vec2& p = getPosition();
    rect = platform::Rect(p.x - 30, p.y - 30, 60, 60);
    return rect;
}

void BulletBase::updateMove()
{
    // The step is per frame and ignores dt, so distance covered follows the number of updates.
    const Vec2 p = getPosition() + velocity;
    setPosition(p);
    // The border itself counts as off screen.
    if (p.y <= visibleOrigin.y || p.y >= visibleOrigin.y + visibleSize.height || p.x <= visibleOrigin.x ||
        p.x >= visibleOrigin.x + visibleSize.width) {
        destroy();
    }
}

void BulletBase::updateConvergeable()
{
    if (!convergeable) return;
    TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
    if (map && map->getFocusEnemy()) {
        // This only ever turns focus off: after one mismatch the early return above keeps it off,
        // even if the map focuses the same unit again. A focused enemy takes precedence over a
        // focused obstacle.
        convergeable = convergeTarget == static_cast<platform::Node*>(map->getFocusEnemy());
    } else if (map && map->getFocusObstacle()) {
        convergeable = convergeTarget == static_cast<platform::Node*>(map->getFocusObstacle());
    } else {
        convergeable = false;
    }
}

void BulletBase::destroy()
{
    unscheduleUpdate();
    if (body) body->stopAllActions();
    stopAllActions();
    setVisible(false);
    // The dead status is what remains for others to see; updateMove can reach this point in
    // mid-update, and the focus check still runs afterwards, so the object must outlive the call.
    status = STATUS_DEAD;
}

void BulletBase::changeToSpeed2x()
{
    // Scales the current value, so the two switches must alternate; two doublings in a row would
    // give four times the speed.
    velocity = velocity * 2;
    // Looked up before stopAllActions, which removes the tagged action and would make the answer
    // always false.
    const bool flashing = body && body->getActionByTag(kPlaneFlashActionTag) != nullptr;
    if (body) body->stopAllActions();
    runLevelAnimation(kFrameDelayDouble);
    if (turretType == TURRET_PLANE && flashing) destroy();
}

void BulletBase::changeToSpeed1x()
{
    velocity = velocity * 0.5f;
    const bool flashing = body && body->getActionByTag(kPlaneFlashActionTag) != nullptr;
    // Without this the old endless animation would keep running beside the new one.
    if (body) body->stopAllActions();
    runLevelAnimation(kFrameDelayNormal);
    if (turretType == TURRET_PLANE && flashing) destroy();
}
