// The ways the autoplayer plays. Each looks at the battle (BattlePicture) and answers the next move
// for the player's hands, or none.
//
//   idle    builds nothing and touches nothing: what the waves do to an undefended crop.
//   greedy  spends its coins at once on the move that adds the most damage on the road per coin:
//           a new turret on the free tile whose reach covers the most road (kinds it has fewer of
//           count for more), or an upgrade when it can afford one. It learns from the trace what
//           each kind really deals against what its table promises, and once four turrets stand
//           it saves for and tries every kind the level offers that it has not built yet. Once
//           the turrets cover the road it has them fire at the obstacle that pays most (one that
//           frees a turret first). When the crop is hurt it heals it, and bombs or freezes enemies
//           close to it; it opens every gift box that has landed on the field.
//   human   a player at a person's pace: it looks once every half second to second (the jitter
//           from a generator of its own, seeded by the battle's seed), and its taps come at
//           least a quarter second apart, so that building (the tile, then the selector's icon)
//           takes half a second. It chooses as greedy does, but only from what the screen and
//           the help's turret tables show: no learning from the trace, no obstacle's hidden
//           turret, and only the props the save holds.
//   random  a monkey: every so often a random legal move from its own generator, seeded by the
//           battle's seed: build, upgrade, sell, a prop it holds, the speed switch, pause and resume,
//           focus taps on enemies and obstacles, gift boxes and taps anywhere on the field.
#pragma once

#include "PlayerHands.h"

#include <memory>
#include <optional>
#include <string>

namespace autoplay {

class BattleSession;
struct BattlePicture;
class RoadCoverage;

class Strategy {
public:
    virtual ~Strategy() = default;
    // Asked every frame while the battle plays and the hands are free.
    virtual std::optional<Move> decide(BattleSession& session) = 0;
    // The least frames between two taps of its hands.
    virtual int framesBetweenTaps() const { return 1; }
};

// Null for a name that is none of the three.
std::unique_ptr<Strategy> makeStrategy(const std::string& name, long seed);
std::unique_ptr<Strategy> makeGreedyStrategy();
std::unique_ptr<Strategy> makeHumanStrategy(long seed);
const char* strategyNames();

// The greedy strategy's choice on one picture of the battle (the tests try it on made-up ones).
std::optional<Move> greedyChoice(const BattlePicture& picture, const RoadCoverage& road);
// The human player's choice: greedy's, on the picture as a person reads it (the help's tables
// as they stand, no turret hidden in an obstacle).
std::optional<Move> humanChoice(const BattlePicture& picture, const RoadCoverage& road);
// The road samples some standing turret reaches, as a share of the whole road (0..1).
float coveredShare(const BattlePicture& picture, const RoadCoverage& road);

}  // namespace autoplay
