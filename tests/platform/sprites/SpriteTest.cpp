// Sprites: which picture they show, their size and where the trimmed picture sits; batch nodes.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/Texture.h"
#include "platform/sprites/TextureCache.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks what a sprite shows and how large it is, for pictures taken from files, textures,
// rectangles and cached frames. Before each test the fixture loads one atlas, whose frames
// hero.png (trimmed) and arrow.png (rotated) serve as the known pictures. Tests then switch
// frames, rectangles or flips on a sprite and read back its content size, texture rectangle and
// picture rectangle. The last tests put sprites under a batch node, which accepts them by texture.
// The caches are shared by the process, so they are emptied again after each test.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance().clearSearchPaths();
        FileUtils::getInstance().setAssetRoot(VANTROBEL_FIXTURES);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against
        // missing frames.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/format2.plist"));
    }
    void TearDown() override
    {
        // Frames are dropped before textures, and the pool last, since it may still hold the
        // sprites and nodes a test made.
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        Director::reset();
        AutoreleasePool::shared().drain();  // objects made without a director
    }
    // Hands out the cache's own pointer without taking a reference. An unknown name gives null.
    SpriteFrame* frame(const std::string& name) { return SpriteFrameCache::getInstance()->getSpriteFrameByName(name); }
};

TEST_F(SpriteTest, EmptySpriteHasNoPictureAndACentredAnchor)
{
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, SpriteOfAFileShowsTheWholeTexture)
{
    Sprite* sprite = Sprite::create("tmx/tiles.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(256, 128));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 256, 128));
    // Nothing is trimmed from a whole file, so the picture fills the content area from (0, 0).
    EXPECT_EQ(sprite->getPictureRect(), Rect(0, 0, 256, 128));

    Sprite* part = Sprite::create("tmx/tiles.png", Rect(64, 0, 64, 64));
    ASSERT_NE(part, nullptr);
    // Both sprites name the same file and so share one texture object. The rectangle changes the
    // part shown, not the texture.
    EXPECT_EQ(part->getTexture(), sprite->getTexture());
    EXPECT_EQ(part->getContentSize(), Size(64, 64));
}

TEST_F(SpriteTest, MissingPicturesGiveNullAndOneWarning)
{
    {
        // Each capture has its own block, so the two warnings are counted apart.
        LogCapture log;
        EXPECT_EQ(Sprite::create("nothere.png"), nullptr);
        EXPECT_EQ(log.lineCount(), 1);
    }
    {
        LogCapture log;
        EXPECT_EQ(Sprite::createWithSpriteFrameName("ghost.png"), nullptr);
        EXPECT_EQ(log.text(), "sprite frame 'ghost.png' not found\n");
    }
    // Null input is answered with null, so a failed lookup can be passed straight on.
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, ContentSizeIsTheUntrimmedSizeAndThePictureSitsAtItsOffset)
{
    Sprite* hero = Sprite::createWithSpriteFrameName("hero.png");  // 30 × 40 of 34 × 46, offset (1, −2)
    ASSERT_NE(hero, nullptr);
    // Layout uses the size before trimming. The texture rectangle below holds just the 30 × 40
    // texels that were stored.
    EXPECT_EQ(hero->getContentSize(), Size(34, 46));
    EXPECT_EQ(hero->getTextureRect(), Rect(2, 4, 30, 40));
    struct Case {
        bool flipX, flipY;
        Rect picture;
    };
    // Trimming leaves margins of (34 − 30) / 2 = 2 and (46 − 40) / 2 = 3. Adding the offset (1,
    // −2) places the picture at (3, 1). A flip negates the offset on its axis: x becomes 2 − 1 =
    // 1, y becomes 3 + 2 = 5.
    const Case cases[] = {
        {false, false, Rect(3, 1, 30, 40)},
        {true, false, Rect(1, 1, 30, 40)},
        {false, true, Rect(3, 5, 30, 40)},
        {true, true, Rect(1, 5, 30, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        // One sprite serves all cases, so both flips are set each time. Otherwise a flip from the
        // case before would carry over.
        hero->setFlipX(c.flipX);
        hero->setFlipY(c.flipY);
        EXPECT_EQ(hero->getPictureRect(), c.picture);
    }
}

TEST_F(SpriteTest, RotatedFrameKeepsItsUprightSize)
{
    Sprite* arrow = Sprite::createWithSpriteFrameName("arrow.png");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isTextureRectRotated());
    // The turn concerns storage in the atlas alone, so the size is not swapped to 50 × 20.
    EXPECT_EQ(arrow->getContentSize(), Size(20, 50));
}

TEST_F(SpriteTest, SettingAFrameSwitchesPictureAndSize)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName("hero.png");
    SpriteFrame* arrow = frame("arrow.png");
    sprite->setSpriteFrame(arrow);
    EXPECT_EQ(sprite->getSpriteFrame(), arrow);
    EXPECT_EQ(sprite->displayFrame(), arrow);
    EXPECT_TRUE(sprite->isFrameDisplayed(arrow));
    // Frames are compared by value here, whereas getSpriteFrame above returns the very object that
    // was set.
    EXPECT_TRUE(sprite->isFrameDisplayed(arrow->clone()));  // same picture, another object
    EXPECT_FALSE(sprite->isFrameDisplayed(frame("hero.png")));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 50));

    sprite->setDisplayFrame(frame("hero.png"));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("hero.png")));

    // The capture starts after the successful switches, so it counts the warning for the unknown
    // name and nothing earlier.
    LogCapture log;
    sprite->setSpriteFrame("ghost.png");
    EXPECT_EQ(log.lineCount(), 1);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("hero.png")));  // kept
}

TEST_F(SpriteTest, TextureRectReplacesTheFrame)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName("arrow.png");
    // The call without a rotation flag also clears the rotation that arrow.png brought, so 16 × 8
    // is taken upright.
    sprite->setTextureRect(Rect(0, 0, 16, 8));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_FALSE(sprite->isFrameDisplayed(frame("arrow.png")));
    // The sprite still answers with a frame after leaving the cached one. It describes the new
    // rectangle on the unchanged texture.
    SpriteFrame* now = sprite->getSpriteFrame();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->getRect(), Rect(0, 0, 16, 8));
    EXPECT_EQ(now->getTexture(), sprite->getTexture());
    EXPECT_TRUE(sprite->isFrameDisplayed(now));

    // The third argument is the untrimmed size, so the content becomes 24 × 54 although the
    // rectangle is 20 × 50.
    sprite->setTextureRect(Rect(40, 2, 20, 50), true, Size(24, 54));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(24, 54));
}

TEST_F(SpriteTest, SpriteFromATextureRectangle)
{
    Texture* texture = Texture::create("made", 32, 32);
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(8, 8, 8, 16), true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_TRUE(sprite->isTextureRectRotated());
    // The rectangle gives the upright size, so rotation does not turn 8 × 16 into 16 × 8.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 16));
    EXPECT_EQ(Sprite::createWithTexture(texture)->getContentSize(), Size(32, 32));
}

TEST_F(SpriteTest, BatchNodeTakesSpritesOfItsTexture)
{
    SpriteBatchNode* batch = SpriteBatchNode::create("plist/atlas.png", 29);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 29u);
    // The atlas frame and the batch get their texture from the same cache, so the sprite meets the
    // batch's condition.
    Sprite* hero = Sprite::createWithSpriteFrameName("hero.png");
    batch->addChild(hero, 3);
    EXPECT_EQ(hero->getParent(), batch);
    hero->setSpriteFrame(frame("arrow.png"));  // another frame of the same texture is fine
    // Switching the frame must leave the sprite in the batch.
    EXPECT_EQ(batch->getChildrenCount(), 1u);

    LogCapture log;
    EXPECT_EQ(SpriteBatchNode::create("nothere.png"), nullptr);
    EXPECT_EQ(log.lineCount(), 1);
}

#ifndef NDEBUG
// Compiled for debug builds only: with NDEBUG set, assertions vanish and the death checks would
// have nothing to observe.
TEST_F(SpriteTest, BatchNodeAssertsOnAnythingElse)
{
    SpriteBatchNode* batch = SpriteBatchNode::create("plist/atlas.png");
    ASSERT_NE(batch, nullptr);
    // The statement runs in a child process, so the refused child never reaches the batch of this
    // process. The text is matched against what the child writes to standard error.
    EXPECT_DEATH(batch->addChild(Sprite::create("tmx/tiles.png")), "only sprites of its own texture");
    // A plain node has no texture to compare, and it is refused with the same message.
    EXPECT_DEATH(batch->addChild(Node::create()), "only sprites of its own texture");
    Sprite* hero = Sprite::createWithSpriteFrameName("hero.png");
    // Added outside the death check, so the sprite really is in the batch when its texture is
    // changed below.
    batch->addChild(hero);
    EXPECT_DEATH(hero->setTexture(Texture::create("other", 4, 4)), "keep the batch's texture");
}
#endif

}  // namespace
