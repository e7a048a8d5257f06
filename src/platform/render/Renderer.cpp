// The walk over the node tree and the batching of primitives by texture.
#include "platform/render/Renderer.h"

#include "platform/render/PixelImage.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {

// How many pending batches a primitive looks back over for one of its texture; beyond that the
// search costs more than the batch it saves.
constexpr std::size_t kBatchLookBack = 24;
// A batch of more primitives than this that the new one's box meets counts as overlapping it
// without looking at each: scenes that interleave two textures thousands of times stay linear.
constexpr std::size_t kBoxesCompared = 128;
// Boxes grow by this many pixels on every side, so that neighbours sharing an edge (and the pixels
// a rasteriser may give to either) count as overlapping.
constexpr float kBoxMargin = 1.0f;

// The overlap of two rectangles; empty (zero size) where they do not meet.
Rect intersection(const Rect& a, const Rect& b)
{
    float minX = std::max(a.getMinX(), b.getMinX());
    float minY = std::max(a.getMinY(), b.getMinY());
    float maxX = std::min(a.getMaxX(), b.getMaxX());
    float maxY = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that miss each other give a negative difference, cut to zero: spans 0..10 and
    // 20..30 give a start of 20 and a width of max(0, 10 - 20) = 0.
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

}  // namespace

// `rect` is in image pixels with rows counted downwards, and its size is that of the upright
// picture even when the frame is packed rotated. A 30 by 10 frame at (0, 0) of a 100 by 100 image,
// rotated, covers 10 across and 30 down, so bottomLeft is (0, 0) and topRight is (0.1, 0.3).
QuadUV QuadUV::forImageRect(Rect rect, Size imageSize, bool rotated, bool flipX, bool flipY)
{
    // An image without a size divides by 1 rather than by zero.
    float width = imageSize.width > 0 ? imageSize.width : 1;
    float height = imageSize.height > 0 ? imageSize.height : 1;
    // A rotated frame occupies its height across and its width down in the image.
    float across = rotated ? rect.size.height : rect.size.width;
    float down = rotated ? rect.size.width : rect.size.height;
    float left = rect.origin.x / width, right = (rect.origin.x + across) / width;
    float top = rect.origin.y / height, bottom = (rect.origin.y + down) / height;
    QuadUV uv;
    if (!rotated) {
        uv = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    } else {
        // Packed turned a quarter clockwise: the picture's bottom-left corner went to the top-left.
        uv = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
    }
    // Flips swap the corners after the rotation is settled, so they mirror the picture along its
    // own axes however it was packed.
    if (flipX) {
        std::swap(uv.bottomLeft, uv.bottomRight);
        std::swap(uv.topLeft, uv.topRight);
    }
    if (flipY) {
        std::swap(uv.bottomLeft, uv.topLeft);
        std::swap(uv.bottomRight, uv.topRight);
    }
    return uv;
}

void Renderer::drawScene(Scene* scene)
{
    Director* director = Director::getInstance();
    drawScene(scene, computeViewport(director->getDesignSize(), targetSize(), director->getFitPolicy()));
}

// Sets up the frame, walks the tree and submits what is left. The transform and design size must
// be in place before updateClip(), which reads both, and clips or pending batches left from an
// earlier frame are dropped first.
void Renderer::drawScene(Scene* scene, const Viewport& viewport)
{
    Director* director = Director::getInstance();
    viewport_ = viewport;
    designSize_ = director->getDesignSize();
    Size target = targetSize();
    // Design y grows upwards, target rows downwards.
    worldToTarget_ = {viewport.scale, 0, 0, -viewport.scale, viewport.offset.x, target.height - viewport.offset.y};
    batchCount_ = 0;
    primitiveCount_ = 0;
    pendingCount_ = 0;
    userClip_.reset();
    savedClips_.clear();
    capturing_ = false;
    clear({0, 0, 0, 255});
    updateClip();
    if (scene) visit(scene, AffineTransform{});
    // Has to come before the clip is lifted, since the pending batches were collected under it.
    flush();
    applyClip(std::nullopt);
    finishFrame();
}

// Depth first, back to front. The first loop stops at the first child whose order is not negative,
// so it relies on the children being sorted: orders -1, 0, 2 give child -1, the node itself, then
// 0 and 2. An invisible node hides its whole subtree, and its begin and end hooks are not called
// either.
void Renderer::visit(Node* node, const AffineTransform& parentToWorld)
{
    if (!node || !node->isVisible()) return;
    AffineTransform toWorld = parentToWorld.concat(node->getNodeToParentTransform());
    const Vector<Node>& children = node->getSortedChildren();
    node->beginChildren(*this, toWorld);
    std::size_t index = 0;
    for (; index < children.size() && children[index]->getLocalZOrder() < 0; ++index) visit(children[index], toWorld);
    node->draw(*this, toWorld);
    for (; index < children.size(); ++index) visit(children[index], toWorld);
    node->endChildren(*this, toWorld);
}

// Needs at least one corner. The box is in target pixels and upright, so a rotated quad gets a
// larger box than its area. Quads at 0..10 and 10..20 grow to -1..11 and 9..21 and so overlap.
Renderer::Box Renderer::boxOf(std::span<const RenderVertex> corners)
{
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const RenderVertex& corner : corners) {
        box.minX = std::min(box.minX, corner.x);
        box.minY = std::min(box.minY, corner.y);
        box.maxX = std::max(box.maxX, corner.x);
        box.maxY = std::max(box.maxY, corner.y);
    }
    box.minX -= kBoxMargin;
    box.minY -= kBoxMargin;
    box.maxX += kBoxMargin;
    box.maxY += kBoxMargin;
    return box;
}

// Finds the batch a primitive may join without changing the picture. Joining an older batch means
// being drawn before the newer ones, so the search goes from newest to oldest and gives up at the
// first batch of another texture that the box overlaps. With batches A, B pending, a new A
// primitive joins the first one only if it misses everything in B; otherwise it opens a third.
Renderer::PendingBatch& Renderer::batchFor(const PixelImage* texture, const Box& box)
{
    // With 30 batches pending, this looks at indices 29 down to 6.
    std::size_t oldest = pendingCount_ > kBatchLookBack ? pendingCount_ - kBatchLookBack : 0;
    for (std::size_t i = pendingCount_; i-- > oldest;) {
        PendingBatch& batch = pending_[i];
        // No overlap test is needed here: a batch keeps the order in which its primitives were
        // added.
        if (batch.texture == texture) return batch;
        // Drawn after the batch we would join: the primitive may not pass anything it overlaps.
        if (!batch.bounds.overlaps(box)) continue;
        bool blocked = batch.boxes.size() > kBoxesCompared ||
                       std::any_of(batch.boxes.begin(), batch.boxes.end(),
                                   [&](const Box& drawn) { return drawn.overlaps(box); });
        if (blocked) break;
    }
    // Entries past pendingCount_ are left over from earlier flushes and are reused, with the
    // capacity of their vectors.
    if (pendingCount_ == pending_.size()) pending_.emplace_back();
    PendingBatch& fresh = pending_[pendingCount_++];
    fresh.texture = texture;
    fresh.vertices.clear();
    fresh.indices.clear();
    fresh.boxes.clear();
    // Starts from the primitive's own box; starting from a zero box would stretch the bounds to
    // the origin.
    fresh.bounds = box;
    return fresh;
}

// Called once for each quad or polygon, after its vertices are in. The bounds may cover gaps:
// boxes at 0..10 and 90..100 give 0..100, which is why batchFor() looks at the single boxes once
// the bounds are met.
void Renderer::addBox(PendingBatch& batch, const Box& box)
{
    batch.boxes.push_back(box);
    batch.bounds = {std::min(batch.bounds.minX, box.minX), std::min(batch.bounds.minY, box.minY),
                    std::max(batch.bounds.maxX, box.maxX), std::max(batch.bounds.maxY, box.maxY)};
    ++primitiveCount_;
}

// Submits in the order the batches were opened, which batchFor() relies on. Batches record neither
// clip nor target, so this must run before either changes. Only the count is reset, keeping the
// buffers for reuse.
void Renderer::flush()
{
    for (std::size_t i = 0; i < pendingCount_; ++i) {
        const PendingBatch& batch = pending_[i];
        submitBatch(batch.texture, batch.vertices, batch.indices);
        ++batchCount_;
    }
    pendingCount_ = 0;
}

void Renderer::drawQuad(const PixelImage* texture, const AffineTransform& toWorld, const Rect& rect, const QuadUV& uv,
                        Color4B color)
{
    if (color.a == 0) return;
    // concat() applies its argument first: local to world, then world to target.
    AffineTransform toTarget = worldToTarget_.concat(toWorld);
    auto corner = [&](float x, float y, Vec2 texel) {
        Vec2 p = toTarget.apply({x, y});
        return RenderVertex{p.x, p.y, color, texel.x, texel.y};
    };
    const RenderVertex corners[4] = {corner(rect.getMinX(), rect.getMinY(), uv.bottomLeft),
                                     corner(rect.getMaxX(), rect.getMinY(), uv.bottomRight),
                                     corner(rect.getMinX(), rect.getMaxY(), uv.topLeft),
                                     corner(rect.getMaxX(), rect.getMaxY(), uv.topRight)};
    Box box = boxOf(corners);
    PendingBatch& batch = batchFor(texture, box);
    // Indices count from the start of the batch, so this is read before the corners go in. With 8
    // vertices present, the two triangles are 8, 9, 10 and 10, 9, 11, sharing the diagonal from
    // bottom right to top left.
    int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), std::begin(corners), std::end(corners));
    for (int index : {0, 1, 2, 2, 1, 3}) batch.indices.push_back(first + index);
    addBox(batch, box);
}

void Renderer::drawSolidRect(const AffineTransform& toWorld, const Rect& rect, Color4B color)
{
    // A null texture is a batch key like any other, so solid rectangles and untextured polygons
    // can share a batch.
    drawQuad(nullptr, toWorld, rect, QuadUV{}, color);
}

void Renderer::drawPolygon(const PixelImage* texture, const AffineTransform& toWorld, std::span<const Vec2> points,
                           std::span<const Vec2> uv, Color4B color)
{
    if (points.size() < 3 || color.a == 0) return;
    assert(!texture || uv.size() == points.size());
    AffineTransform toTarget = worldToTarget_.concat(toWorld);
    corners_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 p = toTarget.apply(points[i]);
        Vec2 texel = texture ? uv[i] : Vec2{};
        corners_.push_back({p.x, p.y, color, texel.x, texel.y});
    }
    Box box = boxOf(corners_);
    PendingBatch& batch = batchFor(texture, box);
    int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners_.begin(), corners_.end());
    // A fan around the first point, which fills the outline correctly when it is convex. Five
    // points give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + i);
        batch.indices.push_back(first + i + 1);
    }
    addBox(batch, box);
}

void Renderer::setClipRect(std::optional<Rect> worldRect)
{
    // What is already pending was drawn under the old clip and must be submitted with it.
    flush();
    userClip_ = worldRect;
    updateClip();
}

// Saves the current clip, or its absence, and narrows it: a nested clip can never show more than
// the one around it.
void Renderer::pushClipRect(const Rect& worldRect)
{
    savedClips_.push_back(userClip_);
    setClipRect(userClip_ ? intersection(*userClip_, worldRect) : worldRect);
}

void Renderer::popClipRect()
{
    assert(!savedClips_.empty() && "a clip popped that was never pushed");
    // Where asserts are compiled out, an unmatched pop leaves the clip as it is.
    if (savedClips_.empty()) return;
    std::optional<Rect> previous = savedClips_.back();
    savedClips_.pop_back();
    setClipRect(previous);
}

void Renderer::updateClip()
{
    // Nothing is drawn outside the design area, so the bars stay black.
    Rect area(0, 0, designSize_.width, designSize_.height);
    if (userClip_) area = intersection(area, *userClip_);
    // The transform turns y over, so the area's lower edge gets the larger row; the min and max
    // below put the edges back in order.
    Vec2 a = worldToTarget_.apply(area.origin);
    Vec2 b = worldToTarget_.apply({area.getMaxX(), area.getMaxY()});
    Size target = targetSize();
    // Edges are rounded, not sizes, so neighbouring clips meet without a gap: 0..10.4 and 10.4..20
    // become 0..10 and 10..20. An empty area comes out with zero width or height.
    int left = std::clamp(static_cast<int>(std::lround(std::min(a.x, b.x))), 0, static_cast<int>(target.width));
    int right = std::clamp(static_cast<int>(std::lround(std::max(a.x, b.x))), 0, static_cast<int>(target.width));
    int top = std::clamp(static_cast<int>(std::lround(std::min(a.y, b.y))), 0, static_cast<int>(target.height));
    int bottom = std::clamp(static_cast<int>(std::lround(std::max(a.y, b.y))), 0, static_cast<int>(target.height));
    applyClip(PixelRect{left, top, right - left, bottom - top});
}

// Captures do not nest. The flush sends earlier primitives to the target they were meant for,
// before it is switched. worldToTarget_ stays the same, so drawing code needs no change during a
// capture.
void Renderer::beginCapture()
{
    assert(!capturing_);
    flush();
    capturing_ = true;
    beginCaptureTarget();
    updateClip();
}

const PixelImage* Renderer::endCapture()
{
    assert(capturing_);
    // Must run while the capture target is still in place, or the last primitives would miss the
    // captured picture.
    flush();
    capturing_ = false;
    const PixelImage* captured = endCaptureTarget();
    updateClip();
    return captured;
}

// The transform already counts rows downwards, so v needs no further flip. At scale 2 without
// offset on a 960 by 640 target, world (120, 80) becomes pixel (240, 480) and gives (0.25, 0.75).
// Points off the target give values outside 0..1.
Vec2 Renderer::captureUV(Vec2 worldPoint) const
{
    Size target = targetSize();
    Vec2 p = worldToTarget_.apply(worldPoint);
    return {target.width > 0 ? p.x / target.width : 0, target.height > 0 ? p.y / target.height : 0};
}

}  // namespace platform
