// The coming wave's rows, a clear place for its strip, and the early call's pay.
#include "battle/WaveLookahead.h"

#include "battle/units/EnemyKinds.h"

#include <algorithm>
#include <cmath>

// Three independent calculations that keep no state between calls: grouping a wave's enemies by
// type, searching a grid for a free place for a box, and turning the frames left before a wave
// into coins. Each result depends on the arguments, plus the enemy-kind lookups for the rows.
std::vector<WavePreviewRow> previewOfWave(const std::vector<int>& wave)
{
    std::vector<WavePreviewRow> rows;
    for (const int type : wave) {
        // The search through the rows keeps them in order of first appearance: types 5, 5, 9, 5
        // give type 5 with count 3, then type 9 with count 1.
        auto row = std::find_if(rows.begin(), rows.end(), [type](const WavePreviewRow& r) { return r.type == type; });
        if (row != rows.end()) {
            ++row->count;
            continue;
        }
        rows.push_back({type, 1, enemyKindNumbers(type).flyable, isLargeEnemyType(type)});
    }
    return rows;
}

std::optional<platform::Vec2> findClearSpot(platform::Size size, platform::Vec2 near,
                                            const std::vector<platform::Rect>& keepOut, const platform::Rect& allowed,
                                            float step)
{
    // A box larger than the area has no valid centre, and a step of zero or less would break the
    // divisions below.
    if (size.width > allowed.size.width || size.height > allowed.size.height || step <= 0) return std::nullopt;
    const auto overlaps = [](const platform::Rect& a, const platform::Rect& b) {
        // Strict comparisons let boxes share an edge without counting as overlapping.
        return a.getMaxX() > b.getMinX() && b.getMaxX() > a.getMinX() && a.getMaxY() > b.getMinY() &&
               b.getMaxY() > a.getMinY();
    };
    // Every grid column and row whose box lies inside the allowed area.
    const float minX = allowed.getMinX() + size.width / 2, maxX = allowed.getMaxX() - size.width / 2;
    const float minY = allowed.getMinY() + size.height / 2, maxY = allowed.getMaxY() - size.height / 2;
    const auto steps = [step](float from, float to) {
        // Rounding inwards keeps each candidate within the limits: offsets -30 to 25 with step 8
        // give indices -3 to 3. When no grid line fits, the first index exceeds the last and the
        // loop does not run.
        return std::pair<int, int>(static_cast<int>(std::ceil(from / step)), static_cast<int>(std::floor(to / step)));
    };
    const auto [fromI, toI] = steps(minX - near.x, maxX - near.x);
    const auto [fromJ, toJ] = steps(minY - near.y, maxY - near.y);
    std::optional<platform::Vec2> best;
    float bestDistance = 0;
    for (int j = fromJ; j <= toJ; ++j) {
        for (int i = fromI; i <= toI; ++i) {
            const platform::Vec2 centre(near.x + static_cast<float>(i) * step, near.y + static_cast<float>(j) * step);
            const float distance = (centre.x - near.x) * (centre.x - near.x) + (centre.y - near.y) * (centre.y - near.y);
            // Testing the distance first also spares the scan of keepOut for candidates that
            // cannot win.
            if (best && distance >= bestDistance) continue;  // rows go up and columns right: the first stays
            const platform::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
            if (std::any_of(keepOut.begin(), keepOut.end(), [&](const platform::Rect& r) { return overlaps(box, r); }))
                continue;
            best = centre;
            bestDistance = distance;
        }
    }
    return best;
}

int earlyCallReward(int waveGap, int waveGapCounter, bool doubleSpeed)
{
    const int remaining = std::max(0, waveGap - waveGapCounter) * (doubleSpeed ? 2 : 1);
    // Multiplying before dividing keeps part seconds: 300 frames pay 50 coins, 59 frames pay 9.
    return remaining * kEarlyCallCoinsPerSecond / 60;
}
