// Bullet pictures: small outlined shapes pointing up, beams as long strips, bursts as rings.
#include "BulletArt.h"

#include "Draw.h"
#include "FrameCheck.h"
#include "GameNames.h"
#include "TurretArt.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// A small fixed random sequence, so that zigzags look random but never change between runs.
struct Dice {
    std::uint32_t state;
    double next()
    {
        // The unsigned product wraps at 32 bits, which serves as the generator's modulus.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in a generator of this kind, and divides the
        // other 24 by 2^24. The result is at least 0 and always below 1.
        return (state >> 8) / 16777216.0;
    }
};

// Level and frame come in counted from 0 and are written from 1, so level 0, frame 2 ends in
// "Bullet13.png". type indexes the name table unchecked and must be a valid turret type.
std::string bulletName(int type, int level, int frame)
{
    char name[64];
    std::snprintf(name, sizeof name, "%sBullet%d%d.png", kTurretTypeNames[type], level + 1, frame + 1);
    return name;
}

// One frame of a ring that grows and fades, with ten small shapes riding on it. Sunshine gets
// four-pointed stars and mushroom gets balls; other types take the pale blue, six-pointed look.
Image areaBurst(int type, int side, int frame, int frames)
{
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double c = side / 2.0;
    // Counting from frame + 1 gives the first of four frames t = 0.25 instead of an empty start,
    // and the last one t = 1.
    const double t = (frame + 1.0) / frames;
    // The 12 pixels held back leave room for the shapes on the rim. With a side of 200 the radius
    // goes from about 45 to 88, and a star of 7 centred at 85 ends at 92 of 100.
    const double r = (side / 2.0 - 12) * (0.35 + 0.65 * t);
    const Color col = type == TURRET_SUNSHINE ? hex(0xffd23f) : type == TURRET_MUSHROOM ? hex(0xc78aff) : hex(0xbfe8ff);
    const double fade = 1.0 - 0.55 * t;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, r * 0.4, c, c, r);
    // Clear at both ends and strongest at 0.8, which lies at 0.88 of the radius, so the glow hugs
    // the ring and the middle stays open.
    cairo_pattern_add_color_stop_rgba(glow, 0, col.r, col.g, col.b, 0);
    cairo_pattern_add_color_stop_rgba(glow, 0.8, col.r, col.g, col.b, 0.35 * fade);
    cairo_pattern_add_color_stop_rgba(glow, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    ellipsePath(cr, c, c, r - 3, r - 3);
    strokeLine(cr, withAlpha(outlineColor(), 0.5 * fade), 5);
    ellipsePath(cr, c, c, r - 3, r - 3);
    strokeLine(cr, withAlpha(lighter(col, 0.4), fade), 3);
    const int bits = 10;
    for (int i = 0; i < bits; ++i) {
        const double a = i * 2 * M_PI / bits + frame * 0.2;
        const double x = c + std::cos(a) * (r - 3);
        const double y = c + std::sin(a) * (r - 3);
        if (type == TURRET_SUNSHINE) {
            starPath(cr, x, y, 4, 7, 3, frame * 20);
            fillShape(cr, hex(0xfffbe0), col, y - 7, y + 7, 1.5);
        } else if (type == TURRET_MUSHROOM) {
            ball(cr, x, y, 5, 5, col, false);
        } else {
            starPath(cr, x, y, 6, 6, 2.5, frame * 15);
            fillShape(cr, hex(0xffffff), col, y - 6, y + 6, 1.5);
        }
    }
    return canvas.take();
}

// Bullets are drawn at about one and a half times their units; a thinner outline keeps them
// from reading as dark rings.
constexpr double kBulletOutline = 1.5;

// A soft halo in the bullet's colour, so that a shot can be followed across busy ground.
void halo(cairo_t* cr, const Color& c, double radius)
{
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, radius * 0.2, 0, 0, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, c.r, c.g, c.b, 0.25);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// Draws a 64 pixel picture of a shot pointing up, centred on the origin. A type without a case of
// its own ends up as the bare halo.
Image smallBullet(int type, int level, int frame)
{
    const int side = 64;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, side / 2.0, side / 2.0);
    const Color col = turretColor(type);
    // Drawn before the scaling below, so its radius is 20, 23 or 26 real pixels by level and does
    // not pulse with the shape.
    halo(cr, lighter(col, 0.3), 20 + 3 * level);
    // About 22 to 30 pixels across: large enough to follow on a phone.
    const double s = 1.4 + 0.18 * level;
    const double pulse = frame == 1 ? 1.05 : frame == 2 ? 0.94 : 1.0;
    // The largest scale is 1.76 * 1.05, about 1.85. Shapes therefore have to stay within some 17
    // units of the origin, outline included, to fit the 32 pixels on either side.
    cairo_scale(cr, s * pulse, s * pulse);
    switch (type) {
    case TURRET_GOURD: ball(cr, 0, 0, 5.5, 6.5, hex(0xb8f07a), true, kBulletOutline); break;
    case TURRET_CLOVER:
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 2 + frame * 0.4);
            // A leaf reaches from the origin out to 10 units, so the four turned copies meet in
            // the middle.
            ball(cr, 0, -5, 4.5, 5, col, false, kBulletOutline);
            cairo_restore(cr);
        }
        break;
    case TURRET_BUBBLE:
        ellipsePath(cr, 0, 0, 10, 10);
        fillShape(cr, withAlpha(hex(0xe8f8ff), 0.7), withAlpha(col, 0.8), -10, 10, kBulletOutline);
        gloss(cr, -4, -4, 3, 2);
        break;
    case TURRET_TOXIC: {
        cairo_new_sub_path(cr);
        // A drop with its tip at the top; the second curve mirrors the first about x = 0.
        cairo_move_to(cr, 0, -9);
        cairo_curve_to(cr, 6, -2, 7, 7, 0, 7);
        cairo_curve_to(cr, -7, 7, -6, -2, 0, -9);
        cairo_close_path(cr);
        fillShape(cr, hex(0xd9ff8a), hex(0x6fb51f), -9, 7, kBulletOutline);
        break;
    }
    case TURRET_SUNFLOWER:
        starPath(cr, 0, 0, 8, 10, 6, frame * 12);
        fillShape(cr, hex(0xfffbd0), col, -10, 10, kBulletOutline);
        ball(cr, 0, 0, 3, 3, hex(0xb07a43), false, 1.0);
        break;
    case TURRET_ICEPICK: {
        const double shard[] = {0, -13, 4, 0, 0, 11, -4, 0};
        polygonPath(cr, shard, 4);
        fillShape(cr, hex(0xffffff), col, -13, 11, kBulletOutline);
        break;
    }
    case TURRET_SNOWFLAKE:
        // Three full-length lines, 60 degrees apart, make the six arms.
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 3 + frame * 0.3);
            cairo_move_to(cr, 0, -9);
            cairo_line_to(cr, 0, 9);
            strokeLine(cr, outlineColor(), 5);
            cairo_move_to(cr, 0, -9);
            cairo_line_to(cr, 0, 9);
            strokeLine(cr, hex(0xe8f8ff), 2.2);
            cairo_restore(cr);
        }
        break;
    case TURRET_SKULL:
        ball(cr, 0, -1, 7, 6.5, hex(0xeee4cf), false, kBulletOutline);
        ellipsePath(cr, -2.6, -1, 1.8, 2);
        fillFlat(cr, hex(0x6a3aa0));
        ellipsePath(cr, 2.6, -1, 1.8, 2);
        fillFlat(cr, hex(0x6a3aa0));
        starPath(cr, 0, 8, 5, 3 + frame, 1.2, 0);
        fillFlat(cr, withAlpha(hex(0xb070ff), 0.8));
        break;
    case TURRET_ROCKET: {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -13);
        cairo_curve_to(cr, 5, -8, 5, 4, 4, 8);
        cairo_line_to(cr, -4, 8);
        cairo_curve_to(cr, -5, 4, -5, -8, 0, -13);
        cairo_close_path(cr);
        fillShape(cr, hex(0xffffff), col, -13, 8, kBulletOutline);
        // The flame grows from 4 to 6 units over the frames. Its top point reaches y 7 or higher,
        // past the body's end at 8, so no gap shows.
        starPath(cr, 0, 11, 5, 4 + frame, 2, 0);
        fillShape(cr, hex(0xfff07a), hex(0xff7a1a), 7, 15, 1);
        break;
    }
    case TURRET_OCTOPUS: ball(cr, 0, 0, 7, 7, hex(0x7a4aa8), true, kBulletOutline); break;
    case TURRET_ARROW:
        // The shaft goes first so that the head and the tail cover its two ends.
        cairo_move_to(cr, 0, 12);
        cairo_line_to(cr, 0, -9);
        strokeLine(cr, outlineColor(), 4.5);
        cairo_move_to(cr, 0, 12);
        cairo_line_to(cr, 0, -9);
        strokeLine(cr, hex(0xd9a86a), 2);
        {
            // The arrays need a block of their own: C++ does not let the later case labels jump
            // over their initialisation.
            const double head[] = {0, -15, 4, -8, -4, -8};
            polygonPath(cr, head, 3);
            fillShape(cr, hex(0xffffff), hex(0x9aa8b8), -15, -8, 1.5);
            const double tail[] = {0, 9, 4, 14, -4, 14};
            polygonPath(cr, tail, 3);
            fillShape(cr, hex(0xff8a8a), hex(0xe53b3b), 9, 14, 1.2);
        }
        break;
    case TURRET_CLUSTER_BOMB:
        ball(cr, 0, 1, 7, 7, col, true, kBulletOutline);
        starPath(cr, 4, -7, 5, 3 + frame, 1.3, frame * 30);
        fillFlat(cr, hex(0xffb52e));
        break;
    default: break;
    }
    return canvas.take();
}

// The plane's beam: a glow as wide as what it hits (12 at level 1, 40 above), a white-hot core
// with a red rim, and energy rings that travel along it from frame to frame.
Image planeBeam(int level, int frame)
{
    const int w = 46;
    const int h = 851;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double cx = w / 2.0;
    const double glowWidth = level == 0 ? 24 : 42;
    const double core = level == 0 ? 10 : 22;
    const double flicker = frame == 1 ? 0.85 : 1.0;
    cairo_pattern_t* glow = cairo_pattern_create_linear(cx - glowWidth / 2, 0, cx + glowWidth / 2, 0);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.25, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 0.3, 0.35, 0.6 * flicker);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.25, 0.3, 0);
    cairo_rectangle(cr, cx - glowWidth / 2, 4, glowWidth, h - 8);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    roundRectPath(cr, cx - core / 2, 4, core, h - 8, core / 2);
    setColor(cr, hex(0xff3a4a, flicker));
    cairo_fill(cr);
    // The pale core takes 0.54 of the red one's width: at 22 wide it is about 12, with 5 of red
    // left on either side. It has to be drawn after the red.
    roundRectPath(cr, cx - core * 0.27, 4, core * 0.54, h - 8, core * 0.27);
    setColor(cr, hex(0xfff8f0, flicker));
    cairo_fill(cr);
    const double ringGap = 56;
    // Rings stand 56 apart and frame 1 shifts them by 28, halfway between those of frame 0. That
    // fits the two frames given by bulletFrameCount; more frames would need a smaller shift.
    for (double y = 18 + frame * ringGap / 2; y < h - 18; y += ringGap) {
        ellipsePath(cr, cx, y, glowWidth / 2 - 3, 4);
        strokeLine(cr, hex(0xffd0d8, 0.8 * flicker), 2.5);
    }
    return canvas.take();
}

}  // namespace

// Draws one zigzag three times, from a broad violet glow to a thin white core. It climbs in ten
// steps from the middle of the bottom edge, and a given seed gives the same picture again.
Image lightningBeam(int width, int height, int seed)
{
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    Dice dice{static_cast<std::uint32_t>(seed * 7919 + 17)};
    for (int pass = 0; pass < 3; ++pass) {
        // Kept clear of the ends by the round cap of the widest stroke.
        const double inset = 3 + width * 0.16;
        cairo_move_to(cr, width / 2.0, height - inset);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            const double y = height - inset - (height - 2 * inset) * i / double(steps);
            // Strays at most 0.225 of the width from the middle: in a 29 pixel beam, about 6.5
            // pixels either way.
            const double x = width / 2.0 + (dice.next() - 0.5) * width * 0.45;
            cairo_line_to(cr, x, y);
        }
        const Color glow = pass == 0 ? withAlpha(hex(0x8a6cff), 0.5) : pass == 1 ? hex(0xc8b8ff) : hex(0xffffff);
        strokeLine(cr, glow, pass == 0 ? width * 0.3 : pass == 1 ? 4.5 : 2);
        // Rewinds the dice so that the next pass runs through the same points. Without this the
        // three strokes would follow different zigzags.
        dice.state = static_cast<std::uint32_t>(seed * 7919 + 17);
    }
    return canvas.take();
}

// Traces a closed outline: from the tip down the right side, then up the left side and back to the
// tip. The sides draw separate random values, so the flame is not symmetrical.
Image flameBeam(int width, int height, int seed)
{
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // The product is computed as an int before the cast, so seed has to stay below about 20,500 to
    // avoid overflow.
    Dice dice{static_cast<std::uint32_t>(seed * 104729 + 3)};
    // Wide at the foot (the turret), narrowing to a tip at the far end.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, width / 2.0, 2);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const double y = 2 + (height - 4) * i / double(steps);
        // The random factor lies between 0.85 and 1, so it can just narrow the flame. At the foot
        // the half width is at most width / 2 - 2, which keeps two pixels free at the sides.
        const double half = (width / 2.0 - 2) * (0.35 + 0.65 * i / steps) * (0.85 + 0.15 * dice.next());
        cairo_line_to(cr, width / 2.0 + half, y);
    }
    for (int i = steps; i >= 1; --i) {
        const double y = 2 + (height - 4) * i / double(steps);
        const double half = (width / 2.0 - 2) * (0.35 + 0.65 * i / steps) * (0.85 + 0.15 * dice.next());
        cairo_line_to(cr, width / 2.0 - half, y);
    }
    cairo_close_path(cr);
    fillShape(cr, withAlpha(hex(0xffe45a), 0.95), withAlpha(hex(0xff5a1a), 0.95), 0, height, 1.5);
    return canvas.take();
}

// Sets how many frames addBulletFrames draws for a type. The drawing code is tuned to these
// counts: areaBurst divides its growth by them, and smallBullet has pulse values for three.
int bulletFrameCount(int type)
{
    switch (type) {
    case TURRET_SUNSHINE:
    case TURRET_MUSHROOM:
    case TURRET_SNOWBALL: return 4;
    case TURRET_PLANE: return 2;
    default: return 3;
    }
}

// Adds the pictures of one turret type for three levels, 6 to 12 in all depending on its frame
// count, and picks the drawing function by type.
void addBulletFrames(AssetSink& sink, Atlas& atlas, int type)
{
    // Width and height in pixels for levels 0 to 2; the burst pictures below are square and need
    // one number.
    static const int electronicSizes[3][2] = {{29, 150}, {39, 170}, {49, 190}};
    static const int flameSizes[3][2] = {{12, 140}, {26, 160}, {29, 180}};
    static const int burstSides[3] = {200, 230, 260};
    const int frames = bulletFrameCount(type);
    for (int level = 0; level < 3; ++level) {
        for (int frame = 0; frame < frames; ++frame) {
            Image picture;
            switch (type) {
            case TURRET_ELECTRONIC_BALL:
                // With fewer than ten frames, level * 10 + frame gives each picture its own seed:
                // level 1, frame 2 uses 12.
                picture = lightningBeam(electronicSizes[level][0], electronicSizes[level][1], level * 10 + frame);
                break;
            case TURRET_FIRE_GOURD:
                picture = flameBeam(flameSizes[level][0], flameSizes[level][1], level * 10 + frame);
                break;
            case TURRET_SUNSHINE:
            case TURRET_MUSHROOM:
            case TURRET_SNOWBALL: picture = areaBurst(type, burstSides[level], frame, frames); break;
            case TURRET_PLANE: picture = planeBeam(level, frame); break;
            default: picture = smallBullet(type, level, frame); break;
            }
            addFramed(sink, atlas, bulletName(type, level, frame), picture);
        }
    }
    // An extra flame in the size of the first level's. Seed 99 lies outside the 0 to 22 used in
    // the loop, so its edge differs from those frames.
    if (type == TURRET_FIRE_GOURD) atlas.add("fireGourdBg.png", flameBeam(12, 140, 99));
}

}  // namespace assetgen
