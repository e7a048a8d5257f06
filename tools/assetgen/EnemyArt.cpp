// Enemy pictures, drawn in a 100-unit box centred on the origin and scaled to the body size.
#include "EnemyArt.h"

#include "Draw.h"
#include "GameNames.h"

#include <cmath>

namespace assetgen {

namespace {

Color kindColor(int group, int kind)
{
    static const std::uint32_t hues[kEnemyKinds] = {0x7ed957, 0xff9f43, 0x54a0ff, 0xee5a9e, 0xa66bd6,
                                                    0x2ed1a2, 0xffd93b, 0xe8554e, 0x3fb58a, 0xc7d0e0,
                                                    0x9b6b43, 0x6a5acd, 0xff7a2f};
    const Color base = hex(hues[kind - 1]);
    switch (group) {
    case 2: return mix(lighter(base, 0.35), hex(0xcfe8ff), 0.3);  // ice: pale and cool
    case 3: return mix(base, hex(0xe0b86a), 0.35);                // desert: sun-baked
    case 4: return lighter(base, 0.2);                            // sky: bright
    default: return base;                                         // meadow: full colour
    }
}

bool flies(int group, int kind) { return group > 1 || kind >= 12; }

void feet(cairo_t* cr, const Color& c, double y, double spread, int frame)
{
    const double step = frame == 0 ? 6 : -6;
    ball(cr, -spread + step, y, 9, 6, darker(c, 0.3), false);
    ball(cr, spread - step, y, 9, 6, darker(c, 0.3), false);
}

void wings(cairo_t* cr, const Color& c, double y, double reach, int frame)
{
    const double lift = frame == 0 ? -14 : 6;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, side * reach * 0.45, y);
        cairo_curve_to(cr, side * reach * 0.9, y + lift - 14, side * reach * 1.25, y + lift - 4, side * reach * 1.2,
                       y + lift + 8);
        cairo_curve_to(cr, side * reach, y + 6, side * reach * 0.7, y + 10, side * reach * 0.45, y + 8);
        cairo_close_path(cr);
        fillShape(cr, hex(0xffffff), lighter(c, 0.5), y + lift - 14, y + 12);
    }
}

void themeHat(cairo_t* cr, int group, double topY)
{
    switch (group) {
    case 1: {  // a sprout
        cairo_move_to(cr, 0, topY + 4);
        cairo_line_to(cr, 0, topY - 8);
        strokeLine(cr, outlineColor(), 5);
        cairo_move_to(cr, 0, topY + 4);
        cairo_line_to(cr, 0, topY - 8);
        strokeLine(cr, hex(0x4e9e2e), 2.5);
        ellipsePath(cr, 7, topY - 10, 8, 4.5);
        fillShape(cr, hex(0x9be86a), hex(0x4e9e2e), topY - 15, topY - 5, 2);
        break;
    }
    case 2: {  // a woolly hat
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, topY + 8, 16, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, hex(0x6fa8ff), hex(0x2f6fd0), topY - 8, topY + 8, 2.5);
        ball(cr, 0, topY - 10, 6, 6, hex(0xffffff), false);
        break;
    }
    case 3: {  // a sun hat
        ellipsePath(cr, 0, topY + 6, 24, 6);
        fillShape(cr, hex(0xf6dc9a), hex(0xc9a050), topY, topY + 12, 2.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, topY + 4, 12, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, hex(0xf6dc9a), hex(0xd9b060), topY - 8, topY + 4, 2.5);
        break;
    }
    default: {  // a little cloud halo
        ellipsePath(cr, 0, topY - 6, 16, 5);
        strokeLine(cr, outlineColor(), 6);
        ellipsePath(cr, 0, topY - 6, 16, 5);
        strokeLine(cr, hex(0xfff6a0), 3);
        break;
    }
    }
}

// Draws kind `kind`; returns the y of the top of its head for the theme's hat.
double drawBody(cairo_t* cr, int kind, const Color& c, int frame)
{
    const double bob = frame == 0 ? -2 : 2;
    switch (kind) {
    case 1:
        feet(cr, c, 36, 14, frame);
        ellipsePath(cr, 0, 10 + bob, 34, 28);
        fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -18, 38);
        eyes(cr, 4, 4 + bob, 20, 6, 0.5);
        smile(cr, 4, 18 + bob, 12, 5);
        return -18 + bob;
    case 2: {
        feet(cr, c, 38, 12, frame);
        roundRectPath(cr, -22, -26 + bob, 44, 64, 22);
        fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -26, 38);
        cairo_move_to(cr, 8, -26 + bob);
        cairo_curve_to(cr, 10, -36, 16, -40, 18, -44 + bob);
        strokeLine(cr, outlineColor(), 3);
        ball(cr, 18, -44 + bob, 5, 5, hex(0xffd93b), false);
        eyes(cr, 4, -6 + bob, 18, 6, 0.5);
        smile(cr, 4, 10 + bob, 12, 4);
        return -26 + bob;
    }
    case 3:
        feet(cr, c, 38, 16, frame);
        roundRectPath(cr, -30, -20 + bob, 60, 56, 12);
        fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -20, 36);
        roundRectPath(cr, -20, 14 + bob, 40, 12, 5);
        fillFlat(cr, withAlpha(darker(c, 0.3), 0.5));
        eyes(cr, 4, -2 + bob, 22, 6.5, 0.5);
        return -20 + bob;
    case 4: {
        feet(cr, c, 38, 13, frame);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -34 + bob);
        cairo_curve_to(cr, 22, -10 + bob, 34, 34 + bob, 0, 36 + bob);
        cairo_curve_to(cr, -34, 34 + bob, -22, -10 + bob, 0, -34 + bob);
        cairo_close_path(cr);
        fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -34, 36);
        eyes(cr, 4, 8 + bob, 18, 5.5, 0.5);
        smile(cr, 4, 22 + bob, 10, 4);
        return -30 + bob;
    }
    case 5:
        feet(cr, c, 38, 13, frame);
        starPath(cr, 0, 6 + bob, 12, 36, 27, frame * 15);
        fillShape(cr, lighter(c, 0.35), darker(c, 0.2), -30, 42);
        eyes(cr, 3, 2 + bob, 18, 6, 0.5);
        smile(cr, 3, 16 + bob, 10, -3);
        return -26 + bob;
    case 6: {
        for (int i = 2; i >= 0; --i) {
            const double x = -24 + i * 22;
            const double y = 18 + (i % 2 == frame ? -4 : 0);
            ball(cr, x, y, 17, 16, i == 2 ? c : darker(c, 0.08 * (2 - i)), i == 2);
        }
        eyes(cr, 24, 12 + (frame == 0 ? -4 : 0), 14, 5, 0.6);
        return 0;
    }
    case 7: {
        feet(cr, c, 38, 10, frame);
        const double tail[] = {-30, 4 + bob, -46, -8 + bob, -42, 14 + bob};
        polygonPath(cr, tail, 3);
        fillShape(cr, c, darker(c, 0.2), -8, 14);
        ellipsePath(cr, 0, 10 + bob, 32, 28);
        fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -18, 38);
        const double beak[] = {28, 2 + bob, 44, 8 + bob, 28, 14 + bob};
        polygonPath(cr, beak, 3);
        fillShape(cr, hex(0xffc94a), hex(0xf08a1a), 2, 14, 2);
        eyes(cr, 10, -2 + bob, 16, 5.5, 0.7);
        return -18 + bob;
    }
    case 8: {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, i * 18, 24 + bob);
            cairo_line_to(cr, i * 22 + (frame == 0 ? 6 : -6), 42);
            strokeLine(cr, outlineColor(), 4);
        }
        ellipsePath(cr, 0, 8 + bob, 40, 30);
        fillShape(cr, lighter(c, 0.3), darker(c, 0.25), -22, 38);
        cairo_move_to(cr, 0, -20 + bob);
        cairo_line_to(cr, 0, 36 + bob);
        strokeLine(cr, outlineColor(), 2.5);
        ball(cr, 36, 4 + bob, 14, 13, darker(c, 0.3));
        eyes(cr, 40, 0 + bob, 10, 4, 0.7);
        return -20 + bob;
    }
    case 9: {
        feet(cr, c, 38, 20, frame);
        ball(cr, 34, 10 + bob, 13, 12, hex(0xb8e08a));
        eyes(cr, 37, 6 + bob, 10, 4, 0.7);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 26 + bob, 36, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, lighter(c, 0.3), darker(c, 0.25), -10, 26);
        starPath(cr, 0, 10 + bob, 6, 12, 9, 0);
        fillFlat(cr, withAlpha(darker(c, 0.35), 0.6));
        return -10 + bob;
    }
    case 10: {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -4 + bob, 30, M_PI, 2 * M_PI);
        const double wave = frame == 0 ? 5 : -5;
        cairo_line_to(cr, 30, 34 + bob);
        cairo_curve_to(cr, 20, 28 + wave, 15, 40 - wave, 10, 34 + bob);
        cairo_curve_to(cr, 4, 28 + wave, -4, 40 - wave, -10, 34 + bob);
        cairo_curve_to(cr, -15, 28 + wave, -20, 40 - wave, -30, 34 + bob);
        cairo_close_path(cr);
        fillShape(cr, lighter(c, 0.5), c, -34, 38);
        eyes(cr, 4, -4 + bob, 18, 6, 0.4);
        ellipsePath(cr, 4, 12 + bob, 5, 6);
        fillFlat(cr, outlineColor());
        return -34 + bob;
    }
    case 11: {
        feet(cr, c, 38, 16, frame);
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, side * 18, -14 + bob);
            cairo_curve_to(cr, side * 34, -20 + bob, side * 40, -34 + bob, side * 34, -44 + bob);
            cairo_curve_to(cr, side * 30, -32 + bob, side * 24, -26 + bob, side * 10, -22 + bob);
            cairo_close_path(cr);
            fillShape(cr, hex(0xfff6e0), hex(0xd8c8a8), -44, -14, 2.5);
        }
        ellipsePath(cr, 0, 10 + bob, 36, 30);
        fillShape(cr, lighter(c, 0.3), darker(c, 0.2), -20, 40);
        ellipsePath(cr, 4, 22 + bob, 14, 9);
        fillShape(cr, hex(0xffc0b0), hex(0xe89080), 13, 31, 2);
        eyes(cr, 4, 2 + bob, 22, 6, 0.4);
        return -20 + bob;
    }
    case 12: {
        for (int side = -1; side <= 1; side += 2) {
            const double up = frame == 0 ? -18 : 10;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, side * 14, -4);
            cairo_line_to(cr, side * 46, -12 + up);
            cairo_line_to(cr, side * 40, 8 + up * 0.5);
            cairo_line_to(cr, side * 30, 2 + up * 0.5);
            cairo_line_to(cr, side * 22, 16);
            cairo_close_path(cr);
            fillShape(cr, darker(c, 0.1), darker(c, 0.35), -30, 20);
        }
        ball(cr, 0, 2 + bob, 24, 24, c);
        for (int side = -1; side <= 1; side += 2) {
            const double ear[] = {side * 8.0, -18 + bob, side * 18.0, -34 + bob, side * 20.0, -12 + bob};
            polygonPath(cr, ear, 3);
            fillShape(cr, c, darker(c, 0.2), -34, -12, 2.5);
        }
        eyes(cr, 0, -2 + bob, 16, 5.5, 0.3);
        return -26 + bob;
    }
    default: {
        feet(cr, c, 40, 20, frame);
        ellipsePath(cr, 0, 10 + bob, 42, 32);
        fillShape(cr, lighter(c, 0.35), darker(c, 0.2), -22, 42);
        const double crown[] = {-18,       -18 + bob, -18,       -38 + bob, -9,        -28 + bob, 0,
                                -42 + bob, 9,         -28 + bob, 18,        -38 + bob, 18,        -18 + bob};
        polygonPath(cr, crown, 7);
        fillShape(cr, hex(0xfff2a0), hex(0xffb52e), -42, -18, 2.5);
        ball(cr, 0, -26 + bob, 3.5, 3.5, hex(0xe8413c), false);
        eyes(cr, 4, 4 + bob, 24, 7, 0.4);
        smile(cr, 4, 20 + bob, 18, 6);
        return -46 + bob;
    }
    }
}

}  // namespace

int enemySide(int group, int kind)
{
    if (group == 1) return kind <= 7 ? 70 : kind <= 12 ? 90 : 110;
    if (kind <= 6) return 70;
    if (kind <= 12) return 80;
    return group == 3 ? 110 : 100;
}

Image enemyImage(int group, int kind, int frame)
{
    const int side = enemySide(group, kind);
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, side / 2.0, side / 2.0);
    const double scale = side / 100.0;
    cairo_scale(cr, scale, scale);
    const Color c = kindColor(group, kind);
    shadow(cr, 0, 44, 30, 5, flies(group, kind) ? 0.15 : 0.25);
    if (flies(group, kind) && kind != 12) wings(cr, c, -4, 34, frame);
    const double top = drawBody(cr, kind, c, frame);
    // Kinds 12 and 13 carry their own ears and crown.
    if (kind != 12 && kind != 13 && kind != 6) themeHat(cr, group, top);
    return canvas.take();
}

}  // namespace assetgen
