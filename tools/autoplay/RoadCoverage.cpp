// Sampling the road and counting what a reach covers.
#include "RoadCoverage.h"

#include <cmath>

namespace autoplay {

// Every corner becomes a sample, in walking order, so an index tells how far along the road it
// lies. No corners leave no samples.
RoadCoverage::RoadCoverage(const std::vector<platform::Vec2>& corners)
{
    if (corners.empty()) return;
    samples.push_back(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const platform::Vec2 from = corners[i - 1], to = corners[i];
        const float length = from.distance(to);
        // Rounded up so that the gap is at most kSampleSpacing: 100 points give 13 steps of about
        // 7.7. At least one step keeps a repeated corner from dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleSpacing)));
        // Starts at 1 because the segment's first point is already stored.
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            samples.emplace_back(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        }
    }
}

// Compares squared distances, which spares a square root; a sample exactly at the reach counts.
int RoadCoverage::samplesWithin(platform::Vec2 centre, float reach) const
{
    const float reachSquared = reach * reach;
    int count = 0;
    for (const platform::Vec2& s : samples) {
        const float dx = s.x - centre.x, dy = s.y - centre.y;
        if (dx * dx + dy * dy <= reachSquared) ++count;
    }
    return count;
}

int RoadCoverage::samplesWithinAny(const std::vector<std::pair<platform::Vec2, float>>& circles) const
{
    int count = 0;
    for (const platform::Vec2& s : samples) {
        for (const auto& [centre, reach] : circles) {
            const float dx = s.x - centre.x, dy = s.y - centre.y;
            if (dx * dx + dy * dy <= reach * reach) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// Index of the nearest sample over the last index: sample 25 of 101 gives 0.25. On a tie the
// earlier sample wins, and fewer than two samples give 0.
float RoadCoverage::progressAt(platform::Vec2 p) const
{
    if (samples.size() < 2) return 0;
    std::size_t nearest = 0;
    float best = 1e30f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float dx = samples[i].x - p.x, dy = samples[i].y - p.y;
        const float d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return static_cast<float>(nearest) / static_cast<float>(samples.size() - 1);
}

}  // namespace autoplay
