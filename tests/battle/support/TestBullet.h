// The smallest bullet kind: the base with a picture-less body, for tests of the base and of targets.
#pragma once

#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "platform/base/Ref.h"

namespace testsupport {

class TestBullet : public BulletBase {
public:
    static TestBullet* create(TurretType type = TURRET_GOURD) { return platform::makeAutoreleased<TestBullet>(type); }
    TestBullet() : BulletBase(TURRET_GOURD) {}
    using BulletBase::init;
    bool init(TurretType type)
    {
        turretType = type;  // as a kind's constructor fixes it
        initSP();
        return true;
    }
    void launchBullet() override
    {
        initLaunchBullet();
        scheduleUpdate();
    }
    // A bullet that slows what it hits (as bubble, snowflake and skull bullets do) or splashes.
    void carrySlow(float rate, int frames)
    {
        cutSpeedBool = true;
        slowRate = rate;
        slowFrames = frames;
    }
    float getCutRate() const override { return slowRate; }
    int getCutSpeedTotalCount() const override { return slowFrames; }
    void carrySplash(int hurt, int range)
    {
        splashHurt = hurt;
        splashRange = range;
    }
    int getSplashHurt() const override { return splashHurt; }
    int getSplashRange() const override { return splashRange; }

    // Sets everything a turret sets, then fires from `at` into `map`.
    void fire(TivTMXTiledMap* map, platform::Vec2 at, platform::Vec2 velocity, bool bombable)
    {
        initLV(TURRET_LV1);
        initRotationAndSpeed(0, velocity.x, velocity.y);
        setPosition(at);
        map->addChild(this, 20);
        map->addBullet(this);
        launchBullet();
        setBombable(bombable);
    }

private:
    float slowRate = 1.0f;
    int slowFrames = 0;
    int splashHurt = 0;
    int splashRange = 0;
};

}  // namespace testsupport
