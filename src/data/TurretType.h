// The eighteen turret kinds and their three levels. The numbers index every per-turret data table
// and are stored in the data files, so they never change.
#pragma once

enum TurretType : int {
    TURRET_GOURD = 0,
    TURRET_CLOVER = 1,
    TURRET_ELECTRONIC_BALL = 2,
    TURRET_BUBBLE = 3,
    TURRET_TOXIC = 4,
    TURRET_SUNFLOWER = 5,
    TURRET_SNOWFLAKE = 6,
    TURRET_FIRE_GOURD = 7,
    TURRET_SUNSHINE = 8,
    TURRET_ICEPICK = 9,
    TURRET_SKULL = 10,
    TURRET_MUSHROOM = 11,
    TURRET_CLUSTER_BOMB = 12,
    TURRET_ARROW = 13,
    TURRET_ROCKET = 14,
    TURRET_OCTOPUS = 15,
    TURRET_PLANE = 16,
    TURRET_SNOWBALL = 17,
};

// Number of turret kinds; also the "no turret" answer of the selector.
inline constexpr int kTurretTypeCount = 18;

// The name each kind's files and frames are built from ("turret/<name>.plist", "<name>11.png").
inline constexpr const char* kTurretTypeNames[kTurretTypeCount] = {
    "gourd",   "clover", "electronicBall", "bubble",      "toxic", "sunflower", "snowflake", "fireGourd", "sunshine",
    "icepick", "skull",  "mushroom",       "clusterBomb", "arrow", "rocket",    "octopus",   "plane",     "snowball",
};

enum TurretLevel : int {
    TURRET_LV1 = 0,
    TURRET_LV2 = 1,
    TURRET_LV3 = 2,
};

inline constexpr int kTurretLevelCount = 3;
