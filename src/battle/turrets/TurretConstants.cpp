// The turret kinds' table.
#include "battle/turrets/TurretConstants.h"

#include "presentation/AnimationTypes.h"

namespace {

// Holds one constant row per turret kind and hands out the row for a type number. The type is used
// directly as the index, so the rows must stay in the order of the TurretType values; a row moved
// or inserted elsewhere gives other kinds the wrong numbers. The outer fields are filled by
// position, so a new field in the middle of TurretConstants shifts what follows it in each row.
// This helper gives the sunflower, arrow and rocket equal splash hurt and range with different
// pictures, while the snowflake spells out its own weaker hurt.
constexpr SplashNumbers kBulletSplash(int effect) { return {effect, {15, 20, 25}, {100, 150, 160}}; }

// One kind a row, its hit look beneath it.
// clang-format off
const TurretConstants kConstants[kTurretTypeCount] = {
    // gourd
    {10, true, 0.0f, true, {53, 54, 55}, 14, -1, {}, {.effect = EFFECT_GOURD_HIT}},
    // clover
    {5, false, 0.0f, false, {56, 57, 58}, 14, -1, {}, {.effect = EFFECT_CLOVER_HIT}},
    // electronic ball (the beam's sound is a loop)
    {0, false, 0.8f, false, {59, 60, 61}, 18, -1, {}, {.effect = EFFECT_ELECTRONIC_BALL_HIT}},
    // bubble
    {5, true, 0.8f, false, {62, 63, 64}, 14, 0, {},
     {.effect = EFFECT_BUBBLE_HIT, .blankOnEnemy = true, .blankOnObstacle = true, .markEffect = EFFECT_BUBBLE_SLOW}},
    // toxic
    {8, true, 0.8f, false, {65, 66, 67}, 18, -1, {},
     {.effect = EFFECT_TOXIC_HIT, .blankOnEnemy = true, .blankOnObstacle = true, .obstacleRuns = 6,
      .lastingEffect = EFFECT_TOXIC_LASTING}},
    // sunflower
    {6, true, 0.8f, false, {68, 69, 70}, 14, -1, kBulletSplash(EFFECT_SUNFLOWER_SPLASH),
     {.effect = EFFECT_SUNFLOWER_HIT}},
    // snowflake
    {5, true, 0.8f, false, {74, 75, 76}, 14, 1, {EFFECT_SNOWFLAKE_SPLASH, {10, 15, 20}, {100, 150, 160}},
     {.effect = EFFECT_SNOWFLAKE_HIT, .blankOnEnemy = true, .blankOnObstacle = true,
      .markEffect = EFFECT_SNOWFLAKE_SLOW, .markPlace = MarkPlace::Feet}},
    // fire gourd
    {0, false, 0.8f, true, {77, 78, 79}, 18, -1, {}, {.effect = EFFECT_FIRE_GOURD_HIT}},
    // sunshine
    {0, false, 0.8f, false, {80, 81, 82}, 14, -1, {}, {.effect = EFFECT_SUNSHINE_HIT}},
    // icepick
    {5, true, 0.8f, false, {71, 72, 73}, 14, -1, {}, {.effect = EFFECT_ICEPICK_HIT}},
    // skull
    {10, true, 0.1f, true, {83, 84, 85}, 14, 4, {},
     {.effect = EFFECT_SKULL_HIT, .markEffect = EFFECT_SKULL_STOP, .markPlace = MarkPlace::Head,
      .markOnlyOnStop = true, .lastingEffect = EFFECT_TOXIC_LASTING}},
    // mushroom
    {0, false, 0.8f, false, {86, 87, 88}, 14, 3, {}, {.effect = EFFECT_MUSHROOM_HIT}},
    // cluster bomb
    {6, true, 0.1f, false, {98, 99, 100}, 14, -1, {}, {.effect = EFFECT_CLUSTER_BOMB_HIT}},
    // arrow
    {6, true, 0.1f, false, {95, 96, 97}, 14, -1, kBulletSplash(EFFECT_ARROW_SPLASH), {.effect = EFFECT_ARROW_HIT}},
    // rocket
    {4, false, 0.1f, true, {92, 93, 94}, 14, -1, kBulletSplash(EFFECT_ROCKET_SPLASH),
     {.effect = EFFECT_ROCKET_HIT, .blankOnEnemy = true}},
    // octopus
    {5, true, 0.8f, false, {101, 102, 103}, 14, -1, {}, {.effect = EFFECT_OCTOPUS_HIT}},
    // plane
    {0, false, 0.1f, false, {89, 90, 91}, 33, -1, {}, {.effect = EFFECT_PLANE_HIT}},
    // snowball
    {0, false, 0.8f, false, {104, 105, 106}, 14, 2, {},
     {.effect = EFFECT_SNOWBALL_HIT, .markEffect = EFFECT_SNOWBALL_SLOW, .markPlace = MarkPlace::Feet}},
};
// clang-format on

}  // namespace

// The pointer refers to static constant data, so callers may keep it and must not free it.
// TurretBase::constants() dereferences it without a test and so relies on a valid type.
const TurretConstants* turretConstants(int type)
{
    // The parameter is a plain int, so both ends need the test: 17 answers the last row, while 18
    // and -1 answer null.
    if (type < 0 || type >= kTurretTypeCount) return nullptr;
    return &kConstants[type];
}
