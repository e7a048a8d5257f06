// The plane beam's shape, flash and hit strip.
#include "battle/bullets/BulletPlane.h"

#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"

namespace {
// Shapes the beam as a tall strip standing on its foot and makes its life as long as one flash.
// init builds the invisible strip, launchBullet fades it in and out, and the end of the fade
// destroys it.
const BulletLook kLook = {"BulletPlane", TURRET_PLANE, {144, 145, 146}, 0, true, false, true, {0, 0, 0}, {0, 0, 0}};
}  // namespace

BulletPlane* BulletPlane::create() { return platform::makeAutoreleased<BulletPlane>(); }

BulletPlane::BulletPlane() : FlyingBullet(kLook) { bombable = false; }

bool BulletPlane::init()
{
    // Creates the body that the lines below reshape, so it comes first; its square size and
    // centred anchor are replaced.
    initSP();
    bodySize = platform::Size(46, 851);
    setContentSize(bodySize);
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
    platform::Action* flash =
        platform::Sequence::create(platform::FadeIn::create(kFlashSeconds), platform::FadeOut::create(kFlashSeconds),
                                   platform::CallFunc::create([this] { destroy(); }));
    // A speed switch looks for this tag to learn that the flash was still running, and then ends
    // the beam itself.
    flash->setTag(kPlaneFlashActionTag);
    body->runAction(flash);
}

platform::Rect BulletPlane::getRect()
{
    // The foot is the bullet's own position on the map (its anchor sits there).
    const platform::Vec2& foot = getPosition();
    rect = platform::Rect(foot.x, foot.y, turretLevel == TURRET_LV1 ? 12.0f : 40.0f, bodySize.height);
    return rect;
}

// The sprite turns clockwise for positive degrees; the sign is flipped for a counter-clockwise
// angle.
float BulletPlane::getBodyRotation() const { return body ? -body->getRotation() : 0; }
