// Sprite frames (with the sampling rule of rotated frames) and the frame cache's atlases.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/Texture.h"
#include "platform/sprites/TextureCache.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace {

// Checks sprite frames on their own and the process-wide frame cache that loads them from plist
// atlases. The frame tests build textures of a stated size in code, while the cache tests load
// plists from the fixture folder and compare the frames and textures they get back, mostly by
// pointer, to prove sharing. Since the cache outlives each test, teardown empties it, and cases
// that expect a count of zero depend on that. A derived fixture puts two different atlases under
// one file name to show that an atlas is known by the file its name leads to.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    // Names such as "plist/format2.plist" are relative to the fixture folder. Search paths are
    // cleared first so that none left by another test can lead such a name elsewhere.
    void SetUp() override
    {
        FileUtils::getInstance().clearSearchPaths();
        FileUtils::getInstance().setAssetRoot(VANTROBEL_FIXTURES);
    }
    void TearDown() override
    {
        // Frames and textures sit in shared caches, so anything left here would be found by the
        // next test. The pool is drained last, once the caches have dropped their own references.
        cache->removeAllSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        Director::reset();
        AutoreleasePool::shared().drain();  // objects made without a director
    }
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
};

class SpriteFrameTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::shared().drain(); }
};

// For a turned frame the picture's y runs leftwards from the covered area's right edge and its x
// runs downwards, so a point maps to (40 + 50 - y, 2 + x). The inside point (5, 10) gives (90 -
// 10, 2 + 5) = (80, 7).
TEST_F(SpriteFrameTest, RotatedFrameCoversTheTurnedAreaAndSamplesClockwise)
{
    Texture* texture = Texture::create("atlas", 256, 128);
    // A 20 × 50 picture stored turned 90° clockwise at (40, 2): it covers 50 × 20 texels.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(40, 2, 20, 50), true, Vec2(), Size(20, 50));
    EXPECT_EQ(frame->getRectInTexture(), Rect(40, 2, 50, 20));
    struct Corner {
        const char* name;
        Vec2 picture;  // from the picture's top-left, y down
        Vec2 texture;
    };
    const Corner corners[] = {
        {"top-left", {0, 0}, {90, 2}},      // the covered area's top-right
        {"bottom-left", {0, 50}, {40, 2}},  // its top-left
        {"top-right", {20, 0}, {90, 22}},   // its bottom-right
        {"bottom-right", {20, 50}, {40, 22}}, {"inside", {5, 10}, {80, 7}},
    };
    for (const Corner& c : corners) {
        // Names the corner in a failure message, which would otherwise show only the two points.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frame->texturePointFor(c.picture), c.texture);
    }
    SpriteFrame* upright = SpriteFrame::create(texture, Rect(40, 2, 20, 50));
    EXPECT_EQ(upright->getRectInTexture(), Rect(40, 2, 20, 50));
    // Without rotation the point is simply added to the rect's origin: (40 + 5, 2 + 10).
    EXPECT_EQ(upright->texturePointFor(Vec2(5, 10)), Vec2(45, 12));
    EXPECT_EQ(upright->getOriginalSize(), Size(20, 50));
}

TEST_F(SpriteFrameTest, CloneIsAnEqualButSeparateFrame)
{
    Texture* texture = Texture::create("atlas", 64, 64);
    // The numbers all differ, so a value that clone() put in the wrong field could not pass for
    // the right one by chance.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(1, 2, 3, 4), true, Vec2(5, 6), Size(7, 8));
    SpriteFrame* copy = frame->clone();
    // Must hold before the rest means anything: one shared object would always equal itself, and
    // the offset change below would reach both names.
    ASSERT_NE(copy, frame);
    EXPECT_TRUE(copy->isSameFrameAs(*frame));
    copy->setOffset(Vec2(0, 0));
    EXPECT_FALSE(copy->isSameFrameAs(*frame));
    EXPECT_EQ(frame->getOffset(), Vec2(5, 6));
}

TEST_F(SpriteFrameCacheTest, AtlasTextureIsFoundBesideThePlist)
{
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format2.plist"));
    EXPECT_TRUE(cache->isAtlasLoaded("plist/format2.plist"));
    SpriteFrame* arrow = cache->getSpriteFrameByName("arrow.png");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isRotated());
    // getRect() keeps the picture's own upright size, 20 x 50, even for a rotated frame. Only
    // getRectInTexture() swaps the sides.
    EXPECT_EQ(arrow->getRect(), Rect(40, 2, 20, 50));
    ASSERT_NE(arrow->getTexture(), nullptr);
    // The plist's texture name is taken relative to the plist's folder, and the atlas holds the
    // very texture the texture cache has under that key, not a second copy.
    EXPECT_EQ(arrow->getTexture(), TextureCache::getInstance()->getTextureForKey("plist/atlas.png"));
    EXPECT_EQ(arrow->getTexture()->getPixelsWide(), 256);
}

TEST_F(SpriteFrameCacheTest, AtlasWithoutTextureNameUsesThePlistNameWithPng)
{
    // This plist names no texture, so the cache swaps the extension of the plist's own path:
    // nometa.plist leads to nometa.png in the same folder.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/nometa.plist"));
    SpriteFrame* frame = cache->getSpriteFrameByName("lonely.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->getTextureForKey("plist/nometa.png"));
}

TEST_F(SpriteFrameCacheTest, TextureNamedByTheCallerWins)
{
    // Without the second argument this plist would use plist/atlas.png, as the test of the texture
    // beside the plist shows.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format2.plist", "tmx/tiles.png"));
    EXPECT_EQ(cache->getSpriteFrameByName("hero.png")->getTexture(),
              TextureCache::getInstance()->getTextureForKey("tmx/tiles.png"));
}

TEST_F(SpriteFrameCacheTest, AliasesNameTheSameFrame)
{
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format3.plist"));
    SpriteFrame* coin = cache->getSpriteFrameByName("coin.png");
    ASSERT_NE(coin, nullptr);
    // Compares pointers: an alias is a second name for one frame object, so a change made through
    // either name shows under both.
    EXPECT_EQ(cache->getSpriteFrameByName("gold.png"), coin);
    EXPECT_EQ(coin->getOriginalSize(), Size(28, 32));
}

TEST_F(SpriteFrameCacheTest, LoadingAnAtlasTwiceKeepsTheFramesItHas)
{
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format2.plist"));
    SpriteFrame* hero = cache->getSpriteFrameByName("hero.png");
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format2.plist"));
    // The second load succeeds but must not rebuild the frames, or code that had fetched
    // "hero.png" earlier would hold a different object from the one the cache now gives out.
    EXPECT_EQ(cache->getSpriteFrameByName("hero.png"), hero);
}

// A frame name belongs to the atlas that set it last. Loading other.plist second moves "hero.png"
// to it, so removing format2.plist may take "arrow.png" but not "hero.png", nor a frame added by
// hand, which no atlas owns.
TEST_F(SpriteFrameCacheTest, RemovingAnAtlasTakesOnlyTheFramesItStillOwns)
{
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format2.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/other.plist"));  // replaces "hero.png"
    SpriteFrame* added = SpriteFrame::create(Texture::create("loose", 8, 8), Rect(0, 0, 8, 8));
    cache->addSpriteFrame(added, "loose.png");

    cache->removeSpriteFramesFromFile("plist/format2.plist");
    EXPECT_FALSE(cache->isAtlasLoaded("plist/format2.plist"));
    EXPECT_EQ(cache->getSpriteFrameByName("arrow.png"), nullptr);
    ASSERT_NE(cache->getSpriteFrameByName("hero.png"), nullptr);  // other.plist's now
    // The rect tells the two heroes apart: this one is the frame other.plist brought.
    EXPECT_EQ(cache->getSpriteFrameByName("hero.png")->getRect(), Rect(200, 0, 10, 10));
    EXPECT_EQ(cache->getSpriteFrameByName("villain.png")->getRect(), Rect(210, 0, 10, 10));
    EXPECT_EQ(cache->getSpriteFrameByName("loose.png"), added);
    EXPECT_TRUE(cache->isAtlasLoaded("plist/other.plist"));

    // Loaded again, the atlas brings its frames back.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format2.plist"));
    EXPECT_NE(cache->getSpriteFrameByName("arrow.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsFramesThatSomeoneHolds)
{
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format3.plist"));
    RefPtr<SpriteFrame> held = cache->getSpriteFrameByName("gem.png");
    // The drain must come before the purge, so that references still waiting in the pool do not
    // make every frame look held.
    AutoreleasePool::shared().drain();  // what the end of a frame does
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameByName("gem.png"), held.get());
    // "coin.png" and "gold.png" are one frame under two names. Being listed twice in the cache
    // must not count as being held by someone.
    EXPECT_EQ(cache->getSpriteFrameByName("coin.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("gold.png"), nullptr);  // the alias held only by the cache
    // One surviving frame, "gem.png", is enough to keep the atlas counted as loaded. It is
    // forgotten only when its last frame goes, as the end of this test shows.
    EXPECT_TRUE(cache->isAtlasLoaded("plist/format3.plist"));

    held.reset();
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    EXPECT_FALSE(cache->isAtlasLoaded("plist/format3.plist"));
}

TEST_F(SpriteFrameCacheTest, RemovingOneFrameByNameLeavesTheRest)
{
    ASSERT_TRUE(cache->addSpriteFramesWithFile("plist/format2.plist"));
    cache->removeSpriteFrameByName("hero.png");
    EXPECT_EQ(cache->getSpriteFrameByName("hero.png"), nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("arrow.png"), nullptr);
}

// Two asset roots, each with an atlas "sheet.plist" on the fixture texture: the first with the
// frames "hero.png" and "villain.png", the second with "hero.png" and "arrow.png".
class AtlasRoots : public SpriteFrameCacheTest {
protected:
    // The base SetUp must run first: it points the asset root at the fixtures, which would undo
    // the setAssetRoot call at the end if it ran later.
    void SetUp() override
    {
        SpriteFrameCacheTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path fixtures = fs::path(VANTROBEL_FIXTURES) / "plist";
        for (const auto& [root, source] : {std::pair{&first, "other.plist"}, std::pair{&second, "format2.plist"}}) {
            fs::copy_file(fixtures / source, fs::path(root->path()) / "sheet.plist");
            // The texture has to be copied too, because an atlas looks for it beside its plist.
            fs::copy_file(fixtures / "atlas.png", fs::path(root->path()) / "atlas.png");
        }
        FileUtils::getInstance().setAssetRoot(first.path());
    }
    testsupport::TempFolder first{"atlas-root-one"};
    testsupport::TempFolder second{"atlas-root-two"};
};

TEST_F(AtlasRoots, ALoadedAtlasIsKnownByNameWithoutLookingForItsFileAgain)
{
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    ASSERT_NE(cache->getSpriteFrameByName("villain.png"), nullptr);
    // Gone from the disk, it is still the atlas already loaded: a battle asks for its atlases many
    // times a frame, and each ask must not go to the file system.
    std::filesystem::remove(std::filesystem::path(first.path()) / "sheet.plist");
    EXPECT_TRUE(cache->isAtlasLoaded("sheet.plist"));
    LogCapture log;
    EXPECT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    // Silence is the proof that the file was not looked for: a missing plist makes the call return
    // false and logs a "file not found" line.
    EXPECT_EQ(log.lineCount(), 0) << log.text();
}

TEST_F(AtlasRoots, AnotherAssetRootMakesTheSameNameAnotherAtlas)
{
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    ASSERT_EQ(cache->getSpriteFrameByName("arrow.png"), nullptr);
    FileUtils::getInstance().setAssetRoot(second.path());
    // The name now leads to the second root's file, which has not been loaded, although the frames
    // of the first are still in the cache.
    EXPECT_FALSE(cache->isAtlasLoaded("sheet.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_NE(cache->getSpriteFrameByName("arrow.png"), nullptr);
    // Removing by name takes the second root's frames, and leaves the first's.
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("arrow.png"), nullptr);
    // "villain.png" exists only in the first root's atlas, so finding it shows that the removal
    // went by the resolved file and not by the bare name.
    EXPECT_NE(cache->getSpriteFrameByName("villain.png"), nullptr);
}

// Loading is all or nothing. A fault in one frame or in the texture must leave no frames behind,
// and a texture fault must not be reported a second time by the atlas.
TEST_F(SpriteFrameCacheTest, UnloadableAtlasesAddNothingAndWarnOnce)
{
    struct Case {
        const char* plist;
        // Only a part of the expected line, searched for in the captured log.
        const char* message;
    };
    const Case cases[] = {
        {"plist/nowhere.plist", "sprite atlas 'plist/nowhere.plist': file not found"},
        {"plist/truncated.plist", "sprite atlas 'plist/truncated.plist': not a readable property list"},
        {"plist/badrect.plist", "sprite atlas 'plist/badrect.plist': frame 'hero.png'"},
        {"plist/format7.plist", "unsupported atlas format 7"},
        {"plist/notexture.plist", "texture 'plist/nothere.png': file not found"},
        {"plist/badtexture.plist", "texture 'plist/notpng.png'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // Made anew for each case, so the count of one line covers this plist alone.
        LogCapture log;
        EXPECT_FALSE(cache->addSpriteFramesWithFile(c.plist));
        EXPECT_EQ(log.lineCount(), 1);
        EXPECT_NE(log.text().find(c.message), std::string::npos) << log.text();
        EXPECT_FALSE(cache->isAtlasLoaded(c.plist));
        // Nothing is cleared between cases, so a frame leaked by one would also fail those after
        // it.
        EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    }
}

}  // namespace
