// The tables of what a level may hold.
#include "LevelKinds.h"

namespace levels {

// Looks up fixed facts about levels: the gaps in a decorated bottom row, and the sides through
// which a named road tile is left. An empty set and no value differ: theme 4 gets an empty set, a
// decorated row with no gap, while theme 1 map 7 gets no value.
std::optional<std::set<int>> bottomRowOpenColumns(int theme, int map)
{
    auto in = [map](std::initializer_list<int> maps) {
        for (int m : maps)
            if (m == map) return true;
        return false;
    };
    if (theme == 1 && in({8, 9, 10})) return std::set<int>{4, 9};
    if (theme == 2 && in({1, 2, 3, 6, 7})) return std::set<int>{0, 6, 7, 13};
    if (theme == 3 && in({4, 5, 6})) return std::set<int>{6, 7};
    if (theme == 4) return std::set<int>{};
    return std::nullopt;
}

// Matches the whole name, case included. The arms stand in the order left, right, up, down, and
// "roadFull" has the same four as "roadCross".
std::optional<RoadArms> roadArmsOfTileName(const std::string& name)
{
    struct Named {
        const char* name;
        RoadArms arms;
    };
    static const Named kRoads[] = {
        {"roadHorizontal", {true, true, false, false}}, {"roadVertical", {false, false, true, true}},
        {"roadRightDown", {false, true, false, true}},  {"roadLeftDown", {true, false, false, true}},
        {"roadRightUp", {false, true, true, false}},    {"roadLeftUp", {true, false, true, false}},
        {"roadCross", {true, true, true, true}},        {"roadFull", {true, true, true, true}},
    };
    for (const Named& road : kRoads)
        if (name == road.name) return road.arms;
    return std::nullopt;
}

}  // namespace levels
