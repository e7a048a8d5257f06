// Scanline filling of textured, tinted triangles with straight-alpha blending.
#include "platform/render/SoftwareRasterizer.h"

#include "platform/render/PixelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

inline std::uint32_t divide255(std::uint32_t value) { return (value + 1 + (value >> 8)) >> 8; }

inline void blendPixel(std::uint8_t* dst, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    if (a == 255) {
        dst[0] = static_cast<std::uint8_t>(r);
        dst[1] = static_cast<std::uint8_t>(g);
        dst[2] = static_cast<std::uint8_t>(b);
        dst[3] = 255;
        return;
    }
    std::uint32_t keep = 255 - a;
    dst[0] = static_cast<std::uint8_t>(divide255(r * a + dst[0] * keep));
    dst[1] = static_cast<std::uint8_t>(divide255(g * a + dst[1] * keep));
    dst[2] = static_cast<std::uint8_t>(divide255(b * a + dst[2] * keep));
    dst[3] = static_cast<std::uint8_t>(a + divide255(dst[3] * keep));
}

float edgeX(const RenderVertex& from, const RenderVertex& to, float y)
{
    float dy = to.y - from.y;
    if (dy == 0) return from.x;
    return from.x + (y - from.y) * (to.x - from.x) / dy;
}

struct Gradients {
    float dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
};

void drawTriangle(PixelImage& target, const PixelRect& clip, const PixelImage* texture, const RenderVertex& a,
                  const RenderVertex& b, const RenderVertex& c)
{
    float dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = c.x - a.x, dy2 = c.y - a.y;
    float area = dx1 * dy2 - dx2 * dy1;
    if (!(std::fabs(area) > 1e-6f)) return;  // degenerate (or not a number)
    const Color4B color = a.color;
    Gradients g;
    if (texture) {
        g.dudx = ((b.u - a.u) * dy2 - (c.u - a.u) * dy1) / area;
        g.dudy = ((c.u - a.u) * dx1 - (b.u - a.u) * dx2) / area;
        g.dvdx = ((b.v - a.v) * dy2 - (c.v - a.v) * dy1) / area;
        g.dvdy = ((c.v - a.v) * dx1 - (b.v - a.v) * dx2) / area;
    }
    const RenderVertex* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, [](const RenderVertex* l, const RenderVertex* r) { return l->y < r->y; });

    int rowBegin = std::max(clip.y, static_cast<int>(std::ceil(v[0]->y - 0.5f)));
    int rowEnd = std::min(clip.y + clip.height, static_cast<int>(std::ceil(v[2]->y - 0.5f)));
    const int texWidth = texture ? texture->width() : 0;
    const int texHeight = texture ? texture->height() : 0;
    const std::uint8_t* texels = texture ? texture->data() : nullptr;
    const int pitch = target.pitch();

    for (int row = rowBegin; row < rowEnd; ++row) {
        float y = row + 0.5f;
        float longX = edgeX(*v[0], *v[2], y);
        float shortX = y < v[1]->y ? edgeX(*v[0], *v[1], y) : edgeX(*v[1], *v[2], y);
        float left = std::min(longX, shortX), right = std::max(longX, shortX);
        int column = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
        int columnEnd = std::min(clip.x + clip.width, static_cast<int>(std::ceil(right - 0.5f)));
        if (column >= columnEnd) continue;
        std::uint8_t* dst = target.data() + static_cast<std::ptrdiff_t>(row) * pitch + column * 4;
        if (!texture) {
            for (; column < columnEnd; ++column, dst += 4) blendPixel(dst, color.r, color.g, color.b, color.a);
            continue;
        }
        // Texture position in texels, stepped along the row.
        float x = column + 0.5f;
        float u = (a.u + g.dudx * (x - a.x) + g.dudy * (y - a.y)) * texWidth;
        float t = (a.v + g.dvdx * (x - a.x) + g.dvdy * (y - a.y)) * texHeight;
        const float stepU = g.dudx * texWidth, stepT = g.dvdx * texHeight;
        const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
        for (; column < columnEnd; ++column, dst += 4, u += stepU, t += stepT) {
            int tx = std::clamp(static_cast<int>(u), 0, texWidth - 1);
            int ty = std::clamp(static_cast<int>(t), 0, texHeight - 1);
            const std::uint8_t* texel = texels + (static_cast<std::ptrdiff_t>(ty) * texWidth + tx) * 4;
            if (texel[3] == 0) continue;
            if (plain) {
                blendPixel(dst, texel[0], texel[1], texel[2], texel[3]);
            } else {
                std::uint32_t alpha = divide255(texel[3] * color.a);
                if (alpha == 0) continue;
                blendPixel(dst, divide255(texel[0] * color.r), divide255(texel[1] * color.g),
                           divide255(texel[2] * color.b), alpha);
            }
        }
    }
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
