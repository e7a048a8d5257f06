// How much of the enemies' road a turret standing on a tile would reach: the road from the start
// over every turn to the crop, sampled every few points, and the samples within a reach counted.
#pragma once

#include "platform/base/Geometry.h"

#include <utility>
#include <vector>

namespace autoplay {

class RoadCoverage {
public:
    static constexpr float kSampleSpacing = 8;

    // The road through `corners` in walking order (start, turns, crop), in map points.
    explicit RoadCoverage(const std::vector<platform::Vec2>& corners);

    // Road samples within `reach` points of `centre`.
    int samplesWithin(platform::Vec2 centre, float reach) const;
    // Road samples within the reach of at least one of `circles` (centre, reach), each counted once.
    int samplesWithinAny(const std::vector<std::pair<platform::Vec2, float>>& circles) const;
    int sampleCount() const { return static_cast<int>(samples.size()); }
    // How far along the road (0 at the start, 1 at the crop) `p` is, by its nearest sample.
    float progressAt(platform::Vec2 p) const;

private:
    std::vector<platform::Vec2> samples;
};

}  // namespace autoplay
