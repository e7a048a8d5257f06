// Every enemy of the theme, at both game speeds, walks the road on the game's own map: it must turn
// at every waypoint in order and then reach the crop.
#include "EnemyWalk.h"
#include "LevelCheck.h"
#include "LevelMap.h"

#include <algorithm>
#include <map>

namespace levels {

std::vector<std::string> checkWalks(const LevelMap& map, const LevelInBattle& battle)
{
    std::vector<std::string> faults;
    // The battle orders the waypoints as the map's checks do, so the n-th it turns at is the n-th here.
    std::vector<const RoadPoint*> ordered;
    for (const RoadPoint& w : map.waypoints) ordered.push_back(&w);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const RoadPoint* a, const RoadPoint* b) { return a->order < b->order; });

    // One line per way of failing, naming every enemy type and speed that fails so.
    std::map<std::string, std::vector<std::string>> walkers;
    std::vector<std::string> order;
    for (const WalkOutcome& enemy : battle.walks) {
        std::string what;
        const int turned = enemy.waypointsTurned;
        if (turned < battle.waypoints) {
            const std::string missed = turned < static_cast<int>(ordered.size())
                                           ? "waypoint " +
                                                 std::to_string(ordered[static_cast<std::size_t>(turned)]->order) +
                                                 " (object " + ordered[static_cast<std::size_t>(turned)]->id + ")"
                                           : "waypoint number " + std::to_string(turned + 1) + " of the road";
            what = missed + " is " + (enemy.reachedCrop ? "still ahead when the crop is reached" : "never turned at");
        } else if (!enemy.reachedCrop) {
            what = "the end (object " + map.ends.front().id + ") is never reached: enemies walk on past the crop";
        }
        if (what.empty()) continue;
        if (!walkers.count(what)) order.push_back(what);
        walkers[what].push_back(std::to_string(enemy.type) + (enemy.doubleSpeed ? " at double speed" : ""));
    }
    for (const std::string& what : order) {
        const std::vector<std::string>& who = walkers[what];
        std::string list;
        if (who.size() == battle.walks.size()) {
            list = "every enemy type of the theme, at both speeds";
        } else {
            for (const std::string& w : who) list += (list.empty() ? "enemy types " : ", ") + w;
        }
        faults.push_back(map.file + ": " + what + " (" + list + ")");
    }
    return faults;
}

}  // namespace levels
