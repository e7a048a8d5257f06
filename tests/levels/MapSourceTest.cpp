// The compact map sources and the plans the writer refuses.
#include "MapSource.h"
#include "TmxWriter.h"

#include <gtest/gtest.h>

// The theme line stands once and the maps after it belong to that theme. Blank lines and whatever
// follows a '#' are skipped, also behind a road, so the bend's remark adds no corner.
TEST(MapSourceTest, ReadsTheMapsOfAThemeFile)
{
    std::string error;
    const auto maps = levels::parseMapSource(
        "# the meadow\ntheme 2\n\nmap 1\nroad 0,2 5,2 5,5  # a bend\nobstacle bigIce 2,4\nobstacle iceStone 8,3 "
        "turret\n"
        "present 7,4\npresent 8,4 13\nmap 2\nroad 0,3 9,3\n",
        "theme2.txt", error);
    // The lines below index into the list, so a wrong size has to end the test here; the parser's
    // error says why.
    ASSERT_EQ(maps.size(), 2u) << error;
    EXPECT_EQ(maps[0].theme, 2);
    EXPECT_EQ(maps[0].map, 1);
    ASSERT_EQ(maps[0].corners.size(), 3u);
    EXPECT_EQ(maps[0].corners[2], (levels::TileSpot{5, 5}));
    ASSERT_EQ(maps[0].obstacles.size(), 2u);
    EXPECT_FALSE(maps[0].obstacles[0].givesTurret);
    EXPECT_TRUE(maps[0].obstacles[1].givesTurret);
    ASSERT_EQ(maps[0].presents.size(), 2u);
    // A turret without a type in the source gets -1, which tells it from one with a type, such as
    // the 13 that follows.
    EXPECT_EQ(maps[0].presents[0].type, -1);
    EXPECT_EQ(maps[0].presents[1].type, 13);
    // The second map starts with an empty road: its two corners are not added to the three of the
    // first.
    EXPECT_EQ(maps[1].corners.size(), 2u);
}

// Lines are counted from 1, with the theme line as the first. A file without maps has no line to
// blame, so its error names the file alone.
TEST(MapSourceTest, AFaultNamesTheFileAndLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"map 1\n", "t.txt:1: the file must begin with 'theme N'"},
        {"theme 1\nroad 0,1 2,1\n", "t.txt:2: 'road' before the first 'map'"},
        {"theme 1\nmap 1\nroad 0,1\n", "t.txt:3: a road needs at least a start and an end"},
        {"theme 1\nmap 1\nroad 0,1 2;1\n", "t.txt:3: '2;1' is not a tile column,row"},
        {"theme 1\nmap 1\nobstacle stump 2,2 prop\n", "t.txt:3: 'prop' after an obstacle"},
        {"theme 1\nmap 1\npresent 2,2 x\n", "t.txt:3: a turret is 'present column,row [type]'"},
        {"theme 1\nmap x\n", "t.txt:2: 'map' needs a number"},
        {"theme 1\nmap 1\ntower 2,2\n", "t.txt:3: unknown word 'tower'"},
        {"theme 1\n", "t.txt: no maps"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(levels::parseMapSource(c.text, "t.txt", error).empty()) << c.text;
        // The error has to begin with the expected text and may go on after it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

// Roads the parser accepts can still be impossible to draw. The fourth one passes 3,3 on its first
// leg and comes back to it from 3,5, which would make a crossing; 14,2 is one past the last
// column, 13.
TEST(MapSourceTest, TheWriterRefusesARoadItCannotDraw)
{
    struct Case {
        std::vector<levels::TileSpot> corners;
        std::vector<levels::PlannedObstacle> obstacles;
        const char* error;
    };
    const Case cases[] = {
        {{{0, 2}, {4, 4}}, {}, "map 1-1: the road leg from corner 1 to 2 is not straight"},
        {{{0, 2}, {4, 2}, {4, 2}}, {}, "map 1-1: corners 2 and 3 are one tile"},
        {{{0, 2}, {6, 2}, {3, 2}}, {}, "map 1-1: the road turns back on itself at corner 2"},
        {{{0, 3}, {6, 3}, {6, 5}, {3, 5}, {3, 3}, {1, 3}}, {}, "map 1-1: the road branches at tile 3,3"},
        {{{0, 2}, {14, 2}}, {}, "map 1-1: road corner 14,2 is off the map"},
        {{{0, 2}, {6, 2}}, {{"tower", {2, 4}, false}}, "map 1-1: no obstacle is called 'tower'"},
    };
    for (const Case& c : cases) {
        levels::MapPlan plan;
        // The theme and map number give the "map 1-1" the errors begin with.
        plan.theme = 1;
        plan.map = 1;
        plan.corners = c.corners;
        plan.obstacles = c.obstacles;
        std::string error;
        // A refused plan gives an empty text, which is how callers tell it from a written map.
        EXPECT_EQ(levels::writeTmx(plan, error), "") << c.error;
        EXPECT_EQ(error, c.error);
    }
}
