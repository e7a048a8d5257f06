// The tables of what a level may hold.
#include "LevelKinds.h"

#include <array>

namespace levels {

namespace {

const std::array<ObstacleKind, 37> kObstacles = {{
    {"bigHouse", 0, 2, 2, 1},
    {"bigStone", 1, 2, 1, 1},
    {"bigTree", 2, 2, 2, 1},
    {"flower", 3, 1, 1, 1},
    {"pool", 4, 2, 1, 1},
    {"smallStone", 5, 1, 1, 1},
    {"smallTree", 6, 2, 2, 1},
    {"stump", 7, 1, 1, 1},
    {"bigIce", 8, 2, 2, 2},
    {"iceHouse", 9, 2, 2, 2},
    {"iceStone", 10, 1, 1, 2},
    {"iceTree", 11, 1, 1, 2},
    {"penguin1", 12, 2, 2, 2},
    {"penguin2", 13, 1, 1, 2},
    {"smallIce", 14, 1, 1, 2},
    {"snowman", 15, 1, 2, 2},
    {"squareBlock", 16, 2, 1, 3},
    {"pyramid", 17, 2, 2, 3},
    {"bigYellowStone", 18, 2, 1, 3},
    {"skull", 19, 2, 1, 3},
    {"cactusBall", 20, 1, 1, 3},
    {"cactus", 21, 2, 2, 3},
    {"bigCactus", 22, 2, 2, 3},
    {"greenCactus", 23, 1, 1, 3},
    {"redBox", 24, 1, 1, 3},
    {"yellowBox", 25, 1, 1, 3},
    {"greenBox", 26, 1, 1, 3},
    {"littleYellowStone", 27, 1, 1, 3},
    {"bigWhiteCloud", 28, 2, 1, 4},
    {"cloudTree", 29, 2, 2, 4},
    {"hotBalloon", 30, 2, 2, 4},
    {"littleWhiteCloud", 31, 1, 1, 4},
    {"plane", 32, 2, 1, 4},
    {"UFO", 33, 1, 1, 4},
    {"umbrella", 34, 1, 1, 4},
    {"skyRainbow", 35, 2, 2, 4},
    {"skySunshine", 36, 2, 1, 4},
}};

}  // namespace

const ObstacleKind* obstacleKindByName(const std::string& name)
{
    for (const ObstacleKind& kind : kObstacles)
        if (name == kind.name) return &kind;
    return nullptr;
}

std::vector<const ObstacleKind*> obstacleKindsOfTheme(int theme)
{
    std::vector<const ObstacleKind*> kinds;
    for (const ObstacleKind& kind : kObstacles)
        if (kind.theme == theme) kinds.push_back(&kind);
    return kinds;
}

int firstEnemyTypeOfTheme(int theme) { return kEnemyKinds * (theme - 1) + 1; }

float enemySpeed(int type)
{
    if (type < 1 || type > kEnemyKinds * kThemes) return 1.4f;
    const int kind = (type - 1) % kEnemyKinds + 1;
    static const float kLarge[7] = {1.5f, 1.2f, 1.0f, 0.8f, 0.7f, 0.6f, 0.5f};
    if (kind >= 7) return kLarge[kind - 7];
    return type <= kEnemyKinds ? 1.4f : 2.0f;  // the first group walks, the others fly
}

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
