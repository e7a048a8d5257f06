// The greedy player's choices on small made-up battles: how much road a reach covers, where it
// builds, what it can afford, when it upgrades, heals and focuses an obstacle; and what the
// human player, who sees only the screen and the help's tables, does differently.
#include "BattlePicture.h"
#include "RoadCoverage.h"
#include "Strategy.h"

#include "battle/TileState.h"
#include "screens/battle/LayerGamePlay.h"

#include <gtest/gtest.h>

using autoplay::BattlePicture;
using autoplay::Move;
using autoplay::RoadCoverage;
using platform::Vec2;

namespace {

// A road along row 3 (GL) from the left edge to column 10; every other inner tile free.
BattlePicture straightRoad()
{
    BattlePicture picture;
    for (auto& column : picture.tiles) column.fill(TILE_BLOCKED);
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 6; ++r) picture.tiles[c][r] = TILE_TOUCHABLE;
    for (int c = 0; c <= 10; ++c) picture.tiles[c][3] = TILE_ROAD;
    picture.road = {BattlePicture::tileCentre(0, 3), BattlePicture::tileCentre(10, 3)};
    autoplay::TurretOffer gourd;
    gourd.kind = 0;
    gourd.price = {100, 180, 260};
    gourd.reach = {120, 140, 155};
    gourd.damage = {40, 100, 200};
    picture.offers.push_back(gourd);
    picture.coins = 100;
    return picture;
}

// Only the tiles in `keep` stay free.
void freeOnly(BattlePicture& picture, const std::vector<std::pair<int, int>>& keep)
{
    for (auto& column : picture.tiles)
        for (int& tile : column)
            if (tile == TILE_TOUCHABLE) tile = TILE_BLOCKED;
    for (auto [c, r] : keep) picture.tiles[c][r] = TILE_TOUCHABLE;
}

TEST(RoadCoverage, CountsTheSamplesWithinAReachOnceEach)
{
    const RoadCoverage road({{0, 100}, {640, 100}});  // 640 points: 81 samples, 8 apart
    ASSERT_EQ(road.sampleCount(), 81);
    struct Case {
        Vec2 centre;
        float reach;
        int samples;
    };
    const Case cases[] = {
        {{320, 100}, 64, 17},    // on the road: 64 either side
        {{320, 164}, 64, 1},     // a tile off: only the one straight below
        {{320, 300}, 120, 0},    // out of reach
        {{0, 100}, 40, 6},       // at the start: one side only
        {{1000, 100}, 500, 18},  // past the end: x 504 to 640
    };
    for (const Case& c : cases)
        EXPECT_EQ(road.samplesWithin(c.centre, c.reach), c.samples) << c.centre.x << "," << c.centre.y;
    // Two overlapping circles count their shared samples once.
    EXPECT_EQ(road.samplesWithinAny({{{320, 100}, 64}, {{352, 100}, 64}}), 21);
}

TEST(RoadCoverage, FollowsEveryTurn)
{
    const RoadCoverage road({{0, 0}, {80, 0}, {80, 80}});
    EXPECT_EQ(road.sampleCount(), 21);
    EXPECT_EQ(road.samplesWithin({80, 80}, 1), 1);
    EXPECT_FLOAT_EQ(road.progressAt({80, 80}), 1.0f);
    EXPECT_FLOAT_EQ(road.progressAt({0, 0}), 0.0f);
}

TEST(GreedyChoice, BuildsOnTheFreeTileThatCoversTheMostRoad)
{
    BattlePicture picture = straightRoad();
    // Beside the road's middle, a row further off, and beyond its end.
    freeOnly(picture, {{5, 2}, {5, 1}, {12, 5}});
    const RoadCoverage road(picture.road);
    const std::optional<Move> move = autoplay::greedyChoice(picture, road);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, Move::Kind::BUILD);
    EXPECT_EQ(move->column, 5);
    EXPECT_EQ(move->row, 2);
}

TEST(GreedyChoice, NeverBuildsUnderTheBars)
{
    BattlePicture picture = straightRoad();
    freeOnly(picture, {{5, 0}, {5, 7}});  // rows under the prop bar and the top bar
    const RoadCoverage road(picture.road);
    EXPECT_FALSE(autoplay::greedyChoice(picture, road));
}

TEST(GreedyChoice, SpendsOnlyTheCoinsItHas)
{
    struct Case {
        int coins;
        bool builds;
    };
    for (const Case c : {Case{99, false}, Case{100, true}, Case{5000, true}}) {
        BattlePicture picture = straightRoad();
        picture.coins = c.coins;
        const RoadCoverage road(picture.road);
        const std::optional<Move> move = autoplay::greedyChoice(picture, road);
        EXPECT_EQ(move.has_value() && move->kind == Move::Kind::BUILD, c.builds) << c.coins << " coins";
    }
}

TEST(GreedyChoice, UpgradesWhenItPaysMoreThanBuildingAndStopsAtTheTopLevel)
{
    BattlePicture picture = straightRoad();
    freeOnly(picture, {{5, 4}});  // a tile as good as the turret's, across the road
    picture.turrets.push_back({5, 2, 0, 0});
    picture.tiles[5][2] = TILE_TURRET;
    picture.coins = 180;
    const RoadCoverage road(picture.road);
    std::optional<Move> move = autoplay::greedyChoice(picture, road);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, Move::Kind::UPGRADE);
    EXPECT_EQ(move->column, 5);

    picture.turrets[0].level = 2;  // nothing above level 3: the free tile it is
    move = autoplay::greedyChoice(picture, road);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, Move::Kind::BUILD);

    picture.coins = 179;  // the upgrade's price less one, and no turret to buy below 100 either
    picture.turrets[0].level = 0;
    picture.tiles[5][4] = TILE_BLOCKED;
    EXPECT_FALSE(autoplay::greedyChoice(picture, road));
}

TEST(GreedyChoice, LearnedDamageTurnsItFromAKindThatDealsLittle)
{
    BattlePicture picture = straightRoad();
    freeOnly(picture, {{5, 2}});
    autoplay::TurretOffer slow = picture.offers[0];
    slow.kind = 6;
    slow.damage = {60, 120, 240};  // more on paper than the first kind
    picture.offers.push_back(slow);
    const RoadCoverage road(picture.road);
    ASSERT_EQ(autoplay::greedyChoice(picture, road)->turret, 6);
    picture.offers[1].damageScale = 0.1f;  // its turrets dealt a tenth of that
    EXPECT_EQ(autoplay::greedyChoice(picture, road)->turret, 0);
}

TEST(GreedyChoice, TriesEveryOfferedKindOnceTheFirstTurretsStandSavingForItsPrice)
{
    BattlePicture picture = straightRoad();
    for (int c : {2, 4, 6, 8}) {
        picture.turrets.push_back({c, 2, 0, 2});  // at the top level: no upgrade to buy
        picture.tiles[c][2] = TILE_TURRET;
        picture.offers[0].tried = true;
    }
    autoplay::TurretOffer dear = picture.offers[0];
    dear.kind = 8;
    dear.price = {200, 280, 360};
    dear.damage = {10, 20, 40};  // far less per coin than the first kind
    dear.tried = false;
    picture.offers.push_back(dear);
    const RoadCoverage road(picture.road);

    picture.coins = 150;  // the first kind is affordable, the untried one not yet
    EXPECT_FALSE(autoplay::greedyChoice(picture, road)) << "it saves for the untried kind";
    picture.coins = 200;
    std::optional<Move> move = autoplay::greedyChoice(picture, road);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, Move::Kind::BUILD);
    EXPECT_EQ(move->turret, 8);

    picture.offers[1].tried = true;  // once tried, it is judged by what it deals
    move = autoplay::greedyChoice(picture, road);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->turret, 0);

    picture.offers[1].tried = false;  // with fewer turrets standing, nothing is tried yet
    picture.turrets.resize(2);
    move = autoplay::greedyChoice(picture, road);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->turret, 0);
}

TEST(GreedyChoice, HealsAHurtCropWithAPropItHoldsWhenTheButtonIsReady)
{
    using Kind = LayerGamePlay::PropKind;
    struct Case {
        int crop, held;
        bool ready, heals;
    };
    const Case cases[] = {{10, 1, true, false}, {9, 1, true, true}, {9, 0, true, false}, {9, 1, false, false}};
    for (const Case& c : cases) {
        BattlePicture picture = straightRoad();
        picture.coins = 0;
        picture.cropHealth = c.crop;
        picture.propCount[Kind::PROP_HEAL] = c.held;
        picture.propReady[Kind::PROP_HEAL] = c.ready;
        const RoadCoverage road(picture.road);
        const std::optional<Move> move = autoplay::greedyChoice(picture, road);
        const bool heals = move && move->kind == Move::Kind::PROP && move->prop == Kind::PROP_HEAL;
        EXPECT_EQ(heals, c.heals) << "crop " << c.crop << ", held " << c.held << ", ready " << c.ready;
    }
}

TEST(GreedyChoice, FocusesAnObstacleOnlyOnceTheRoadIsCoveredAndATurretReachesIt)
{
    BattlePicture picture = straightRoad();
    picture.coins = 0;
    picture.offers[0].tried = true;
    picture.obstacles.push_back({BattlePicture::tileCentre(3, 5), 50, false});
    picture.obstacles.push_back({BattlePicture::tileCentre(8, 5), 80, false});
    picture.obstacles.push_back({BattlePicture::tileCentre(12, 6), 500, false});  // out of every reach
    const RoadCoverage road(picture.road);
    picture.turrets.push_back({3, 4, 0, 0});
    EXPECT_FALSE(autoplay::greedyChoice(picture, road)) << "the road is not covered yet";

    picture.turrets.push_back({8, 4, 0, 0});
    picture.turrets.push_back({1, 4, 0, 0});
    picture.turrets.push_back({6, 4, 0, 0});
    ASSERT_GE(autoplay::coveredShare(picture, road), 0.9f);
    std::optional<Move> move = autoplay::greedyChoice(picture, road);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, Move::Kind::FOCUS);
    EXPECT_EQ(move->at.x, BattlePicture::tileCentre(8, 5).x) << "the best paying one in reach";

    picture.obstacleFocused = true;
    EXPECT_FALSE(autoplay::greedyChoice(picture, road));
}

TEST(HumanChoice, ReadsOnlyTheScreenAndTheHelpsTables)
{
    // An obstacle that hides a turret looks like any other: the richer one is shot first.
    BattlePicture field = straightRoad();
    field.coins = 0;
    field.offers[0].tried = true;
    field.obstacles.push_back({BattlePicture::tileCentre(3, 5), 50, true});
    field.obstacles.push_back({BattlePicture::tileCentre(8, 5), 80, false});
    for (int c : {1, 3, 6, 8}) field.turrets.push_back({c, 4, 0, 2});
    const RoadCoverage fieldRoad(field.road);
    ASSERT_EQ(autoplay::greedyChoice(field, fieldRoad)->at.x, BattlePicture::tileCentre(3, 5).x);
    EXPECT_EQ(autoplay::humanChoice(field, fieldRoad)->at.x, BattlePicture::tileCentre(8, 5).x);

    // What a kind really deals is not on screen: the table's promise is what counts.
    BattlePicture picture = straightRoad();
    freeOnly(picture, {{5, 2}});
    autoplay::TurretOffer slow = picture.offers[0];
    slow.kind = 6;
    slow.damage = {60, 120, 240};
    slow.damageScale = 0.1f;
    picture.offers.push_back(slow);
    const RoadCoverage road(picture.road);
    ASSERT_EQ(autoplay::greedyChoice(picture, road)->turret, 0);
    EXPECT_EQ(autoplay::humanChoice(picture, road)->turret, 6);

    // Nor does it save up to try a kind: it buys what the tables say pays best now.
    BattlePicture saving = straightRoad();
    for (int c : {2, 4, 6, 8}) {
        saving.turrets.push_back({c, 2, 0, 2});
        saving.tiles[c][2] = TILE_TURRET;
    }
    saving.offers[0].tried = true;
    autoplay::TurretOffer dear = saving.offers[0];
    dear.kind = 8;
    dear.price = {200, 280, 360};
    dear.tried = false;
    saving.offers.push_back(dear);
    saving.coins = 150;
    const RoadCoverage savingRoad(saving.road);
    ASSERT_FALSE(autoplay::greedyChoice(saving, savingRoad));
    const std::optional<Move> move = autoplay::humanChoice(saving, savingRoad);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->turret, 0);
}

}  // namespace
