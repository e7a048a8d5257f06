// The electronic ball's beam, glow and frame.
#include "battle/turrets/TurretElectronicBall.h"

#include "battle/bullets/BulletElectronicBall.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

// Drives a beam and a glow, both children of the turret, from the lock kept by the continuous-fire
// base. init builds them hidden; update then either searches for a lock or shows them and burns.
// The states change between frames: a lock taken in one frame is first burned in the next, and a
// lock lost during attack() hides the beam on the following update.
TurretElectronicBall* TurretElectronicBall::create() { return platform::makeAutoreleased<TurretElectronicBall>(); }

TurretElectronicBall::TurretElectronicBall() : TurretContinuouslyShoot(TURRET_ELECTRONIC_BALL) {}

bool TurretElectronicBall::init()
{
    BulletElectronicBall* lightning = BulletElectronicBall::create();
    if (!lightning) return false;
    beam = lightning;
    beam->setPosition(bodySize.width * 0.5f, bodySize.height * 0.5f + 10);
    addChild(beam, 600);
    beam->launchBullet();
    beam->setVisible(false);
    if (!TurretBase::init()) return false;
    effectSprite = platform::Sprite::create();
    effectSprite->setPosition(bodySize.width * 0.5f, bodySize.height * 0.5f);
    addChild(effectSprite, 3);
    effectSprite->setVisible(false);
    runGlow();
    return true;
}

void TurretElectronicBall::runGlow()
{
    // The old glow repeats forever, so without this stop it would keep running beside the new one.
    effectSprite->stopAllActions();
    platform::Animate* glow = AnimationManager::getInstance()->createAnimate(
        static_cast<TivAnimationType>(constants().attackAnimations[turretLevel]));
    if (!glow) return;
    // Level 1 keeps the delay its animation came with; the other levels get half the frame delay
    // at double speed, 0.01 instead of 0.02.
    if (turretLevel != TURRET_LV1)
        glow->setDelayPerUnit(GameGlobal::sharedGlobal().isSpeedable() ? 0.01f : 0.02f);
    effectSprite->runAction(platform::RepeatForever::create(glow));
}

void TurretElectronicBall::update(float dt)
{
    (void)dt;
    // Runs before the pause test, so the upgrade icon is kept up to date while the turret is
    // paused.
    updateUpgradable();
    if (paused) return;
    if (searching) {
        // The visibility test makes the hiding and pausing happen once per lost lock, not on each
        // searching frame.
        if (beam->isVisible()) {
            beam->setVisible(false);
            beam->pause();
            effectSprite->setVisible(false);
            effectSprite->pause();
        }
        const platform::Vec2 point = getAttackPoint();
        if (point.x != 0 && point.y != 0) {
            searching = false;
            attacking = true;
            soundRestart = true;
        }
    } else if (attacking) {
        if (!beam->isVisible()) {
            beam->setVisible(true);
            beam->resume();
            effectSprite->setVisible(true);
            effectSprite->resume();
        }
        attack();
    }
}

void TurretElectronicBall::setTurretLevel(TurretLevel level)
{
    TurretContinuouslyShoot::setTurretLevel(level);
    // The glow is chosen by turretLevel, so it restarts after the base has set the level. The test
    // covers a call made before init has created the sprite.
    if (effectSprite) runGlow();
}

void TurretElectronicBall::rotateTo(platform::Vec2 target)
{
    beam->setRotation(getRotateAngle(target));
    // The beam is stretched to end at the target: at range 150 a target 75 away gives 0.5, and one
    // at the edge of reach, 185, gives about 1.23. The range must not be zero.
    beam->setScaleY(getPosition().distance(target) / static_cast<float>(attackRange));
}
