// Scenes drawn offscreen: where nodes land and what colour they have, probed at chosen pixels.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/TextureCache.h"
#include "platform/tmx/TMXLayer.h"
#include "platform/ui/LayerColor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <set>
#include <tuple>

using namespace platform;

namespace {

// An empty pixel reads as this black too, so a probe that expects kBlack away from black artwork
// checks that nothing was drawn there.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// One expected colour at one point. y counts upwards from the bottom of the scene, and
// expectPixels compares red, green and blue but not alpha.
struct Probe {
    float x, y;  // design coordinates
    Color4B expected;
};

class RenderSceneTest : public ::testing::Test {
protected:
    // The asset root has to be set before the plist is loaded, since the plist is named relative
    // to it. If that load fails, the assertion leaves SetUp early and googletest skips the test
    // body, so no test runs with a null scene.
    void SetUp() override
    {
        Director::reset();
        Director::getInstance()->setDesignResolution({896, 512}, FitPolicy::SHOW_ALL);
        FileUtils::getInstance().setAssetRoot(VANTROBEL_FIXTURES "/render");
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("quadrants.plist"));
        scene = Scene::create();
    }
    // The caches and the Director are reached through static accessors and outlive a test, so they
    // are emptied here to keep one test's frames and textures out of the next. The tests delete no
    // node themselves; the pool is drained last, once drawing is over.
    void TearDown() override
    {
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        Director::reset();
        AutoreleasePool::shared().drain();
    }

    // Draws the scene at the design size, one pixel per design pixel.
    std::shared_ptr<PixelImage> draw() { return renderOffscreen(scene, 896, 512); }

    // Image rows count from the top while design y counts from the bottom, hence the flip: in a
    // 512-high image, y = 130 reads row 512 - 1 - 130 = 381. The casts drop fractions. Only an
    // image drawn at design size maps one to one, so use this with draw() or an 896 × 512 render.
    static Color4B at(const PixelImage& image, float x, float y)
    {
        return image.pixel(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
    }

    // Each channel may be off by 2, which leaves room for rounding in blending and tinting. The
    // check is an EXPECT, so one wrong pixel doesn't stop the remaining probes from being
    // reported.
    static void expectPixels(const PixelImage& image, std::initializer_list<Probe> probes)
    {
        for (const Probe& probe : probes) {
            Color4B actual = at(image, probe.x, probe.y);
            auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
            EXPECT_TRUE(near(actual.r, probe.expected.r) && near(actual.g, probe.expected.g) &&
                        near(actual.b, probe.expected.b))
                << "at (" << probe.x << ", " << probe.y << "): got " << int(actual.r) << "," << int(actual.g) << ","
                << int(actual.b) << " expected " << int(probe.expected.r) << "," << int(probe.expected.g) << ","
                << int(probe.expected.b);
        }
    }

    // Builds a sprite from a frame that SetUp loaded. The sprite is centred on the position until
    // the caller changes its anchor, and it has no parent yet: the caller must add it to the scene
    // for it to be drawn.
    Sprite* frameSprite(const char* name, Vec2 position)
    {
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(position);
        return sprite;
    }

    // Made anew for each test by SetUp, and what draw() renders.
    Scene* scene = nullptr;
};

TEST_F(RenderSceneTest, AnchorPointPlacesTheContentAroundThePosition)
{
    // Anchor (1, 1): the box hangs below and to the left of its position.
    LayerColor* layer = LayerColor::create(kRed, 100, 50);
    // Without this call a colour layer puts its lower-left corner on its position whatever its
    // anchor is, as the other tests rely on.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint({1, 1});
    layer->setPosition(300, 300);
    scene->addChild(layer);
    // Anchor (0, 0) on a sprite: its lower-left corner sits on the position.
    Sprite* sprite = frameSprite("upright.png", {500, 100});
    sprite->setAnchorPoint({0, 0});
    // Scaling works about the anchor, so the 16 × 8 frame grows up and to the right, covering
    // 500..564 by 100..132.
    sprite->setScale(4);
    scene->addChild(sprite);
    auto image = draw();
    // The layer covers 200..300 by 250..300. Probes sit a pixel or two either side of the edges,
    // so a small shift of either box fails the test.
    expectPixels(*image, {{201, 251, kRed},
                          {299, 299, kRed},
                          {302, 275, kBlack},
                          {250, 248, kBlack},
                          // upright picture: red top-left, green top-right, blue bottom-left, white bottom-right
                          {502, 130, kRed},
                          {560, 130, kGreen},
                          {502, 102, kBlue},
                          {560, 102, kWhite},
                          {498, 110, kBlack},
                          {566, 110, kBlack}});
}

TEST_F(RenderSceneTest, RotationIsClockwiseAboutTheAnchor)
{
    // A bar pointing right from its left-centre anchor points down after a quarter turn clockwise.
    LayerColor* bar = LayerColor::create(kGreen, 100, 20);
    bar->setIgnoreAnchorPointForPosition(false);
    // Puts the pivot in the middle of the left edge. Before the turn the bar covers 400..500 by
    // 290..310.
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(400, 300);
    bar->setRotation(90);
    scene->addChild(bar);
    auto image = draw();
    // The turn maps an offset (dx, dy) to (dy, -dx), so the bar ends up covering 390..410 by
    // 200..300. The black probe at (450, 300) lies where the unturned bar would be, and the one at
    // (400, 310) where a counter-clockwise turn would put it.
    expectPixels(*image, {{400, 290, kGreen},
                          {400, 205, kGreen},
                          {405, 250, kGreen},
                          {450, 300, kBlack},
                          {400, 310, kBlack},
                          {400, 195, kBlack},
                          {415, 250, kBlack}});
}

TEST_F(RenderSceneTest, NestedTransformsCompose)
{
    // parent: scale 2, turned 180°; child at (5, 5) in the parent, 10 × 10.
    Node* parent = Node::create();
    parent->setPosition(200, 200);
    parent->setScale(2);
    // This node stretches x alone, so the child's sides grow by different factors: the width by 2
    // × 1.5 = 3, the height by 2. The 10 × 10 box becomes 30 × 20.
    Node* middle = Node::create();
    middle->setScaleX(1.5f);
    parent->addChild(middle);
    LayerColor* child = LayerColor::create(kBlue, 10, 10);
    child->setPosition(5, 5);
    middle->addChild(child);
    scene->addChild(parent);

    // A separate branch of the scene, so its half turn has no effect on the blue box. The node has
    // no size of its own and turns about its position, which carries the arm to the left and
    // below.
    Node* turned = Node::create();
    turned->setPosition(600, 300);
    turned->setRotation(180);
    LayerColor* arm = LayerColor::create(kRed, 40, 10);
    turned->addChild(arm);
    scene->addChild(turned);
    auto image = draw();
    // x: 200 + 2 × 1.5 × (5..15) = 215..245; y: 200 + 2 × (5..15) = 210..230
    // The half turn sends (0..40, 0..10) to (560..600, 290..300).
    expectPixels(*image, {{216, 211, kBlue},
                          {244, 229, kBlue},
                          {212, 220, kBlack},
                          {248, 220, kBlack},
                          {230, 232, kBlack},
                          {562, 292, kRed},
                          {598, 298, kRed},
                          {602, 295, kBlack},
                          {580, 302, kBlack}});
}

TEST_F(RenderSceneTest, FlipsMirrorThePicture)
{
    // A flip mirrors the picture inside its box and leaves the box in place. Both sprites
    // therefore keep the bounds they would have unflipped, here 168..232 by 184..216 for the
    // first.
    Sprite* flippedX = frameSprite("upright.png", {200, 200});
    flippedX->setScale(4);
    flippedX->setFlipX(true);
    Sprite* flippedY = frameSprite("upright.png", {400, 200});
    flippedY->setScale(4);
    flippedY->setFlipY(true);
    scene->addChild(flippedX);
    scene->addChild(flippedY);
    auto image = draw();
    // 64 × 32 boxes centred on their positions.
    expectPixels(*image, {{170, 210, kGreen},
                          {230, 210, kRed},
                          {170, 190, kWhite},
                          {230, 190, kBlue},
                          {370, 210, kBlue},
                          {430, 210, kWhite},
                          {370, 190, kRed},
                          {430, 190, kGreen}});
}

TEST_F(RenderSceneTest, RotatedAtlasFrameShowsUpright)
{
    // The turned frame is stored a quarter turn clockwise in the atlas; drawn, it must look like
    // the upright one.
    for (auto [name, x] : {std::tuple{"upright.png", 200.0f}, std::tuple{"turned.png", 500.0f}}) {
        Sprite* sprite = frameSprite(name, {x, 200});
        sprite->setScale(4);
        // The turned frame must report the size of the picture as drawn, 16 × 8, not the swapped
        // sides of its rectangle in the atlas. Layout and anchor depend on this size.
        EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
        scene->addChild(sprite);
    }
    auto image = draw();
    // Both sprites get the same probes relative to their centre. The boxes reach 32 to each side
    // and 16 up and down, so x - 34 and y = 218 fall just outside, while the two points 2 pixels
    // off the centre catch quarters that meet in the wrong place.
    for (float x : {200.0f, 500.0f}) {
        SCOPED_TRACE(x);
        expectPixels(*image, {{x - 30, 214, kRed},
                              {x + 30, 214, kGreen},
                              {x - 30, 186, kBlue},
                              {x + 30, 186, kWhite},
                              {x - 2, 202, kRed},
                              {x + 2, 198, kWhite},
                              {x - 34, 200, kBlack},
                              {x, 218, kBlack}});
    }
}

TEST_F(RenderSceneTest, TextureRectangleShowsThatPartOfTheFile)
{
    // The green quadrant alone, from the file rather than from the atlas.
    Sprite* sprite = Sprite::create("quadrants.png", Rect(8, 0, 8, 4));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(300, 300);
    sprite->setScale(5);
    scene->addChild(sprite);
    Sprite* whole = Sprite::create("quadrants.png");
    ASSERT_NE(whole, nullptr);
    // With its corner at the origin and no scale, one file pixel falls on one design pixel. The
    // file is 32 high, so its top rows, which hold the quadrant picture, appear at y 24..32.
    whole->setAnchorPoint({0, 0});
    whole->setPosition(0, 0);
    scene->addChild(whole);
    auto image = draw();
    expectPixels(*image, {{282, 291, kGreen},
                          {318, 309, kGreen},
                          {278, 300, kBlack},
                          {300, 312, kBlack},
                          {1, 30, kRed},
                          {9, 30, kGreen},
                          {1, 25, kBlue},
                          {20, 10, {200, 200, 200, 255}}});
}

TEST_F(RenderSceneTest, ZOrderDecidesWhatIsOnTop)
{
    // Added first but higher z: on top. Negative z children go under their parent's own picture.
    LayerColor* high = LayerColor::create(kRed, 100, 100);
    high->setPosition(100, 100);
    LayerColor* low = LayerColor::create(kGreen, 100, 100);
    low->setPosition(150, 150);
    // The boxes overlap in 150..200 on both axes. There the red one must win through its z of 2,
    // although it was added first; the other probes check each box where it lies alone.
    scene->addChild(high, 2);
    scene->addChild(low, 1);

    LayerColor* parent = LayerColor::create(kBlue, 100, 100);
    parent->setPosition(500, 100);
    LayerColor* under = LayerColor::create(kWhite, 200, 50);
    under->setPosition(-50, 25);
    LayerColor* over = LayerColor::create(kGreen, 20, 20);
    over->setPosition(40, 40);
    // A child's z is weighed against its siblings and its parent's own picture. The white bar
    // spans 450..650, so it shows at x = 470 beside the parent but is covered at (520, 130), where
    // both lie. The child with z 0 is drawn over the parent.
    parent->addChild(under, -1);
    parent->addChild(over, 0);
    scene->addChild(parent);

    Node* sibling = LayerColor::create(kWhite, 30, 30);
    sibling->setPosition(100, 400);
    scene->addChild(sibling);
    // With equal z the order of adding decides. The boxes share x 110..130, so the probe at 120
    // must be red while 105 is still white.
    Node* sameZLater = LayerColor::create(kRed, 30, 30);
    sameZLater->setPosition(110, 400);
    scene->addChild(sameZLater);
    auto image = draw();
    // The small green square ends at y = 160, so the probe at 60 + 100 hits the first row above it
    // and must find the blue parent.
    expectPixels(*image, {{175, 175, kRed},
                          {225, 225, kGreen},
                          {120, 120, kRed},
                          {550, 60 + 100, kBlue},
                          {470, 150, kWhite},
                          {550, 150, kGreen},
                          {520, 130, kBlue},
                          {105, 410, kWhite},
                          {120, 410, kRed}});
}

TEST_F(RenderSceneTest, InvisibleNodesHideTheirChildren)
{
    LayerColor* parent = LayerColor::create(kRed, 100, 100);
    // The child stays visible by its own setting; only its parent is hidden. The probe at (10, 10)
    // lies on both, the one at (75, 75) on the parent alone.
    parent->addChild(LayerColor::create(kGreen, 50, 50));
    parent->setVisible(false);
    scene->addChild(parent);
    auto image = draw();
    expectPixels(*image, {{10, 10, kBlack}, {75, 75, kBlack}});
}

TEST_F(RenderSceneTest, OpacityBlendsAndCascadesOnlyWhenEnabled)
{
    // Half-opaque layer over black, and over white.
    LayerColor* half = LayerColor::create({0, 255, 0, 128}, 100, 100);
    scene->addChild(half);
    LayerColor* white = LayerColor::create(kWhite, 100, 100);
    white->setPosition(200, 0);
    LayerColor* halfRed = LayerColor::create(kRed, 100, 100);
    // The white parent is opaque, so this dims only the red layer. Over white, red stays 255 while
    // green and blue keep 255 × (1 - 128/255) = 127.
    halfRed->setOpacity(128);
    white->addChild(halfRed);
    scene->addChild(white);
    // A quarter-opaque parent: its child is dimmed only while the parent cascades.
    for (auto [cascade, x] : {std::tuple{true, 400.0f}, std::tuple{false, 600.0f}}) {
        Node* parent = Node::create();
        parent->setPosition(x, 0);
        parent->setOpacity(64);
        // With the cascade on, the grey texel of 200 is blended at 64/255 over black and gives 200
        // × 64 / 255 ≈ 50. With it off, the sprite ignores its parent's opacity and keeps 200.
        parent->setCascadeOpacityEnabled(cascade);
        Sprite* sprite = frameSprite("grey.png", {50, 50});
        sprite->setScale(10);
        parent->addChild(sprite);
        scene->addChild(parent);
    }
    auto image = draw();
    expectPixels(*image, {{50, 50, {0, 128, 0, 255}},
                          {250, 50, {255, 127, 127, 255}},
                          {450, 50, {50, 50, 50, 255}},
                          {650, 50, {200, 200, 200, 255}}});
}

TEST_F(RenderSceneTest, TintMultipliesTheTexels)
{
    Sprite* tinted = frameSprite("grey.png", {100, 100});
    tinted->setScale(10);
    // Each channel of the texel is multiplied by tint / 255: grey 200 becomes 200, 200 × 128 / 255
    // ≈ 100, and 0.
    tinted->setColor({255, 128, 0});
    scene->addChild(tinted);
    Sprite* quadrants = frameSprite("upright.png", {300, 100});
    quadrants->setScale(4);
    quadrants->setColor({128, 128, 128});
    scene->addChild(quadrants);
    // Colour cascades from a parent that enables it.
    Node* parent = Node::create();
    parent->setColor({0, 0, 255});
    // The child sets no colour of its own, so its blue result can only come from the parent, and
    // only while this is switched on.
    parent->setCascadeColorEnabled(true);
    Sprite* child = frameSprite("grey.png", {500, 100});
    child->setScale(10);
    parent->addChild(child);
    scene->addChild(parent);
    auto image = draw();
    // Halving the quadrant picture takes red to 128, 0, 0 and white to an even 128. A tint that
    // replaced the texels instead of multiplying them would make both quarters the same grey.
    expectPixels(*image, {{100, 100, {200, 100, 0, 255}},
                          {270, 110, {128, 0, 0, 255}},
                          {330, 90, {128, 128, 128, 255}},
                          {500, 100, {0, 0, 200, 255}}});
}

// White at alpha 100 over black gives 100 once; a second layer would lift it to 100 + 155 × 100 /
// 255 ≈ 161, a third colour in the picture.
TEST_F(RenderSceneTest, SemiTransparentTrianglesNeverOverlap)
{
    // A turned, half-opaque quad is two triangles sharing a diagonal, and two quads share an edge:
    // a pixel drawn twice would come out darker than the rest.
    LayerColor* turned = LayerColor::create({255, 255, 255, 100}, 120, 70);
    turned->setIgnoreAnchorPointForPosition(false);
    turned->setPosition(300, 250);
    turned->setRotation(33);
    scene->addChild(turned);
    // The first box ends and the second begins at x = 650.5, exactly through the centres of one
    // pixel column. Just one of the two may claim that column, which is the case a rasteriser's
    // edge rule has to settle.
    for (float x : {600.0f, 650.5f}) {
        LayerColor* half = LayerColor::create({255, 255, 255, 100}, 50.5f, 80);
        half->setPosition(x, 100.25f);
        scene->addChild(half);
    }
    auto image = draw();
    // Collects each distinct colour in the whole image and compares exactly, without the tolerance
    // of expectPixels. Partly covered edge pixels in an in-between shade would fail as well.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            Color4B c = image->pixel(x, y);
            colours.insert({c.r, c.g, c.b});
        }
    }
    EXPECT_EQ(colours, (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {100, 100, 100}}));
}

TEST_F(RenderSceneTest, SpritesOfOneTextureShareOneBatch)
{
    SpriteBatchNode* batch = SpriteBatchNode::create("quadrants.png");
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 50; ++i) {
        // Alternates a frame stored upright with one stored turned. Both belong to the batch
        // node's texture, so neither the atlas rotation nor the sprites' own angles may split the
        // batch.
        Sprite* sprite = Sprite::createWithSpriteFrameName(i % 2 ? "upright.png" : "turned.png");
        sprite->setPosition(20.0f + i * 16, 200);
        sprite->setRotation(i * 7.0f);
        batch->addChild(sprite);
    }
    scene->addChild(batch);
    // The renderer is used directly here because the test needs its counters, while draw() returns
    // only the image.
    SoftwareRenderer renderer(896, 512);
    renderer.drawScene(scene);
    EXPECT_EQ(renderer.batchCount(), 1);
    // Sharing a batch must not merge or drop sprites: each of the 50 still counts as a primitive.
    EXPECT_EQ(renderer.primitiveCount(), 50);
}

TEST_F(RenderSceneTest, APrimitiveJoinsAnEarlierBatchOfItsTextureOnlyPastWhatItDoesNotOverlap)
{
    // A sprite of the texture, a plain red square, then another sprite of the texture: the last
    // one may be drawn with the first unless the square lies under it.
    struct Case {
        const char* what;
        Vec2 squareAt;     // lower-left corner of the 40 × 40 square
        // 2 means both sprites went into one batch with the square in its own; 3 means sprite,
        // square and sprite each had to be drawn in turn.
        int batches;
        Color4B atSecond;  // the colour in the middle of the second sprite's top-left quarter
    };
    // In the last case the square ends at 328 + 40 = 368, the second sprite's left edge. They
    // share no area, yet touching counts as overlap, so the sprites stay apart. In the second case
    // the square covers only the first sprite, and the later sprite can still join the earlier
    // batch.
    const Case cases[] = {
        {"apart from both", {600, 50}, 2, kRed},
        {"over the first only", {90, 190}, 2, kRed},
        {"under the second", {390, 390}, 3, kRed},
        {"touching the second's edge", {328, 390}, 3, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A scene and a renderer of its own for each case keep the counts from adding up across
        // cases.
        Scene* local = Scene::create();
        Sprite* first = frameSprite("upright.png", {100, 200});
        first->setScale(4);
        local->addChild(first);
        LayerColor* square = LayerColor::create(kGreen, 40, 40);
        square->setPosition(c.squareAt);
        local->addChild(square);
        Sprite* second = frameSprite("upright.png", {400, 400});
        second->setScale(4);
        local->addChild(second);
        SoftwareRenderer renderer(896, 512);
        renderer.drawScene(local);
        EXPECT_EQ(renderer.batchCount(), c.batches);
        // Whatever the batching, the picture is the tree order's: the second sprite over the square,
        // the square over the first.
        auto image = renderOffscreen(local, 896, 512);
        expectPixels(*image, {{392, 412, c.atSecond}});
        // This point lies in the first sprite's red quarter as well as in the square. Green shows
        // that the square was still drawn after the batch both sprites share.
        if (c.squareAt.x == 90) expectPixels(*image, {{95, 210, kGreen}});
    }
}

TEST_F(RenderSceneTest, TileLayerDrawsItsTilesTurnedAsTheirFlagsSay)
{
    // 8 × 8 tiles of the quadrant picture: tile 1 is red over blue, tile 2 green over white.
    TMXTilesetInfo tileset;
    // Tile numbers start at 1, so tile 1 is the leftmost column of the image and tile 2 the next.
    // 0 stands for an empty cell.
    tileset.firstGid = 1;
    tileset.tileSize = {8, 8};
    tileset.imageSize = {64, 32};
    tileset.columns = 8;
    tileset.texture = TextureCache::getInstance()->addImage("quadrants.png");
    ASSERT_TRUE(tileset.texture);
    TMXLayerInfo info;
    info.name = "ground";
    info.layerSize = {3, 1};
    // The flip flag is packed into the tile number, so it has to be separated before the number
    // picks a tile. Flipped vertically, tile 2 shows white over green.
    info.tiles = {1, 2 | TMX_TILE_FLIPPED_VERTICALLY, 0};
    TMXLayer* layer = TMXLayer::create(info, &tileset, {8, 8});
    ASSERT_NE(layer, nullptr);
    layer->setPosition(100, 100);
    layer->setScale(4);
    scene->addChild(layer);
    auto image = draw();
    // At scale 4 a cell is 32 wide: the cells start at x = 100, 132 and 164 and cover y 100..132.
    // The probe at x = 170 falls in the empty cell, the one at y = 135 above the row.
    expectPixels(*image, {{110, 125, kRed},
                          {110, 105, kBlue},
                          {140, 125, kWhite},
                          {140, 105, kGreen},
                          {170, 116, kBlack},
                          {110, 135, kBlack}});
}

TEST_F(RenderSceneTest, ScreenshotIsWrittenAsPng)
{
    scene->addChild(LayerColor::create(kRed, 448, 512));
    std::string path = std::string(VANTROBEL_BUILD_DIR) + "/render-test-screenshot.png";
    // The output is half the design size each way, so the scene has to be scaled to fit: the red
    // layer's right edge at 448 lands on column 224, between the two columns probed below.
    ASSERT_TRUE(writeScreenshot(scene, 448, 256, path));
    auto bytes = FileUtils::getInstance().getDataFromFile(path);
    ASSERT_TRUE(bytes);
    auto image = PixelImage::decode(*bytes, nullptr);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 448);
    EXPECT_EQ(image->height(), 256);
    // Exact comparison works because PNG is lossless and nothing is blended here. Row 128 is
    // halfway up and the layer fills the full height, so the direction of y doesn't matter.
    EXPECT_EQ(image->pixel(10, 128), kRed);
    EXPECT_EQ(image->pixel(400, 128), kBlack);
}

TEST_F(RenderSceneTest, BadScreenshotRequestsWarnInsteadOfCrashing)
{
    // Must exist before the calls below, whose warnings it counts.
    LogCapture log;
    // The scene is valid, so only the zero width can make this request fail; in the next one the
    // size is fine and the folder is missing.
    EXPECT_FALSE(writeScreenshot(scene, 0, 512, std::string(VANTROBEL_BUILD_DIR) + "/never.png"));
    EXPECT_FALSE(writeScreenshot(scene, 100, 100, "/nonexistent-folder/shot.png"));
    // Exactly one line for each refused request.
    EXPECT_EQ(log.lineCount(), 2);
    // No scene at all is a black frame.
    auto image = renderOffscreen(nullptr, 8, 8);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(4, 4), kBlack);
}

}  // namespace
