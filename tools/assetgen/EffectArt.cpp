// Effect pictures: bursts, splashes and the looks an enemy wears while slowed, stopped or poisoned.
#include "EffectArt.h"

#include "Draw.h"
#include "FrameCheck.h"
#include "GameNames.h"
#include "TurretArt.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// Draws the pictures for hits, splashes and status effects and files them in an atlas.
// addEffectFrames drives it: it asks effectFrameCount and splashFrameCount how many pictures a
// type has, picks a drawing function by type and passes each result to addFramed under its name.
// The drawing functions share no state: each makes its own Canvas, works out its geometry from the
// frame index and returns the pixels with take(). Frame indexes count from 0, while the numbers in
// the names start at 1 for effects and at 11 for splashes.
std::string effectName(int type, int number)
{
    // The type indexes the name table directly, so it must be in range. A name longer than 63
    // characters would be cut short.
    char name[64];
    std::snprintf(name, sizeof name, "%sEffect%02d.png", kTurretTypeNames[type], number);
    return name;
}

// The pieces a hit throws out; each kind has its own.
enum class Piece { Seed, Leaf, Spark, Petal, Flame, Shard, Ray, Spore, Splinter, Ink, Laser, Blast };

// Colours are 0xRRGGBB and go through hex() before use. Pieces built from ball() take only the
// dark colour, because ball() shades itself from a single base.
struct HitLook {
    Piece piece;
    int count;
    std::uint32_t light, dark;  // piece gradient
    std::uint32_t flash;        // the flash at the point of impact
};

// The braces fill HitLook in field order. A type without a case still gets a picture: six white
// and grey sparks.
HitLook hitLook(int type)
{
    switch (type) {
    case TURRET_GOURD: return {Piece::Seed, 7, 0xd9ff9a, 0x4e9e2e, 0xf0ffd0};
    case TURRET_CLOVER: return {Piece::Leaf, 4, 0x9bf0b8, 0x1f9f5a, 0xe0fff0};
    case TURRET_ELECTRONIC_BALL: return {Piece::Spark, 6, 0xf0e8ff, 0x8a6cff, 0xfff6a0};
    case TURRET_SUNFLOWER: return {Piece::Petal, 8, 0xfff07a, 0xf0a81a, 0xfffbe0};
    case TURRET_FIRE_GOURD: return {Piece::Flame, 6, 0xfff07a, 0xff5a1a, 0xffe0a0};
    case TURRET_ICEPICK: return {Piece::Shard, 6, 0xffffff, 0x3fc8e0, 0xe8ffff};
    case TURRET_SUNSHINE: return {Piece::Ray, 10, 0xfffbd0, 0xffb52e, 0xffffff};
    case TURRET_MUSHROOM: return {Piece::Spore, 7, 0xffc8c0, 0xd83a3a, 0xfff0f0};
    case TURRET_ARROW: return {Piece::Splinter, 5, 0xf0d0a0, 0x8a5a2b, 0xffffff};
    case TURRET_OCTOPUS: return {Piece::Ink, 6, 0x8a6aa8, 0x2a1a3a, 0xd8c8e8};
    case TURRET_PLANE: return {Piece::Laser, 8, 0xffd0d8, 0xff3a4a, 0xffffff};
    case TURRET_CLUSTER_BOMB: return {Piece::Blast, 8, 0xfff07a, 0xff6a1a, 0xfffbe0};
    case TURRET_ROCKET: return {Piece::Blast, 10, 0xffd05a, 0xe53b3b, 0xfff0c0};
    default: return {Piece::Spark, 6, 0xffffff, 0x9aa0a8, 0xffffff};
    }
}

// Draws one piece about the origin with its outer end towards negative y. hitEffect turns and
// shifts the context first, so that direction becomes outwards from the hit.
void drawPiece(cairo_t* cr, Piece piece, double size, const Color& light, const Color& dark)
{
    switch (piece) {
    case Piece::Seed: ball(cr, 0, 0, size * 0.55, size * 0.75, dark, true); break;
    case Piece::Leaf:
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, size);
        cairo_curve_to(cr, size, size * 0.3, size * 0.8, -size * 0.7, 0, -size);
        cairo_curve_to(cr, -size * 0.8, -size * 0.7, -size, size * 0.3, 0, size);
        cairo_close_path(cr);
        fillShape(cr, light, dark, -size, size, 1.8);
        break;
    // Both share one four-point line. The laser puts the middle points on the axis, which makes it
    // straight, while the spark moves them sideways into a zigzag.
    case Piece::Spark:
    case Piece::Laser:
        cairo_move_to(cr, 0, size);
        cairo_line_to(cr, piece == Piece::Spark ? size * 0.45 : 0, 0);
        cairo_line_to(cr, piece == Piece::Spark ? -size * 0.3 : 0, -size * 0.2);
        cairo_line_to(cr, 0, -size);
        strokeLine(cr, dark, 4.5);
        // strokeLine consumed the path, so it is built again. The 2-wide light stroke over the
        // 4.5-wide dark one leaves a rim of 1.25 on each side.
        cairo_move_to(cr, 0, size);
        cairo_line_to(cr, piece == Piece::Spark ? size * 0.45 : 0, 0);
        cairo_line_to(cr, piece == Piece::Spark ? -size * 0.3 : 0, -size * 0.2);
        cairo_line_to(cr, 0, -size);
        strokeLine(cr, light, 2);
        break;
    case Piece::Petal: ball(cr, 0, 0, size * 0.45, size, dark, false); break;
    case Piece::Flame:
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -size * 1.2);
        cairo_curve_to(cr, size * 0.9, -size * 0.2, size * 0.7, size, 0, size);
        cairo_curve_to(cr, -size * 0.7, size, -size * 0.9, -size * 0.2, 0, -size * 1.2);
        cairo_close_path(cr);
        fillShape(cr, light, dark, -size * 1.2, size, 1.5);
        break;
    case Piece::Shard: {
        // Points are x, y pairs, so eight numbers make the four corners that polygonPath is told
        // to read.
        const double shard[] = {0, -size * 1.2, size * 0.4, 0, 0, size * 0.8, -size * 0.4, 0};
        polygonPath(cr, shard, 4);
        fillShape(cr, light, dark, -size * 1.2, size * 0.8, 1.8);
        break;
    }
    case Piece::Ray: {
        const double ray[] = {-size * 0.3, size * 0.6, 0, -size * 1.1, size * 0.3, size * 0.6};
        polygonPath(cr, ray, 3);
        fillShape(cr, light, dark, -size, size, 1.5);
        break;
    }
    case Piece::Spore: ball(cr, 0, 0, size * 0.6, size * 0.6, dark, true); break;
    case Piece::Splinter:
        roundRectPath(cr, -size * 0.18, -size, size * 0.36, size * 2, size * 0.15);
        fillShape(cr, light, dark, -size, size, 1.5);
        break;
    case Piece::Ink:
        ball(cr, 0, 0, size * 0.7, size * 0.8, dark, false);
        ball(cr, size * 0.5, size * 0.7, size * 0.3, size * 0.3, dark, false);
        break;
    case Piece::Blast: ball(cr, 0, 0, size * 0.8, size * 0.8, dark, false); break;
    }
}

// A hit: a flash at the point of impact that fades while the kind's pieces fly outwards.
Image hitEffect(int type, int frame, int frames)
{
    const HitLook look = hitLook(type);
    const bool blast = look.piece == Piece::Blast;
    const int side = blast ? 96 : 64;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, side / 2.0, side / 2.0);
    // Time is taken at the middle of the frame, so it never reaches 0 or 1. Two frames give 0.25
    // and 0.75.
    const double t = (frame + 0.5) / frames;
    // The radius the effect may use, less a margin for outlines and smoke: 48 - 14 = 34 for a
    // blast, 32 - 6 = 26 for the rest.
    const double room = side / 2.0 - (blast ? 14 : 6);
    const Color light = hex(look.light), dark = hex(look.dark);
    if (blast && type == TURRET_CLUSTER_BOMB) {
        // The cluster: three small fireballs that go off one after another around the hit.
        for (int i = 0; i < 3; ++i) {
            // Each fireball has its own clock, 0.6 behind the one before. With six frames the
            // first frame gives 0.65, 0.05 and -0.55, so the third ball is skipped; it first shows
            // in the third frame at 0.45.
            const double local = t * 3 + 0.4 - i * 0.6;
            if (local <= 0) continue;
            const double a = i * 2 * M_PI / 3 - M_PI / 2;
            // Grows from half size and stops at full size once local reaches 1. The floor on the
            // fade below keeps a spent ball visible at 0.45.
            const double r = room * 0.55 * std::min(1.0, 0.5 + local * 0.5);
            const double fade = std::max(0.45, 1 - 0.3 * local);
            const double x = std::cos(a) * room * 0.5, y = std::sin(a) * room * 0.5;
            starPath(cr, x, y, 8, r, r * 0.72, frame * 17 + i * 20);
            fillShape(cr, withAlpha(hex(look.flash), fade), withAlpha(dark, fade), y - r, y + r, 2);
            ellipsePath(cr, x, y, r * 0.45, r * 0.45);
            fillFlat(cr, withAlpha(light, 0.9 * fade));
        }
        return canvas.take();
    }
    if (blast) {
        // A fireball that grows into a ring of smoke.
        const double r = room * (0.45 + 0.5 * t);
        starPath(cr, 0, 0, 10, r, r * 0.78, frame * 13);
        fillShape(cr, withAlpha(hex(look.flash), 1 - 0.5 * t), withAlpha(dark, 1 - 0.4 * t), -r, r, 2.5);
        ellipsePath(cr, 0, 0, r * 0.55, r * 0.55);
        fillFlat(cr, withAlpha(light, 0.9 * (1 - t)));
        // The test is strict: with five frames t runs 0.1, 0.3, 0.5, 0.7, 0.9, so smoke starts in
        // the third frame. At 0.9 the puffs reach about 39 pixels from the centre, inside the half
        // side of 48.
        if (t > 0.3) {
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3 + 0.4;
                ball(cr, std::cos(a) * r * 0.95, std::sin(a) * r * 0.95, 6 + 4 * t, 6 + 4 * t,
                     withAlpha(hex(0x8a8090), 0.9 - 0.5 * t), false);
            }
        }
        return canvas.take();
    }
    const double flash = room * (0.55 - 0.35 * t);
    if (flash > 2) {
        starPath(cr, 0, 0, 6, flash, flash * 0.5, frame * 17);
        fillShape(cr, withAlpha(hex(look.flash), 1 - 0.6 * t), withAlpha(light, 0.9 - 0.5 * t), -flash, flash, 1.8);
    }
    // Pieces move out while they shrink. At t = 0.75 reach is about 18.5 and size 7.2, so even a
    // tip at 1.2 times the size ends near 27 of the 32 available.
    const double reach = room * (0.3 + 0.55 * t);
    const double size = 9 * (1.1 - 0.4 * t);
    // The pieces go onto a layer of their own and fade together when it is painted. Fading each
    // piece alone would let overlapping parts show through. The push must be matched by the pop
    // after the loop.
    cairo_push_group(cr);
    for (int i = 0; i < look.count; ++i) {
        // Odd frames turn the ring by half a gap, 30 degrees with six pieces.
        const double a = (i + 0.5 * (frame % 2)) * 2 * M_PI / look.count;
        cairo_save(cr);
        // The turn comes before the shift, so the piece moves along its own rotated axis. Without
        // the save and restore, the turns and shifts would add up from piece to piece.
        cairo_rotate(cr, a);
        cairo_translate(cr, 0, -reach);
        drawPiece(cr, look.piece, size, light, dark);
        cairo_restore(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - 0.55 * t);
    return canvas.take();
}

// A star burst with a pale core and a ring of eight beads. It draws in plain canvas coordinates
// around c, without moving the origin as hitEffect does.
Image splash(int type, int frame, int frames)
{
    const int side = 160;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double c = side / 2.0;
    // Unlike in hitEffect, the last frame reaches exactly 1. There r is 68 and the beads end at 68
    // + 2 + 5 = 75, inside the half side of 80, so a larger r needs a larger canvas.
    const double t = (frame + 1.0) / frames;
    const double r = 28 + 40 * t;
    // The default yellow and orange serve any splash type not named below.
    Color inner = hex(0xfff07a);
    Color outer = hex(0xff7a1a);
    if (type == TURRET_SNOWFLAKE) inner = hex(0xffffff), outer = hex(0x7fc8ff);
    if (type == TURRET_SUNFLOWER) inner = hex(0xfff6b0), outer = hex(0xffc928);
    if (type == TURRET_ARROW) inner = hex(0xfff6e0), outer = hex(0xd9a86a);
    starPath(cr, c, c, 12, r, r * 0.72, frame * 9);
    fillShape(cr, withAlpha(inner, 0.9), withAlpha(outer, 0.85), c - r, c + r, 2.5);
    ellipsePath(cr, c, c, r * 0.55, r * 0.55);
    fillFlat(cr, withAlpha(hex(0xffffff), 0.5 * (1 - t) + 0.2));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + frame * 0.3;
        ball(cr, c + std::cos(a) * (r + 2), c + std::sin(a) * (r + 2), 5, 5, outer, false);
    }
    return canvas.take();
}

// Frame 0 is a circle; any other frame is stretched to 44.5 by 39.5, which makes the bubble
// wobble. The low alpha lets what lies behind show through.
Image bubbleCase(int frame)
{
    const int side = 96;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double wobble = frame == 0 ? 0 : 2.5;
    ellipsePath(cr, side / 2.0, side / 2.0, 42 + wobble, 42 - wobble);
    fillShape(cr, withAlpha(hex(0xe8f8ff), 0.45), withAlpha(hex(0x59c8f0), 0.5), 4, side - 4, 2.5);
    gloss(cr, side / 2.0 - 18, side / 2.0 - 20, 10, 6);
    ellipsePath(cr, side / 2.0 + 22, side / 2.0 + 20, 4, 4);
    fillFlat(cr, withAlpha(hex(0xffffff), 0.7));
    return canvas.take();
}

Image poisonCloud(int frame)
{
    const int side = 84;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    // Each row holds x, resting y and radius.
    static const double spots[6][3] = {{20, 62, 9}, {42, 68, 7}, {62, 60, 10}, {30, 42, 6}, {56, 38, 7}, {44, 26, 5}};
    for (int i = 0; i < 6; ++i) {
        // Bubbles rise and wrap after 14 pixels, each starting 3 further along than the last. The
        // second goes 3, 7, 11, then 15 wraps to 1.
        const double rise = std::fmod(frame * 4.0 + i * 3, 14.0);
        const double r = spots[i][2] * (0.8 + 0.1 * ((i + frame) % 3));
        ball(cr, spots[i][0], spots[i][1] - rise, r, r, hex(0x9be23c));
    }
    return canvas.take();
}

Image dizzyStars(int frame)
{
    const int w = 72;
    const int h = 40;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    ellipsePath(cr, w / 2.0, h / 2.0, 25, 8);
    strokeLine(cr, withAlpha(hex(0xb070ff), 0.6), 2.5);
    for (int i = 0; i < 3; ++i) {
        // Each frame moves the stars 40 degrees, so three frames cover the 120 degrees between
        // neighbours and the loop closes. The 24-degree spin adds up to 72, one fifth of a turn,
        // which a five-pointed star does not show. Both steps depend on effectFrameCount giving 3.
        const double a = frame * 2 * M_PI / 9 + i * 2 * M_PI / 3;
        const double x = w / 2.0 + std::cos(a) * 25;
        const double y = h / 2.0 + std::sin(a) * 8;
        starPath(cr, x, y, 5, 8, 3.6, frame * 24);
        fillShape(cr, hex(0xfff6a0), hex(0xffb52e), y - 8, y + 8, 1.8);
    }
    return canvas.take();
}

Image iceBlock(int frame)
{
    const int side = 88;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 6, 10, side - 12, side - 14, 12);
    fillShape(cr, withAlpha(hex(0xf4fcff), 0.55), withAlpha(hex(0x7fc8ff), 0.6), 10, side - 4, 2.5);
    gloss(cr, 26, 24, 12, 5);
    // Later frames add a crack. The second move_to starts a branch from the bend, and one stroke
    // draws both parts.
    if (frame > 0) {
        cairo_move_to(cr, 30, 40);
        cairo_line_to(cr, 44, 52);
        cairo_line_to(cr, 40, 66);
        cairo_move_to(cr, 44, 52);
        cairo_line_to(cr, 60, 48);
        strokeLine(cr, withAlpha(hex(0xffffff), 0.9), 2);
    }
    return canvas.take();
}

Image frostPatch(int frame, int frames)
{
    const int w = 84;
    const int h = 48;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // Runs from 0 to 1 inclusive. The test avoids dividing by zero when there is a single frame.
    const double t = frames > 1 ? frame / double(frames - 1) : 0;
    ellipsePath(cr, w / 2.0, h / 2.0 + 6, 36, 12);
    fillShape(cr, withAlpha(hex(0xffffff), 0.75), withAlpha(hex(0x9fd8ff), 0.7), h / 2.0 - 6, h / 2.0 + 18, 2);
    for (int i = 0; i < 5; ++i) {
        const double x = 14 + i * 14;
        // Odd flakes sit 8 pixels higher and are smaller, and all of them drift up 6 pixels over
        // the run. The highest reaches y = 8 with radius 5, still inside the canvas.
        const double y = h / 2.0 - 2 - (i % 2) * 8 - t * 6;
        starPath(cr, x, y, 6, 7 - (i % 2) * 2, 2.6, frame * 15);
        fillShape(cr, hex(0xffffff), hex(0x7fc8ff), y - 7, y + 7, 1.5);
    }
    return canvas.take();
}

}  // namespace

// The count sets both the number of pictures and the pace of those that divide by it. It must stay
// at 10 or below, because splash names begin at 11.
int effectFrameCount(int type)
{
    switch (type) {
    case TURRET_TOXIC:
    case TURRET_OCTOPUS: return 4;
    case TURRET_SUNFLOWER:
    case TURRET_SNOWFLAKE:
    case TURRET_CLUSTER_BOMB:
    case TURRET_ARROW: return 6;
    case TURRET_ROCKET: return 5;
    case TURRET_SKULL: return 3;
    default: return 2;
    }
}

// Zero skips the splash loop, so splash() never divides by a zero frame count.
int splashFrameCount(int type)
{
    switch (type) {
    case TURRET_SUNFLOWER:
    case TURRET_ROCKET:
    case TURRET_SNOWFLAKE: return 2;
    case TURRET_ARROW: return 3;
    default: return 0;
    }
}

void addEffectFrames(AssetSink& sink, Atlas& atlas, int type)
{
    const int frames = effectFrameCount(type);
    for (int i = 0; i < frames; ++i) {
        Image picture;
        // Status types have pictures of their own; every other type is drawn as a hit.
        switch (type) {
        case TURRET_BUBBLE: picture = bubbleCase(i); break;
        case TURRET_TOXIC: picture = poisonCloud(i); break;
        case TURRET_SKULL: picture = dizzyStars(i); break;
        case TURRET_SNOWBALL: picture = iceBlock(i); break;
        case TURRET_SNOWFLAKE: picture = frostPatch(i, frames); break;
        default: picture = hitEffect(type, i, frames); break;
        }
        addFramed(sink, atlas, effectName(type, i + 1), picture);
    }
    const int splashes = splashFrameCount(type);
    for (int i = 0; i < splashes; ++i) addFramed(sink, atlas, effectName(type, 11 + i), splash(type, i, splashes));
}

}  // namespace assetgen
