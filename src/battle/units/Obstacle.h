// A destructible object lying on the battle map (a house, a stone, a cloud ...): it covers tiles,
// carries its picture, health bar and focus marker, and may carry a bonus for whoever destroys it.
// Its set-up and look are here; how it is hit, poisoned and destroyed, and what it pays, are in
// Obstacle_Hits.cpp.
#pragma once

#include "battle/units/BattleTarget.h"
#include "battle/units/UnitTypes.h"
#include "data/TurretType.h"

#include <string>
#include <vector>

namespace platform {
class Animation;
}  // namespace platform

class BulletBase;

// 0..36, one per obstacle picture.
using ObstacleType = int;
inline constexpr int kObstacleTypeCount = 37;

struct ObstacleKind {
    const char* name;  // the map's "type" string, and the picture's frame without ".png"
    int tileWidth;
    int tileHeight;
    float health;
    int theme;  // 1..4: the theme whose maps stand it on their ground
};

// The row of a type; null outside 0..36.
const ObstacleKind* obstacleKind(ObstacleType type);
// The type of a map's "type" string; -1 for a string not in the table.
ObstacleType obstacleTypeByName(const std::string& name);

class Obstacle : public BattleTarget {
public:
    static Obstacle* create();
    Obstacle();
    bool init() override;

    void initPos(platform::Vec2 point) { tilePosition = point; }
    // Builds the picture, size and health of the type; a value outside 0..36 builds nothing.
    void initType(ObstacleType type);
    void launchObstacle();

    // The focus-target rectangle: the picture shrunk by a tenth on each side.
    platform::Rect getRect() const;
    const platform::Rect& getHitRect() const { return hitRect; }
    ObstacleType getObstacleType() const { return obstacleType; }
    bool hasType() const { return obstacleType >= 0; }
    int getTileWidth() const { return tileWidth; }
    int getTileHeight() const { return tileHeight; }
    const platform::Vec2& getTilePosition() const { return tilePosition; }
    void setConvergeVisible(bool visible);

    // Damage (Obstacle_Hits.cpp). Each ignores an obstacle already destroyed or of no known type.
    void update(float dt) override;
    void showAttacked(BulletBase* bullet) override;
    void showAttacked(float damage, TurretType type);
    // A splash; `turretType` only names the splash's kind in the trace.
    void showAttacked(float damage, platform::Animation* animation, int turretType = -1);
    void showAttackedAni(TurretType type);
    void setCutHPValue(float perTick, int totalFrames, int source = -1) override;
    void destroy() override;
    bool isInAttackedBulletVec(BulletBase* bullet) const { return isHitBy(bullet); }
    // What a destroyed obstacle pays: trunc(full health / 7.5).
    int coinReward() const { return static_cast<int>(fullHP / 7.5f); }

    // The whole picture, fixed at launch; a beam's circle is centred on the picture.
    platform::Rect bulletHitRect() const override { return hitRect; }
    platform::Vec2 bulletHitCentre() const override;

    // The bonuses of destruction.
    void createRandTurret();
    void createRandProps();
    void createRandCollections();
    // Every integer a..b equally likely.
    static int getRand(int a, int b);
    // The prop a draw of getRand(0, 25) gives: 1 restore health, 2 freeze, 4 bomb, 5 attack speed,
    // 3 tornado.
    static int propKindForDraw(int r);

    // Bonuses, written by the map.
    bool givesProp = false;
    bool givesCollection = false;
    bool givesTurret = false;

protected:
    bool admits(const BulletBase& bullet) const override;
    void strikeBy(BulletBase& bullet) override;

private:
    void callbackAfterDestroy();

    ObstacleType obstacleType = -1;
    platform::Sprite* body = nullptr;
    platform::Vec2 tilePosition;
    int tileWidth = 0;  // an obstacle of an unknown type covers no tile
    int tileHeight = 0;
    platform::Rect hitRect;
};
