// What a scene change looks like at each moment: both scenes drawn from the transition's progress.
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/TransitionScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// The outline of the part of `area` swept clockwise from twelve o'clock by `sweep` radians,
// starting at the centre, so that a fan from the first point fills it.
std::vector<Vec2> sweptOutline(const Rect& area, float sweep)
{
    Vec2 centre(area.getMidX(), area.getMidY());
    float halfWidth = area.size.width / 2, halfHeight = area.size.height / 2;
    auto boundaryAt = [&](float angle) {
        float dx = std::sin(angle), dy = std::cos(angle);
        // Distance along the ray to the nearer of the side and the top or bottom edge. The 1e9
        // stands in where the ray runs parallel to an edge, which avoids dividing by nearly zero.
        float reach = std::min(std::fabs(dx) > 1e-6f ? halfWidth / std::fabs(dx) : 1e9f,
                               std::fabs(dy) > 1e-6f ? halfHeight / std::fabs(dy) : 1e9f);
        return Vec2(centre.x + dx * reach, centre.y + dy * reach);
    };
    // Angle from twelve o'clock to the upper right corner; the other three follow by symmetry. For
    // 896 × 512 it is atan2(448, 256), about 1.05 radians.
    float corner = std::atan2(halfWidth, halfHeight);
    const float pi = std::numbers::pi_v<float>;
    std::vector<float> angles = {0};
    for (float a : {corner, pi - corner, pi + corner, 2 * pi - corner}) {
        // Corners already passed must be points of their own, or the outline would cut straight
        // across them. A quarter sweep (1.57) of 896 × 512 gives the centre, then (448, 512),
        // (896, 512) and (896, 256).
        if (a < sweep) angles.push_back(a);
    }
    angles.push_back(sweep);
    std::vector<Vec2> outline = {centre};
    for (float angle : angles) outline.push_back(boundaryAt(angle));
    return outline;
}

AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

// Scales about a point.
AffineTransform scalingAbout(Vec2 centre, float scale)
{
    // The offset keeps the centre in place: at scale 0.25 and centre x 448 it is 336, and 0.25 *
    // 448 + 336 is 448 again.
    return {scale, 0, 0, scale, centre.x * (1 - scale), centre.y * (1 - scale)};
}

}  // namespace

void TransitionScene::draw(Renderer& renderer, const AffineTransform& toWorld)
{
    Scene* out = getOutScene();
    Scene* in = getInScene();
    float progress = getProgress();
    Size design = renderer.designSize();
    Rect area(0, 0, design.width, design.height);
    switch (getKind()) {
    case Kind::FADE: {
        // Out to the colour over the first half, in from it over the second.
        bool firstHalf = progress < 0.5f;
        renderer.visit(firstHalf ? out : in, toWorld);
        // Cover reaches 1 at progress 0.5, so the scenes swap under the full colour. At 0.25 it is
        // 0.5, an alpha of 128.
        float cover = firstHalf ? progress * 2 : (1 - progress) * 2;
        Color3B color = getColor();
        renderer.drawSolidRect(toWorld, area,
                               {color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(cover * 255))});
        break;
    }
    case Kind::MOVE_IN_LEFT:
    case Kind::MOVE_IN_RIGHT: {
        renderer.visit(out, toWorld);
        // Starts one design width off to the side and shrinks to 0: at progress 0.25 a move from
        // the left stands at -672 of 896.
        float away = (1 - progress) * design.width * (getKind() == Kind::MOVE_IN_LEFT ? -1 : 1);
        renderer.visit(in, toWorld.concat(translation(away, 0)));
        break;
    }
    case Kind::PROGRESS_OUT_IN:
        renderer.visit(in, toWorld);
        // At progress 1 the scale would be 0, so the outgoing scene is left out.
        if (progress < 1)
            renderer.visit(out, toWorld.concat(scalingAbout({area.getMidX(), area.getMidY()}, 1 - progress)));
        break;
    case Kind::PROGRESS_HORIZONTAL:
        renderer.visit(out, toWorld);
        renderer.pushClipRect(Rect(0, 0, design.width * progress, design.height));
        renderer.visit(in, toWorld);
        renderer.popClipRect();
        break;
    case Kind::PROGRESS_RADIAL_CW: {
        renderer.visit(out, toWorld);
        if (progress <= 0) break;
        // The clip is a rectangle and cannot cut a wedge, so the incoming scene is drawn into an
        // image first and the wedge is filled from that.
        renderer.beginCapture();
        renderer.visit(in, toWorld);
        const PixelImage* captured = renderer.endCapture();
        // Without a captured image the incoming scene is shown whole, with no sweep.
        if (!captured) {
            renderer.visit(in, toWorld);
            break;
        }
        std::vector<Vec2> outline = sweptOutline(area, progress * 2 * std::numbers::pi_v<float>);
        std::vector<Vec2> uv;
        // The capture is looked up by world position, hence toWorld here; drawPolygon gets the
        // untransformed outline and toWorld separately.
        for (Vec2 point : outline) uv.push_back(renderer.captureUV(toWorld.apply(point)));
        renderer.drawPolygon(captured, toWorld, outline, uv, {255, 255, 255, 255});
        break;
    }
    }
}

}  // namespace platform
