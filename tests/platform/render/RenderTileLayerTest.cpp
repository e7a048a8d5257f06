// Where a tile layer's tiles sample their tileset: a renderer that filters (the window's, scaled to
// the screen) blends the texels around each sample point, so a tile drawn at any scale must keep
// its samples half a texel inside its own square, or the next tile of the tileset shows as a seam.
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/TextureCache.h"
#include "platform/tmx/TMXLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

// Keeps the texture coordinates of every vertex drawn with a texture, draws nothing.
class RecordingRenderer : public Renderer {
public:
    std::vector<Vec2> uv;
    Size targetSize() const override { return {896, 512}; }

protected:
    void clear(Color4B) override {}
    void submitBatch(const PixelImage* texture, std::span<const RenderVertex> vertices, std::span<const int>) override
    {
        if (!texture) return;
        for (const RenderVertex& vertex : vertices) uv.emplace_back(vertex.u, vertex.v);
    }
    void applyClip(std::optional<PixelRect>) override {}
    void beginCaptureTarget() override {}
    const PixelImage* endCaptureTarget() override { return nullptr; }
};

constexpr float kTile = 8;  // texels; the quadrant picture is 64 × 32, eight tiles by four

class RenderTileLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        Director::getInstance()->setDesignResolution({896, 512}, FitPolicy::SHOW_ALL);
        FileUtils::getInstance().setAssetRoot(VANTROBEL_FIXTURES "/render");
        tileset.firstGid = 1;
        tileset.tileSize = {kTile, kTile};
        tileset.imageSize = {64, 32};
        tileset.columns = 8;
        tileset.texture = TextureCache::getInstance()->addImage("quadrants.png");
        ASSERT_TRUE(tileset.texture);
        scene = Scene::create();
    }
    void TearDown() override
    {
        TextureCache::getInstance()->removeAllTextures();
        Director::reset();
        AutoreleasePool::shared().drain();
    }

    TMXLayer* layerOf(std::vector<std::uint32_t> tiles, float scale)
    {
        TMXLayerInfo info;
        info.name = "ground";
        info.layerSize = {static_cast<float>(tiles.size()), 1};
        info.tiles = std::move(tiles);
        TMXLayer* layer = TMXLayer::create(info, &tileset, {kTile, kTile});
        layer->setScale(scale);
        scene->addChild(layer);
        return layer;
    }

    TMXTilesetInfo tileset;
    Scene* scene = nullptr;
};

// How far a texture coordinate (0..1 over `extent` texels) lies from the nearest tile edge, in texels.
float texelsFromTileEdge(float coordinate, float extent)
{
    const float texel = coordinate * extent;
    const float within = texel - kTile * std::floor(texel / kTile);
    return std::min(within, kTile - within);
}

TEST_F(RenderTileLayerTest, EveryTileSamplesHalfATexelInsideItsOwnSquare)
{
    // Neighbours in the tileset (gids 1, 2, 3, and 10 below 2), plain and turned every way.
    layerOf({1, 2, 3, 10, 2 | TMX_TILE_FLIPPED_HORIZONTALLY, 2 | TMX_TILE_FLIPPED_VERTICALLY,
             2 | TMX_TILE_FLIPPED_DIAGONALLY,
             2 | TMX_TILE_FLIPPED_HORIZONTALLY | TMX_TILE_FLIPPED_VERTICALLY | TMX_TILE_FLIPPED_DIAGONALLY},
            1.43f);
    RecordingRenderer renderer;
    renderer.drawScene(scene);
    ASSERT_EQ(renderer.uv.size() % 4, 0u);
    ASSERT_GE(renderer.uv.size(), 8u * 4);
    for (const Vec2& uv : renderer.uv) {
        EXPECT_GE(texelsFromTileEdge(uv.x, 64), 0.5f - 1e-4f) << "u " << uv.x * 64 << " texels";
        EXPECT_GE(texelsFromTileEdge(uv.y, 32), 0.5f - 1e-4f) << "v " << uv.y * 32 << " texels";
    }
}

TEST_F(RenderTileLayerTest, AtOneToOneEveryTexelOfATileIsDrawnOnce)
{
    // The inset must not cost a row or column of the tile where no filtering happens: tile 1 is red
    // over blue, four texels each, drawn one pixel a texel.
    TMXLayer* layer = layerOf({1}, 1);
    layer->setPosition(100, 100);
    SoftwareRenderer renderer(896, 512);
    renderer.drawScene(scene);
    const PixelImage& image = renderer.image();
    // Rows from the top: the layer's square covers rows 404..411 (design y 100..108, y up).
    const int top = 512 - 108, left = 100;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const Color4B expected = row < 4 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
            const Color4B got = image.pixel(left + column, top + row);
            EXPECT_EQ(got, expected) << "texel " << column << "," << row;
        }
    EXPECT_EQ(image.pixel(left + 8, top + 4), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(image.pixel(left - 1, top + 4), (Color4B{0, 0, 0, 255}));
}

}  // namespace
