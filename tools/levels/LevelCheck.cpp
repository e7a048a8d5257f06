// The checks of a level's map: size, road, tiles, obstacles, turrets and room to build.
#include "LevelCheck.h"

#include "LevelKinds.h"
#include "LevelMap.h"

#include "battle/TileState.h"
#include "battle/units/Obstacle.h"
#include "battle/units/UnitTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace levels {

namespace {

// Fewer free tiles than this beside the road leave a player too little choice of where to build.
constexpr int kMinBuildableBesideRoad = 10;

// Ordered by column and then row, so that it can be the key of the sets and maps below. Tile
// layers are stored from the top row down; nameAt and tileName turn the row over.
struct GlTile {
    int column = 0, row = 0;  // row 0 at the bottom, as the battle counts
    bool operator<(const GlTile& o) const { return column != o.column ? column < o.column : row < o.row; }
    bool operator==(const GlTile& o) const = default;
};

// The cast cuts towards zero, so a point slightly left of or below the map lands in column or row
// 0 instead of -1. The corner check therefore tests the sign of the coordinates as well as the
// tile.
GlTile tileOf(platform::Vec2 p) { return {static_cast<int>(p.x / kTile), static_cast<int>(p.y / kTile)}; }

// Tiles are named as Tiled shows them: column, then row counted from the top.
std::string tileName(GlTile t) { return "tile " + std::to_string(t.column) + "," + std::to_string(kRows - 1 - t.row); }

// Waypoints carry their order, as in "waypoint 3 (object 12)"; the start and the end have just
// their kind and object.
std::string pointName(const RoadPoint& p, const char* kind)
{
    std::string name = kind;
    if (std::string(kind) == "waypoint") name += " " + std::to_string(p.order);
    return name + " (object " + p.id + ")";
}

bool onMap(GlTile t) { return t.column >= 0 && t.column < kColumns && t.row >= 0 && t.row < kRows; }

// Meant for two different tiles in one row or column. Columns are compared first, so a diagonal
// pair would answer left or right, and equal tiles would answer down; checkMap rules out both
// cases before it asks.
int directionBetween(GlTile from, GlTile to)
{
    if (to.column > from.column) return DIRECTION_RIGHT;
    if (to.column < from.column) return DIRECTION_LEFT;
    return to.row > from.row ? DIRECTION_UP : DIRECTION_DOWN;
}

const char* directionName(int d)
{
    switch (d) {
    case DIRECTION_UP: return "up";
    case DIRECTION_RIGHT: return "right";
    case DIRECTION_DOWN: return "down";
    case DIRECTION_LEFT: return "left";
    default: return "nowhere";
    }
}

// Adds to the arms already there, so a tile passed by several legs gathers the arms of all of
// them. A value that is no direction changes nothing.
void addArm(RoadArms& arms, int direction)
{
    if (direction == DIRECTION_UP) arms.up = true;
    if (direction == DIRECTION_DOWN) arms.down = true;
    if (direction == DIRECTION_LEFT) arms.left = true;
    if (direction == DIRECTION_RIGHT) arms.right = true;
}

// Whatever is not up, down or left falls through to left, so the argument must be a real
// direction.
int opposite(int d)
{
    return d == DIRECTION_UP     ? DIRECTION_DOWN
           : d == DIRECTION_DOWN ? DIRECTION_UP
           : d == DIRECTION_LEFT ? DIRECTION_RIGHT
                                 : DIRECTION_LEFT;
}

// The words come in a fixed order whatever order the arms were added in: up and left together read
// "left-up".
std::string armsText(const RoadArms& a)
{
    std::string text;
    for (auto [on, word] : {std::pair{a.left, "left"}, {a.right, "right"}, {a.up, "up"}, {a.down, "down"}}) {
        if (!on) continue;
        if (!text.empty()) text += "-";
        text += word;
    }
    return text.empty() ? "nowhere" : text;
}

// The road's corners in walking order: start, waypoints by order, end.
struct Corners {
    // These point into the LevelMap's own lists, so the map must outlive the corners and stay
    // unchanged meanwhile.
    std::vector<const RoadPoint*> points;
    bool complete = false;
};

// Comes back empty unless there is exactly one start and one end. The stable sort leaves waypoints
// of equal order as the map lists them, so a level with duplicate orders still gives the same road
// each time.
Corners cornersOf(const LevelMap& map)
{
    Corners corners;
    if (map.starts.size() != 1 || map.ends.size() != 1) return corners;
    corners.points.push_back(&map.starts.front());
    std::vector<const RoadPoint*> waypoints;
    for (const RoadPoint& w : map.waypoints) waypoints.push_back(&w);
    std::stable_sort(waypoints.begin(), waypoints.end(),
                     [](const RoadPoint* a, const RoadPoint* b) { return a->order < b->order; });
    corners.points.insert(corners.points.end(), waypoints.begin(), waypoints.end());
    corners.points.push_back(&map.ends.front());
    corners.complete = true;
    return corners;
}

// The tiles enemies walk: every corner's tile, and the tiles between two corners in the column they
// share, or else along the row of the first. The road's own tiles, whatever covers them, for the
// checks of how it is drawn and what stands on it; the battle's table keeps only the uncovered ones.
std::set<GlTile> roadTilesOf(const Corners& corners)
{
    std::set<GlTile> road;
    for (std::size_t i = 0; i < corners.points.size(); ++i) {
        const GlTile a = tileOf(corners.points[i]->position);
        road.insert(a);
        if (i + 1 == corners.points.size()) break;
        const GlTile b = tileOf(corners.points[i + 1]->position);
        if (a.column == b.column) {
            // The loop adds just the tiles strictly between the corners, since each corner adds
            // its own on its turn. From row 3 to row 6 it adds rows 4 and 5, in whichever
            // direction the leg runs.
            for (int r = std::min(a.row, b.row) + 1; r < std::max(a.row, b.row); ++r) road.insert({a.column, r});
        } else {
            for (int c = std::min(a.column, b.column) + 1; c < std::max(a.column, b.column); ++c)
                road.insert({c, a.row});
        }
    }
    return road;
}

const TileLayer* layerNamed(const LevelMap& map, const std::string& name)
{
    for (const TileLayer& layer : map.layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

// An empty name means nothing is drawn there, and a layer with too few cells reads the same way.
// The tile must be on the map: a column past the last would read from the next row.
std::string nameAt(const TileLayer& layer, GlTile t)
{
    const std::size_t index = static_cast<std::size_t>((kRows - 1 - t.row) * kColumns + t.column);
    return index < layer.tileNames.size() ? layer.tileNames[index] : std::string();
}

}  // namespace

// Gathers faults as lines that start with the map's file name, and carries on after a fault
// wherever later checks still make sense. `tiles` is null when the battle did not start the level,
// which skips the checks that need its table. An empty list is no proof that the level starts,
// because some refusals are left for the battle to report.
std::vector<std::string> checkMap(const LevelMap& map, int theme, const TileStates* tiles)
{
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(map.file + ": " + what); };

    // This comes first because all later tile arithmetic uses the fixed kColumns, kRows and kTile.
    // On a map of another size it would produce a flood of misleading faults.
    if (map.columns != kColumns || map.rows != kRows || map.tileWidth != kTile || map.tileHeight != kTile) {
        fault("the map is " + std::to_string(map.columns) + " x " + std::to_string(map.rows) + " tiles of " +
              std::to_string(map.tileWidth) + " x " + std::to_string(map.tileHeight) + " pixels; levels are " +
              std::to_string(kColumns) + " x " + std::to_string(kRows) + " tiles of " + std::to_string(kTile) + " x " +
              std::to_string(kTile));
        return faults;
    }
    if (!map.hasObjectGroup) {
        fault("there is no object group \"object\"");
        return faults;
    }
    // Without one start and one end the battle refuses the level, and says so.
    if (map.starts.size() != 1 || map.ends.size() != 1) return faults;

    std::map<int, const RoadPoint*> orders;
    for (const RoadPoint& w : map.waypoints) {
        // emplace keeps the first waypoint of an order, so with three of order 2 the second and
        // the third are both reported against the first.
        auto [at, fresh] = orders.emplace(w.order, &w);
        if (!fresh) fault(pointName(w, "waypoint") + " has the same order as object " + at->second->id);
    }
    const Corners corners = cornersOf(map);
    const std::vector<const RoadPoint*>& points = corners.points;
    auto cornerName = [&](std::size_t i) {
        return pointName(*points[i], i == 0 ? "start" : i + 1 == points.size() ? "end" : "waypoint");
    };
    // Stays true while each leg joins two different tiles on the map along a row or column. The
    // tracing of arms below depends on it: stepping tile by tile, it would never arrive at the end
    // of a slanted leg. A wrong direction on a corner leaves it true, because the arms are worked
    // out from the tiles, not from that direction.
    bool straight = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const platform::Vec2 p = points[i]->position;
        const GlTile t = tileOf(p);
        if (p.x < 0 || p.y < 0 || !onMap(t)) {
            fault(cornerName(i) + " lies off the map");
            straight = false;
            continue;
        }
        if (static_cast<int>(p.x) % kTile != kTile / 2 || static_cast<int>(p.y) % kTile != kTile / 2)
            fault(cornerName(i) + " at (" + std::to_string(static_cast<int>(p.x)) + ", " +
                  std::to_string(static_cast<int>(p.y)) + ") is not at the centre of its " + tileName(t));
        // The end has no next corner, so its own direction is not checked.
        if (i + 1 == points.size()) break;
        const int direction = points[i]->direction;
        if (!isDirection(direction))
            fault(cornerName(i) + " has direction " + std::to_string(direction) + ", not 1..4");
        const GlTile next = tileOf(points[i + 1]->position);
        // The order of these cases matters: directionBetween gives a meaningful answer only once
        // equal tiles and slanted legs are ruled out.
        if (next == t) {
            fault(cornerName(i) + " and " + cornerName(i + 1) + " lie on one " + tileName(t));
            straight = false;
        } else if (next.column != t.column && next.row != t.row) {
            fault("the road from " + cornerName(i) + " to " + cornerName(i + 1) + " is not axis-aligned");
            straight = false;
        } else if (directionBetween(t, next) != direction) {
            fault(cornerName(i) + " sends enemies " + directionName(direction) + " but " + cornerName(i + 1) +
                  " lies " + directionName(directionBetween(t, next)));
        }
    }

    // What the player sees against what the enemies walk.
    const std::set<GlTile> road = roadTilesOf(corners);
    const TileLayer* ground = layerNamed(map, "ground");
    if (!ground) fault("there is no tile layer \"ground\" to draw the road on");
    // The sides on which the road should leave each tile, gathered over all legs, to compare with
    // the sides its picture shows.
    std::map<GlTile, RoadArms> arms;
    if (straight) {
        // Each step marks the side it leaves by and the side it enters the next tile by. For a
        // start at 0,3 (column, row from the bottom), a turn at 2,3 and then a leg up, tiles 0,3
        // and 1,3 get left and right. Tile 2,3 gets left from the first leg and up from the
        // second, so its picture must be "left-up".
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            GlTile cell = tileOf(points[i]->position);
            const GlTile b = tileOf(points[i + 1]->position);
            const int d = directionBetween(cell, b);
            if (i == 0) addArm(arms[cell], opposite(d));  // the road comes in over the start tile's far edge
            while (!(cell == b)) {
                addArm(arms[cell], d);
                cell = d == DIRECTION_UP     ? GlTile{cell.column, cell.row + 1}
                       : d == DIRECTION_DOWN ? GlTile{cell.column, cell.row - 1}
                       : d == DIRECTION_LEFT ? GlTile{cell.column - 1, cell.row}
                                             : GlTile{cell.column + 1, cell.row};
                addArm(arms[cell], opposite(d));
            }
            if (i + 2 == points.size()) addArm(arms[b], d);  // and runs on under the crop
        }
    }
    for (std::size_t i = 0; i < points.size() && ground; ++i) {
        const GlTile t = tileOf(points[i]->position);
        // Corners off the map were reported above and have no cell to look up.
        if (onMap(t) && !roadArmsOfTileName(nameAt(*ground, t)))
            fault(cornerName(i) + " lies off the drawn road, on " + tileName(t));
    }
    // Compares both ways: road tiles drawn as something else, and tiles drawn as road that no leg
    // crosses. The shape of a drawn road tile is compared only when the arms could be traced.
    for (int c = 0; c < kColumns && ground; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const GlTile t{c, r};
            const std::string drawn = nameAt(*ground, t);
            const auto drawnArms = roadArmsOfTileName(drawn);
            const bool onRoad = road.count(t) > 0;
            if (onRoad && !drawnArms) {
                fault(tileName(t) + " is on the road but drawn as '" + (drawn.empty() ? "nothing" : drawn) + "'");
            } else if (!onRoad && drawnArms) {
                fault(tileName(t) + " is drawn as road ('" + drawn + "') but enemies do not walk it");
            } else if (onRoad && straight && arms.count(t)) {
                RoadArms wanted = arms[t];
                if (drawn == "roadFull") continue;
                if (!(wanted == *drawnArms))
                    fault(tileName(t) + " shows '" + drawn + "' where the road runs " + armsText(wanted));
            }
            if (onRoad && r == kRows - 1) fault(tileName(t) + " of the road lies under the top bar");
            if (onRoad && r == 0) fault(tileName(t) + " of the road lies under the prop bar");
        }
    }

    const GlTile endTile = tileOf(map.ends.front().position);
    // The tile holding the point 70 to the right of the crop's position. Neither the road nor an
    // obstacle may cover it, so it is tested here and again for each obstacle tile.
    const GlTile healthTile = tileOf(map.ends.front().position + platform::Vec2(70, 0));
    if (!onMap(healthTile))
        fault("the crop's health display, right of " + tileName(endTile) + ", is off the map");
    else if (road.count(healthTile))
        fault("the crop's health display covers road " + tileName(healthTile));

    // Obstacles: the theme's own kinds, whole tiles, inside the edge, clear of the road and of each other.
    std::map<GlTile, std::string> covered;
    for (const MapObstacle& o : map.obstacles) {
        const std::string name = "obstacle '" + o.type + "' (object " + o.id + ")";
        const ObstacleKind* kind = obstacleKind(obstacleTypeByName(o.type));
        if (!kind) continue;  // the battle refuses the level for it, and names it
        if (kind->theme != theme)
            fault(name + " belongs to the maps of theme " + std::to_string(kind->theme) + ", not " +
                  std::to_string(theme));
        if (static_cast<int>(o.rect.origin.x) % kTile != 0 || static_cast<int>(o.rect.origin.y) % kTile != 0)
            fault(name + " does not stand on whole tiles");
        // Rounded, since the map's sizes are floating-point numbers and need not come out exactly
        // whole.
        if (std::lround(o.rect.size.width) != kind->tileWidth * kTile ||
            std::lround(o.rect.size.height) != kind->tileHeight * kTile)
            fault(name + " is drawn " + std::to_string(std::lround(o.rect.size.width)) + " x " +
                  std::to_string(std::lround(o.rect.size.height)) + " but covers " + std::to_string(kind->tileWidth) +
                  " x " + std::to_string(kind->tileHeight) + " tiles");
        // The origin is the lower left corner, and tiles are counted right and up from it. The
        // extent comes from the kind, not from the drawn rectangle, so an obstacle drawn at the
        // wrong size is still tested on the tiles it really covers.
        const GlTile first = tileOf(o.rect.origin);
        for (int c = first.column; c < first.column + kind->tileWidth; ++c) {
            for (int r = first.row; r < first.row + kind->tileHeight; ++r) {
                const GlTile t{c, r};
                // The outermost ring of tiles is closed to obstacles: one two tiles wide that
                // starts in column kColumns - 2 is reported for its second column. Such tiles are
                // skipped before the overlap test and never enter `covered`.
                if (c < 1 || c > kColumns - 2 || r < 1 || r > kRows - 2) {
                    fault(name + " reaches " + tileName(t) + ", outside the playing field");
                    continue;
                }
                if (road.count(t)) fault(name + " stands on road " + tileName(t));
                if (t == healthTile) fault(name + " hides the crop's health display on " + tileName(t));
                // The first obstacle on a tile keeps it, so later ones are each reported against
                // that first one.
                auto [at, fresh] = covered.emplace(t, name);
                if (!fresh) fault(name + " overlaps " + at->second + " on " + tileName(t));
            }
        }
    }

    // What stands on the tiles, against the battle's own table of them.
    auto buildable = [tiles](GlTile t) { return (*tiles)[t.column][t.row] == TILE_TOUCHABLE; };
    if (map.presents.size() > static_cast<std::size_t>(kMaxPresentTurrets))
        fault(std::to_string(map.presents.size()) + " turrets stand from the start; the battle takes at most " +
              std::to_string(kMaxPresentTurrets));
    std::set<GlTile> turretTiles;
    for (const MapTurret& turret : map.presents) {
        const std::string name = "turret (object " + turret.id + ")";
        const GlTile t = tileOf(turret.position);
        if (!onMap(t)) {
            fault(name + " stands off the map");
            continue;
        }
        // -1 is accepted beside the real types 0 to kTurretTypes - 1.
        if (turret.type < -1 || turret.type >= kTurretTypes)
            fault(name + " has turretType " + std::to_string(turret.type) + ", not -1 or 0.." +
                  std::to_string(kTurretTypes - 1));
        // The null test must come first, since buildable reads through the pointer. A turret's own
        // tile still counts as buildable here, because loadInBattle copies the table before the
        // standing turrets take their tiles.
        if (tiles && !buildable(t)) fault(name + " stands on " + tileName(t) + ", where nothing can be built");
        // The insert does double duty: it finds two turrets on one tile, and it fills the set that
        // keeps turret tiles out of the count of free ones below.
        if (!turretTiles.insert(t).second) fault(name + " shares " + tileName(t) + " with another turret");
    }

    // Everything from here on calls buildable, which needs the table.
    if (!tiles) return faults;  // the caller gives the battle's reason

    // Decorations stand only where nothing can be built, so that every free-looking tile is free.
    if (const TileLayer* decoration = layerNamed(map, "decoration")) {
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r) {
                const std::string drawn = nameAt(*decoration, {c, r});
                if (!drawn.empty() && buildable({c, r}))
                    fault("decoration '" + drawn + "' stands on " + tileName({c, r}) + ", where turrets can be built");
            }
    }

    int besideRoad = 0;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            // The table still shows the tiles of standing turrets as free, so they are left out by
            // way of turretTiles.
            if (!buildable({c, r}) || turretTiles.count({c, r})) continue;
            bool near = false;
            // Diagonal neighbours count as beside the road too. This is a plain lookup in a set,
            // so neighbours beyond the map's edge need no bounds check.
            for (int dc = -1; dc <= 1 && !near; ++dc)
                for (int dr = -1; dr <= 1 && !near; ++dr) near = road.count({c + dc, r + dr}) > 0;
            // Adds 0 or 1, so a tile that touches the road on several sides counts once.
            besideRoad += near;
        }
    if (besideRoad < kMinBuildableBesideRoad)
        fault("only " + std::to_string(besideRoad) + " free tiles beside the road to build on; a level needs " +
              std::to_string(kMinBuildableBesideRoad));
    return faults;
}

}  // namespace levels
