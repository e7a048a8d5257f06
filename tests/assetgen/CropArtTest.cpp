// The crop's garden bed: the road ends half a tile beyond the crop with square corners, and the
// bed under the crop hides them whichever side the road comes from.
#include "CropArt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CropArt, TheBedHidesTheSquareEndOfTheRoadFromEverySide)
{
    const assetgen::Image bed = assetgen::cropBedImage();
    ASSERT_EQ(bed.width, assetgen::kCropBedSide);
    ASSERT_EQ(bed.height, assetgen::kCropBedSide);
    const int c = assetgen::kCropBedSide / 2;
    // The road is 50 pixels wide and ends 32 beyond the crop's centre: its end's corners, and
    // the pixels just inside them, as the road leaves right, left, up or down.
    struct Offset {
        int along, across;
    };
    for (const Offset o : {Offset{32, 25}, Offset{32, -25}, Offset{31, 24}, Offset{31, -24}}) {
        const int points[4][2] = {{c + o.along - 1, c + o.across},
                                  {c - o.along, c + o.across},
                                  {c + o.across, c - o.along},
                                  {c + o.across, c + o.along - 1}};
        for (const auto& p : points) {
            const int x = std::min(std::max(p[0], 0), bed.width - 1), y = std::min(std::max(p[1], 0), bed.height - 1);
            EXPECT_EQ(bed.at(x, y) >> 24, 0xffu) << "bed open at " << x << "," << y;
        }
    }
    // It stays a bed, not a tile: its corners are clear, so it reads round on the grass.
    EXPECT_EQ(bed.at(0, 0) >> 24, 0u);
    EXPECT_EQ(bed.at(bed.width - 1, bed.height - 1) >> 24, 0u);
}

}  // namespace
