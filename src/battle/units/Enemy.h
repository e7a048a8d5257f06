// One enemy walking the road to the crop: its kind, health, place on the road and every effect laid
// on it (slow-downs, poison, freeze, focus marker, hit animations). Each frame a live enemy moves,
// tests itself against the map's bullets and takes its poison tick.
#pragma once

#include "battle/units/BattleTarget.h"
#include "battle/units/UnitTypes.h"
#include "data/TurretType.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"

#include <vector>

namespace platform {
class Action;
class Animate;
class Animation;
}  // namespace platform

class BulletBase;

class Enemy : public BattleTarget {
public:
    static constexpr int kSpeedCutSlots = 5;
    // The mark children of the slow slots (none for slot 3), and the lasting mark, found again by
    // these tags.
    static constexpr int kSlowMarkTags[kSpeedCutSlots] = {20140924, 20140925, 20140926, 0, 20140927};
    static constexpr int kTagLastingMark = 20140930;
    // A freeze mark above this stops the enemy where it stands.
    static constexpr int kFrozenMark = 10000;

    static constexpr std::size_t kSparePoolLimit = 31;
    // Spare enemies parked by the map for reuse, shared by every map; emptied when a map goes.
    static platform::Vector<Enemy> enemyCacheArray;

    static Enemy* create();
    Enemy();
    bool init() override;

    // Set-up, in the order the map calls them.
    void setEnemyType(EnemyType type);
    void setHP(float h);
    void setFaceTo(int direction);
    void initWayPoints(const std::vector<TivPoint>& points);
    void setLast(bool isLast) { last = isLast; }
    void setState(StatusType state) { status = state; }
    void launchEnemy();

    EnemyType getEnemyType() const { return enemyType; }
    int getFaceTo() const { return faceTo; }
    bool isFlyable() const { return flyable; }
    bool isLast() const { return last; }
    const platform::Vec2& getVelocity() const { return velocity; }
    float getSpeedFactor() const { return speedFactor; }
    int getWayPointIndex() const { return wayPointIndex; }
    int getSpeedCutCount(int slot) const { return speedCutCounts[slot]; }
    float getSpeedCutRate(int slot) const { return speedCutRates[slot]; }
    int getFreezeNumber() const { return freezeNumber; }
    // Numbered in spawn order by the map, for the trace.
    void setSpawnNumber(int number) { spawnNumber = number; }
    int getSpawnNumber() const { return spawnNumber; }

    // Effects laid by others. Callers set a slot's count before its rate.
    void setSpeedCutCount(int slot, int frames);
    void setSpeedCutRate(int slot, float rate);
    // A hit's slow: the slot's count and rate, and the hit that set it may lay the slot's mark. The
    // frames of a stop (rate 0) are battle time, so that it lasts as long at both speeds; other
    // slows count frames as they come.
    void laySlow(int slot, int frames, float rate);
    void freezeEnemy();
    void removefreezeEnemy();
    void setFreezeNumber(int mark) { freezeNumber = mark; }
    void changeToSpeed1x();
    void changeToSpeed2x();

    // Damage.
    void showAttacked(BulletBase* bullet) override;
    void showAttacked(float damage, TurretType type);
    void showAttacked(float damage, platform::Animation* animation);
    // A hit's damage, remembered for the trace as dealt by `turretType` in `way`; false when it killed.
    bool takeDamage(float damage, int turretType, const char* way);
    void showAttackedAni(TurretType type);
    void setConvergeVisible(bool visible);
    void stopForEatGorvo();
    void destroy() override;
    void resetData(bool reloadAnimations);
    bool isIinAttackedBulletVec(BulletBase* bullet) const { return isHitBy(bullet); }

    platform::Rect bulletHitRect() const override;
    platform::Vec2 bulletHitCentre() const override { return getPosition(); }

    void update(float dt) override;

    // The parts of the per-frame step, in their order: updateMove, updateVSBullet, updateCutHP.
    void updateMove();

protected:
    bool admits(const BulletBase& bullet) const override;
    void strikeBy(BulletBase& bullet) override;
    void poisonKills() override;
    void hideBarAfterPoison() override;

private:
    void loadBulletBombAnimation();
    void resetEnemyBodySize(platform::Size size);
    void setFlyable(bool canFly);
    void updateCutSpeed();
    // The running stops' frames follow a switch of the game's speed.
    void rescaleStops(bool toDoubleSpeed);
    platform::Animate* getAnimate() const;
    void restartWalk();
    void addStatusEffect(int tag, platform::Vec2 at, int effect);
    void removeMarks();
    void callbackAfterDestroy();

    int freezeNumber = 0;
    platform::Sprite* body = nullptr;
    EnemyType enemyType = 0;
    float speedX = 1.4f, speedY = 1.4f;
    platform::Vec2 velocity;
    std::vector<TivPoint> wayPoints;
    int wayPointIndex = 0;
    bool flyable = false;
    int faceTo = DIRECTION_RIGHT;
    int speedCutCounts[kSpeedCutSlots] = {};
    float speedCutRates[kSpeedCutSlots] = {};
    bool speedCutActive = false;
    float speedFactor = 1;
    bool last = false;
    // A bullet's hit has just set the slot: a kind whose mark shows only then (the skull's stop) lays it.
    bool slowJustLaid[kSpeedCutSlots] = {};
    // The turret kind whose mark each slot shows, -1 for none: its hit picture may play again once
    // the slot has run out.
    int markOwners[kSpeedCutSlots] = {-1, -1, -1, -1, -1};

    // The looping look of each mark tag, played again when the same look is laid again.
    struct MarkLoop {
        int tag;
        int effect;
        platform::RefPtr<platform::Action> loop;
    };
    std::vector<MarkLoop> markLoops;

    // For the trace: what dealt the last damage, and how.
    int lastHitTurret = -1;
    const char* lastHitWay = "";
    int spawnNumber = 0;
};
