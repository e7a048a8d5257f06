// The battle's pictures against the names the catalogs build: turret looks, bullets and effects,
// enemy walk frames at their body sizes, obstacles at their tile sizes and the shared frames.
#include "assetgen/support/AssetManifest.h"
#include "assetgen/support/AssetRootFiles.h"
#include "assetgen/support/DecodedPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace assetgen_test;

namespace {

// Builds the names of the battle's frames and pictures from tables and patterns held in this code,
// asks the asset root for each one, and then compares sizes where size matters. Sizes are exact
// where a body or a tile sets them, and a minimum where a display cuts a rectangle out of the
// picture. The turret test also demands that certain frames are absent, so a surplus frame can
// fail as well as a missing one. The expectations don't come from the manifest, so a new turret,
// obstacle or picture is covered only once its name is added here.
TEST_F(AssetRoot, TurretAtlasesHoldEveryLookBulletAndEffectTheCatalogBuilds)
{
    // The position in this list is the turret's type number, and the exceptions below go by that
    // number, so the order must not change.
    const char* names[18] = {"gourd",       "clover",    "electronicBall", "bubble",  "toxic", "sunflower",
                             "snowflake",   "fireGourd", "sunshine",       "icepick", "skull", "mushroom",
                             "clusterBomb", "arrow",     "rocket",         "octopus", "plane", "snowball"};
    for (int type = 0; type < 18; ++type) {
        const std::string name = names[type];
        const std::string plist = "turret/" + name + ".plist";
        SCOPED_TRACE(plist);
        ASSERT_TRUE(hasAtlas(plist));
        // gourd (0), electronicBall (2), fireGourd (7), mushroom (11) and plane (16) have no
        // separate bases for levels 2 and 3.
        const bool levelBases = type != 0 && type != 7 && type != 2 && type != 11 && type != 16;
        // Comparing with == asks for absence too: electronicBall must have no base frame at all.
        EXPECT_EQ(hasFrame(plist, name + "Base.png"), type != 2);
        EXPECT_EQ(hasFrame(plist, name + "Base2.png"), levelBases);
        EXPECT_EQ(hasFrame(plist, name + "Base3.png"), levelBases);
        const int looks = type == 2 ? 4 : 3;
        for (int level = 1; level <= 3; ++level) {
            // Always tries four looks, so that the fourth is proved absent where there are three:
            // cloverLevel digits come first, as in "clover21.png" to "clover23.png" for level 2,
            // and "clover24.png" must not exist.
            for (int i = 1; i <= 4; ++i) EXPECT_EQ(hasFrame(plist, format("%s%d%d.png", name, level, i)), i <= looks);
            EXPECT_TRUE(hasFrame(plist, format("%sBullet%d1.png", name, level)));
        }
        for (const char* icon : {"IconNormal.png", "IconGray.png"}) {
            ASSERT_TRUE(hasFrame(plist, name + icon));
            // The selector item is 70 × 70 with the icon at its origin.
            EXPECT_EQ(frameSize(plist, name + icon).width, 70);
        }
        EXPECT_TRUE(hasPicture("turretIcon/" + name + ".png"));
    }
    // Effects: turret, frame count, pattern (A "%sEffect%02d", B "%sEffect1%d", C "%sEffect0%d").
    struct Effect {
        const char* turret;
        int count;
        char pattern;
    };
    // A turret has one row for each pattern it uses, so a name may come up several times, as
    // snowflake does with A, B and C.
    const Effect effects[] = {
        {"gourd", 2, 'A'},     {"clover", 2, 'A'},      {"electronicBall", 2, 'A'}, {"bubble", 2, 'A'},
        {"toxic", 4, 'A'},     {"sunflower", 6, 'A'},   {"sunflower", 2, 'B'},      {"rocket", 2, 'B'},
        {"arrow", 3, 'B'},     {"fireGourd", 2, 'A'},   {"icepick", 2, 'A'},        {"snowflake", 6, 'A'},
        {"snowflake", 2, 'B'}, {"sunshine", 2, 'A'},    {"bubble", 2, 'C'},         {"snowflake", 1, 'C'},
        {"snowball", 1, 'C'},  {"skull", 3, 'C'},       {"toxic", 4, 'C'},          {"skull", 2, 'A'},
        {"mushroom", 2, 'A'},  {"clusterBomb", 6, 'A'}, {"arrow", 6, 'A'},          {"rocket", 5, 'A'},
        {"octopus", 4, 'A'},   {"plane", 2, 'A'},       {"snowball", 2, 'A'},
    };
    for (const Effect& e : effects) {
        // With counts below 10, A and C build the same names, since A pads with the zero that C
        // spells out: toxic with 4 gives "toxicEffect01.png" to "toxicEffect04.png" either way. B
        // puts a 1 in front, so rocket with 2 gives "rocketEffect11.png" and "rocketEffect12.png".
        const char* pattern = e.pattern == 'A'   ? "%sEffect%02d.png"
                              : e.pattern == 'B' ? "%sEffect1%d.png"
                                                 : "%sEffect0%d.png";
        for (int i = 1; i <= e.count; ++i) {
            EXPECT_TRUE(hasFrame(std::string("turret/") + e.turret + ".plist", format(pattern, e.turret, i)))
                << e.turret << " " << e.pattern << i;
        }
    }
    EXPECT_TRUE(hasFrame("turret/fireGourd.plist", "fireGourdBg.png"));
    // This name is spelled differently from the turret's own, and the file must carry it exactly
    // as written here.
    EXPECT_TRUE(hasPicture("turret/electonicBallbg.png"));
    // These frames are numbered from 1, while the turret types above count from 0.
    for (int i = 1; i <= 18; ++i) EXPECT_TRUE(hasFrame("turret/turretHelp.plist", format("%d.png", i)));
}

// Frames are checked at their full square size, since the side depends on both the kind and the
// theme's group.
TEST_F(AssetRoot, EnemyAtlasesCarryBothWalkFramesOfEveryKindAtItsBodySize)
{
    for (int theme = 1; theme <= 8; ++theme) {
        const std::string plist = format("subject/subject%d/enemy/enemy.plist", theme);
        SCOPED_TRACE(plist);
        ASSERT_TRUE(hasAtlas(plist));
        // Themes 5 to 8 take the body sizes of themes 1 to 4: theme 6 gives (6 - 1) % 4 + 1 = 2.
        const int group = (theme - 1) % 4 + 1;
        for (int kind = 1; kind <= 13; ++kind) {
            int side = 70;
            // Group 1 differs in where the small kinds end and in the middle size: kind 7 is 70
            // there and 80 elsewhere. Kind 13 is 110 in groups 1 and 3, and 100 in groups 2 and 4.
            if (group == 1)
                side = kind <= 7 ? 70 : kind <= 12 ? 90 : 110;
            else
                side = kind <= 6 ? 70 : kind <= 12 ? 80 : (group == 3 ? 110 : 100);
            for (int frame = 1; frame <= 2; ++frame) {
                // Kind and frame are joined without a separator, and the last digit is the frame:
                // kind 12, frame 1 of theme 3 is "theme3/121.png".
                const std::string walk = format("theme%d/%d%d.png", theme, kind, frame);
                ASSERT_TRUE(hasFrame(plist, walk)) << walk;
                EXPECT_EQ(frameSize(plist, walk).width, side) << walk;
                EXPECT_EQ(frameSize(plist, walk).height, side) << walk;
            }
            // Themes above 4 show the first frame under the number of themes 1 to 4.
            if (theme > 4) {
                // The second name lives in the same atlas: that of theme 6 holds "theme2/51.png"
                // beside "theme6/51.png".
                EXPECT_TRUE(hasFrame(plist, format("theme%d/%d1.png", theme - 4, kind)));
            }
        }
    }
}

// Each theme's atlas must hold the whole table, so an obstacle added to it is demanded of all
// eight themes.
TEST_F(AssetRoot, ObstacleAtlasesHoldEveryObstacleAtItsTileSize)
{
    struct Obstacle {
        const char* name;
        // Width and height in tiles, not pixels.
        int w, h;
    };
    const Obstacle obstacles[] = {
        {"bigHouse", 2, 2},      {"bigStone", 2, 1},   {"bigTree", 2, 2},        {"flower", 1, 1},
        {"pool", 2, 1},          {"smallStone", 1, 1}, {"smallTree", 2, 2},      {"stump", 1, 1},
        {"bigIce", 2, 2},        {"iceHouse", 2, 2},   {"iceStone", 1, 1},       {"iceTree", 1, 1},
        {"penguin1", 2, 2},      {"penguin2", 1, 1},   {"smallIce", 1, 1},       {"snowman", 1, 2},
        {"squareBlock", 2, 1},   {"pyramid", 2, 2},    {"bigYellowStone", 2, 1}, {"skull", 2, 1},
        {"cactusBall", 1, 1},    {"cactus", 2, 2},     {"bigCactus", 2, 2},      {"greenCactus", 1, 1},
        {"redBox", 1, 1},        {"yellowBox", 1, 1},  {"greenBox", 1, 1},       {"littleYellowStone", 1, 1},
        {"bigWhiteCloud", 2, 1}, {"cloudTree", 2, 2},  {"hotBalloon", 2, 2},     {"littleWhiteCloud", 1, 1},
        {"plane", 2, 1},         {"UFO", 1, 1},        {"umbrella", 1, 1},       {"skyRainbow", 2, 2},
        {"skySunshine", 2, 1},
    };
    for (int theme = 1; theme <= 8; ++theme) {
        const std::string plist = format("subject/subject%d/obstacle/obstacle.plist", theme);
        ASSERT_TRUE(hasAtlas(plist)) << plist;
        // Each theme must have a texture of its own beside its plist, not one shared between
        // themes.
        EXPECT_EQ(rootAtlas(plist)->texture, format("subject/subject%d/obstacle/obstacle.png", theme));
        for (const Obstacle& o : obstacles) {
            const std::string frame = std::string(o.name) + ".png";
            ASSERT_TRUE(hasFrame(plist, frame)) << plist << " " << frame;
            // A tile is 64 pixels, so the snowman at 1 x 2 must be exactly 64 x 128.
            EXPECT_EQ(frameSize(plist, frame).width, o.w * 64) << frame;
            EXPECT_EQ(frameSize(plist, frame).height, o.h * 64) << frame;
        }
        const std::string tiles = format("subject/subject%d/tmx/tileset.png", theme);
        ASSERT_TRUE(hasPicture(tiles));
        // A remainder on either axis would leave a cut-off tile at the edge of the tile set.
        EXPECT_EQ(pictureSize(tiles).width % 64, 0);
        EXPECT_EQ(pictureSize(tiles).height % 64, 0);
        bool tsx = false;
        // Only the flag matters here; the text that was read is dropped, so the content of the
        // tile set file is not checked.
        assetgen_test::readWholeFile(kRoot + format("subject/subject%d/tmx/tileset.tsx", theme), &tsx);
        EXPECT_TRUE(tsx) << "tileset.tsx of theme " << theme;
    }
}

TEST_F(AssetRoot, SharedBattleFramesAndPicturesAreThere)
{
    std::vector<std::string> shared = {
        "converge.png",   "flexpos.png",         "tileIndicator.png",   "tileIndicatorNo.png", "HP.png",
        "EnemyHP.png",    "EnemyHPBg.png",       "autoup.png",          "accessory1.png",      "accessory2.png",
        "accessory3.png", "accessoryCircle.png", "accessoryScanner.png"};
    // The numbered frames are wanted in addition to the plain "tileIndicator.png" listed above.
    for (int i = 1; i <= 5; ++i) shared.push_back(format("tileIndicator%d.png", i));
    for (int i = 1; i <= 5; ++i) shared.push_back(format("die0%d.png", i));
    for (int i = 1; i <= 4; ++i) shared.push_back(format("gorvoani1%d.png", i));
    for (const std::string& frame : shared) EXPECT_TRUE(hasFrame("accessory.plist", frame)) << frame;
    // The health strip must fit inside its background.
    EXPECT_LE(frameSize("accessory.plist", "EnemyHP.png").width, frameSize("accessory.plist", "EnemyHPBg.png").width);
    EXPECT_LE(frameSize("accessory.plist", "EnemyHP.png").height, frameSize("accessory.plist", "EnemyHPBg.png").height);
    // The first digit is the look and the second the frame, from "gorvo11.png" to "gorvo42.png".
    for (int look = 1; look <= 4; ++look) {
        for (int i = 1; i <= 2; ++i) EXPECT_TRUE(hasFrame("gorvo.plist", format("gorvo%d%d.png", look, i)));
    }
    // The crop's tap reaction plays on its body, so it has the body's size.
    EXPECT_EQ(frameSize("accessory.plist", "gorvoani11.png").width, frameSize("gorvo.plist", "gorvo11.png").width);

    struct Picture {
        std::string name;
        int minWidth, minHeight;
    };
    // A minimum of 1 x 1 asks for little more than presence; the rows added below carry real
    // limits.
    std::vector<Picture> pictures = {{"sign.png", 1, 1},
                                     {"finalwave.png", 1, 1},
                                     {"number/bplus.png", 1, 1},
                                     {"topmenu/coinIcon.png", 1, 1},
                                     {"propfreeze/turretzt.png", 1, 1}};
    for (int i = 1; i <= 4; ++i) pictures.push_back({format("arrow%d.png", i), 1, 1});
    // Digit pictures must be at least as large as the rectangles the number displays cut.
    const struct {
        const char* prefix;
        int w, h;
    } digits[] = {{"n", 18, 22}, {"nn", 42, 37}, {"nnn", 20, 27}, {"y", 20, 27}, {"b", 26, 31}};
    // Each prefix stands for a full set of ten digits, so "nn" asks for "number/nn0.png" to
    // "number/nn9.png", each at least 42 x 37.
    for (const auto& d : digits) {
        for (int i = 0; i <= 9; ++i) pictures.push_back({format("number/%s%d.png", d.prefix, i), d.w, d.h});
    }
    // The padding is part of the name: this series starts at "PropFreeze_01.png", while the
    // propStatus pictures further down have a bare digit.
    for (int i = 1; i <= 15; ++i) pictures.push_back({format("propfreeze/PropFreeze_%02d.png", i), 92, 85});
    for (int i = 1; i <= 8; ++i) pictures.push_back({format("propfreeze/tornado%02d.png", i), 320, 320});
    for (int i = 1; i <= 8; ++i) pictures.push_back({format("propfreeze/bomb%02d.png", i), 400, 362});
    for (int i = 1; i <= 7; ++i) pictures.push_back({format("propfreeze/blood%02d.png", i), 121, 121});
    for (int i = 1; i <= 5; ++i) pictures.push_back({format("propfreeze/propStatus%d.png", i), 176, 176});
    for (const Picture& p : pictures) {
        // A missing picture ends the test, as it has no size to compare; pictures that are too
        // small are all reported in one run.
        ASSERT_TRUE(hasPicture(p.name)) << p.name;
        const Size size = pictureSize(p.name);
        EXPECT_GE(size.width, p.minWidth) << p.name;
        EXPECT_GE(size.height, p.minHeight) << p.name;
    }
}

// Every screen picture the battle, its overlays, the menus and the shops load by file name, with
// the least size each needs to hold its caption or to sit under what is drawn on it.

}  // namespace
