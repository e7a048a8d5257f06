// The battle map's grid: conversions, the tile table after every pass, and the taps the grid
// answers itself.
#include "battle/support/BattleFixture.h"
#include "battle/units/Gorvo.h"
#include "platform/base/Random.h"
#include "platform/sprites/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Vec2;

// The tests load small maps and compare the tile table, the tap indicators and the crop with what
// the map and the level call for. The level and the wave file must be set before loadMap, which
// reads both. The table is 14 by 8 tiles of 64 points with row 0 at the bottom, and drawTable
// turns it into text so that it can be compared whole. The getRand test needs no map: stateBefore
// computes the generator state that forces a chosen draw.
class MapGridTest : public testsupport::BattleFixture {};

// The table printed as rows from the top, one letter per tile: R road, O obstacle, . free, T turret, # blocked.
std::vector<std::string> drawTable(const TivTMXTiledMap& map)
{
    // The index into this string is the tile state's numeric value, so the letters must keep the
    // order of the states: 0 prints as R, 4 as #.
    const char letters[] = "RO.T#";
    std::vector<std::string> rows;
    // Starting at row 7 makes the text read like the screen, and it puts row 0 last, where the
    // decoration tests fetch it with back().
    for (int r = 7; r >= 0; --r) {
        std::string row;
        for (int c = 0; c < 14; ++c) row += letters[map.getTileState(c, r)];
        rows.push_back(row);
    }
    return rows;
}

TEST_F(MapGridTest, ConvertsBetweenPixelsAndTilesByTruncation)
{
    // One wave of one enemy of type 1, enough for the level to load.
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    // 127.9 / 64 is just under 2 and is cut to column 1, while 64.0 / 64 is already row 1.
    EXPECT_EQ(map->postionToTileGL(Vec2(127.9f, 64.0f)), Vec2(1, 1));
    EXPECT_EQ(map->postionToTileGL(Vec2(128.0f, 63.9f)), Vec2(2, 0));
    EXPECT_EQ(map->postionToTileLeftBottomGL(Vec2(130, 70)), Vec2(128, 64));
    EXPECT_EQ(map->postionToTileCenterGL(Vec2(130, 70)), Vec2(160, 96));
    // This coordinate counts rows from the top: y = 70 is row 1 from the bottom, so 7 - 1 = 6.
    EXPECT_EQ(map->positionToTileCoord(Vec2(130, 70)), Vec2(2, 6));
    EXPECT_EQ(map->tileCoordToTileCenterPosition(Vec2(2, 6)), Vec2(160, 96));
    EXPECT_EQ(map->positionToTileCoord(Vec2(0, 511)), Vec2(0, 0));
}

// The generator state whose next draw is `value` (lrand48's result is the top 31 bits of 48).
unsigned long long stateBefore(long value)
{
    const unsigned long long mask = (1ULL << 48) - 1, multiplier = 0x5DEECE66DULL;
    unsigned long long inverse = 1;  // Newton's iteration for the inverse modulo 2^48
    // Each step doubles the number of correct low bits. The start value 1 has at least one, as the
    // multiplier is odd, so six steps give 64, more than the 48 needed.
    for (int i = 0; i < 6; ++i) inverse = (inverse * (2 - multiplier * inverse)) & mask;
    // The draw is the state shifted right by 17, so the low 17 bits are free and stay zero.
    // `value` must lie in 0..2^31 - 1.
    const unsigned long long next = static_cast<unsigned long long>(value) << 17;
    // Undoes next = state * multiplier + 0xB. For value 0 the subtraction wraps around, which is
    // harmless because the mask keeps the result modulo 2^48.
    return ((next - 0xB) * inverse) & mask;
}

TEST_F(MapGridTest, GetRandStaysInsideItsRangeEvenAtTheLargestDraw)
{
    struct Case {
        long draw;
        int a, b, expected;
    };
    // Both ends belong to the range: the largest draw must give b itself, not b + 1. The draw 2^30
    // is half of the 2^31 possible, and half of the ten values 0..9 gives 5.
    const Case cases[] = {
        {0, 0, 25, 0}, {2147483647L, 0, 25, 25}, {2147483647L, 3, 3, 3}, {2147483647L, 0, 1, 1}, {1L << 30, 0, 9, 5},
    };
    for (const Case& c : cases) {
        platform::setRandomState(stateBefore(c.draw));
        EXPECT_EQ(TivTMXTiledMap::getRand(c.a, c.b), c.expected) << c.draw << " in " << c.a << ".." << c.b;
    }
}

TEST_F(MapGridTest, TableAfterRoadObstacleAndCropPasses)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    // Road from (1,5) right to (5,5), down to (5,2), right to (10,2), up to the crop at (10,5);
    // the crop's health display blocks (11,5). The flower covers (12,4). The
    // two turrets present from the start stand on (3,6) and (8,6) once the map is on stage.
    const std::vector<std::string> expected = {
        "##############",  //
        "#..T....T....#",  //
        "#RRRRR....R#.#",  //
        "#....R.O..R..#",  //
        "#....R....R.O#",  //
        "#.OO.RRRRRR..#",  //
        "#.OO.........#",  //
        "##############",
    };
    EXPECT_EQ(drawTable(*map), expected);
}

TEST_F(MapGridTest, DecorationRuleRewritesTheBottomRowPerLevel)
{
    struct Case {
        int theme, level;
        const char* bottomRow;
    };
    const Case cases[] = {
        {1, 1, "##############"}, {1, 9, "####.####.####"}, {2, 6, ".#####..#####."},
        {3, 5, "######..######"}, {4, 7, "##############"},
    };
    for (const Case& c : cases) {
        useLevel(c.theme, c.level);
        writeWaves("1 1 1");
        ASSERT_TRUE(loadMap("road.tmx")) << c.theme << "-" << c.level;
        EXPECT_EQ(drawTable(*map).back(), c.bottomRow) << c.theme << "-" << c.level;
        map->removeFromParent();
    }
}

TEST_F(MapGridTest, DecorationRuleOverridesRoadAndObstacleOnTheBottomRow)
{
    useLevel(2, 6);
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("bottomroad.tmx"));
    // The same row as road.tmx gives on this level, with no R or O left, so the rule has the last
    // word over the other passes.
    EXPECT_EQ(drawTable(*map).back(), ".#####..#####.");
}

TEST_F(MapGridTest, SecondArrowCycleBlinksEveryFreeTileOnce)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    // Finds the indicators by their z order, 600, and copies the positions, so the list stays
    // usable after the nodes are gone.
    auto indicators = [this] {
        std::vector<Vec2> at;
        for (platform::Node* child : map->getChildren())
            if (child->getLocalZOrder() == 600) at.push_back(child->getPosition());
        return at;
    };
    while (map->getStartCounter() < 2) step(1);
    const std::vector<Vec2> blinking = indicators();
    int free = 0;
    for (int c = 0; c < 14; ++c)
        for (int r = 0; r < 8; ++r)
            if (map->getTileState(c, r) == TILE_TOUCHABLE) {
                ++free;
                const Vec2 centre(c * 64.0f + 32, r * 64.0f + 32);
                EXPECT_NE(std::find(blinking.begin(), blinking.end(), centre), blinking.end()) << c << "," << r;
            }
    // Every free centre was found above, so an equal count rules out both duplicates and
    // indicators on other tiles.
    EXPECT_EQ(static_cast<int>(blinking.size()), free);
    stepUntilBattleRuns();
    step(100);
    EXPECT_TRUE(indicators().empty()) << "5 s and three blinks later they are gone, and no cycle adds more";
}

TEST_F(MapGridTest, TapOnTheCropReactsOnlyAtFullHealthAndNeverReachesTheTile)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    const std::size_t children = map->getChildrenCount();
    // The crop's rectangle reaches 20 from the end point to each side, so 19 off is just inside
    // its corner.
    map->handleTouch(map->getEndPoint() + Vec2(19, -19));
    EXPECT_TRUE(map->getGorvo()->isTouching());
    EXPECT_EQ(map->getChildrenCount(), children) << "no indicator for a tap on the crop";

    step(120);  // the reaction is over
    // The reaction must be over first, or the last check could not tell an old reaction from a new
    // one.
    ASSERT_FALSE(map->getGorvo()->isTouching());
    map->setSugarHP(9);
    map->handleTouch(map->getEndPoint());
    EXPECT_FALSE(map->getGorvo()->isTouching());
}

TEST_F(MapGridTest, TapOnABlockedTileBlinksTheNoEntryIndicatorAtTheTap)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    const std::size_t children = map->getChildrenCount();
    // This is column 0, row 4, a border tile whose centre is (32, 288), so the position checked
    // below tells the tap from the tile's centre.
    map->handleTouch(Vec2(20, 300));
    ASSERT_EQ(map->getChildrenCount(), children + 1);
    // The reference keeps the node alive after the map drops it, so its parent can still be asked
    // for at the end.
    platform::RefPtr<platform::Node> indicator(map->getChildren().back());
    EXPECT_EQ(indicator->getPosition(), Vec2(20, 300));
    EXPECT_EQ(indicator->getLocalZOrder(), 600);
    // Three blinks take 0.6 s, which is 36 frames at 60 a second, and one more lets the removal
    // happen.
    step(37);  // three blinks of 0.2 s
    EXPECT_EQ(indicator->getParent(), nullptr);
}

}  // namespace
