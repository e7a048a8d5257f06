// The greedy player: the most damage on the road for each coin, at once.
#include "BattlePicture.h"
#include "BattleSession.h"
#include "RoadCoverage.h"
#include "Strategy.h"

#include "battle/TileState.h"
#include "data/TurretType.h"
#include "screens/battle/LayerGamePlay.h"

#include <algorithm>
#include <map>
#include <set>

using platform::Vec2;

namespace autoplay {

namespace {

// The road counts as covered when turrets reach this share of it.
constexpr float kCoveredRoad = 0.9f;
// Enemies this close to the crop (points) are worth a bomb or a freeze while it is hurt.
constexpr float kCropDanger = 160;
// It looks again every tenth of a second.
constexpr int kThinkEvery = 6;
// What a kind deals is learnt only by building it: once a first few turrets hold the road, a
// kind not yet tried goes before anything else (on its best tile, when the coins are there).
constexpr std::size_t kTurretsBeforeTrying = 4;
constexpr double kUntriedBonus = 50;
// Promised damage after which a kind's record counts: a few seconds of one turret.
constexpr double kPromiseKnown = 300;

struct Choice {
    Move move;
    double worth = 0;  // damage on the road per second, per coin
};

// A kind counts for less the more of it stand already, so that the defence mixes what the
// level offers.
double varietyOf(const BattlePicture& picture, int kind)
{
    int standing = 0;
    for (const StandingTurret& turret : picture.turrets) standing += turret.kind == kind ? 1 : 0;
    return 1.0 / (1.0 + 0.5 * standing);
}

std::optional<Move> propMove(const BattlePicture& picture)
{
    if (picture.cropHealth >= 10 || picture.road.empty()) return std::nullopt;
    using Kind = LayerGamePlay::PropKind;
    const auto holds = [&picture](int kind) { return picture.propCount[kind] > 0 && picture.propReady[kind]; };
    if (holds(Kind::PROP_HEAL)) return Move::useProp(Kind::PROP_HEAL);
    const Vec2 crop = picture.road.back();
    const SeenEnemy* nearest = nullptr;
    for (const SeenEnemy& enemy : picture.enemies)
        if (enemy.position.distance(crop) < kCropDanger &&
            (!nearest || enemy.position.distance(crop) < nearest->position.distance(crop)))
            nearest = &enemy;
    if (!nearest) return std::nullopt;
    if (holds(Kind::PROP_BOMB)) return Move::useProp(Kind::PROP_BOMB, nearest->position);
    if (holds(Kind::PROP_FREEZE)) return Move::useProp(Kind::PROP_FREEZE);
    if (holds(Kind::PROP_TORNADO)) return Move::useProp(Kind::PROP_TORNADO, nearest->position);
    return std::nullopt;
}

std::optional<Move> obstacleMove(const BattlePicture& picture, const RoadCoverage& road)
{
    if (picture.obstacleFocused || picture.obstacles.empty() || coveredShare(picture, road) < kCoveredRoad)
        return std::nullopt;
    const SeenObstacle* best = nullptr;
    for (const SeenObstacle& obstacle : picture.obstacles) {
        bool reached = false;
        for (const StandingTurret& turret : picture.turrets) {
            const TurretOffer* offer = picture.offerOf(turret.kind);
            const float reach = offer ? offer->reach[turret.level] : 0;
            if (BattlePicture::tileCentre(turret.column, turret.row).distance(obstacle.tapPoint) <= reach)
                reached = true;
        }
        if (!reached || obstacle.coins <= 0) continue;
        if (!best || obstacle.releasesTurret > best->releasesTurret ||
            (obstacle.releasesTurret == best->releasesTurret && obstacle.coins > best->coins))
            best = &obstacle;
    }
    if (!best) return std::nullopt;
    return Move::focus(best->tapPoint);
}

bool isTried(const BattlePicture& picture, int kind)
{
    const TurretOffer* offer = picture.offerOf(kind);
    return !offer || offer->tried;
}

}  // namespace

float coveredShare(const BattlePicture& picture, const RoadCoverage& road)
{
    if (road.sampleCount() == 0) return 1;
    std::vector<std::pair<Vec2, float>> circles;
    for (const StandingTurret& turret : picture.turrets)
        if (const TurretOffer* offer = picture.offerOf(turret.kind))
            circles.emplace_back(BattlePicture::tileCentre(turret.column, turret.row), offer->reach[turret.level]);
    return static_cast<float>(road.samplesWithinAny(circles)) / static_cast<float>(road.sampleCount());
}

std::optional<Move> greedyChoice(const BattlePicture& picture, const RoadCoverage& road)
{
    if (std::optional<Move> prop = propMove(picture)) return prop;
    if (picture.boxWaiting) return Move::tapAt(picture.boxPoint);

    std::optional<Choice> best;
    bool savingToTry = false;  // an untried kind waits for its price: nothing else is bought
    const auto consider = [&best, &picture](const Move& move, double damage, int price) {
        if (price <= 0 || price > picture.coins || damage <= 0) return;
        const double worth = damage / price;
        if (!best || worth > best->worth) best = Choice{move, worth};
    };
    for (int c = 0; c < BattlePicture::kColumns; ++c)
        for (int r = 0; r < BattlePicture::kRows; ++r) {
            if (!picture.isFreeInField(c, r)) continue;
            const Vec2 centre = BattlePicture::tileCentre(c, r);
            for (const TurretOffer& offer : picture.offers) {
                const int covered = road.samplesWithin(centre, offer.reach[0]);
                const bool trying = !offer.tried && picture.turrets.size() >= kTurretsBeforeTrying && covered > 0;
                if (trying && offer.price[0] > picture.coins) savingToTry = true;
                const double explore = trying ? kUntriedBonus : 1.0;
                consider(Move::build(c, r, offer.kind),
                         covered * offer.damage[0] * offer.damageScale * varietyOf(picture, offer.kind) * explore,
                         offer.price[0]);
            }
        }
    for (const StandingTurret& turret : picture.turrets) {
        const TurretOffer* offer = picture.offerOf(turret.kind);
        if (!offer || turret.level >= 2) continue;
        const Vec2 centre = BattlePicture::tileCentre(turret.column, turret.row);
        const int level = turret.level;
        const double now = road.samplesWithin(centre, offer->reach[level]) * offer->damage[level];
        const double next = road.samplesWithin(centre, offer->reach[level + 1]) * offer->damage[level + 1];
        consider(Move::upgrade(turret.column, turret.row), (next - now) * offer->damageScale, offer->price[level + 1]);
    }
    if (best && (!savingToTry || (best->move.kind == Move::Kind::BUILD && !isTried(picture, best->move.turret))))
        return best->move;
    if (savingToTry) return std::nullopt;
    return obstacleMove(picture, road);
}

namespace {

const char* kindName(int kind) { return kind >= 0 && kind < kTurretTypeCount ? kTurretTypeNames[kind] : ""; }

class GreedyStrategy : public Strategy {
public:
    std::optional<Move> decide(BattleSession& session) override
    {
        if (++frames % kThinkEvery != 0) return std::nullopt;
        BattlePicture picture = lookAt(session);
        if (!road) road = std::make_unique<RoadCoverage>(picture.road);
        learnDamage(picture, session.tally());
        return greedyChoice(picture, *road);
    }

private:
    // The damage each kind's turrets were promised while they stood (table damage × road they
    // cover, summed over the thinking steps), against what the trace says they dealt.
    void learnDamage(BattlePicture& picture, const BattleTally& tally)
    {
        for (const StandingTurret& turret : picture.turrets) {
            const TurretOffer* offer = picture.offerOf(turret.kind);
            if (!offer) continue;
            const Vec2 centre = BattlePicture::tileCentre(turret.column, turret.row);
            const float covered = road->samplesWithin(centre, offer->reach[turret.level]) /
                                  std::max(1.0f, static_cast<float>(road->sampleCount()));
            promised[turret.kind] += offer->damage[turret.level] * covered * kThinkEvery / 60.0;
        }
        for (const StandingTurret& turret : picture.turrets) tried.insert(turret.kind);
        for (TurretOffer& offer : picture.offers) {
            offer.tried = tried.count(offer.kind) > 0;
            const auto dealt = tally.damageByKind.find(kindName(offer.kind));
            const double promise = promised[offer.kind];
            if (promise < kPromiseKnown || dealt == tally.damageByKind.end()) continue;
            offer.damageScale = static_cast<float>(std::clamp(dealt->second / promise, 0.05, 1.5));
        }
    }

    int frames = 0;
    std::unique_ptr<RoadCoverage> road;
    std::map<int, double> promised;
    std::set<int> tried;
};

}  // namespace

std::unique_ptr<Strategy> makeGreedyStrategy() { return std::make_unique<GreedyStrategy>(); }

}  // namespace autoplay
