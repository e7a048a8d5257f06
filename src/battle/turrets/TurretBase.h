// The common base of every turret: its kind and level, the attack numbers of the data tables, the
// frame counter that paces its attacks, the choice of a target (the focus target first, else the
// nearest enemy in reach), the aim, the launch of a bullet, the three level looks, the blinking
// upgrade icon, pause, double speed and the attack-speed prop. The kinds add their attack step.
#pragma once

#include "battle/turrets/EnemyRef.h"
#include "battle/turrets/TurretConstants.h"
#include "platform/actions/Animate.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"
#include "platform/sprites/SpriteFrame.h"

#include <optional>

namespace platform {
class Animate;
class Sprite;
class SpriteFrame;
}  // namespace platform

class BulletBase;
class Enemy;
class TivTMXTiledMap;

class TurretBase : public platform::Node {
public:
    static constexpr float kBodySide = 52;
    // Enemies are in reach up to this far beyond the attack range; obstacles are not.
    static constexpr float kEnemyReachExtra = 35;
    // A target within this many degrees of the barrel's facing is shot without turning.
    static constexpr float kFacingTolerance = 10;
    static constexpr float kTurnSeconds = 0.1f;
    // Frames of battle time an enemy walks between the end of a stop and the turret's next shot.
    static constexpr int kWalkBetweenStops = 12;

    explicit TurretBase(TurretType type);
    ~TurretBase() override;

    using platform::Node::init;
    // Builds the sprites and reads the attack data.
    bool init() override;
    // The attack cadence: count frames, and run the attack step when the reload is over (every frame
    // while searching).
    void update(float dt) override;

    virtual void setTurretLevel(TurretLevel level);
    virtual void launchTurret();
    virtual void pauseTurret() { paused = true; }
    virtual void resumeTurret() { paused = false; }
    virtual void changeToSpeed1x();
    virtual void changeToSpeed2x();
    virtual void changeToSpeed1xProp();
    virtual void changeToSpeed2xProp();
    virtual platform::Vec2 getBulletShootPosition() const;
    virtual void removeUpgradableIcon();
    virtual void showAttackAni();
    // The beam turrets burn while this holds; the map plays their loop sound.
    virtual bool isAttackingMode() const { return false; }

    TurretType getTurretType() const { return turretType; }
    TurretLevel getTurretLevel() const { return turretLevel; }
    void setTurretType(TurretType type) { turretType = type; }

    void updateUpgradable();
    // The point to shoot at, (0, 0) for none; records the target enemy and whether it is the focus.
    platform::Vec2 getBulletTargetPos();
    // The point to shoot at this frame, or nothing (and the turret goes back to searching); a turret
    // that finds a target again after searching starts its frame count anew.
    std::optional<platform::Vec2> aimOrSearch();
    // The nearest live enemy within the range + 35 (the earlier one on a tie), or null.
    Enemy* getTargetEnemy() const;
    // Degrees clockwise from straight up to `target`, in (-180, 180].
    float getRotateAngle(platform::Vec2 target) const;
    void initSpeedAndAngle(platform::Vec2 target, float& speedX, float& speedY, float& angle) const;
    void fireBullet(platform::Vec2 target, BulletBase* bullet);
    void setBulletBombTypeAndFireFocusTarget(BulletBase* bullet);
    // Whether the circle of the attack range around `centre` meets `rect`.
    bool isRoundIntersectRectangle(platform::Vec2 centre, const platform::Rect& rect) const;
    // The circle against a rectangle turned about its origin: the box spans origin.x ± width/2 and
    // origin.y .. origin.y + height before the turn. `rotation` is the negated clockwise turn.
    static bool isRoundIntersectRotatedRectangle(platform::Vec2 centre, float radius, const platform::Rect& rect,
                                                 float rotation);
    void resetEffect() { fireSoundReady = true; }

    // Read by the map, the panels and tests.
    float getHurt() const { return hurt; }
    int getAttackRange() const { return attackRange; }
    float getAttackDelay() const { return attackDelay; }
    int getReloadFrames() const { return reloadFrames; }
    // The longest stop (a slow of rate 0) a shot may lay now, in frames of battle time: it ends
    // before the next shot, which double speed and the attack-speed prop bring sooner.
    int longestStop() const;
    int getFrameCounter() const { return frameCounter; }
    bool isSearching() const { return searching; }
    bool isRotating() const { return rotating; }
    bool isPaused() const { return paused; }
    bool isAttackSpeedPropOn() const { return attackSpeedProp; }
    bool isTargetFocus() const { return targetIsFocus; }
    Enemy* getCurrentTarget() const { return targetEnemy.get(); }
    platform::Sprite* getTopSprite() const { return topSprite; }
    platform::Sprite* getUpgradeIcon() const { return upgradeIcon; }

protected:
    // One attack attempt of the cadence; the kinds say what it is.
    virtual void attackStep() {}
    void initAttackData();
    void initSpriteFrameLevel1();
    void initSpriteFrameLevel23();
    void initUpgradeIcon();
    // Plays the fire sound through the kind's throttle (every shot when it has none).
    void playFireSound();
    // Places a bullet, hands it to the map and starts it.
    void sendBullet(BulletBase* bullet, platform::Vec2 at);
    // Whether `enemy` is still on the map, walking and not yet killed.
    static bool isStillAlive(const Enemy* enemy);
    // Whether `enemy` is still on the map and walking (it may be dying).
    static bool isStillWalking(const Enemy* enemy);
    bool isEnemyInReach(const Enemy* enemy) const;
    bool isFocusEnemyInReach() const;
    bool isFocusObstacleInRange() const;
    // A turret is always of a known kind: its class fixed the type.
    const TurretConstants& constants() const { return *turretConstants(turretType); }
    static TivTMXTiledMap* map();

    bool attackSpeedProp = false;
    platform::Size bodySize;
    float hurt = 0;
    int attackRange = 0;
    float attackDelay = 0;
    platform::Sprite* upgradeIcon = nullptr;  // in the map's icon layer
    int reloadFrames = 0;
    int frameCounter = 0;
    bool paused = false;
    float bulletSpeedX = 0, bulletSpeedY = 0;
    bool fireSoundReady = true;
    bool targetIsFocus = false;
    bool bombable = false;
    EnemyRef targetEnemy;
    TurretType turretType;
    TurretLevel turretLevel = TURRET_LV1;
    platform::Sprite* topSprite = nullptr;
    platform::Sprite* baseSprite = nullptr;
    platform::RefPtr<platform::SpriteFrame> topFrames[kTurretLevelCount];
    platform::RefPtr<platform::SpriteFrame> baseFrames[kTurretLevelCount];
    platform::RefPtr<platform::Animate> attackAnimates[kTurretLevelCount];
    int bulletZOrder = 0;
    bool rotating = false;
    bool searching = true;
    bool attacking = false;
};
