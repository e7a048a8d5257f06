// Triangles into an image without any device: the offscreen renderer's only drawing routine.
// Each pixel takes the texel under its centre (the position taken to 1/256 of a texel, so a centre
// on a texel border takes the texel right of or below it) and blends it over the target by its alpha.
#pragma once

#include "platform/render/Renderer.h"

#include <span>

namespace platform {

class PixelImage;

class SoftwareRasterizer {
public:
    // Draws the triangles (three indices each) into `target`, inside `clip` only. A triangle takes
    // the colour of its first corner; a pixel belongs to a triangle when its centre lies inside,
    // with the left and top edges counting as inside, so that neighbours never draw a pixel twice.
    static void drawTriangles(PixelImage& target, const PixelRect& clip, const PixelImage* texture,
                              std::span<const RenderVertex> vertices, std::span<const int> indices);
};

}  // namespace platform
