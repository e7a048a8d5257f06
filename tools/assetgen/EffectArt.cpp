// Effect pictures: bursts, splashes and the looks an enemy wears while slowed, stopped or poisoned.
#include "EffectArt.h"

#include "Draw.h"
#include "GameNames.h"
#include "TurretArt.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

std::string effectName(int type, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, "%sEffect%02d.png", kTurretNames[type], number);
    return name;
}

Image hitBurst(const Color& col, int frame, int frames, int side)
{
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double c = side / 2.0;
    const double t = frames > 1 ? frame / double(frames - 1) : 0.5;
    const double r = (side / 2.0 - 3) * (0.5 + 0.5 * t);
    const double alpha = 1.0 - 0.5 * t;
    starPath(cr, c, c, 8, r, r * 0.5, frame * 11);
    fillShape(cr, withAlpha(hex(0xffffff), alpha), withAlpha(col, alpha), c - r, c + r, 2);
    ellipsePath(cr, c, c, r * 0.35, r * 0.35);
    fillFlat(cr, withAlpha(hex(0xffffff), 0.8 * alpha));
    return canvas.take();
}

Image splash(int type, int frame, int frames)
{
    const int side = 160;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double c = side / 2.0;
    const double t = (frame + 1.0) / frames;
    const double r = 28 + 40 * t;
    Color inner = hex(0xfff07a);
    Color outer = hex(0xff7a1a);
    if (type == SNOWFLAKE) inner = hex(0xffffff), outer = hex(0x7fc8ff);
    if (type == SUNFLOWER) inner = hex(0xfff6b0), outer = hex(0xffc928);
    if (type == ARROW) inner = hex(0xfff6e0), outer = hex(0xd9a86a);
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

Image bubbleCase(int frame)
{
    const int side = 96;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double wobble = frame == 0 ? 0 : 2.5;
    ellipsePath(cr, side / 2.0, side / 2.0, 44 + wobble, 44 - wobble);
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
    static const double spots[6][3] = {{20, 60, 9}, {42, 66, 7}, {62, 58, 10}, {30, 38, 6}, {56, 34, 7}, {44, 18, 5}};
    for (int i = 0; i < 6; ++i) {
        const double rise = std::fmod(frame * 6.0 + i * 5, 20.0);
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
    ellipsePath(cr, w / 2.0, h / 2.0, 28, 10);
    strokeLine(cr, withAlpha(hex(0xb070ff), 0.6), 2.5);
    for (int i = 0; i < 3; ++i) {
        const double a = frame * 2 * M_PI / 9 + i * 2 * M_PI / 3;
        const double x = w / 2.0 + std::cos(a) * 28;
        const double y = h / 2.0 + std::sin(a) * 10;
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
    const double t = frames > 1 ? frame / double(frames - 1) : 0;
    ellipsePath(cr, w / 2.0, h / 2.0 + 6, 36, 12);
    fillShape(cr, withAlpha(hex(0xffffff), 0.75), withAlpha(hex(0x9fd8ff), 0.7), h / 2.0 - 6, h / 2.0 + 18, 2);
    for (int i = 0; i < 5; ++i) {
        const double x = 14 + i * 14;
        const double y = h / 2.0 - 2 - (i % 2) * 8 - t * 6;
        starPath(cr, x, y, 6, 7 - (i % 2) * 2, 2.6, frame * 15);
        fillShape(cr, hex(0xffffff), hex(0x7fc8ff), y - 7, y + 7, 1.5);
    }
    return canvas.take();
}

}  // namespace

int effectFrameCount(int type)
{
    switch (type) {
    case TOXIC:
    case OCTOPUS: return 4;
    case SUNFLOWER:
    case SNOWFLAKE:
    case CLUSTER_BOMB:
    case ARROW: return 6;
    case ROCKET: return 5;
    case SKULL: return 3;
    default: return 2;
    }
}

int splashFrameCount(int type)
{
    switch (type) {
    case SUNFLOWER:
    case ROCKET:
    case SNOWFLAKE: return 2;
    case ARROW: return 3;
    default: return 0;
    }
}

void addEffectFrames(Atlas& atlas, int type)
{
    const int frames = effectFrameCount(type);
    for (int i = 0; i < frames; ++i) {
        Image picture;
        switch (type) {
        case BUBBLE: picture = bubbleCase(i); break;
        case TOXIC: picture = poisonCloud(i); break;
        case SKULL: picture = dizzyStars(i); break;
        case SNOWBALL: picture = iceBlock(i); break;
        case SNOWFLAKE: picture = frostPatch(i, frames); break;
        case CLUSTER_BOMB:
        case ROCKET: picture = hitBurst(hex(0xff8a1a), i, frames, 64); break;
        default: picture = hitBurst(turretColor(type), i, frames, 52); break;
        }
        atlas.add(effectName(type, i + 1), picture);
    }
    const int splashes = splashFrameCount(type);
    for (int i = 0; i < splashes; ++i) atlas.add(effectName(type, 11 + i), splash(type, i, splashes));
}

}  // namespace assetgen
