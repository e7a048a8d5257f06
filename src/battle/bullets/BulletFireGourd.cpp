// The flame's sizes and picture.
#include "battle/bullets/BulletFireGourd.h"

#include "platform/sprites/Sprite.h"

namespace {
// Supplies the flame's animations and sizes to BeamBullet, which refers to this table for as long
// as the beam lives.
const BeamLook kLook = {"BulletFireGourd", TURRET_FIRE_GOURD, {135, 136, 137}, {{12, 140}, {26, 160}, {29, 180}}};
}  // namespace

BulletFireGourd* BulletFireGourd::create() { return platform::makeAutoreleased<BulletFireGourd>(); }

BulletFireGourd::BulletFireGourd() : BeamBullet(kLook) {}

bool BulletFireGourd::init()
{
    // Should no picture come back, initBeam puts an empty sprite in its place.
    initBeam(platform::Sprite::createWithSpriteFrameName("fireGourdBg.png"));
    return true;
}
