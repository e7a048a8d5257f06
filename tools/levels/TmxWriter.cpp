// The TMX files of the maps, written as the Tiled editor saves them.
#include "TmxWriter.h"

#include "LevelKinds.h"

#include "battle/units/Obstacle.h"
#include "battle/units/UnitTypes.h"

#include <array>
#include <cstdint>
#include <sstream>

namespace levels {

namespace {

using Grid = std::array<std::array<int, kColumns>, kRows>;  // [row from the top][column], local tile ids

// Turns a MapPlan into the text of a TMX file. The corners are checked and walked leg by leg,
// collecting for each road tile the sides the road uses; these arms choose the road pictures, and
// the remaining cells get ground, edge or decoration. Objects are written last, from the same
// corners and the plan's lists. Variety comes from a hash of theme, map, cell and salt instead of
// a random generator, so the same plan gives the same text on every build. Any fault returns an
// empty string with `error` set.
std::uint32_t scatter(const MapPlan& plan, int column, int row, int salt)
{
    std::uint32_t h =
        static_cast<std::uint32_t>(plan.theme * 7919 + plan.map * 104729 + column * 613 + row * 2909 + salt * 50021);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

bool onMap(TileSpot s) { return s.column >= 0 && s.column < kColumns && s.row >= 0 && s.row < kRows; }

// Expects two different tiles in one row or column. Equal tiles would come out as down, so
// writeTmx rejects them before calling this. Rows count from the top, so a smaller row is up.
int directionBetween(TileSpot from, TileSpot to)
{
    if (to.column > from.column) return DIRECTION_RIGHT;
    if (to.column < from.column) return DIRECTION_LEFT;
    return to.row < from.row ? DIRECTION_UP : DIRECTION_DOWN;
}

void addArm(RoadArms& arms, int direction)
{
    switch (direction) {
    case DIRECTION_UP: arms.up = true; break;
    case DIRECTION_DOWN: arms.down = true; break;
    case DIRECTION_LEFT: arms.left = true; break;
    default: arms.right = true; break;
    }
}

int opposite(int direction)
{
    return direction == DIRECTION_UP     ? DIRECTION_DOWN
           : direction == DIRECTION_DOWN ? DIRECTION_UP
           : direction == DIRECTION_LEFT ? DIRECTION_RIGHT
                                         : DIRECTION_LEFT;
}

// Two arms pick a straight or a bend and four the crossing; any other count has no picture and
// gives -1. After the five tests only left with up remains for the last line.
int roadTile(const RoadArms& a)
{
    const int count = a.left + a.right + a.up + a.down;
    if (count == 4) return ROAD_CROSS;
    if (count != 2) return -1;
    if (a.left && a.right) return ROAD_HORIZONTAL;
    if (a.up && a.down) return ROAD_VERTICAL;
    if (a.right && a.down) return ROAD_RIGHT_DOWN;
    if (a.left && a.down) return ROAD_LEFT_DOWN;
    if (a.right && a.up) return ROAD_RIGHT_UP;
    return ROAD_LEFT_UP;
}

// Corners are tested before sides, since a corner cell also satisfies both of its side tests.
// Cells inside the border give -1.
int edgeTile(int column, int row)
{
    const bool top = row == 0, bottom = row == kRows - 1, left = column == 0, right = column == kColumns - 1;
    if (top && left) return EDGE_TOP_LEFT;
    if (top && right) return EDGE_TOP_RIGHT;
    if (bottom && left) return EDGE_BOTTOM_LEFT;
    if (bottom && right) return EDGE_BOTTOM_RIGHT;
    if (top) return EDGE_TOP;
    if (bottom) return EDGE_BOTTOM;
    if (left) return EDGE_LEFT;
    if (right) return EDGE_RIGHT;
    return -1;
}

std::string csv(const Grid& grid)
{
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int id = grid[row][column];
            // A local id of -1 becomes 0, the empty cell of TMX, and the rest move up by one:
            // ROAD_HORIZONTAL, 8, is written as 9.
            text += std::to_string(id < 0 ? 0 : id + 1);  // global ids: the tileset starts at 1
            // Every cell but the very last is followed by a comma, row ends included, as TMX's CSV
            // data has it.
            if (row < kRows - 1 || column < kColumns - 1) text += ",";
        }
        text += "\n";
    }
    return text;
}

std::string intProperty(const char* name, int value)
{
    return "    <property name=\"" + std::string(name) + "\" type=\"int\" value=\"" + std::to_string(value) + "\"/>\n";
}

// Pixels from the top-left corner, as TMX counts them: tile 2,3 gives x 2 * 64 + 32 = 160 and y 3
// * 64 + 32 = 224.
std::string centre(TileSpot s)
{
    return "x=\"" + std::to_string(s.column * kTile + kTile / 2) + "\" y=\"" +
           std::to_string(s.row * kTile + kTile / 2) + "\"";
}

}  // namespace

// Checks and draws the road first, then fills the ground, then writes the objects, and puts the
// parts together only at the end, so no half-written file is ever returned.
std::string writeTmx(const MapPlan& plan, std::string& error)
{
    const std::string what = "map " + std::to_string(plan.theme) + "-" + std::to_string(plan.map);
    auto fail = [&](const std::string& why) {
        error = what + ": " + why;
        return std::string();
    };
    if (plan.corners.size() < 2) return fail("the road needs a start and an end");
    for (TileSpot s : plan.corners)
        if (!onMap(s))
            return fail("road corner " + std::to_string(s.column) + "," + std::to_string(s.row) + " is off the map");

    // The road's cells in walking order, and the arms each road tile shows.
    std::array<std::array<RoadArms, kColumns>, kRows> arms{};
    std::array<std::array<bool, kColumns>, kRows> road{};
    std::vector<int> legDirections;
    for (std::size_t i = 0; i + 1 < plan.corners.size(); ++i) {
        const TileSpot a = plan.corners[i], b = plan.corners[i + 1];
        // A leg must keep its row or its column; the stepping loop below moves along one axis only
        // and would never meet a slanted end.
        if (a.column != b.column && a.row != b.row)
            return fail("the road leg from corner " + std::to_string(i + 1) + " to " + std::to_string(i + 2) +
                        " is not straight");
        if (a == b) return fail("corners " + std::to_string(i + 1) + " and " + std::to_string(i + 2) + " are one tile");
        const int direction = directionBetween(a, b);
        // A leg back over the one before, as in 0,4 5,4 3,4, is refused. A corner in the middle of
        // a straight is allowed and still becomes a waypoint.
        if (!legDirections.empty() && opposite(direction) == legDirections.back())
            return fail("the road turns back on itself at corner " + std::to_string(i + 1));
        legDirections.push_back(direction);
        TileSpot cell = a;
        while (!(cell == b)) {
            // Each step marks the side it leaves by, and after the move the side it came in by. On
            // the road 0,4 5,4 5,2 the tile 5,4 gets left from the first leg and up from the
            // second, so it shows ROAD_LEFT_UP. Where two legs cross, the tile collects all four
            // arms and shows the crossing.
            addArm(arms[cell.row][cell.column], direction);
            road[cell.row][cell.column] = true;
            switch (direction) {
            case DIRECTION_UP: --cell.row; break;
            case DIRECTION_DOWN: ++cell.row; break;
            case DIRECTION_LEFT: --cell.column; break;
            default: ++cell.column; break;
            }
            addArm(arms[cell.row][cell.column], opposite(direction));
            road[cell.row][cell.column] = true;
        }
    }
    // The road comes in over the start tile's far edge and runs on under the crop.
    const TileSpot start = plan.corners.front(), end = plan.corners.back();
    // The first and last tiles have one arm from the walk alone, and roadTile would refuse them. A
    // road starting to the right gains a left arm here and shows as a straight.
    addArm(arms[start.row][start.column], opposite(legDirections.front()));
    addArm(arms[end.row][end.column], legDirections.back());

    const auto openBottom = bottomRowOpenColumns(plan.theme, plan.map);
    Grid ground{}, decoration{};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            decoration[row][column] = -1;
            // The road is tested before everything else, so it also replaces edges and decorations
            // where it meets the border.
            if (road[row][column]) {
                const int tile = roadTile(arms[row][column]);
                // Three arms mean that one leg ends on or starts from the side of another, for
                // which the tileset ids have no piece.
                if (tile < 0)
                    return fail("the road branches at tile " + std::to_string(column) + "," + std::to_string(row));
                ground[row][column] = tile;
                continue;
            }
            const std::uint32_t h = scatter(plan, column, row, 1);
            // True along the whole bottom row when the map has an entry in the table, even an
            // empty one; the next test then takes out the open columns.
            const bool decoratedBottom = openBottom && row == kRows - 1;
            if (decoratedBottom && openBottom->count(column)) {
                ground[row][column] = GROUND_FIRST + static_cast<int>(h % 4);  // a buildable gap in the row
                continue;
            }
            const int edge = edgeTile(column, row);
            if (edge >= 0) {
                ground[row][column] = edge;
                // Things stand only where nothing can be built: along the edge, and all along a
                // decorated bottom row.
                const bool corner = (row == 0 || row == kRows - 1) && (column == 0 || column == kColumns - 1);
                // On a decorated bottom row each remaining cell gets a thing, corners included.
                // Elsewhere on the border about one cell in five does, and never a corner. Salts 2
                // and 3 keep whether and which independent of the ground's salt 1; the remainder
                // of 8 gives ids 24 to 31.
                if (decoratedBottom || (!corner && scatter(plan, column, row, 2) % 5 == 0))
                    decoration[row][column] = DECORATION_FIRST + static_cast<int>(scatter(plan, column, row, 3) % 8);
                continue;
            }
            // The remainder of 4 picks plain ground 0 to 3, and a hash divisible by 7 moves it to
            // the marked 4 to 7. A hash of 21 gives 1 + 4 = 5.
            ground[row][column] = GROUND_FIRST + static_cast<int>(h % 4) + (h % 7 == 0 ? 4 : 0);
        }
    }

    std::ostringstream out;
    int nextObject = 1;
    // Objects go to a stream of their own because the map's opening tag, written before them, must
    // state the next free object id.
    std::ostringstream objects;
    objects << "  <object id=\"" << nextObject++ << "\" name=\"points\" type=\"start\" " << centre(start) << ">\n"
            << "   <properties>\n"
            << intProperty("direction", legDirections.front()) << "   </properties>\n"
            << "   <point/>\n  </object>\n";
    // The inner corners become waypoints, each with the direction of the leg that leaves it and
    // its index as order. For 0,4 5,4 5,2 11,2 the start points right, waypoint 1 at 5,4 points up
    // and waypoint 2 at 5,2 points right. With two corners the loop writes nothing.
    for (std::size_t i = 1; i + 1 < plan.corners.size(); ++i) {
        objects << "  <object id=\"" << nextObject++ << "\" name=\"points\" type=\"waypoint\" "
                << centre(plan.corners[i]) << ">\n"
                << "   <properties>\n"
                << intProperty("direction", legDirections[i]) << intProperty("order", static_cast<int>(i))
                << "   </properties>\n"
                << "   <point/>\n  </object>\n";
    }
    objects << "  <object id=\"" << nextObject++ << "\" name=\"points\" type=\"end\" " << centre(end) << ">\n"
            << "   <point/>\n  </object>\n";
    for (const PlannedObstacle& obstacle : plan.obstacles) {
        // The size comes from the battle's table of kinds, not from the plan, so an unknown type
        // has no size to write and ends the whole map.
        const ObstacleKind* kind = obstacleKind(obstacleTypeByName(obstacle.type));
        if (!kind) return fail("no obstacle is called '" + obstacle.type + "'");
        // An obstacle is placed by its top-left corner, not by a centre: tile 2,5 gives x 128 and
        // y 320.
        objects << "  <object id=\"" << nextObject++ << "\" name=\"obstacle\" type=\"" << obstacle.type << "\" x=\""
                << obstacle.topLeft.column * kTile << "\" y=\"" << obstacle.topLeft.row * kTile << "\" width=\""
                << kind->tileWidth * kTile << "\" height=\"" << kind->tileHeight * kTile << "\"";
        if (obstacle.givesTurret)
            objects << ">\n   <properties>\n" << intProperty("turretObj", 1) << "   </properties>\n  </object>\n";
        else
            objects << "/>\n";
    }
    // The type is written even when it is -1, so a random turret is stated in the file.
    for (const PlannedTurret& turret : plan.presents) {
        objects << "  <object id=\"" << nextObject++ << "\" name=\"present\" type=\"turret\" " << centre(turret.tile)
                << ">\n   <properties>\n"
                << intProperty("turretType", turret.type) << "   </properties>\n   <point/>\n  </object>\n";
    }

    // The layers take ids 1 to 3, hence nextlayerid 4. Ground comes before decoration because
    // later layers are drawn over earlier ones. The tileset is named without a folder, so it must
    // lie beside the map file.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
        << kColumns << "\" height=\"" << kRows << "\" tilewidth=\"" << kTile << "\" tileheight=\"" << kTile
        << "\" infinite=\"0\" nextlayerid=\"4\" nextobjectid=\"" << nextObject << "\">\n"
        << " <tileset firstgid=\"1\" source=\"tileset.tsx\"/>\n"
        << " <layer id=\"1\" name=\"ground\" width=\"" << kColumns << "\" height=\"" << kRows << "\">\n"
        << "  <data encoding=\"csv\">\n"
        << csv(ground) << "</data>\n </layer>\n"
        << " <layer id=\"2\" name=\"decoration\" width=\"" << kColumns << "\" height=\"" << kRows << "\">\n"
        << "  <data encoding=\"csv\">\n"
        << csv(decoration) << "</data>\n </layer>\n"
        << " <objectgroup id=\"3\" name=\"object\">\n"
        << objects.str() << " </objectgroup>\n</map>\n";
    return out.str();
}

}  // namespace levels
