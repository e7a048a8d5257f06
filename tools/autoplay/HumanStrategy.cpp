// The human-paced player: greedy's judgement with a person's eyes and hands.
#include "BattlePicture.h"
#include "BattleSession.h"
#include "RoadCoverage.h"
#include "Strategy.h"

#include <cstdint>
#include <random>

namespace autoplay {

namespace {

// At 60 frames a second: a look every 0.5 to 1 s, a tap at most every 0.25 s.
constexpr int kLookEarliest = 30, kLookLatest = 60;
constexpr int kFramesBetweenTaps = 15;

class HumanStrategy : public Strategy {
public:
    // A generator of its own, apart from the battle's and the monkey's.
    explicit HumanStrategy(long seed) : generator(static_cast<std::uint32_t>(seed) * 2246822519u + 101u) {}

    std::optional<Move> decide(BattleSession& session) override
    {
        if (--wait > 0) return std::nullopt;
        wait = std::uniform_int_distribution<int>(kLookEarliest, kLookLatest)(generator);
        const BattlePicture picture = lookAt(session);
        if (!road) road = std::make_unique<RoadCoverage>(picture.road);
        return humanChoice(picture, *road);
    }

    int framesBetweenTaps() const override { return kFramesBetweenTaps; }

private:
    std::mt19937 generator;
    int wait = 1;
    std::unique_ptr<RoadCoverage> road;
};

}  // namespace

std::optional<Move> humanChoice(const BattlePicture& picture, const RoadCoverage& road)
{
    BattlePicture seen = picture;
    // A person trusts the help's numbers and has no reason to save up for a kind to try it.
    for (TurretOffer& offer : seen.offers) {
        offer.damageScale = 1;
        offer.tried = true;
    }
    for (SeenObstacle& obstacle : seen.obstacles) obstacle.releasesTurret = false;
    return greedyChoice(seen, road);
}

std::unique_ptr<Strategy> makeHumanStrategy(long seed) { return std::make_unique<HumanStrategy>(seed); }

}  // namespace autoplay
