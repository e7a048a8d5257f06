// The turret kinds' table.
#include "battle/turrets/TurretConstants.h"

namespace {

const TurretConstants kConstants[kTurretTypeCount] = {
    {10, true, 0.0f, true, {53, 54, 55}, 14},      // gourd
    {5, false, 0.0f, false, {56, 57, 58}, 14},     // clover
    {0, false, 0.8f, false, {59, 60, 61}, 18},     // electronic ball (the beam's sound is a loop)
    {5, true, 0.8f, false, {62, 63, 64}, 14},      // bubble
    {8, true, 0.8f, false, {65, 66, 67}, 18},      // toxic
    {6, true, 0.8f, false, {68, 69, 70}, 14},      // sunflower
    {5, true, 0.8f, false, {74, 75, 76}, 14},      // snowflake
    {0, false, 0.8f, true, {77, 78, 79}, 18},      // fire gourd
    {0, false, 0.8f, false, {80, 81, 82}, 14},     // sunshine
    {5, true, 0.8f, false, {71, 72, 73}, 14},      // icepick
    {10, true, 0.1f, true, {83, 84, 85}, 14},      // skull
    {0, false, 0.8f, false, {86, 87, 88}, 14},     // mushroom
    {6, true, 0.1f, false, {98, 99, 100}, 14},     // cluster bomb
    {6, true, 0.1f, false, {95, 96, 97}, 14},      // arrow
    {4, false, 0.1f, true, {92, 93, 94}, 14},      // rocket
    {5, true, 0.8f, false, {101, 102, 103}, 14},   // octopus
    {0, false, 0.1f, false, {89, 90, 91}, 33},     // plane
    {0, false, 0.8f, false, {104, 105, 106}, 14},  // snowball
};

}  // namespace

const TurretConstants& turretConstants(TurretType type)
{
    if (type < 0 || type >= kTurretTypeCount) return kConstants[TURRET_GOURD];
    return kConstants[type];
}
