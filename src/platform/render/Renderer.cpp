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

// The overlap of two rectangles; empty (zero size) where they do not meet.
Rect intersection(const Rect& a, const Rect& b)
{
    // For spans 0 to 10 and 20 to 30, minX is 20 and maxX is 10; the clamp below turns the width
    // of -10 into 0.
    float minX = std::max(a.getMinX(), b.getMinX());
    float minY = std::max(a.getMinY(), b.getMinY());
    float maxX = std::min(a.getMaxX(), b.getMaxX());
    float maxY = std::min(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

}  // namespace

// Turns a pixel rectangle, measured from the image's top-left corner, into texture coordinates for
// the four corners of the upright picture. A rotated 40 by 20 frame at the origin of a 100 by 100
// image covers 20 across and 40 down, so right is 0.2 and bottom is 0.4. Flips come last and swap
// named corners, so they mirror the picture as it is shown, whether or not it was packed rotated.
QuadUV QuadUV::forImageRect(Rect rect, Size imageSize, bool rotated, bool flipX, bool flipY)
{
    // An empty image would otherwise divide by zero.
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

void Renderer::drawScene(Scene* scene, const Viewport& viewport)
{
    Director* director = Director::getInstance();
    viewport_ = viewport;
    designSize_ = director->getDesignSize();
    Size target = targetSize();
    // Design y grows upwards, target rows downwards.
    worldToTarget_ = {viewport.scale, 0, 0, -viewport.scale, viewport.offset.x, target.height - viewport.offset.y};
    // All batching and clip state starts afresh, so nothing carries over from the frame before.
    batchCount_ = 0;
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    userClip_.reset();
    savedClips_.clear();
    capturing_ = false;
    clear({0, 0, 0, 255});
    updateClip();
    if (scene) visit(scene, AffineTransform{});
    // The last batch has no texture change after it to send it off, and it must go out before the
    // clip is lifted.
    flush();
    applyClip(std::nullopt);
    finishFrame();
}

// Children with a negative z-order are drawn behind the node and the others in front: for -2, -1,
// 0, 3 the node comes after the second child. This relies on the children being sorted by z-order.
// An invisible node hides its whole subtree.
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

void Renderer::useTexture(const PixelImage* texture)
{
    // Flushed before batchTexture_ changes, because flush submits the queued vertices with the old
    // texture. Neighbouring primitives with the same texture, or with none, share a batch and keep
    // their drawing order.
    if (texture != batchTexture_ && !vertices_.empty()) flush();
    batchTexture_ = texture;
}

void Renderer::flush()
{
    if (vertices_.empty()) return;
    submitBatch(batchTexture_, vertices_, indices_);
    ++batchCount_;
    vertices_.clear();
    indices_.clear();
}

void Renderer::drawQuad(const PixelImage* texture, const AffineTransform& toWorld, const Rect& rect, const QuadUV& uv,
                        Color4B color)
{
    // Left before useTexture, so an invisible quad does not split a batch.
    if (color.a == 0) return;
    useTexture(texture);
    // The argument of concat is applied first: node to world, then world to target.
    AffineTransform toTarget = worldToTarget_.concat(toWorld);
    int first = static_cast<int>(vertices_.size());
    auto add = [&](float x, float y, Vec2 texel) {
        Vec2 p = toTarget.apply({x, y});
        vertices_.push_back({p.x, p.y, color, texel.x, texel.y});
    };
    add(rect.getMinX(), rect.getMinY(), uv.bottomLeft);
    add(rect.getMaxX(), rect.getMinY(), uv.bottomRight);
    add(rect.getMinX(), rect.getMaxY(), uv.topLeft);
    add(rect.getMaxX(), rect.getMaxY(), uv.topRight);
    // Two triangles sharing the diagonal from bottom right to top left. With 8 vertices already
    // queued the indices are 8, 9, 10 and 10, 9, 11.
    for (int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
}

void Renderer::drawSolidRect(const AffineTransform& toWorld, const Rect& rect, Color4B color)
{
    drawQuad(nullptr, toWorld, rect, QuadUV{}, color);
}

void Renderer::drawPolygon(const PixelImage* texture, const AffineTransform& toWorld, std::span<const Vec2> points,
                           std::span<const Vec2> uv, Color4B color)
{
    if (points.size() < 3 || color.a == 0) return;
    assert(!texture || uv.size() == points.size());
    useTexture(texture);
    AffineTransform toTarget = worldToTarget_.concat(toWorld);
    int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 p = toTarget.apply(points[i]);
        Vec2 texel = texture ? uv[i] : Vec2{};
        vertices_.push_back({p.x, p.y, color, texel.x, texel.y});
    }
    // A fan around the first point, which suits convex outlines: five points give the triangles
    // 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i);
        indices_.push_back(first + i + 1);
    }
}

void Renderer::setClipRect(std::optional<Rect> worldRect)
{
    // What is queued was drawn under the old clip and must be submitted before it changes.
    flush();
    userClip_ = worldRect;
    updateClip();
}

void Renderer::pushClipRect(const Rect& worldRect)
{
    // The absence of a clip is saved too, so the matching pop can restore it. A nested clip can
    // only narrow the one around it.
    savedClips_.push_back(userClip_);
    setClipRect(userClip_ ? intersection(*userClip_, worldRect) : worldRect);
}

void Renderer::popClipRect()
{
    assert(!savedClips_.empty() && "a clip popped that was never pushed");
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
    // The y axis is flipped, so the area's origin becomes its lower edge on the target; min and
    // max below put the edges back in order. A 480 by 320 design at scale 2 and offset (0, 10) on
    // a 960 by 660 target gives top 10 and bottom 650.
    Vec2 a = worldToTarget_.apply(area.origin);
    Vec2 b = worldToTarget_.apply({area.getMaxX(), area.getMaxY()});
    Size target = targetSize();
    // Edges are rounded rather than sizes, so two areas that share an edge meet on the same pixel.
    int left = std::clamp(static_cast<int>(std::lround(std::min(a.x, b.x))), 0, static_cast<int>(target.width));
    int right = std::clamp(static_cast<int>(std::lround(std::max(a.x, b.x))), 0, static_cast<int>(target.width));
    int top = std::clamp(static_cast<int>(std::lround(std::min(a.y, b.y))), 0, static_cast<int>(target.height));
    int bottom = std::clamp(static_cast<int>(std::lround(std::max(a.y, b.y))), 0, static_cast<int>(target.height));
    applyClip(PixelRect{left, top, right - left, bottom - top});
}

void Renderer::beginCapture()
{
    assert(!capturing_);
    // Primitives queued so far belong to the former target and must be submitted before the
    // switch.
    flush();
    capturing_ = true;
    beginCaptureTarget();
    // The clip is applied again after each change of target, here and in endCapture.
    updateClip();
}

const PixelImage* Renderer::endCapture()
{
    assert(capturing_);
    // Sends the last captured primitives while the capture target is still in place.
    flush();
    capturing_ = false;
    const PixelImage* captured = endCaptureTarget();
    updateClip();
    return captured;
}

// Both results count from the target's top-left corner, as worldToTarget_ has already flipped y.
// In the 960 by 660 example, world point (240, 160) maps to pixel (480, 330) and so to (0.5, 0.5).
Vec2 Renderer::captureUV(Vec2 worldPoint) const
{
    Size target = targetSize();
    Vec2 p = worldToTarget_.apply(worldPoint);
    return {target.width > 0 ? p.x / target.width : 0, target.height > 0 ? p.y / target.height : 0};
}

}  // namespace platform
