// The monkey: random legal moves, from a generator of its own so that the battle's draws stay the
// game's.
#include "BattlePicture.h"
#include "BattleSession.h"
#include "Strategy.h"

#include "battle/TileState.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/LayerGamePlay.h"

#include <cstdint>
#include <random>
#include <vector>

using platform::Vec2;

namespace autoplay {

namespace {

// Plays legal moves drawn at random from what one look at the battle offers. decide counts down a
// random wait, takes a BattlePicture and lets pick draw from it up to eight times; pick answers
// nothing when the drawn kind of move is not possible just then. Waits, kinds of move and targets
// come from the one generator seeded in the constructor, so adding or reordering a draw changes
// the moves that follow for a given seed. Beside it stand the strategy that does nothing and the
// lookup of strategies by name.
class RandomStrategy : public Strategy {
public:
    // The arithmetic is unsigned and wraps at 32 bits, so negative seeds are fine too. Seed 0
    // gives 17; the odd factor keeps different 32-bit seeds different.
    explicit RandomStrategy(long seed) : generator(static_cast<std::uint32_t>(seed) * 2654435761u + 17u) {}

    std::optional<Move> decide(BattleSession& session) override
    {
        // Counts calls, not moves: a wait of 5 is silent for four calls and acts on the fifth.
        if (--wait > 0) return std::nullopt;
        LayerGamePlay* screen = session.screen();
        // A pause of its own ends after a while: the monkey always comes back to the game.
        if (screen && screen->getIsPausedByButton()) {
            wait = between(10, 90);
            // With the bars slid away, the resume button is off screen: bring them back first,
            // as a player would.
            if (screen->isBottomMenuShifted() && screen->getBarsToggle()) {
                const platform::Node* toggle = screen->getBarsToggle();
                return Move::tapAt(toggle->getParent()->convertToWorldSpace(toggle->getPosition()));
            }
            return Move::pause();
        }
        // Set before the tries, so a look that yields no move waits just as long as one that does.
        wait = between(5, 60);
        const BattlePicture picture = lookAt(session);
        for (int tries = 0; tries < 8; ++tries)
            if (std::optional<Move> move = pick(picture)) return move;
        return std::nullopt;
    }

private:
    // Both ends can come up, and low must not exceed high: callers rule out an empty list before
    // asking for 0 to size - 1.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator); }

    std::optional<Move> pick(const BattlePicture& picture)
    {
        // Fourteen equal chances: four build, three upgrade or sell, and one goes to each
        // remaining kind.
        switch (between(0, 13)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            std::vector<std::pair<int, int>> free;
            for (int c = 0; c < BattlePicture::kColumns; ++c)
                for (int r = 0; r < BattlePicture::kRows; ++r)
                    if (picture.isFreeInField(c, r)) free.emplace_back(c, r);
            if (free.empty() || picture.offers.empty()) return std::nullopt;
            const auto [c, r] = free[between(0, static_cast<int>(free.size()) - 1)];
            return Move::build(c, r, picture.offers[between(0, static_cast<int>(picture.offers.size()) - 1)].kind);
        }
        case 4:
        case 5:
        case 6: {
            if (picture.turrets.empty()) return std::nullopt;
            const StandingTurret& t = picture.turrets[between(0, static_cast<int>(picture.turrets.size()) - 1)];
            // One draw in six sells; the others upgrade.
            return between(0, 5) == 0 ? Move::sell(t.column, t.row) : Move::upgrade(t.column, t.row);
        }
        case 7: {
            // Only a prop it holds: pressing an empty one opens the shop, which is no battle move.
            const int kind = between(1, 5);
            if (picture.propCount[kind] < 1 || !picture.propReady[kind]) return std::nullopt;
            const Vec2 drop = picture.enemies.empty()
                                  ? randomFieldPoint()
                                  : picture.enemies[between(0, static_cast<int>(picture.enemies.size()) - 1)].position;
            return Move::useProp(kind, drop);
        }
        // Three of four such draws come to nothing, which leaves 1 in 56 tries for the switch. The
        // explicit optional gives both branches of ?: a common type.
        case 8: return between(0, 3) == 0 ? std::optional<Move>(Move::speed()) : std::nullopt;
        case 9: return between(0, 3) == 0 ? std::optional<Move>(Move::pause()) : std::nullopt;
        case 10: {
            if (picture.enemies.empty()) return std::nullopt;
            return Move::focus(picture.enemies[between(0, static_cast<int>(picture.enemies.size()) - 1)].position);
        }
        case 11: {
            if (picture.obstacles.empty()) return std::nullopt;
            return Move::focus(picture.obstacles[between(0, static_cast<int>(picture.obstacles.size()) - 1)].tapPoint);
        }
        case 12: return picture.boxWaiting ? std::optional<Move>(Move::tapAt(picture.boxPoint)) : std::nullopt;
        default: return Move::tapAt(randomFieldPoint());
        }
    }

    // Anywhere between the two bars.
    Vec2 randomFieldPoint()
    {
        return Vec2(static_cast<float>(between(0, 895)),
                    static_cast<float>(between(static_cast<int>(BattlePicture::kFieldBottom),
                                               static_cast<int>(BattlePicture::kFieldTop))));
    }

    std::mt19937 generator;
    // Starts at 1 so that the first call already acts.
    int wait = 1;
};

class IdleStrategy : public Strategy {
public:
    std::optional<Move> decide(BattleSession&) override { return std::nullopt; }
};

}  // namespace

// Names must match exactly, and an unknown one gives null, which the caller has to check. Idle and
// greedy ignore the seed.
std::unique_ptr<Strategy> makeStrategy(const std::string& name, long seed)
{
    if (name == "idle") return std::make_unique<IdleStrategy>();
    if (name == "greedy") return makeGreedyStrategy();
    if (name == "random") return std::make_unique<RandomStrategy>(seed);
    if (name == "human") return makeHumanStrategy(seed);
    return nullptr;
}

// Kept by hand: a name added to makeStrategy must be added here too.
const char* strategyNames() { return "idle, greedy, human, random"; }

}  // namespace autoplay
