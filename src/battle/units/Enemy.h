// One enemy walking the road to the crop: its kind, health, place on the road and every effect laid
// on it (slow-downs, poison, freeze, focus marker, hit animations). Each frame a live enemy moves,
// tests itself against the map's bullets and takes its poison tick.
#pragma once

#include "battle/units/UnitTypes.h"
#include "data/TurretType.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"
#include "platform/scene/Node.h"

#include <vector>

namespace platform {
class Animate;
class Animation;
class Sprite;
class SpriteFrame;
}  // namespace platform

class BulletBase;
class EnemyHPBar;

class Enemy : public platform::Node {
public:
    static constexpr int kSpeedCutSlots = 5;
    // Status-effect children, found again by these tags.
    static constexpr int kTagBubbleSlow = 20140924;
    static constexpr int kTagSnowflakeSlow = 20140925;
    static constexpr int kTagSnowballSlow = 20140926;
    static constexpr int kTagSkullStop = 20140927;
    static constexpr int kTagToxic = 20140930;
    // A freeze mark above this stops the enemy where it stands.
    static constexpr int kFrozenMark = 10000;

    static constexpr std::size_t kSparePoolLimit = 31;
    // Spare enemies parked by the map for reuse, shared by every map; emptied when a map goes.
    static platform::Vector<Enemy> enemyCacheArray;

    static Enemy* create();
    // The hit animation (an EffectType) each turret kind plays on what it hits; obstacles share it.
    static int hitEffectOf(TurretType type);
    Enemy();
    ~Enemy() override;
    bool init() override;

    // Set-up, in the order the map calls them.
    void setEnemyType(EnemyType type);
    void setHP(float h);
    void setFaceTo(int direction);
    void initWayPoints(const std::vector<TivPoint>& points);
    void setLast(bool isLast) { last = isLast; }
    void setState(StatusType state) { status = state; }
    void launchEnemy();

    StatusType getStatus() const { return status; }
    EnemyType getEnemyType() const { return enemyType; }
    float getHP() const { return hp; }
    float getOriginalHP() const { return fullHP; }
    int getFaceTo() const { return faceTo; }
    bool isFlyable() const { return flyable; }
    bool isAlive() const { return alive; }
    bool isLast() const { return last; }
    const platform::Size& getBodySize() const { return bodySize; }
    const platform::Vec2& getVelocity() const { return velocity; }
    float getSpeedFactor() const { return speedFactor; }
    int getWayPointIndex() const { return wayPointIndex; }
    int getSpeedCutCount(int slot) const { return speedCutCounts[slot]; }
    float getSpeedCutRate(int slot) const { return speedCutRates[slot]; }
    bool isCutHPActive() const { return cutHPActive; }
    int getFreezeNumber() const { return freezeNumber; }
    bool isConvergeVisible() const;
    // Numbered in spawn order by the map, for the trace.
    void setSpawnNumber(int number) { spawnNumber = number; }
    int getSpawnNumber() const { return spawnNumber; }

    // Effects laid by others. Callers set a slot's count before its rate.
    void setSpeedCutCount(int slot, int frames);
    void setSpeedCutRate(int slot, float rate);
    void setCutHPValue(float perTick, int totalFrames);
    void freezeEnemy();
    void removefreezeEnemy();
    void setFreezeNumber(int mark) { freezeNumber = mark; }
    void changeToSpeed1x();
    void changeToSpeed2x();

    // Damage.
    void showAttacked(BulletBase* bullet);
    void showAttacked(float damage, TurretType type);
    void showAttacked(float damage, platform::Animation* animation);
    void showAttackedAni(TurretType type);
    void setConvergeVisible(bool visible);
    void stopForEatGorvo();
    void destroy();
    void resetData(bool reloadAnimations);
    void onBulletDying(platform::Ref* bullet);
    bool isIinAttackedBulletVec(BulletBase* bullet) const;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // The parts of the per-frame step, in their order.
    void updateMove();
    void updateVSBullet();
    void updateCutHP();

private:
    void loadBulletBombAnimation();
    void releaseBulletBombAnimation();
    void resetEnemyBodySize(platform::Size size);
    void setFlyable(bool canFly);
    void updateCutSpeed();
    platform::Animate* getAnimate() const;
    void restartWalk();
    void showHPBarForAWhile(bool stopEarlier);
    void addStatusEffect(int tag, platform::Vec2 at, int effect);
    void resetHitAnimation(TurretType type);
    void callbackAfterDestroy();
    platform::Vec2 bodyCentre() const { return {bodySize.width / 2, bodySize.height / 2}; }

    int freezeNumber = 0;
    platform::Sprite* body = nullptr;
    platform::Size bodySize;
    EnemyType enemyType = 0;
    float speedX = 1.4f, speedY = 1.4f;
    platform::Vec2 velocity;
    std::vector<TivPoint> wayPoints;
    int wayPointIndex = 0;
    StatusType status = STATUS_LIVE;
    bool flyable = false;
    EnemyHPBar* hpBar = nullptr;
    int faceTo = DIRECTION_RIGHT;
    float fullHP = 500;
    float hp = 500;
    platform::Rect hitRect;
    std::vector<BulletBase*> attackedBullets;  // not owned; left through the dying-bullet notice
    platform::Sprite* convergeSign = nullptr;
    int speedCutCounts[kSpeedCutSlots] = {};
    float speedCutRates[kSpeedCutSlots] = {};
    bool speedCutActive = false;
    float speedFactor = 1;
    platform::Sprite* bombSprites[kTurretTypeCount] = {};
    platform::RefPtr<platform::SpriteFrame> blankFrame;
    platform::RefPtr<platform::Animate> bombAnimates[kTurretTypeCount];
    bool bombPlaying[kTurretTypeCount] = {};
    platform::Sprite* deathSprite = nullptr;
    bool alive = true;
    bool last = false;
    bool cutHPActive = false;
    float cutHPValue = 0;
    int cutHPTotalCount = 0;
    int cutHPCount = 0;
    bool skullSlowMark = false;

    // For the trace: what dealt the last damage, and how.
    int lastHitTurret = -1;
    const char* lastHitWay = "";
    TurretType poisonTurret = TURRET_TOXIC;
    int spawnNumber = 0;
};
