// The continuous beams' shared set-up and levels.
#include "battle/bullets/BeamBullet.h"

#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

// Gives a beam its body, its size and its looping animation, all taken by level from the BeamLook.
// The look is kept by reference, so it must outlive the beam. A kind calls initBeam from its init;
// launchBullet then starts the level 1 animation, and upgrade switches to another level.
BeamBullet::BeamBullet(const BeamLook& beamLook) : BulletBase(beamLook.type), look(beamLook)
{
    AnimationManager* animations = AnimationManager::getInstance();
    for (int level = 0; level < kTurretLevelCount; ++level)
        setLevelAnimate(static_cast<TurretLevel>(level),
                        animations->createAnimate(static_cast<TivAnimationType>(look.animations[level])));
}

void BeamBullet::initBeam(platform::Sprite* picture)
{
    body = picture ? picture : platform::Sprite::create();
    bodySize = look.sizes[TURRET_LV1];
    setContentSize(bodySize);
    body->setPosition(bodySize.width / 2, bodySize.height / 2);
    addChild(body, 1);
    // Anchored at the middle of its foot, so turning or stretching the beam leaves the foot in
    // place.
    setAnchorPoint(platform::Vec2(0.5f, 0));
}

void BeamBullet::launchBullet()
{
    if (levelAnimates[TURRET_LV1] && body)
        body->runAction(platform::RepeatForever::create(levelAnimates[TURRET_LV1]->clone()));
}

void BeamBullet::upgrade(TurretLevel level)
{
    turretLevel = level;
    bodySize = look.sizes[level];
    setContentSize(bodySize);
    if (body) body->setPosition(bodySize.width / 2, bodySize.height / 2);
    // Either switch stops the running animation and starts the one of turretLevel, so the level
    // has to be stored before this.
    if (GameGlobal::sharedGlobal().isSpeedable())
        changeToSpeed2x();
    else
        changeToSpeed1x();
}
