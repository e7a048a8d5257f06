// The drawing tables: every kind the game names has a drawing that fills a fair part of its
// picture, an unknown kind is a generator error, and art stays inside its frame.
#include "EnemyArt.h"
#include "FrameCheck.h"
#include "GameNames.h"
#include "ObstacleArt.h"
#include "TurretArt.h"

#include <gtest/gtest.h>

namespace {

using assetgen::AssetSink;
using assetgen::Atlas;
using assetgen::Image;

// The share of the picture that its opaque part's bounding box covers.
double coveredShare(const Image& picture)
{
    // The box starts inside out, so the first pixel that counts sets all four sides, and right
    // stays at -1 if none does.
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pixels below a quarter of full alpha are skipped, so a faint glow doesn't stretch
            // the box.
            if ((picture.at(x, y) >> 24) < 0x40) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return 0;
    // Both ends of the box are inclusive, hence the + 1. Columns 2 to 5 and rows 1 to 3 of an 8 by
    // 6 picture give 4 * 3 / 48 = 0.25. Gaps inside the box count as covered.
    return double(right - left + 1) * (bottom - top + 1) / (double(picture.width) * picture.height);
}

// Each call returns a new sink, so a failure recorded in one doesn't show in another. Tests that
// read pictures back with keptFrame pass true as the last argument instead.
AssetSink reviewSink() { return AssetSink("", platform::TextureKey{}, false); }

TEST(DrawingTables, EveryObstacleKindIsDrawnAtItsSizeAndAnUnknownOneIsNot)
{
    for (const assetgen::ObstacleKind& kind : assetgen::kObstacles) {
        SCOPED_TRACE(kind.name);
        const auto picture = assetgen::obstacleImage(kind);
        // An unknown kind gives an empty optional, so this must stop the test before the picture
        // is dereferenced.
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, kind.tilesWide * assetgen::kTileSize);
        EXPECT_EQ(picture->height, kind.tilesHigh * assetgen::kTileSize);
        EXPECT_GT(coveredShare(*picture), 0.2);
        EXPECT_EQ(assetgen::firstOpaqueBorderPixel(*picture), "");
    }
    // Names are matched exactly: a kind renamed on one side only has no drawing.
    EXPECT_FALSE(assetgen::obstacleImage({"Ufo", 1, 1}).has_value());
    EXPECT_FALSE(assetgen::obstacleImage({"", 1, 1}).has_value());
}

TEST(DrawingTables, AnObstacleKindWithoutADrawingFailsTheRun)
{
    // The run with known kinds only is the control: it shows that the failure further down comes
    // from the unknown name.
    AssetSink good = reviewSink();
    Atlas atlas("obstacle.png");
    assetgen::addObstacleFrames(good, atlas, {{"UFO", 1, 1}, {"pool", 2, 1}});
    EXPECT_TRUE(good.ok());
    EXPECT_TRUE(atlas.has("UFO.png"));

    AssetSink bad = reviewSink();
    Atlas other("obstacle.png");
    // The error is expected, so stderr is captured just around the call; this keeps it out of the
    // test output and lets the text be checked.
    testing::internal::CaptureStderr();
    assetgen::addObstacleFrames(bad, other, {{"UFO", 1, 1}, {"Ufo", 1, 1}});
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(message.find("'Ufo'"), std::string::npos) << message;
    EXPECT_FALSE(other.has("Ufo.png"));
}

TEST(DrawingTables, EveryTurretKindHasATopAtEveryLevelAndFrame)
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        SCOPED_TRACE(kTurretTypeNames[type]);
        ASSERT_TRUE(assetgen::hasTurretDrawing(type));
        // These are the same frame counts that the catalog test expects of the turret looks.
        const int frames = type == TURRET_ELECTRONIC_BALL ? 4 : 3;
        for (int level = 0; level < kTurretLevelCount; ++level) {
            for (int frame = 0; frame < frames; ++frame) {
                const Image top = assetgen::turretTopImage(type, level, frame);
                EXPECT_GT(coveredShare(top), 0.1) << "level " << level + 1 << " frame " << frame + 1;
                EXPECT_EQ(assetgen::firstOpaqueBorderPixel(top), "") << "level " << level + 1 << " frame " << frame + 1;
            }
        }
    }
    // Kinds are numbered from 0, so these two are the nearest values outside the range on either
    // side.
    EXPECT_FALSE(assetgen::hasTurretDrawing(kTurretTypeCount));
    EXPECT_FALSE(assetgen::hasTurretDrawing(-1));
}

// An upgrade must show at phone size: each level's top differs from the one below in a good
// part of its pixels and covers more of the frame.
TEST(DrawingTables, EachTurretLevelChangesTheTopVisibly)
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        SCOPED_TRACE(kTurretTypeNames[type]);
        for (int level = 1; level < kTurretLevelCount; ++level) {
            const Image lower = assetgen::turretTopImage(type, level - 1, 0);
            const Image upper = assetgen::turretTopImage(type, level, 0);
            int changed = 0, shown = 0;
            // One index walks both pictures, which relies on the tops of both levels having the
            // same size.
            for (std::size_t i = 0; i < upper.pixels.size(); ++i) {
                const bool a = (lower.pixels[i] >> 24) >= 0x80, b = (upper.pixels[i] >> 24) >= 0x80;
                // A pixel is shown if it is at least half opaque in either picture. It has changed
                // if it is so in only one of them, or in both with different values.
                shown += a || b;
                changed += a != b || (a && b && lower.pixels[i] != upper.pixels[i]);
            }
            // With 400 shown pixels at least 101 must have changed. The comparison is strict, so
            // two blank pictures fail too, as 0 is not above 0.
            EXPECT_GT(changed, shown / 4) << "level " << level + 1 << " over level " << level;
            // An equal share passes, since an upgrade may add its detail inside the same outline.
            EXPECT_GE(coveredShare(upper), coveredShare(lower)) << "level " << level + 1;
        }
    }
}

TEST(DrawingTables, EveryEnemyKindIsDrawnInEveryThemeAndAnUnknownOneIsNot)
{
    // Enemy kinds and themes count from 1 but frames from 0, so the values just outside the kinds
    // are 0 and kEnemyKinds + 1, as checked at the end.
    for (int kind = 1; kind <= assetgen::kEnemyKinds; ++kind) {
        ASSERT_TRUE(assetgen::hasEnemyDrawing(kind)) << kind;
        for (int group = 1; group <= assetgen::kThemeCount; ++group) {
            for (int frame = 0; frame < 2; ++frame) {
                const Image body = assetgen::enemyImage(group, kind, frame);
                EXPECT_GT(coveredShare(body), 0.2) << "kind " << kind << " theme " << group;
                EXPECT_EQ(assetgen::firstOpaqueBorderPixel(body), "") << "kind " << kind << " theme " << group;
            }
        }
    }
    EXPECT_FALSE(assetgen::hasEnemyDrawing(0));
    EXPECT_FALSE(assetgen::hasEnemyDrawing(assetgen::kEnemyKinds + 1));
}

}  // namespace
