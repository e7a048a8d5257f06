// A destructible object lying on the battle map (a house, a stone, a cloud ...): it covers tiles,
// carries its picture, health bar and focus marker, and may carry a bonus for whoever destroys it.
// This is its set-up and look; how it is hit and destroyed comes with the turrets.
#pragma once

#include "battle/units/UnitTypes.h"
#include "platform/scene/Node.h"

#include <string>

namespace platform {
class Sprite;
}

class EnemyHPBar;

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

class Obstacle : public platform::Node {
public:
    static Obstacle* create();
    bool init() override;

    void initPos(platform::Vec2 point) { tilePosition = point; }
    // Builds the picture, size and health of the type; a value outside 0..36 builds nothing.
    void initType(ObstacleType type);
    void launchObstacle();

    StatusType getStatus() const { return status; }
    // The focus-target rectangle: the picture shrunk by a tenth on each side.
    platform::Rect getRect() const;
    const platform::Rect& getHitRect() const { return hitRect; }
    ObstacleType getObstacleType() const { return obstacleType; }
    bool hasType() const { return obstacleType >= 0; }
    int getTileWidth() const { return tileWidth; }
    int getTileHeight() const { return tileHeight; }
    float getHP() const { return hp; }
    float getOriginalHP() const { return fullHP; }
    const platform::Vec2& getTilePosition() const { return tilePosition; }
    void setConvergeVisible(bool visible);

    // Bonuses, written by the map.
    bool givesProp = false;
    bool givesCollection = false;
    bool givesTurret = false;

private:
    ObstacleType obstacleType = -1;
    platform::Sprite* body = nullptr;
    platform::Size bodySize;
    platform::Vec2 tilePosition;
    float hp = 0;
    float fullHP = 0;
    int tileWidth = 0;  // an obstacle of an unknown type covers no tile
    int tileHeight = 0;
    platform::Rect hitRect;
    EnemyHPBar* hpBar = nullptr;
    StatusType status = STATUS_LIVE;
    platform::Sprite* convergeSign = nullptr;
    platform::Sprite* deathSprite = nullptr;
};
