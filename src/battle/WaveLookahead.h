// What the calm before a wave tells the player: the coming wave's kinds and counts, where its strip
// may stand without hiding the road, and what calling that wave early pays.
#pragma once

#include "battle/units/UnitTypes.h"
#include "platform/base/Geometry.h"

#include <optional>
#include <vector>

// One kind of enemy in a coming wave, in the order the wave first brings it.
struct WavePreviewRow {
    EnemyType type = 0;
    int count = 0;
    bool flying = false;
    bool big = false;

    bool operator==(const WavePreviewRow&) const = default;
};

// The rows of a wave (its enemy types in spawn order), one per type number: a walking and a
// flying kind share a picture, so they are told apart by type, not by picture.
std::vector<WavePreviewRow> previewOfWave(const std::vector<int>& wave);

// The centre nearest `near` for a box of `size` that lies inside `allowed` and shares no inside
// with any of `keepOut`; candidates stand on a grid of `step` points anchored at `near`, nearer
// first, ties broken by lower y and then lower x, so the choice never depends on anything but
// its arguments. None when no candidate fits.
std::optional<platform::Vec2> findClearSpot(platform::Size size, platform::Vec2 near,
                                            const std::vector<platform::Rect>& keepOut, const platform::Rect& allowed,
                                            float step = 8);

// Coins for the waves called early: the calm's frames still to come, counted at normal speed
// (a double-speed calm's frame is two), per second at 60 frames, times this rate.
inline constexpr int kEarlyCallCoinsPerSecond = 10;
int earlyCallReward(int waveGap, int waveGapCounter, bool doubleSpeed);
