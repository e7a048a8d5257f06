// Turret pictures. Every top is drawn in a 60-unit box centred on the origin, pointing up.
#include "TurretArt.h"

#include "GameNames.h"

#include <cmath>

namespace assetgen {

namespace {

const Color kGold = hex(0xffc928);
const Color kWhite = hex(0xffffff);

void nozzle(cairo_t* cr, double w, double top, double bottom, const Color& c)
{
    roundRectPath(cr, -w / 2, top, w, bottom - top, w * 0.3);
    fillShape(cr, lighter(c, 0.3), darker(c, 0.25), top, bottom);
}

void muzzleFlash(cairo_t* cr, double y, double r, const Color& c)
{
    starPath(cr, 0, y, 8, r, r * 0.45, 0);
    fillShape(cr, hex(0xffffe0), c, y - r, y + r, 1.5);
}

void leaf(cairo_t* cr, double angleDegrees, double length, double width, const Color& c)
{
    cairo_save(cr);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, width, -length * 0.3, width, -length * 0.8, 0, -length);
    cairo_curve_to(cr, -width, -length * 0.8, -width, -length * 0.3, 0, 0);
    cairo_close_path(cr);
    fillShape(cr, lighter(c, 0.3), darker(c, 0.15), -length, 0);
    cairo_restore(cr);
}

// The shape of each top; `shot` is 0..1 how far into the firing pose the picture is.
void drawTop(cairo_t* cr, int type, int frame)
{
    const Color c = turretColor(type);
    const bool firing = frame == 2;
    switch (type) {
    case GOURD:
    case FIRE_GOURD: {
        nozzle(cr, 9, -27, -8, type == GOURD ? hex(0x8a5a2b) : hex(0x5a3a2a));
        ball(cr, 0, 8, 16, 15, c);
        ball(cr, 0, -9, 10, 9, c);
        leaf(cr, 35, 12, 5, hex(0x4e9e2e));
        if (type == FIRE_GOURD) {
            starPath(cr, 0, 9, 5, 7, 3.5, 0);
            fillShape(cr, hex(0xfff07a), hex(0xff9a2e), 2, 16, 1.2);
        }
        if (firing) muzzleFlash(cr, -27, 7, type == GOURD ? hex(0x9be86a) : hex(0xff7a1a));
        break;
    }
    case CLOVER: {
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, (45 + 90 * i) * M_PI / 180 + (firing ? 0.3 : 0));
            ball(cr, 0, -11, 10, 11, c, false);
            cairo_restore(cr);
        }
        ball(cr, 0, 0, 6, 6, lighter(c, 0.4));
        break;
    }
    case ELECTRONIC_BALL: {
        const double spin = frame * 22.5;
        starPath(cr, 0, 0, 8, 25, 14, spin);
        fillShape(cr, withAlpha(hex(0xe6dcff), 0.9), withAlpha(c, 0.9), -25, 25, 1.5);
        ball(cr, 0, 0, 16, 16, c);
        cairo_save(cr);
        cairo_rotate(cr, spin * M_PI / 180);
        cairo_move_to(cr, -8, -6);
        cairo_line_to(cr, -1, -1);
        cairo_line_to(cr, -4, 3);
        cairo_line_to(cr, 7, 8);
        strokeLine(cr, hex(0xfff6a0), 2.4);
        cairo_restore(cr);
        break;
    }
    case BUBBLE: {
        nozzle(cr, 12, -26, -10, hex(0x3d8fcf));
        ball(cr, 0, 4, 17, 17, c);
        ball(cr, 9, -14, 5, 5, lighter(c, 0.4));
        if (firing) ball(cr, 0, -27, 8, 8, withAlpha(lighter(c, 0.5), 0.9));
        break;
    }
    case TOXIC: {
        nozzle(cr, 10, -27, -6, hex(0x5c3a7a));
        ball(cr, 0, 7, 17, 16, c);
        ellipsePath(cr, 0, 12, 13, 8);
        fillShape(cr, hex(0xc9f76a), hex(0x6fb51f), 4, 20, 1.5);
        ball(cr, -5, 10, 2.5, 2.5, hex(0xe9ffb0), false);
        if (firing) muzzleFlash(cr, -27, 7, hex(0x9be23c));
        break;
    }
    case SUNFLOWER:
    case SUNSHINE: {
        const int petals = type == SUNFLOWER ? 10 : 12;
        const double turn = firing ? 15 : 0;
        for (int i = 0; i < petals; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, (i * 360.0 / petals + turn) * M_PI / 180);
            if (type == SUNFLOWER) {
                ball(cr, 0, -19, 5.5, 9, c, false);
            } else {
                const double ray[] = {-5, -15, 0, -28, 5, -15};
                polygonPath(cr, ray, 3);
                fillShape(cr, hex(0xffef8a), c, -28, -15, 2);
            }
            cairo_restore(cr);
        }
        ball(cr, 0, 0, 13, 13, type == SUNFLOWER ? hex(0x8a5a2b) : hex(0xffdb4d));
        eyes(cr, 0, -2, 9, 2.6);
        smile(cr, 0, 4, 8, 3);
        break;
    }
    case SNOWFLAKE: {
        cairo_save(cr);
        cairo_rotate(cr, firing ? 0.26 : 0);
        for (int i = 0; i < 6; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 3);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, -25);
            cairo_move_to(cr, 0, -15);
            cairo_line_to(cr, -6, -21);
            cairo_move_to(cr, 0, -15);
            cairo_line_to(cr, 6, -21);
            strokeLine(cr, outlineColor(), 7.5);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, -25);
            cairo_move_to(cr, 0, -15);
            cairo_line_to(cr, -6, -21);
            cairo_move_to(cr, 0, -15);
            cairo_line_to(cr, 6, -21);
            strokeLine(cr, c, 3.5);
            cairo_restore(cr);
        }
        cairo_restore(cr);
        ball(cr, 0, 0, 9, 9, lighter(c, 0.3));
        break;
    }
    case ICEPICK: {
        const double lift = firing ? -3 : 0;
        const double shard[] = {0, -28 + lift, 8, -6, 0, 10, -8, -6};
        polygonPath(cr, shard, 4);
        fillShape(cr, hex(0xeaffff), c, -28, 10);
        const double left[] = {-8, -16, -2, 2, -10, 14, -18, 0};
        polygonPath(cr, left, 4);
        fillShape(cr, hex(0xd8fbff), darker(c, 0.1), -16, 14);
        const double right[] = {8, -16, 18, 0, 10, 14, 2, 2};
        polygonPath(cr, right, 4);
        fillShape(cr, hex(0xd8fbff), darker(c, 0.1), -16, 14);
        break;
    }
    case SKULL: {
        nozzle(cr, 10, -27, -10, hex(0x4b3a5a));
        ball(cr, 0, 2, 17, 15, c);
        roundRectPath(cr, -9, 10, 18, 9, 3);
        fillShape(cr, c, darker(c, 0.15), 10, 19);
        ellipsePath(cr, -6, 2, 4.5, 5);
        fillFlat(cr, hex(0x3a2a4a));
        ellipsePath(cr, 6, 2, 4.5, 5);
        fillFlat(cr, hex(0x3a2a4a));
        if (firing) muzzleFlash(cr, -27, 7, hex(0xb070ff));
        break;
    }
    case MUSHROOM: {
        roundRectPath(cr, -8, 0, 16, 18, 6);
        fillShape(cr, hex(0xfff6e0), hex(0xe8d8b8), 0, 18);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 4, firing ? 25 : 23, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, lighter(c, 0.25), darker(c, 0.15), -20, 4);
        ball(cr, -10, -6, 4, 3.5, kWhite, false);
        ball(cr, 5, -12, 4.5, 4, kWhite, false);
        ball(cr, 13, -3, 3, 3, kWhite, false);
        eyes(cr, 0, 9, 7, 2.2);
        break;
    }
    case CLUSTER_BOMB: {
        nozzle(cr, 13, -26, -6, hex(0x2f323a));
        ball(cr, 0, 6, 18, 17, c);
        cairo_move_to(cr, 10, -6);
        cairo_curve_to(cr, 16, -12, 20, -8, 22, -16);
        strokeLine(cr, hex(0xb08a5a), 2.5);
        starPath(cr, 22, -17, 6, 5, 2.2, frame * 20);
        fillShape(cr, hex(0xfff07a), hex(0xff8a1a), -22, -12, 1);
        if (firing) muzzleFlash(cr, -26, 8, hex(0xff8a1a));
        break;
    }
    case ARROW: {
        cairo_move_to(cr, -22, 2);
        cairo_curve_to(cr, -14, -12, 14, -12, 22, 2);
        strokeLine(cr, outlineColor(), 8);
        cairo_move_to(cr, -22, 2);
        cairo_curve_to(cr, -14, -12, 14, -12, 22, 2);
        strokeLine(cr, c, 4);
        const double pull = firing ? -6 : 0;
        cairo_move_to(cr, -22, 2);
        cairo_line_to(cr, 0, 14 + pull);
        cairo_line_to(cr, 22, 2);
        strokeLine(cr, hex(0xf4ecd8), 1.5);
        roundRectPath(cr, -3, -22 + pull, 6, 36, 2);
        fillShape(cr, hex(0xd9a86a), hex(0x8a5a2b), -22, 14);
        const double head[] = {0, -30 + pull, 6, -20 + pull, -6, -20 + pull};
        polygonPath(cr, head, 3);
        fillShape(cr, hex(0xe8eef4), hex(0x9aa8b8), -30, -20, 2);
        break;
    }
    case ROCKET: {
        const double lift = firing ? -4 : 0;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -28 + lift);
        cairo_curve_to(cr, 10, -20 + lift, 10, 4 + lift, 8, 14 + lift);
        cairo_line_to(cr, -8, 14 + lift);
        cairo_curve_to(cr, -10, 4 + lift, -10, -20 + lift, 0, -28 + lift);
        cairo_close_path(cr);
        fillShape(cr, hex(0xffffff), hex(0xd8dce8), -28, 14);
        const double tip[] = {0, -28 + lift, 7, -18 + lift, -7, -18 + lift};
        polygonPath(cr, tip, 3);
        fillShape(cr, lighter(c, 0.2), c, -28, -18, 2);
        const double finL[] = {-8, 4 + lift, -16, 18 + lift, -8, 14 + lift};
        polygonPath(cr, finL, 3);
        fillShape(cr, c, darker(c, 0.2), 4, 18, 2);
        const double finR[] = {8, 4 + lift, 16, 18 + lift, 8, 14 + lift};
        polygonPath(cr, finR, 3);
        fillShape(cr, c, darker(c, 0.2), 4, 18, 2);
        ball(cr, 0, -6 + lift, 4, 4, hex(0x59c8f0));
        if (firing) {
            starPath(cr, 0, 20, 6, 8, 4, 0);
            fillShape(cr, hex(0xfff07a), hex(0xff7a1a), 12, 28, 1.2);
        }
        break;
    }
    case OCTOPUS: {
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, (i * 45 + 22.5) * M_PI / 180);
            ball(cr, 0, firing ? -22 : -19, 4.5, 8, darker(c, 0.05), false);
            cairo_restore(cr);
        }
        ball(cr, 0, 0, 17, 16, c);
        eyes(cr, 0, -3, 12, 3.6);
        ellipsePath(cr, 0, 7, 3, firing ? 3.5 : 2);
        fillFlat(cr, outlineColor());
        break;
    }
    case PLANE: {
        roundRectPath(cr, -28, -6, 56, 12, 6);
        fillShape(cr, hex(0x7fc8ff), hex(0x3d8fcf), -6, 6);
        roundRectPath(cr, -13, 14, 26, 7, 3.5);
        fillShape(cr, hex(0x7fc8ff), hex(0x3d8fcf), 14, 21);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -27);
        cairo_curve_to(cr, 9, -22, 8, 14, 3, 22);
        cairo_line_to(cr, -3, 22);
        cairo_curve_to(cr, -8, 14, -9, -22, 0, -27);
        cairo_close_path(cr);
        fillShape(cr, lighter(c, 0.3), darker(c, 0.1), -27, 22);
        ellipsePath(cr, 0, -12, 4, 6);
        fillShape(cr, hex(0xe0f4ff), hex(0x59a8e0), -18, -6, 1.5);
        if (firing) muzzleFlash(cr, 0, 6, hex(0xff5a5a));
        break;
    }
    case SNOWBALL: {
        ball(cr, 0, 0, firing ? 21 : 19, firing ? 21 : 19, c);
        roundRectPath(cr, -18, 6, 36, 7, 3);
        fillShape(cr, hex(0x6fa8ff), hex(0x2f6fd0), 6, 13, 2);
        eyes(cr, 0, -5, 12, 3.2);
        const double nose[] = {-2, 0, 2, 0, 0, 5};
        polygonPath(cr, nose, 3);
        fillShape(cr, hex(0xffa040), hex(0xe86a1a), 0, 5, 1.2);
        break;
    }
    default: break;
    }
}

void drawBase(cairo_t* cr, int type, int level)
{
    const Color c = darker(turretColor(type), 0.25);
    shadow(cr, 0, 17, 24, 6);
    roundRectPath(cr, -22, -6, 44, 26, 12);
    fillShape(cr, lighter(c, 0.25), darker(c, 0.2), -6, 20);
    ellipsePath(cr, 0, -6, 22, 9);
    fillShape(cr, lighter(c, 0.45), lighter(c, 0.1), -15, 3);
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
    static const std::uint32_t colours[kTurretCount] = {0x6cc24a, 0x3fcf8a, 0x8a6cff, 0x59c8f0, 0xa04fd0, 0xffd23f,
                                                        0xbfe8ff, 0xff6a2b, 0xffb52e, 0x5fe0e8, 0xeee4cf, 0xe8413c,
                                                        0x59606e, 0xb07a43, 0xe53b3b, 0xff7fb0, 0xffcf33, 0xf4f8ff};
    return hex(colours[type]);
}

Image turretTopImage(int type, int level, int frame)
{
    Canvas canvas(kTurretTopSide, kTurretTopSide);
    cairo_t* cr = canvas.cr();
    const double scale = 0.93 + 0.06 * level;
    cairo_translate(cr, kTurretTopSide / 2.0, kTurretTopSide / 2.0);
    cairo_scale(cr, scale, scale);
    if (frame == 1 && type != ELECTRONIC_BALL) {
        cairo_translate(cr, 0, 2);
        cairo_scale(cr, 1.05, 0.93);
    }
    drawTop(cr, type, frame);
    if (level == 2) {
        starPath(cr, 15, 15, 5, 6, 2.8, 0);
        fillShape(cr, hex(0xfff2a0), kGold, 9, 21, 1.5);
    }
    return canvas.take();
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
    if (type != ELECTRONIC_BALL && type != MUSHROOM && type != PLANE) {
        cairo_save(cr);
        cairo_translate(cr, 0, 4);
        drawBase(cr, type, 0);
        cairo_restore(cr);
    }
    cairo_scale(cr, 0.85, 0.85);
    drawTop(cr, type, 0);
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
