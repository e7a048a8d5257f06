// Turret pictures: the tops of the three levels fitted to their frame, the bases, icons and portraits.
#include "TurretArt.h"

#include "GameNames.h"
#include "TurretTops.h"

#include <cmath>

namespace assetgen {

namespace {

const Color kGold = hex(0xffc928);

// The look of the top's level: a soft glow in the turret's colour behind level 3.
void levelGlow(cairo_t* cr, int type)
{
    const Color c = lighter(turretColor(type), 0.2);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 6, 0, 0, 28);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 0.7, c.r, c.g, c.b, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void drawBase(cairo_t* cr, int type, int level)
{
    // A stone pedestal tinted with the turret's colour: it stands apart from every theme's ground.
    const Color c = mix(darker(turretColor(type), 0.25), hex(0x8a8078), 0.35);
    shadow(cr, 0, 18, 25, 6, 0.38);
    roundRectPath(cr, -22, -6, 44, 26, 12);
    fillShape(cr, lighter(c, 0.25), darker(c, 0.25), -6, 20);
    ellipsePath(cr, 0, -6, 22, 9);
    fillShape(cr, lighter(c, 0.55), lighter(c, 0.2), -15, 3);
    if (level >= 1) {
        roundRectPath(cr, -22, 6, 44, 6, 3);
        fillShape(cr, lighter(kGold, 0.3), darker(kGold, 0.15), 6, 12, 1.8);
    }
    if (level >= 2) {
        for (int side = -1; side <= 1; side += 2) {
            starPath(cr, side * 15, 14, 5, 5.5, 2.5, 0);
            fillShape(cr, hex(0xfff2a0), kGold, 8, 20, 1.5);
        }
    }
}

}  // namespace

Color turretColor(int type)
{
    static const std::uint32_t colours[kTurretTypeCount] = {0x6cc24a, 0x3fcf8a, 0x8a6cff, 0x59c8f0, 0xa04fd0, 0xffd23f,
                                                            0xbfe8ff, 0xff6a2b, 0xffb52e, 0x5fe0e8, 0xeee4cf, 0xe8413c,
                                                            0x59606e, 0xb07a43, 0xe53b3b, 0xff7fb0, 0xffcf33, 0xf4f8ff};
    return hex(colours[type]);
}

bool hasTurretDrawing(int type) { return findTop(type) != nullptr; }

// The top of one level and frame about the origin, in top units, with the level's badge.
void drawLevelTop(cairo_t* cr, TopDrawing top, int type, int level, int frame)
{
    if (frame == 1 && type != TURRET_ELECTRONIC_BALL) {
        cairo_translate(cr, 0, 1.5);
        cairo_scale(cr, 1.03, 0.94);
    }
    top(cr, TopPose{level, frame});
    if (level >= 1) {
        starPath(cr, 17, 17, 5, 5 + level, 2.4 + level * 0.4, 0);
        fillShape(cr, level == 2 ? hex(0xfff2a0) : hex(0xffffff), level == 2 ? kGold : hex(0xb8c4d0), 10, 24, 1.5);
    }
}

Image turretTopImage(int type, int level, int frame)
{
    Canvas canvas(kTurretTopSide, kTurretTopSide);
    cairo_t* cr = canvas.cr();
    const TopDrawing top = findTop(type);
    if (!top) return canvas.take();
    // The largest look of the kind (level 3, every frame) fills the frame; the lower levels are
    // smaller tops inside the same frame, so each upgrade also grows the turret.
    std::vector<std::function<void(cairo_t*)>> largest;
    const int frames = type == TURRET_ELECTRONIC_BALL ? 4 : 3;
    for (int f = 0; f < frames; ++f) largest.push_back([=](cairo_t* c) { drawLevelTop(c, top, type, 2, f); });
    const double fit = fittingScale(kTurretTopSide, kTurretTopSide, 1.0, 1.0, largest);
    cairo_translate(cr, kTurretTopSide / 2.0, kTurretTopSide / 2.0);
    if (level == 2) levelGlow(cr, type);
    const double scale = fit * (0.86 + 0.07 * level);
    cairo_scale(cr, scale, scale);
    drawLevelTop(cr, top, type, level, frame);
    return canvas.take();
}

bool hasLevelBases(int type)
{
    return type != TURRET_GOURD && type != TURRET_FIRE_GOURD && type != TURRET_ELECTRONIC_BALL &&
           type != TURRET_MUSHROOM && type != TURRET_PLANE;
}

Image turretBaseImage(int type, int level)
{
    Canvas canvas(kTurretBaseSide, kTurretBaseSide);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, kTurretBaseSide / 2.0, kTurretBaseSide / 2.0 + 2);
    drawBase(cr, type, level);
    return canvas.take();
}

void drawTurretPortrait(cairo_t* cr, int type, double cx, double cy, double side)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, side / 60.0, side / 60.0);
    if (type != TURRET_ELECTRONIC_BALL && type != TURRET_MUSHROOM && type != TURRET_PLANE) {
        cairo_save(cr);
        cairo_translate(cr, 0, 4);
        drawBase(cr, type, 0);
        cairo_restore(cr);
    }
    cairo_scale(cr, 0.92, 0.92);
    if (const TopDrawing top = findTop(type)) top(cr, TopPose{0, 0});
    cairo_restore(cr);
}

Image turretIconImage(int type)
{
    Canvas canvas(kTurretIconSide, kTurretIconSide);
    cairo_t* cr = canvas.cr();
    const double c = kTurretIconSide / 2.0;
    ellipsePath(cr, c, c, 29, 29);
    fillShape(cr, hex(0xfffaf0), hex(0xf0dcb4), c - 29, c + 29, 2.5);
    ellipsePath(cr, c, c, 25, 25);
    fillFlat(cr, withAlpha(lighter(turretColor(type), 0.55), 0.6));
    drawTurretPortrait(cr, type, c, c, 46);
    return canvas.take();
}

}  // namespace assetgen
