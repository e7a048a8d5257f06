// The offscreen rasteriser against a plain per-pixel reference: which pixels a triangle owns, which
// texel each samples and how it blends, including the cases the row-at-a-time code could get wrong.
#include "platform/render/PixelImage.h"
#include "platform/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

using namespace platform;

namespace {

std::uint32_t divide255(std::uint32_t value) { return (value + 1 + (value >> 8)) >> 8; }

// One pixel of the reference: centre inside by edge functions, left and top edges inside.
struct Reference {
    const PixelImage* texture;
    RenderVertex a, b, c;

    // Edge function of `from`→`to` at p, and whether an edge with this value 0 belongs to the triangle.
    static float edge(const RenderVertex& from, const RenderVertex& to, float px, float py)
    {
        return (to.x - from.x) * (py - from.y) - (to.y - from.y) * (px - from.x);
    }

    bool covers(float px, float py) const
    {
        float area = edge(a, b, c.x, c.y);
        float sign = area > 0 ? 1.0f : -1.0f;
        const RenderVertex* corners[3] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i) {
            const RenderVertex& from = *corners[i];
            const RenderVertex& to = *corners[(i + 1) % 3];
            float value = edge(from, to, px, py) * sign;
            if (value < 0) return false;
            if (value == 0) {
                // Orientation-independent: an edge is a left edge when the triangle lies to its
                // right, a top edge when it is horizontal with the triangle below.
                float dy = (to.y - from.y) * sign, dx = (to.x - from.x) * sign;
                bool left = dy < 0, top = dy == 0 && dx > 0;
                if (!(left || top)) return false;
            }
        }
        return true;
    }

    // The texel under the pixel centre by barycentric weights worked in double precision, the
    // position taken to the nearest 1/256 of a texel: a centre exactly on a texel border (a picture
    // at a half-pixel position) takes the texel to its right or below.
    Color4B source(float px, float py) const
    {
        if (!texture) return a.color;
        auto edgeOf = [](const RenderVertex& from, const RenderVertex& to, double x, double y) {
            return (double(to.x) - from.x) * (y - from.y) - (double(to.y) - from.y) * (x - from.x);
        };
        double area = edgeOf(a, b, c.x, c.y);
        double wa = edgeOf(b, c, px, py) / area, wb = edgeOf(c, a, px, py) / area, wc = 1 - wa - wb;
        double u = (wa * a.u + wb * b.u + wc * c.u) * texture->width();
        double v = (wa * a.v + wb * b.v + wc * c.v) * texture->height();
        int tx = std::clamp(static_cast<int>(std::floor(std::round(u * 256) / 256)), 0, texture->width() - 1);
        int ty = std::clamp(static_cast<int>(std::floor(std::round(v * 256) / 256)), 0, texture->height() - 1);
        Color4B texel = texture->pixel(tx, ty);
        const Color4B& tint = a.color;
        return {static_cast<std::uint8_t>(divide255(texel.r * tint.r)),
                static_cast<std::uint8_t>(divide255(texel.g * tint.g)),
                static_cast<std::uint8_t>(divide255(texel.b * tint.b)),
                static_cast<std::uint8_t>(divide255(texel.a * tint.a))};
    }

    void draw(PixelImage& target, const PixelRect& clip) const
    {
        for (int y = std::max(clip.y, 0); y < std::min(clip.y + clip.height, target.height()); ++y) {
            for (int x = std::max(clip.x, 0); x < std::min(clip.x + clip.width, target.width()); ++x) {
                if (!covers(x + 0.5f, y + 0.5f)) continue;
                Color4B s = source(x + 0.5f, y + 0.5f);
                Color4B d = target.pixel(x, y);
                std::uint32_t keep = 255 - s.a;
                target.setPixel(x, y,
                                {static_cast<std::uint8_t>(divide255(s.r * s.a + d.r * keep)),
                                 static_cast<std::uint8_t>(divide255(s.g * s.a + d.g * keep)),
                                 static_cast<std::uint8_t>(divide255(s.b * s.a + d.b * keep)),
                                 static_cast<std::uint8_t>(s.a + divide255(d.a * keep))});
            }
        }
    }
};

int countDifferences(const PixelImage& expected, const PixelImage& actual, std::string* first)
{
    int differences = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            Color4B e = expected.pixel(x, y), a = actual.pixel(x, y);
            if (e.r == a.r && e.g == a.g && e.b == a.b && e.a == a.a) continue;
            if (differences++ == 0 && first) {
                *first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): expected " + std::to_string(e.r) +
                         "," + std::to_string(e.g) + "," + std::to_string(e.b) + "," + std::to_string(e.a) + " got " +
                         std::to_string(a.r) + "," + std::to_string(a.g) + "," + std::to_string(a.b) + "," +
                         std::to_string(a.a);
            }
        }
    }
    return differences;
}

// A background with every byte value somewhere, so blending faults show up.
void paintBackground(PixelImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 11 + x * 3),
                            static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x - y)});
        }
    }
}

// An 8 × 8 texture of distinct texels, with clear and opaque ones among them.
std::shared_ptr<PixelImage> checkerTexture()
{
    auto texture = std::make_shared<PixelImage>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t alpha = (x + y) % 3 == 0 ? 0 : (x + y) % 3 == 1 ? 255 : static_cast<std::uint8_t>(x * 30 + 7);
            texture->setPixel(x, y, {static_cast<std::uint8_t>(x * 32), static_cast<std::uint8_t>(y * 32), 200, alpha});
        }
    }
    return texture;
}

struct QuadCase {
    const char* name;
    float centreX, centreY, halfSide, degrees;
    Color4B tint;
    bool textured;
    PixelRect clip;
};

void PrintTo(const QuadCase& c, std::ostream* out) { *out << c.name; }

// A square turned about its centre as two triangles sharing a diagonal, texture corners (0,0)..(1,1).
std::vector<RenderVertex> squareCorners(const QuadCase& quad)
{
    float radians = quad.degrees * 3.14159265f / 180;
    float c = std::cos(radians) * quad.halfSide, s = std::sin(radians) * quad.halfSide;
    auto corner = [&](float x, float y, float u, float v) {
        return RenderVertex{quad.centreX + x * c - y * s, quad.centreY + x * s + y * c, quad.tint, u, v};
    };
    return {corner(-1, -1, 0, 0), corner(1, -1, 1, 0), corner(-1, 1, 0, 1), corner(1, 1, 1, 1)};
}

class RenderRasterizerQuadTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(RenderRasterizerQuadTest, MatchesThePerPixelReference)
{
    const QuadCase& quad = GetParam();
    auto texture = checkerTexture();
    const PixelImage* source = quad.textured ? texture.get() : nullptr;
    std::vector<RenderVertex> corners = squareCorners(quad);
    const std::vector<int> indices = {0, 1, 2, 2, 1, 3};

    PixelImage expected(40, 30), actual(40, 30);
    paintBackground(expected);
    paintBackground(actual);
    Reference{source, corners[0], corners[1], corners[2]}.draw(expected, quad.clip);
    Reference{source, corners[2], corners[1], corners[3]}.draw(expected, quad.clip);
    SoftwareRasterizer::drawTriangles(actual, quad.clip, source, corners, indices);

    std::string first;
    EXPECT_EQ(countDifferences(expected, actual, &first), 0) << "first difference at " << first;
}

// Centres and sizes are chosen so that no pixel centre falls on a texel border, where the
// reference's barycentric sampling and the stepped sampling may round apart.
const PixelRect kWhole{0, 0, 40, 30};
INSTANTIATE_TEST_SUITE_P(
    Quads, RenderRasterizerQuadTest,
    ::testing::Values(
        // Axis-aligned on pixel borders: the shared diagonal and the square's own edges.
        QuadCase{"AlignedOpaqueColour", 20, 15, 8, 0, {200, 40, 90, 255}, false, kWhole},
        QuadCase{"AlignedHalfTransparentColour", 20, 15, 8, 0, {200, 40, 90, 128}, false, kWhole},
        QuadCase{"AlignedTexturePlain", 20, 15, 8, 0, {255, 255, 255, 255}, true, kWhole},
        QuadCase{"AlignedTextureTintedAndFaded", 20, 15, 8, 0, {90, 255, 160, 77}, true, kWhole},
        // Turned: spans of every length and rows that start on odd columns.
        QuadCase{"TurnedThirtyTextured", 19.3f, 14.7f, 9.1f, 30, {255, 255, 255, 128}, true, kWhole},
        QuadCase{"TurnedFortyFiveColour", 20.2f, 15.1f, 10, 45, {10, 250, 30, 200}, false, kWhole},
        QuadCase{"TurnedTwoHundredTinted", 21.4f, 13.6f, 7.3f, 200, {255, 128, 0, 255}, true, kWhole},
        // Partly outside the target and inside a smaller clip.
        QuadCase{"OverTheTopLeftCorner", 2.3f, 1.7f, 9, 20, {255, 255, 255, 180}, true, kWhole},
        QuadCase{"OverTheBottomRightCorner", 38.6f, 28.2f, 9, 70, {255, 255, 255, 255}, false, kWhole},
        QuadCase{"ClippedToAWindow", 20.1f, 15.2f, 12, 15, {255, 255, 255, 140}, true, {13, 9, 11, 7}},
        QuadCase{"ClipBeyondTheTarget", 30.4f, 20.3f, 14, 40, {255, 255, 255, 255}, true, {-10, -10, 100, 100}},
        // Narrower than one blend step.
        QuadCase{"ThreePixelsWide", 20, 15, 1.5f, 0, {255, 255, 255, 128}, true, kWhole}),
    [](const ::testing::TestParamInfo<QuadCase>& info) { return std::string(info.param.name); });

// A texture of distinct texels of any size, half of them half-transparent.
std::shared_ptr<PixelImage> distinctTexture(int width, int height)
{
    auto texture = std::make_shared<PixelImage>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture->setPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 23),
                 static_cast<std::uint8_t>(x * 13 + y), static_cast<std::uint8_t>((x + y) % 2 ? 255 : 140)});
        }
    }
    return texture;
}

struct PlacedRect {
    const char* name;
    int textureWidth, textureHeight;
    float sourceX, sourceY, sourceWidth, sourceHeight;  // texels
    float scale;
};
void PrintTo(const PlacedRect& c, std::ostream* out) { *out << c.name; }

// Upright pictures at every quarter-pixel offset, unscaled, magnified and shrunk: at a half-pixel
// offset every pixel centre lies on a texel border, where each pixel must take the same texel as
// the reference (the one right of or below the border) all along the row, not drift onto its
// neighbour as the position is stepped across the row.
class RenderRasterizerOffsetTest : public ::testing::TestWithParam<PlacedRect> {};

TEST_P(RenderRasterizerOffsetTest, SubPixelOffsetsTakeTheReferenceTexels)
{
    const PlacedRect& placed = GetParam();
    auto texture = distinctTexture(placed.textureWidth, placed.textureHeight);
    const float tw = static_cast<float>(placed.textureWidth), th = static_cast<float>(placed.textureHeight);
    const float u0 = placed.sourceX / tw, u1 = (placed.sourceX + placed.sourceWidth) / tw;
    const float v0 = placed.sourceY / th, v1 = (placed.sourceY + placed.sourceHeight) / th;
    const Color4B white{255, 255, 255, 255};
    const int width = static_cast<int>(placed.sourceWidth * placed.scale) + 8;
    const int height = static_cast<int>(placed.sourceHeight * placed.scale) + 8;
    const PixelRect clip{0, 0, width, height};
    for (float offsetY : {0.0f, 0.25f, 0.5f, 0.75f}) {
        for (float offsetX : {0.0f, 0.25f, 0.5f, 0.75f}) {
            SCOPED_TRACE(testing::Message() << "offset " << offsetX << ", " << offsetY);
            const float x0 = 3 + offsetX, y0 = 2 + offsetY;
            const float x1 = x0 + placed.sourceWidth * placed.scale, y1 = y0 + placed.sourceHeight * placed.scale;
            std::vector<RenderVertex> corners = {
                {x0, y0, white, u0, v0}, {x1, y0, white, u1, v0}, {x0, y1, white, u0, v1}, {x1, y1, white, u1, v1}};
            const std::vector<int> indices = {0, 1, 2, 2, 1, 3};
            PixelImage expected(width, height), actual(width, height);
            paintBackground(expected);
            paintBackground(actual);
            Reference{texture.get(), corners[0], corners[1], corners[2]}.draw(expected, clip);
            Reference{texture.get(), corners[2], corners[1], corners[3]}.draw(expected, clip);
            SoftwareRasterizer::drawTriangles(actual, clip, texture.get(), corners, indices);
            std::string first;
            EXPECT_EQ(countDifferences(expected, actual, &first), 0) << "first difference at " << first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, RenderRasterizerOffsetTest,
                         ::testing::Values(
                             // A line of text: a picture of odd width, drawn whole, as a centred label of odd width is.
                             PlacedRect{"TextLineOddWidth", 187, 23, 0, 0, 187, 23, 1},
                             PlacedRect{"TextLineWide", 613, 9, 0, 0, 613, 9, 1},
                             // Frames of a power-of-two atlas and of a picture of any width.
                             PlacedRect{"AtlasFrame", 256, 128, 37, 21, 48, 40, 1},
                             PlacedRect{"OddPictureFrame", 333, 61, 101, 3, 77, 29, 1},
                             PlacedRect{"AtlasFrameMagnified", 256, 128, 37, 21, 20, 12, 3},
                             PlacedRect{"AtlasFrameShrunk", 256, 128, 36, 20, 64, 40, 0.5f},
                             PlacedRect{"OddPictureOneAndAHalf", 101, 37, 5, 2, 60, 30, 1.5f}),
                         [](const ::testing::TestParamInfo<PlacedRect>& info) { return std::string(info.param.name); });

// Corners so far off that no pixel index holds them still draw the part inside the clip; corners
// at infinity or not a number draw nothing. Nothing is converted to a pixel index out of range.
TEST(RenderRasterizerTest, FarOffCornersDrawTheirVisiblePart)
{
    const Color4B white{255, 255, 255, 255};  // drawn white, and textured blue
    struct Case {
        const char* name;
        RenderVertex a, b, c;
        int expectedPixels;
    };
    const float inf = INFINITY, nan = NAN;
    const Case cases[] = {
        // A sliver 1e30 pixels long over every row of the 40 × 10 target.
        {"FarRight", {0, 0, white, 0, 0}, {1e30f, 0, white, 0, 0}, {0, 1e30f, white, 0, 0}, 400},
        {"FarLeftAndUp", {40, 10, white, 0, 0}, {-1e30f, 10, white, 0, 0}, {40, -1e30f, white, 0, 0}, 400},
        {"NearFloatLimit", {0, 0, white, 0, 0}, {3e38f, 0, white, 0, 0}, {0, 3e38f, white, 0, 0}, 400},
        {"AtInfinity", {0, 0, white, 0, 0}, {inf, 0, white, 0, 0}, {0, 10, white, 0, 0}, -1},
        {"BelowInfinity", {0, 0, white, 0, 0}, {40, 0, white, 0, 0}, {20, inf, white, 0, 0}, -1},
        {"NotANumber", {0, 0, white, 0, 0}, {40, nan, white, 0, 0}, {20, 10, white, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool textured : {false, true}) {
            PixelImage texture(4, 4, {0, 0, 255, 255});
            PixelImage target(40, 10, {0, 0, 0, 255});
            const std::vector<RenderVertex> corners = {c.a, c.b, c.c};
            SoftwareRasterizer::drawTriangles(target, {0, 0, 40, 10}, textured ? &texture : nullptr, corners,
                                              std::vector<int>{0, 1, 2});
            int drawn = 0;
            for (int y = 0; y < 10; ++y) {
                for (int x = 0; x < 40; ++x) drawn += target.pixel(x, y).r != 0 || target.pixel(x, y).b != 0;
            }
            if (c.expectedPixels >= 0) {
                EXPECT_EQ(drawn, c.expectedPixels) << (textured ? "textured" : "colour");
            }
        }
    }
}

// Every pixel a fan of triangles touches is drawn exactly once: with a half-transparent colour a
// pixel drawn twice (or missed) has a different value from the reference drawn once.
TEST(RenderRasterizerTest, FanDrawsEachSharedEdgePixelOnce)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> around(-1.5f, 1.5f);
    std::vector<RenderVertex> fan;
    const Color4B color{255, 255, 255, 100};
    fan.push_back({20, 15, color, 0, 0});
    // Corners on whole and half pixels as well as in between, where edges pass through centres.
    for (int i = 0; i < 12; ++i) {
        float angle = i * 3.14159265f / 6;
        float x = std::round(20 + 13 * std::cos(angle)) + (i % 3 == 0 ? 0.5f : i % 3 == 1 ? 0 : around(random));
        float y = std::round(15 + 13 * std::sin(angle)) + (i % 2 ? 0.5f : 0);
        fan.push_back({x, y, color, 0, 0});
    }
    std::vector<int> indices;
    for (int i = 1; i <= 12; ++i) {
        indices.insert(indices.end(), {0, i, i % 12 + 1});
    }
    PixelImage actual(40, 30, {0, 0, 0, 255});
    SoftwareRasterizer::drawTriangles(actual, kWhole, nullptr, fan, indices);

    int drawn = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            Color4B pixel = actual.pixel(x, y);
            ASSERT_TRUE(pixel.r == 0 || pixel.r == divide255(255 * 100))
                << "pixel (" << x << ", " << y << ") drawn more than once: " << int(pixel.r);
            drawn += pixel.r != 0;
        }
    }
    // The fan is a closed disc: no gap along a shared edge either.
    int covered = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                if (Reference{nullptr, fan[indices[i]], fan[indices[i + 1]], fan[indices[i + 2]]}.covers(x + 0.5f,
                                                                                                         y + 0.5f)) {
                    ++covered;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(drawn, covered);
}

// The blend rounds down at each step, as the reference does; checked for every alpha over a
// spread of destination values on one row of pixels.
TEST(RenderRasterizerTest, BlendRoundsLikeThePerPixelFormula)
{
    PixelImage texture(256, 1);
    for (int x = 0; x < 256; ++x) {
        texture.setPixel(
            x, 0,
            {static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(x * 3), 129, static_cast<std::uint8_t>(x)});
    }
    for (Color4B tint : {Color4B{255, 255, 255, 255}, Color4B{255, 255, 255, 1}, Color4B{3, 128, 254, 129}}) {
        PixelImage expected(256, 2), actual(256, 2);
        paintBackground(expected);
        paintBackground(actual);
        // One texel a pixel: u at the texel centres.
        std::vector<RenderVertex> corners = {
            {0, 0, tint, 0, 0}, {256, 0, tint, 1, 0}, {0, 2, tint, 0, 1}, {256, 2, tint, 1, 1}};
        const std::vector<int> indices = {0, 1, 2, 2, 1, 3};
        const PixelRect clip{0, 0, 256, 2};
        Reference{&texture, corners[0], corners[1], corners[2]}.draw(expected, clip);
        Reference{&texture, corners[2], corners[1], corners[3]}.draw(expected, clip);
        SoftwareRasterizer::drawTriangles(actual, clip, &texture, corners, indices);
        std::string first;
        EXPECT_EQ(countDifferences(expected, actual, &first), 0)
            << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << "," << int(tint.a)
            << ", first difference at " << first;
    }
}

// Texture positions past the border take the border texel, and far-off or not-a-number corners
// draw nothing rather than reading outside the texture.
TEST(RenderRasterizerTest, PositionsOutsideTheTextureTakeItsBorder)
{
    PixelImage texture(2, 2);
    texture.setPixel(0, 0, {255, 0, 0, 255});
    texture.setPixel(1, 0, {0, 255, 0, 255});
    texture.setPixel(0, 1, {0, 0, 255, 255});
    texture.setPixel(1, 1, {255, 255, 0, 255});
    const Color4B white{255, 255, 255, 255};
    // Texture coordinates from -1 to 2 over 12 pixels: the outer quarters repeat the border.
    std::vector<RenderVertex> corners = {
        {0, 0, white, -1, -1}, {12, 0, white, 2, -1}, {0, 12, white, -1, 2}, {12, 12, white, 2, 2}};
    const std::vector<int> indices = {0, 1, 2, 2, 1, 3};
    PixelImage image(12, 12, {0, 0, 0, 255});
    SoftwareRasterizer::drawTriangles(image, {0, 0, 12, 12}, &texture, corners, indices);
    struct Probe {
        int x, y;
        Color4B expected;
    };
    for (const Probe& probe :
         {Probe{0, 0, {255, 0, 0, 255}}, Probe{11, 0, {0, 255, 0, 255}}, Probe{0, 11, {0, 0, 255, 255}},
          Probe{11, 11, {255, 255, 0, 255}}, Probe{5, 5, {255, 0, 0, 255}}, Probe{6, 6, {255, 255, 0, 255}}}) {
        Color4B pixel = image.pixel(probe.x, probe.y);
        EXPECT_TRUE(pixel.r == probe.expected.r && pixel.g == probe.expected.g && pixel.b == probe.expected.b)
            << "at (" << probe.x << ", " << probe.y << ")";
    }

    // A corner that is not a number draws nothing; a texture position that is not a number takes
    // the first texel.
    const float nan = std::nanf("");
    std::vector<RenderVertex> broken = {{nan, 0, white, 0, 0},   {12, 0, white, 1, 0},   {0, 12, white, 0, 1},
                                        {0, 0, white, nan, nan}, {12, 0, white, nan, 0}, {0, 12, white, 0, nan}};
    PixelImage noCorner(12, 12, {0, 0, 0, 255});
    SoftwareRasterizer::drawTriangles(noCorner, {0, 0, 12, 12}, &texture, broken, std::vector<int>{0, 1, 2});
    EXPECT_EQ(noCorner.pixel(3, 3).r, 0);
    PixelImage noPosition(12, 12, {0, 0, 0, 255});
    SoftwareRasterizer::drawTriangles(noPosition, {0, 0, 12, 12}, &texture, broken, std::vector<int>{3, 4, 5});
    EXPECT_EQ(noPosition.pixel(3, 3).r, 255);
    EXPECT_EQ(noPosition.pixel(3, 3).g, 0);
}

}  // namespace
