// The plane beam's shape, flash and hit strip.
#include "battle/bullets/BulletPlane.h"

#include "battle/BattleGeometry.h"
#include "battle/units/BattleTarget.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {
// The side of 0 goes unused because getRect() is overridden to return the strip instead of a
// centred square.
const BulletLook kLook = {"BulletPlane", TURRET_PLANE, {144, 145, 146}, 0, true, false, true};
}  // namespace

BulletPlane* BulletPlane::create() { return platform::makeAutoreleased<BulletPlane>(); }

BulletPlane::BulletPlane() : FlyingBullet(kLook) { bombable = false; }

bool BulletPlane::init()
{
    initSP();
    bodySize = platform::Size(46, 851);
    setContentSize(bodySize);
    // Both the body and the node are anchored at the middle of their bottom edge, so the body
    // turns about the muzzle end and getPosition() is the foot. Opacity starts at 0 so that the
    // fade in begins unseen.
    body->setAnchorPoint(platform::Vec2(0.5f, 0));
    body->setPosition(bodySize.width / 2, 0);
    body->setOpacity(0);
    setAnchorPoint(platform::Vec2(0.5f, 0));
    return true;
}

void BulletPlane::launchBullet()
{
    initLaunchBullet();
    scheduleUpdate();
    // The flash also sets the beam's life: 0.2 s in, 0.2 s out, then destroy().
    platform::Action* flash =
        platform::Sequence::create(platform::FadeIn::create(kFlashSeconds), platform::FadeOut::create(kFlashSeconds),
                                   platform::CallFunc::create([this] { destroy(); }));
    flash->setTag(kPlaneFlashActionTag);
    body->runAction(flash);
}

platform::Rect BulletPlane::getRect()
{
    // The foot is the bullet's own position on the map (its anchor sits there).
    const platform::Vec2& foot = getPosition();
    // The x here is the strip's middle, not its left edge, so this must not be read as an ordinary
    // corner-based box. hitBounds() takes the origin as the foot for the same reason.
    rect = platform::Rect(foot.x, foot.y, turretLevel == TURRET_LV1 ? 12.0f : 40.0f, bodySize.height);
    return rect;
}

// The sign is flipped because the body's rotation is clockwise and the hit test is given the
// opposite sense.
float BulletPlane::getBodyRotation() const { return body ? -body->getRotation() : 0; }

bool BulletPlane::touches(const BattleTarget& target)
{
    return isRoundIntersectRotatedRectangle(target.bulletHitCentre(), target.bulletHitRadius(), getRect(),
                                            getBodyRotation());
}

platform::Rect BulletPlane::hitBounds()
{
    // The strip spans foot.x ± width/2 and foot.y .. + height before it is turned about its foot by
    // the body's rotation (clockwise).
    const platform::Rect strip = getRect();
    const platform::Vec2 foot = strip.origin;
    const float radians = (body ? body->getRotation() : 0) * 0.017453292f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Starting from the foot does not enlarge the box, since the foot lies on the strip's bottom
    // edge.
    float minX = foot.x, maxX = foot.x, minY = foot.y, maxY = foot.y;
    for (float x : {-strip.size.width / 2, strip.size.width / 2})
        for (float y : {0.0f, strip.size.height}) {
            // At a rotation of 90, c is 0 and s is 1, so a point 851 above the foot lands 851 to
            // its right.
            const float turnedX = foot.x + c * x + s * y, turnedY = foot.y - s * x + c * y;
            minX = std::min(minX, turnedX);
            maxX = std::max(maxX, turnedX);
            minY = std::min(minY, turnedY);
            maxY = std::max(maxY, turnedY);
        }
    return platform::Rect(minX, minY, maxX - minX, maxY - minY);
}
