// The lightning's sizes and picture.
#include "battle/bullets/BulletElectronicBall.h"

#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"

namespace {
// Supplies BeamBullet with the lightning's animation and size for each level, and with its picture
// in init. BeamBullet keeps a reference to this table, so it has to stay at file level.
const BeamLook kLook = {
    "BulletElectronicBall", TURRET_ELECTRONIC_BALL, {114, 115, 116}, {{29, 150}, {39, 170}, {49, 190}}};
}  // namespace

BulletElectronicBall* BulletElectronicBall::create() { return platform::makeAutoreleased<BulletElectronicBall>(); }

BulletElectronicBall::BulletElectronicBall() : BeamBullet(kLook) {}

bool BulletElectronicBall::init()
{
    initBeam(platform::Sprite::create(GameGlobal::crossPlatformString("turret/electonicBallbg.png")));
    return true;
}
