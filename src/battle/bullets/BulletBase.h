// The common base of every bullet: a small node that flies in a straight line at a fixed speed per
// frame, carries its turret's type and level (the target looks the damage up), and ends when it
// leaves the screen or when what it hits finishes it. The map removes dead bullets.
#pragma once

#include "battle/BulletGrid.h"
#include "battle/units/UnitTypes.h"
#include "data/TurretType.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

#include <limits>
#include <vector>

namespace platform {
class Animate;
class Sprite;
}  // namespace platform

class BattleTarget;
class Enemy;
class Obstacle;

class BulletBase : public platform::Node {
public:
    // The plane's beam flash runs on the body under this tag; a speed switch that stops it ends the beam.
    static constexpr int kPlaneFlashActionTag = 20140928;

    explicit BulletBase(TurretType type);
    ~BulletBase() override;

    using platform::Node::init;
    bool init() override;
    void update(float dt) override;

    virtual void launchBullet() {}
    virtual void pauseBullet() { paused = true; }
    virtual void resumeBullet() { paused = false; }
    virtual void changeToSpeed1x();
    virtual void changeToSpeed2x();
    // A 60 × 60 square centred on the position, also kept in `rect`.
    virtual platform::Rect getRect();
    virtual void destroy();
    virtual float getCutHPValue() const { return 0; }
    virtual int getCutHPTotalCount() const { return 0; }
    virtual float getCutRate() const { return 1.0f; }
    virtual int getCutSpeedTotalCount() const { return 0; }
    virtual float getBodyRotation() const { return 0; }
    virtual int getSplashHurt() const { return 0; }
    virtual int getSplashRange() const { return 0; }
    // Cluster bombs: a parent bomb bursts into children that do a quarter of its damage, and skip the
    // enemy the parent hit.
    virtual bool isParentBomb() const { return false; }
    virtual platform::Node* getAvoidTarget() const { return nullptr; }
    // The class's name, for the trace ("BulletArrow").
    virtual const char* getKindName() const { return "BulletBase"; }

    // What a hit does (BulletBase_Hits.cpp). The unit hit only takes what it is given; the kinds
    // that hit differently say so here.
    // Whether the bullet takes part against the unit at all: focus bullets of most kinds hit only
    // their target; bullets that end at their first hit fly over obstacles unless aimed at them.
    virtual bool mayHit(const Enemy& enemy) const;
    virtual bool mayHit(const Obstacle& obstacle) const;
    // Kinds that hit whatever they cross, focus bullet or not.
    virtual bool ignoresFocus() const { return false; }
    // Whether the bullet touches the unit's body now: its square against the unit's rectangle.
    virtual bool touches(const BattleTarget& target);
    // What happens around the point hit, before the damage: a splash for the kinds that splash.
    virtual void strike(Enemy& enemy);
    virtual void strike(Obstacle& obstacle);
    // The damage and the effects of the hit on the unit.
    virtual void hitEnemy(Enemy& enemy);
    virtual void hitObstacle(Obstacle& obstacle);
    virtual float damageToEnemy() const;
    // Lays this bullet's slow in its kind's slot of the enemy.
    virtual void slowEnemy(Enemy& enemy) const;
    // A stop (a slow of rate 0) of this bullet lasts at most this many frames of battle time; the
    // turret that fires it says how long it may be.
    void limitStop(int battleFrames) { stopLimit = battleFrames; }
    // A box holding every point the bullet can hit with now; the map's grid lists the bullet by it.
    virtual platform::Rect hitBounds() { return getRect(); }

    // The units the bullet hit remember it until it dies, so that it hurts each once.
    void rememberHitOn(BattleTarget* target);
    void forgetTarget(BattleTarget* target);
    // The dying hand-off: every unit it hit lets it go.
    void handOffHits();
    std::size_t getHitTargetCount() const { return hitTargets.size(); }

    using platform::Node::setPosition;
    // The map's grid follows the bullet.
    void setPosition(platform::Vec2 position) override;

    TurretType getTurretType() const { return turretType; }
    TurretLevel getTurretLevel() const { return turretLevel; }
    StatusType getStatus() const { return status; }
    platform::Size getSize() const { return bodySize; }
    bool isPaused() const { return paused; }
    const platform::Vec2& getVelocity() const { return velocity; }

    void initLV(TurretLevel level);
    // Degrees, clockwise; the velocity in map points per frame at normal speed.
    void initRotationAndSpeed(float angle, float vx, float vy);
    void setConvergeable(bool on) { convergeable = on; }
    bool getConvergeable() const { return convergeable; }
    void setConvergeTarget(platform::Node* target) { convergeTarget = target; }
    // The focus target while the bullet is a focus bullet, else null.
    platform::Node* getConvergeTarget() const { return convergeable ? convergeTarget : nullptr; }
    void setBombable(bool on) { bombable = on; }
    bool getBombable() const { return bombable; }
    bool getCutSpeedBool() const { return cutSpeedBool; }
    bool getCutHPBool() const { return cutHPBool; }

    // The common set-up of the flying kinds: an empty 35 × 35 body that the level animation fills.
    void initSP();
    // Starts the looping animation of the bullet's level on the body.
    void initLaunchBullet();
    void updateMove();
    void updateConvergeable();

protected:
    void setLevelAnimate(TurretLevel level, platform::Animate* animate);
    void runLevelAnimation(float frameDelay);

    TurretType turretType;
    TurretLevel turretLevel = TURRET_LV1;
    platform::Sprite* body = nullptr;
    platform::Size bodySize;
    StatusType status = STATUS_LIVE;
    bool paused = false;
    platform::Rect rect;
    platform::Vec2 visibleOrigin;
    platform::Size visibleSize;
    platform::Vec2 velocity;
    bool convergeable = false;
    platform::Node* convergeTarget = nullptr;  // not owned: the focus target of the map
    bool bombable = false;
    platform::RefPtr<platform::Animate> levelAnimates[kTurretLevelCount];
    bool cutSpeedBool = false;
    bool cutHPBool = false;
    int stopLimit = std::numeric_limits<int>::max();

public:
    BulletGridEntry gridEntry;  // written by the map's grid alone

private:
    void refreshGrid();

    std::vector<BattleTarget*> hitTargets;  // not owned; each unlinks itself when it goes
};
