// Points, sizes, rectangles, colours and 2D affine transforms in design pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// Small value types for positions, sizes, rectangles, colours and affine maps. Their arithmetic
// returns new values, except += and -=, which change the vector in place. A Rect takes its minimum
// edges straight from its origin, so the containment and overlap tests expect width and height not
// to be negative. An AffineTransform maps points, combines with another through concat and is
// undone by inverted. Equality compares exactly, with no tolerance for rounding.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    // std::hypot avoids the overflow that squaring large coordinates could cause; (3, 4) gives 5.
    float length() const { return std::hypot(x, y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};
using Point = Vec2;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    // An empty rectangle at (0, 0), which still contains that one point because edges count as
    // inside.
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    // Edges count as inside, so a point on the border of a tile belongs to it.
    constexpr bool containsPoint(Vec2 p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const
    {
        // Two rectangles are apart only if there is a gap on some axis, so touching ones
        // intersect: x ranges 0..10 and 10..20 meet at 10.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A colour built without values is white, not black.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

// Opaque white unless values are given.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// Maps a node's own coordinates to its parent's: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    // The defaults form the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // With a = d = 2, tx = 10 and the rest 0, the point (3, 4) goes to (16, 8).
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ inner: first `inner`, then this.
    constexpr AffineTransform concat(const AffineTransform& inner) const
    {
        // The order matters: if this doubles and inner moves by (5, 0), the point (1, 0) goes to 6
        // and then 12; the other way round it would end at 7.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // The axis-aligned box around `rect` once transformed (a rotated rectangle's box is larger).
    Rect applyToRect(const Rect& rect) const
    {
        // All four corners are needed, since a rotation can make any of them the outermost. A 10
        // by 10 square at (0, 0) turned by a = 0, b = 1, c = -1, d = 0 gives a box from (-10, 0)
        // to (0, 10).
        const Vec2 corners[4] = {apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
                                 apply({rect.getMinX(), rect.getMaxY()}), apply({rect.getMaxX(), rect.getMaxY()})};
        // Starting from a real corner, not from 0, keeps a box far from the origin from stretching
        // to reach it.
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2& corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
    AffineTransform inverted() const
    {
        float det = a * d - b * c;
        // A map that flattens the plane, such as a scale of 0, has no inverse, and the identity is
        // returned in its place. Only an exact zero is caught.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The move is undone after the inverse scaling and turning, so it passes through them too:
        // doubling with tx = 10 inverts to halving with tx = -5, which takes 16 back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace platform
