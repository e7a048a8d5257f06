// Scanline filling of textured, tinted triangles with straight-alpha blending.
//
// Screenshots are compared pixel for pixel, so the texel a pixel takes must not depend on rounding
// luck. A picture at a half-pixel position (every centred label of odd width) puts each pixel
// centre exactly on a texel border; the texel position is therefore worked out per pixel from its
// row's start, never stepped by repeated addition (whose error grows along the row), the start
// and the step come from double-precision gradients, and the position is taken to 1/256 of a
// texel (as graphics hardware does), which lets a border take the texel after it every time. The
// speed comes from doing the texel positions of four rows side by side and from blending without
// branches in 16-bit vector lanes; the blend is the same integer formula as the per-pixel rule.
#include "platform/render/SoftwareRasterizer.h"

#include "platform/render/PixelImage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace platform {

namespace {

// GCC and clang lower these to SSE2 on desktops and NEON on phones; one code path for both. The
// sizes are those of one SSE2 or NEON register, so nothing is spilled to memory.
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));
using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = std::int32_t __attribute__((vector_size(16)));

constexpr int kBytesPerPixel = 4;
constexpr int kPixelsPerBlend = 4;
// Rows whose texel positions are stepped together.
constexpr int kRowsPerGroup = 4;
// Texel offsets worked out ahead of blending, per row of a group (a stack buffer, no allocation).
constexpr int kColumnsPerChunk = 64;
// Half of the 1/256 texel that positions are taken to: adding it before rounding down picks the
// texel nearest a position rounded to 1/256, so float error far below that cannot cross a border.
constexpr double kTexelSnap = 1.0 / 512;

// A double as the nearest float, the largest float for anything beyond (a not-a-number stays one).
inline float saturatedFloat(double value)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(value > kLargest ? kLargest : value < -kLargest ? -kLargest : value);
}

// The first pixel index at or after `edge` (a pixel is in when its centre is), held to
// [low, high] before it becomes an int; an edge that is not a number gives `low`.
inline int firstPixelFrom(double edge, int low, int high)
{
    const double index = std::ceil(edge - 0.5);
    if (!(index > low)) return low;
    if (index >= high) return high;
    return static_cast<int>(index);
}

// x / 255 rounded down, exact for every x up to 255 * 256; a product of two bytes is at most 255 * 255.
inline Lanes8 divide255(Lanes8 value) { return (value + 1 + (value >> 8)) >> 8; }

// Two pixels (R, G, B, A, one channel a lane) of the destination under two texels tinted by `tint`
// (the tint twice). Per pixel this is
//     alpha = texel.a * tint.a / 255, colour = texel.rgb * tint.rgb / 255,
//     out.rgb = (colour * alpha + dst.rgb * (255 - alpha)) / 255,
//     out.a = alpha + dst.a * (255 - alpha) / 255,
// with every division rounding down. An alpha of 0 leaves the pixel as it was and an alpha of 255
// replaces it, so no pixel needs a branch.
inline Lanes8 blendTwo(Lanes8 destination, Lanes8 texels, Lanes8 tint)
{
    const Lanes8 alphaLane = {0, 0, 0, 255, 0, 0, 0, 255};
    Lanes8 source = divide255(texels * tint);
    Lanes8 alpha = __builtin_shufflevector(source, source, 3, 3, 3, 3, 7, 7, 7, 7);
    // The alpha lane counts as 255 times alpha, which adds exactly alpha after the division.
    source |= alphaLane;
    return divide255(source * alpha + destination * (255 - alpha));
}

inline Lanes8 lowPixels(Bytes16 four)
{
    return __builtin_convertvector(__builtin_shufflevector(four, four, 0, 1, 2, 3, 4, 5, 6, 7), Lanes8);
}

inline Lanes8 highPixels(Bytes16 four)
{
    return __builtin_convertvector(__builtin_shufflevector(four, four, 8, 9, 10, 11, 12, 13, 14, 15), Lanes8);
}

inline Bytes16 blendFour(Bytes16 destination, Bytes16 texels, Lanes8 tint)
{
    Bytes8 low = __builtin_convertvector(blendTwo(lowPixels(destination), lowPixels(texels), tint), Bytes8);
    Bytes8 high = __builtin_convertvector(blendTwo(highPixels(destination), highPixels(texels), tint), Bytes8);
    return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

// Each lane of `value` held to [low, high]; a lane that is not a number becomes `low`.
inline Floats4 clampFloats(Floats4 value, Floats4 low, Floats4 high)
{
    Floats4 aboveLow = value > low ? value : low;
    return aboveLow < high ? aboveLow : high;
}

inline Bytes16 loadFour(const std::uint8_t* pixels)
{
    Bytes16 four;
    std::memcpy(&four, pixels, sizeof four);
    return four;
}

inline void storeFour(std::uint8_t* pixels, Bytes16 four) { std::memcpy(pixels, &four, sizeof four); }

// The tint for the two pixels of one blend step.
Lanes8 tintLanes(Color4B color)
{
    Lanes8 lanes{};
    for (int pixel = 0; pixel < 2; ++pixel) {
        lanes[pixel * 4 + 0] = color.r;
        lanes[pixel * 4 + 1] = color.g;
        lanes[pixel * 4 + 2] = color.b;
        lanes[pixel * 4 + 3] = color.a;
    }
    return lanes;
}

// Blends `count` texels over the pixels from `dst`; texel i starts at byte texelOffsets[i * stride] * 4.
void blendTexelSpan(std::uint8_t* dst, int count, const std::uint8_t* texels, const int* texelOffsets, int stride,
                    Lanes8 tint)
{
    Bytes16 gathered;
    int done = 0;
    for (; done + kPixelsPerBlend <= count; done += kPixelsPerBlend, dst += sizeof gathered) {
        for (int pixel = 0; pixel < kPixelsPerBlend; ++pixel) {
            std::memcpy(reinterpret_cast<std::uint8_t*>(&gathered) + pixel * kBytesPerPixel,
                        texels + texelOffsets[(done + pixel) * stride] * kBytesPerPixel, kBytesPerPixel);
        }
        storeFour(dst, blendFour(loadFour(dst), gathered, tint));
    }
    if (done == count) return;
    // The last one to three pixels go through the same formula in a padded copy.
    Bytes16 tail{};
    const int rest = count - done;
    gathered = Bytes16{};
    for (int pixel = 0; pixel < rest; ++pixel) {
        std::memcpy(reinterpret_cast<std::uint8_t*>(&gathered) + pixel * kBytesPerPixel,
                    texels + texelOffsets[(done + pixel) * stride] * kBytesPerPixel, kBytesPerPixel);
    }
    std::memcpy(&tail, dst, static_cast<std::size_t>(rest) * kBytesPerPixel);
    tail = blendFour(tail, gathered, tint);
    std::memcpy(dst, &tail, static_cast<std::size_t>(rest) * kBytesPerPixel);
}

// `count` pixels from `dst` under one colour: a white texel tinted by it.
void blendColorSpan(std::uint8_t* dst, int count, Color4B color, Lanes8 tint)
{
    if (color.a == 255) {
        const std::uint8_t opaque[kBytesPerPixel] = {color.r, color.g, color.b, 255};
        for (int pixel = 0; pixel < count; ++pixel, dst += kBytesPerPixel) std::memcpy(dst, opaque, kBytesPerPixel);
        return;
    }
    Bytes16 white;
    std::memset(&white, 255, sizeof white);
    int done = 0;
    for (; done + kPixelsPerBlend <= count; done += kPixelsPerBlend, dst += sizeof white) {
        storeFour(dst, blendFour(loadFour(dst), white, tint));
    }
    if (done == count) return;
    Bytes16 tail{};
    const auto restBytes = static_cast<std::size_t>(count - done) * kBytesPerPixel;
    std::memcpy(&tail, dst, restBytes);
    tail = blendFour(tail, white, tint);
    std::memcpy(dst, &tail, restBytes);
}

// Where the edge crosses the row at `y`; in double precision, so that corners far outside the
// target (up to the largest float) still place the edge without overflowing.
double edgeX(const RenderVertex& from, const RenderVertex& to, double y)
{
    const double dy = double(to.y) - from.y;
    if (dy == 0) return from.x;
    return from.x + (y - from.y) * (double(to.x) - from.x) / dy;
}

struct Gradients {
    double dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
};

// The pixels of one row of a triangle, and the texel position (in texels, snapped) at the first of them.
struct RowSpan {
    std::uint8_t* dst = nullptr;
    int count = 0;
    float u = 0, t = 0;
};

// A triangle ready for filling row by row: corners sorted from the top, rows clipped.
class TriangleRows {
public:
    TriangleRows(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const PixelRect& clip)
        : first_(a), clip_(clip)
    {
        const RenderVertex* sorted[3] = {&a, &b, &c};
        std::sort(sorted, sorted + 3, [](const RenderVertex* l, const RenderVertex* r) { return l->y < r->y; });
        top_ = sorted[0];
        middle_ = sorted[1];
        bottom_ = sorted[2];
        rowBegin_ = firstPixelFrom(top_->y, clip.y, clip.y + clip.height);
        rowEnd_ = firstPixelFrom(bottom_->y, clip.y, clip.y + clip.height);
    }

    int rowBegin() const { return rowBegin_; }
    int rowEnd() const { return rowEnd_; }

    // Columns [column, columnEnd) of `row` whose centres lie inside; false when there are none.
    bool columns(int row, int& column, int& columnEnd) const
    {
        const double y = row + 0.5;
        const double longX = edgeX(*top_, *bottom_, y);
        const double shortX = y < middle_->y ? edgeX(*top_, *middle_, y) : edgeX(*middle_, *bottom_, y);
        const double left = std::min(longX, shortX), right = std::max(longX, shortX);
        if (std::isnan(left) || std::isnan(right)) return false;
        column = firstPixelFrom(left, clip_.x, clip_.x + clip_.width);
        columnEnd = firstPixelFrom(right, clip_.x, clip_.x + clip_.width);
        return column < columnEnd;
    }

    // The snapped texel position at the centre of pixel (column, row), from the first corner.
    void texelAt(int column, int row, const Gradients& g, int texWidth, int texHeight, float& u, float& t) const
    {
        const double x = column + 0.5, y = row + 0.5;
        u = saturatedFloat((first_.u + g.dudx * (x - first_.x) + g.dudy * (y - first_.y)) * texWidth + kTexelSnap);
        t = saturatedFloat((first_.v + g.dvdx * (x - first_.x) + g.dvdy * (y - first_.y)) * texHeight + kTexelSnap);
    }

private:
    const RenderVertex& first_;
    PixelRect clip_;
    const RenderVertex* top_;
    const RenderVertex* middle_;
    const RenderVertex* bottom_;
    int rowBegin_;
    int rowEnd_;
};

// What the rows of one textured triangle share.
struct TextureWalk {
    const std::uint8_t* texels;
    int width;
    int widthShift;             // log2 of the width when it is a power of two (atlases are), else -1
    float lastColumn, lastRow;  // the largest texel coordinates, as floats
    float stepU, stepT;         // texel position change from one pixel to the next
    Lanes8 tint;
};

// Texel offsets for pixels [first, first + count) of each lane's row, lane after lane per pixel
// (offsets[i * 4 + lane]). Pixel i of a row is at its start plus i steps, a multiplication away
// from the start rather than a chain of additions. Positions outside the texture take its
// border; clamping before the conversion keeps it defined for any position, even one far outside
// (and a position that is not a number takes the first texel).
template <bool kWidthIsPowerOfTwo>
void texelOffsets(Floats4 startU, Floats4 startT, int first, int count, const TextureWalk& walk, int* offsets)
{
    const Floats4 zero{}, lastColumn = zero + walk.lastColumn, lastRow = zero + walk.lastRow;
    // Whole numbers count exactly in a float up to 2^24, far beyond any row.
    Floats4 steps = zero + static_cast<float>(first);
    for (int pixel = 0; pixel < count; ++pixel, offsets += kRowsPerGroup, steps += 1.0f) {
        Floats4 u = startU + steps * walk.stepU, t = startT + steps * walk.stepT;
        Ints4 column = __builtin_convertvector(clampFloats(u, zero, lastColumn), Ints4);
        Ints4 row = __builtin_convertvector(clampFloats(t, zero, lastRow), Ints4);
        // SSE2 has no 32-bit lane multiply; a shift is one instruction.
        Ints4 index = (kWidthIsPowerOfTwo ? row << walk.widthShift : row * walk.width) + column;
        std::memcpy(offsets, &index, sizeof index);
    }
}

void drawSpanGroup(const RowSpan* spans, int spanCount, const TextureWalk& walk)
{
    Floats4 u{}, t{};
    int longest = 0;
    for (int lane = 0; lane < spanCount; ++lane) {
        u[lane] = spans[lane].u;
        t[lane] = spans[lane].t;
        longest = std::max(longest, spans[lane].count);
    }
    int offsets[kColumnsPerChunk * kRowsPerGroup];
    for (int start = 0; start < longest; start += kColumnsPerChunk) {
        const int chunk = std::min(kColumnsPerChunk, longest - start);
        if (walk.widthShift >= 0) {
            texelOffsets<true>(u, t, start, chunk, walk, offsets);
        } else {
            texelOffsets<false>(u, t, start, chunk, walk, offsets);
        }
        for (int lane = 0; lane < spanCount; ++lane) {
            const int count = std::min(chunk, spans[lane].count - start);
            if (count <= 0) continue;
            blendTexelSpan(spans[lane].dst + static_cast<std::ptrdiff_t>(start) * kBytesPerPixel, count, walk.texels,
                           offsets + lane, kRowsPerGroup, walk.tint);
        }
    }
}

void drawTexturedTriangle(PixelImage& target, const TriangleRows& rows, const PixelImage& texture, const Gradients& g,
                          Color4B color)
{
    const int texWidth = texture.width(), texHeight = texture.height();
    const bool powerOfTwo = std::has_single_bit(static_cast<unsigned>(texWidth));
    const TextureWalk walk{texture.data(),
                           texWidth,
                           powerOfTwo ? std::countr_zero(static_cast<unsigned>(texWidth)) : -1,
                           static_cast<float>(texWidth - 1),
                           static_cast<float>(texHeight - 1),
                           saturatedFloat(g.dudx * texWidth),
                           saturatedFloat(g.dvdx * texHeight),
                           tintLanes(color)};
    RowSpan group[kRowsPerGroup];
    int grouped = 0;
    for (int row = rows.rowBegin(); row < rows.rowEnd(); ++row) {
        int column = 0, columnEnd = 0;
        if (!rows.columns(row, column, columnEnd)) continue;
        RowSpan& span = group[grouped++];
        span.dst = target.data() + static_cast<std::ptrdiff_t>(row) * target.pitch() + column * kBytesPerPixel;
        span.count = columnEnd - column;
        rows.texelAt(column, row, g, texWidth, texHeight, span.u, span.t);
        if (grouped == kRowsPerGroup) {
            drawSpanGroup(group, grouped, walk);
            grouped = 0;
        }
    }
    if (grouped > 0) drawSpanGroup(group, grouped, walk);
}

void drawColoredTriangle(PixelImage& target, const TriangleRows& rows, Color4B color)
{
    const Lanes8 tint = tintLanes(color);
    for (int row = rows.rowBegin(); row < rows.rowEnd(); ++row) {
        int column = 0, columnEnd = 0;
        if (!rows.columns(row, column, columnEnd)) continue;
        std::uint8_t* dst = target.data() + static_cast<std::ptrdiff_t>(row) * target.pitch() + column * kBytesPerPixel;
        blendColorSpan(dst, columnEnd - column, color, tint);
    }
}

void drawTriangle(PixelImage& target, const PixelRect& clip, const PixelImage* texture, const RenderVertex& a,
                  const RenderVertex& b, const RenderVertex& c)
{
    float dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = c.x - a.x, dy2 = c.y - a.y;
    float area = dx1 * dy2 - dx2 * dy1;
    if (!(std::fabs(area) > 1e-6f)) return;  // degenerate (or not a number)
    const TriangleRows rows(a, b, c, clip);
    if (!texture) {
        drawColoredTriangle(target, rows, a.color);
        return;
    }
    if (!texture->hasPixels()) return;  // its one copy is on a window's device
    // In double precision: the step across a row must come out exact where it is a whole number
    // of texels a pixel, and a row's start within a small fraction of a texel.
    const double ex1 = double(b.x) - a.x, ey1 = double(b.y) - a.y, ex2 = double(c.x) - a.x, ey2 = double(c.y) - a.y;
    const double exactArea = ex1 * ey2 - ex2 * ey1;
    const double bu = double(b.u) - a.u, cu = double(c.u) - a.u, bv = double(b.v) - a.v, cv = double(c.v) - a.v;
    Gradients g;
    g.dudx = (bu * ey2 - cu * ey1) / exactArea;
    g.dudy = (cu * ex1 - bu * ex2) / exactArea;
    g.dvdx = (bv * ey2 - cv * ey1) / exactArea;
    g.dvdy = (cv * ex1 - bv * ex2) / exactArea;
    drawTexturedTriangle(target, rows, *texture, g, a.color);
}

}  // namespace

void SoftwareRasterizer::drawTriangles(PixelImage& target, const PixelRect& clip, const PixelImage* texture,
                                       std::span<const RenderVertex> vertices, std::span<const int> indices)
{
    PixelRect bounded = clip;
    bounded.x = std::max(bounded.x, 0);
    bounded.y = std::max(bounded.y, 0);
    bounded.width = std::min(clip.x + clip.width, target.width()) - bounded.x;
    bounded.height = std::min(clip.y + clip.height, target.height()) - bounded.y;
    if (bounded.width <= 0 || bounded.height <= 0) return;
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        drawTriangle(target, bounded, texture, vertices[indices[i]], vertices[indices[i + 1]],
                     vertices[indices[i + 2]]);
    }
    target.markChanged();
}

}  // namespace platform
