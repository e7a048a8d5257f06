// What a player sees of a battle at one moment, as plain numbers: the tiles, the road, the coins,
// the turrets with their prices and reaches, the enemies, the obstacles, the crop and the props.
// The strategies decide from this alone, so that their choices can be tried on made-up battles.
#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <vector>

namespace autoplay {

class BattleSession;

struct TurretOffer {
    int kind = 0;
    std::array<int, 3> price{};     // building (level 1), then each upgrade
    std::array<float, 3> reach{};   // points
    std::array<float, 3> damage{};  // per second, as the turret tables give it
    // What the kind's turrets have dealt so far over what the tables promised (1 until known):
    // slowing, poisoning and splashing kinds deal their damage unlike their table says.
    float damageScale = 1;
    bool tried = false;  // one of the kind has stood on the map
};

struct StandingTurret {
    int column = 0, row = 0;  // GL tile
    int kind = 0;
    int level = 0;  // 0..2
};

struct SeenObstacle {
    platform::Vec2 tapPoint;  // the middle of its tiles
    int coins = 0;
    bool releasesTurret = false;
};

struct SeenEnemy {
    platform::Vec2 position;
    float health = 0;
};

struct BattlePicture {
    static constexpr int kColumns = 14, kRows = 8;
    // The field between the prop bar and the top bar, in design points.
    static constexpr float kFieldBottom = 72, kFieldTop = 440;

    std::array<std::array<int, kRows>, kColumns> tiles{};  // TileState by [column][row]
    std::vector<platform::Vec2> road;                      // start, turns, crop
    std::vector<TurretOffer> offers;                       // the level's kinds, in the selector's order
    std::vector<StandingTurret> turrets;
    std::vector<SeenObstacle> obstacles;
    std::vector<SeenEnemy> enemies;
    int coins = 0;
    int cropHealth = 10;
    bool obstacleFocused = false;
    std::array<int, 6> propCount{};  // by prop kind 1..5
    std::array<bool, 6> propReady{};
    bool boxWaiting = false;  // a gift box waits for its tap
    platform::Vec2 boxPoint;  // map point

    const TurretOffer* offerOf(int kind) const;
    // A free tile a tap reaches: rows 0 and 7 lie under the prop bar and the top bar, whose
    // buttons take the tap first.
    bool isFreeInField(int column, int row) const;
    static platform::Vec2 tileCentre(int column, int row);
};

// The battle as the session's screen shows it now.
BattlePicture lookAt(BattleSession& session);

}  // namespace autoplay
