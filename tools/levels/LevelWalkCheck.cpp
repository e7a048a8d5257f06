// Every enemy of the theme, at both game speeds, walks the road: it must turn at every waypoint in
// order and then reach the crop.
#include "EnemyWalk.h"
#include "LevelCheck.h"
#include "LevelKinds.h"
#include "LevelMap.h"

#include <algorithm>
#include <map>

namespace levels {

std::vector<std::string> checkWalks(const LevelMap& map, int theme)
{
    std::vector<std::string> faults;
    if (map.starts.size() != 1 || map.ends.size() != 1) return faults;
    WalkRoad road;
    road.start = map.starts.front().position;
    road.startDirection = map.starts.front().direction;
    std::vector<const RoadPoint*> ordered;
    for (const RoadPoint& w : map.waypoints) ordered.push_back(&w);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const RoadPoint* a, const RoadPoint* b) { return a->order < b->order; });
    for (const RoadPoint* w : ordered) road.waypoints.push_back({w->position, w->direction});
    const platform::Vec2 end = map.ends.front().position;
    road.crop = platform::Rect(end.x - 20, end.y - 20, 40, 40);
    road.mapPixels =
        platform::Size(static_cast<float>(map.columns * map.tileWidth), static_cast<float>(map.rows * map.tileHeight));

    // One line per way of failing, naming every enemy type and speed that fails so.
    std::map<std::string, std::vector<std::string>> walkers;
    std::vector<std::string> order;
    const int first = firstEnemyTypeOfTheme(theme);
    for (int type = first; type < first + kEnemyKinds; ++type) {
        for (bool doubleSpeed : {false, true}) {
            const WalkOutcome walk = walkEnemy(road, enemySpeed(type), doubleSpeed);
            std::string what;
            const int turned = walk.waypointsTurned;
            if (turned < static_cast<int>(ordered.size())) {
                const RoadPoint& missed = *ordered[static_cast<std::size_t>(turned)];
                what = "waypoint " + std::to_string(missed.order) + " (object " + missed.id + ") is " +
                       (walk.reachedCrop ? "still ahead when the crop is reached" : "never turned at");
            } else if (!walk.reachedCrop) {
                what = "the end (object " + map.ends.front().id + ") is never reached: enemies walk on past the crop";
            }
            if (what.empty()) continue;
            if (!walkers.count(what)) order.push_back(what);
            walkers[what].push_back(std::to_string(type) + (doubleSpeed ? " at double speed" : ""));
        }
    }
    for (const std::string& what : order) {
        const std::vector<std::string>& who = walkers[what];
        std::string list;
        if (who.size() == 2 * kEnemyKinds) {
            list = "every enemy type of the theme, at both speeds";
        } else {
            for (const std::string& w : who) list += (list.empty() ? "enemy types " : ", ") + w;
        }
        faults.push_back(map.file + ": " + what + " (" + list + ")");
    }
    return faults;
}

}  // namespace levels
