// Bullets a player can follow on a phone, and a plane beam that reads as a beam.
#include "BulletArt.h"

#include <gtest/gtest.h>

#include "data/TurretType.h"

namespace {

using assetgen::Image;

struct Extent {
    int width = 0, height = 0;
};

// The bounding box of the clearly opaque pixels (the halo around a shot does not count).
Extent opaqueExtent(const Image& picture)
{
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if ((picture.at(x, y) >> 24) < 0x80) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? Extent{} : Extent{right - left + 1, bottom - top + 1};
}

class BulletArtTest : public ::testing::Test {
protected:
    Image frame(int type, const std::string& name)
    {
        assetgen::AssetSink sink("", platform::TextureKey{}, true);
        assetgen::Atlas atlas("bullets.png");
        assetgen::addBulletFrames(sink, atlas, type);
        EXPECT_TRUE(sink.ok()) << kTurretTypeNames[type] << ": a bullet frame is cut off";
        sink.writeAtlas("bullets.plist", atlas);
        return sink.keptFrame("bullets.plist", name).value_or(Image(1, 1));
    }
};

TEST_F(BulletArtTest, ShotsAreAtLeastEighteenPixelsAcrossFromTheFirstLevel)
{
    for (int type : {TURRET_GOURD, TURRET_CLOVER, TURRET_BUBBLE, TURRET_TOXIC, TURRET_SUNFLOWER, TURRET_SNOWFLAKE,
                     TURRET_ICEPICK, TURRET_SKULL, TURRET_CLUSTER_BOMB, TURRET_ARROW, TURRET_ROCKET, TURRET_OCTOPUS}) {
        const std::string name = kTurretTypeNames[type];
        const Extent first = opaqueExtent(frame(type, name + "Bullet11.png"));
        const Extent third = opaqueExtent(frame(type, name + "Bullet31.png"));
        EXPECT_GE(std::max(first.width, first.height), 18) << name;
        EXPECT_GT(third.width * third.height, first.width * first.height) << name << ": level 3 shoots bigger";
    }
}

TEST_F(BulletArtTest, ThePlaneBeamIsAsWideAsWhatItHits)
{
    // The beam hits 12 pixels wide at level 1 and 40 above; its bright part must read at that width.
    const struct {
        const char* frame;
        int least;
    } cases[] = {{"planeBullet11.png", 8}, {"planeBullet21.png", 18}, {"planeBullet31.png", 18}};
    for (const auto& c : cases) {
        const Image beam = frame(TURRET_PLANE, c.frame);
        ASSERT_EQ(beam.height, 851) << c.frame;
        int solid = 0;
        for (int x = 0; x < beam.width; ++x) solid += (beam.at(x, beam.height / 2) >> 24) >= 0x80;
        EXPECT_GE(solid, c.least) << c.frame;
    }
}

}  // namespace
