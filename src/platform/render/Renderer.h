// Drawing a frame: the renderer walks the running scene in z-order and each node draws itself
// through the few primitives below. Primitives that share a texture are gathered into one batch
// and handed to the backend (the SDL window or the offscreen software rasteriser) in one call.
// A primitive may join an earlier batch of its texture when nothing drawn since then overlaps it:
// pixels only depend on the order of what covers them, so the picture is the same as drawn in
// tree order, with far fewer batches where sprites of a few pages interleave.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DesignSize.h"
#include "platform/scene/Director.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class Node;
class PixelImage;
class Scene;

// One corner of a triangle as the backend sees it: target pixels from the top-left corner, the
// texture coordinate (0..1) and the colour that multiplies the texel. The layout matches the one
// SDL_RenderGeometryRaw reads.
struct RenderVertex {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

// A rectangle of target pixels, rows from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Texture coordinates at the four corners of a node's rectangle (bottom-left, bottom-right,
// top-left, top-right in the node's own space).
struct QuadUV {
    Vec2 bottomLeft, bottomRight, topLeft, topRight;
    // The part `rect` (pixels, rows from the top) of an image of `size`; a rotated atlas frame is
    // stored turned a quarter clockwise, so its corners map to the image's turned rectangle.
    static QuadUV forImageRect(Rect rect, Size imageSize, bool rotated = false, bool flipX = false, bool flipY = false);
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The whole frame: clears the target to black (the letterbox bars), places the design area
    // by `viewport` and draws the scene.
    void drawScene(Scene* scene, const Viewport& viewport);
    // Frames placed as the director's fit policy places the design area on this target.
    void drawScene(Scene* scene);
    // Draws `node` and its children; `parentToWorld` maps the parent's space to the world.
    void visit(Node* node, const AffineTransform& parentToWorld);

    // A rectangle of the node's space drawn with `texture` (null: plain colour).
    void drawQuad(const PixelImage* texture, const AffineTransform& toWorld, const Rect& rect, const QuadUV& uv,
                  Color4B color);
    void drawSolidRect(const AffineTransform& toWorld, const Rect& rect, Color4B color);
    // A convex polygon fanned from its first point; `uv` per point (ignored without a texture).
    void drawPolygon(const PixelImage* texture, const AffineTransform& toWorld, std::span<const Vec2> points,
                     std::span<const Vec2> uv, Color4B color);

    // Only pixels inside the world rectangle are drawn until the clip is cleared.
    void setClipRect(std::optional<Rect> worldRect);
    std::optional<Rect> getClipRect() const { return userClip_; }
    // Clips nest: a push narrows the current clip to its intersection with `worldRect`, the matching
    // pop gives back the clip that was there before.
    void pushClipRect(const Rect& worldRect);
    void popClipRect();
    // Draws into an image of the target's size (cleared to opaque black) until endCapture, which
    // hands the image back for drawing; it lives until the next capture or frame.
    void beginCapture();
    const PixelImage* endCapture();
    // The texture coordinate of a world point in a captured image.
    Vec2 captureUV(Vec2 worldPoint) const;

    const Viewport& viewport() const { return viewport_; }
    Size designSize() const { return designSize_; }
    virtual Size targetSize() const = 0;
    // Backend calls of the last frame: one per batch of primitives sharing a texture.
    int batchCount() const { return batchCount_; }
    // Primitives (quads and polygons) of the last frame.
    int primitiveCount() const { return primitiveCount_; }

protected:
    virtual void clear(Color4B color) = 0;
    virtual void submitBatch(const PixelImage* texture, std::span<const RenderVertex> vertices,
                             std::span<const int> indices) = 0;
    // Target pixels, or none for the whole target.
    virtual void applyClip(std::optional<PixelRect> clip) = 0;
    virtual void beginCaptureTarget() = 0;
    virtual const PixelImage* endCaptureTarget() = 0;
    virtual void finishFrame() {}

    void flush();

private:
    // Primitives of one texture waiting for the backend, with the target-pixel box of each, so that
    // later primitives can tell whether they may be drawn before them.
    struct Box {
        float minX, minY, maxX, maxY;
        bool overlaps(const Box& other) const
        {
            return minX < other.maxX && other.minX < maxX && minY < other.maxY && other.minY < maxY;
        }
    };
    struct PendingBatch {
        const PixelImage* texture = nullptr;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        std::vector<Box> boxes;
        Box bounds{};
    };
    // The batch that takes a primitive of `texture` covering `box`: the latest batch of that
    // texture that nothing later overlaps, else a new one at the end.
    PendingBatch& batchFor(const PixelImage* texture, const Box& box);
    static Box boxOf(std::span<const RenderVertex> corners);
    void addBox(PendingBatch& batch, const Box& box);
    void updateClip();

    Viewport viewport_;
    Size designSize_ = kDesignSize;
    AffineTransform worldToTarget_;
    // Pending batches in drawing order; only the first `pendingCount_` are in use, the rest keep
    // their storage for the next frame.
    std::vector<PendingBatch> pending_;
    std::size_t pendingCount_ = 0;
    std::vector<RenderVertex> corners_;
    int batchCount_ = 0;
    int primitiveCount_ = 0;
    std::optional<Rect> userClip_;
    std::vector<std::optional<Rect>> savedClips_;
    bool capturing_ = false;
};

}  // namespace platform
