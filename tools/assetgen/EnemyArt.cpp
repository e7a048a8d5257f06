// Enemy pictures, drawn in a 100-unit box centred on the origin and scaled to the body size.
#include "EnemyArt.h"

#include "Draw.h"
#include "GameNames.h"

#include <cmath>

namespace assetgen {

namespace {

// Each theme's own palette, chosen against that theme's ground: full meadow colours, deep cool
// colours on the pale ice, warm rust and plum on the sand, bright candy colours on the sky.
Color kindColor(int group, int kind)
{
    // One row per theme and one column per kind, so a new theme or kind needs its colours here
    // too.
    static const std::uint32_t palettes[kThemeCount][kEnemyKinds] = {
        {0x7ed957, 0xff9f43, 0x54a0ff, 0xee5a9e, 0xa66bd6, 0x2ed1a2, 0xffd93b, 0xe8554e, 0x3fb58a, 0xc7d0e0, 0x9b6b43,
         0x6a5acd, 0xff7a2f},
        {0x2f5fd0, 0x7a3fc0, 0x14857a, 0xc0306a, 0x3a4a9a, 0x1f8fb0, 0x5a4ab8, 0xb0305a, 0x2a7a5a, 0x4a5a8a, 0x8a3a9a,
         0x3050a0, 0x2a6ad8},
        {0xc0462a, 0x8a3a7a, 0x2f8a6a, 0xd06a2a, 0x6a3aa0, 0x1f7a9a, 0xa03a3a, 0x5a7a2a, 0x9a5a3a, 0x3a5aa0, 0xb04a6a,
         0x4a3a8a, 0x9a3a8a},
        {0xff5a8a, 0xff8a2a, 0x9a4ad8, 0xe83a5a, 0xffb820, 0x3ab05a, 0xd04ab0, 0xff6a4a, 0x6a4ad0, 0x2a9a7a, 0xc07a2a,
         0x8a3ac0, 0xff5ab0},
    };
    // Group and kind both count from 1. Groups past the last theme start again at the first row,
    // but kind does not wrap and must lie within the table.
    return hex(palettes[(group - 1) % kThemeCount][kind - 1]);
}

// Only the sky's enemies take wings; kinds 12 and 13 fly everywhere.
bool flies(int group, int kind) { return group == 4 || kind >= 12; }

// The feet move in opposite directions. With a spread of 14 they stand at -8 and 8 in frame 0 and
// at -20 and 20 in frame 1.
void feet(cairo_t* cr, const Color& c, double y, double spread, int frame)
{
    const double step = frame == 0 ? 6 : -6;
    ball(cr, -spread + step, y, 9, 6, darker(c, 0.3), false);
    ball(cr, spread - step, y, 9, 6, darker(c, 0.3), false);
}

void wings(cairo_t* cr, const Color& c, double y, double reach, int frame)
{
    // Negative y is up, so frame 0 raises the tips and frame 1 lowers them. The root does not use
    // lift and stays attached to the body.
    const double lift = frame == 0 ? -14 : 6;
    // Side takes -1 and 1 and multiplies each x, which mirrors one wing into two.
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

// The detail that tells a theme's enemies apart at a glance.
void themeDetail(cairo_t* cr, int group, double topY)
{
    switch (group) {
    case 1: {  // a sprout
        // The stem is built twice because strokeLine consumes the path: 5 wide in the outline
        // colour, then 2.5 wide in green. It starts 4 below the head's top so that no gap shows.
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
    case 2: {  // a red knitted hat with a white band and bobble
        cairo_new_sub_path(cr);
        // With y pointing down, the arc from pi to 2 pi passes over the top and makes a dome;
        // closing it draws the flat lower edge.
        cairo_arc(cr, 0, topY + 9, 18, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, hex(0xff5a4a), hex(0xc8202a), topY - 9, topY + 9, 2.5);
        // Drawn after the dome to cover its flat edge at topY + 9; the band spans topY + 4 to topY
        // + 11.
        roundRectPath(cr, -19, topY + 4, 38, 7, 3.5);
        fillShape(cr, hex(0xffffff), hex(0xdde8f0), topY + 4, topY + 11, 2);
        ball(cr, 0, topY - 11, 6.5, 6.5, hex(0xffffff), false);
        break;
    }
    case 3: {  // a wide straw hat with a red band
        // Brim first, then the crown standing on it, then the band across the foot of the crown.
        ellipsePath(cr, 0, topY + 6, 27, 6.5);
        fillShape(cr, hex(0xfff0b0), hex(0xd8a848), topY, topY + 12, 2.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, topY + 4, 13, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, hex(0xfff0b0), hex(0xd8b060), topY - 9, topY + 4, 2.5);
        roundRectPath(cr, -13, topY, 26, 4.5, 2);
        fillFlat(cr, hex(0xd8302a));
        break;
    }
    default: {  // a golden halo
        ellipsePath(cr, 0, topY - 7, 17, 5.5);
        // The wide dark ring under the narrow gold one leaves an outline of 1.5 on both edges,
        // inside the loop as well as outside.
        strokeLine(cr, outlineColor(), 6.5);
        ellipsePath(cr, 0, topY - 7, 17, 5.5);
        strokeLine(cr, hex(0xffe04a), 3.5);
        break;
    }
    }
}

// Each kind's body; the drawing returns the y of the top of its head, where the theme's detail
// sits. `bob` is the walk's up-and-down.
double kind1Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    // Feet are drawn before the body, which overlaps them, and get no bob, so they stay on the
    // ground while the body moves.
    feet(cr, c, 36, 14, frame);
    ellipsePath(cr, 0, 10 + bob, 34, 28);
    // The gradient ends are the body's top and bottom without bob, 10 - 28 and 10 + 28. Move them
    // along with the ellipse if it changes.
    fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -18, 38);
    // The face sits right of centre and looks towards positive x, so the enemy faces right.
    eyes(cr, 4, 4 + bob, 20, 6, 0.5);
    smile(cr, 4, 18 + bob, 12, 5);
    return -18 + bob;
}

double kind2Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    feet(cr, c, 38, 12, frame);
    // The corner radius is half the width of 44, which rounds the ends into a capsule.
    roundRectPath(cr, -22, -26 + bob, 44, 64, 22);
    fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -26, 38);
    cairo_move_to(cr, 8, -26 + bob);
    // Only the ends follow the bob; the control points stay put, so the feeler flexes as the body
    // moves.
    cairo_curve_to(cr, 10, -36, 16, -40, 18, -44 + bob);
    strokeLine(cr, outlineColor(), 3);
    ball(cr, 18, -44 + bob, 5, 5, hex(0xffd93b), false);
    eyes(cr, 4, -6 + bob, 18, 6, 0.5);
    smile(cr, 4, 10 + bob, 12, 4);
    return -26 + bob;
}

double kind3Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    feet(cr, c, 38, 16, frame);
    roundRectPath(cr, -30, -20 + bob, 60, 56, 12);
    fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -20, 36);
    roundRectPath(cr, -20, 14 + bob, 40, 12, 5);
    fillFlat(cr, withAlpha(darker(c, 0.3), 0.5));
    eyes(cr, 4, -2 + bob, 22, 6.5, 0.5);
    return -20 + bob;
}

double kind4Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    feet(cr, c, 38, 13, frame);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -34 + bob);
    cairo_curve_to(cr, 22, -10 + bob, 34, 34 + bob, 0, 36 + bob);
    cairo_curve_to(cr, -34, 34 + bob, -22, -10 + bob, 0, -34 + bob);
    cairo_close_path(cr);
    fillShape(cr, lighter(c, 0.35), darker(c, 0.15), -34, 36);
    eyes(cr, 4, 8 + bob, 18, 5.5, 0.5);
    smile(cr, 4, 22 + bob, 10, 4);
    // Four units below the pointed tip at -34, so the theme's detail sits over the point instead
    // of balancing on it.
    return -30 + bob;
}

double kind5Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    feet(cr, c, 38, 13, frame);
    // Twelve points lie 30 degrees apart, so 15 degrees per frame swaps tips and notches between
    // the two walk frames.
    starPath(cr, 0, 6 + bob, 12, 36, 27, frame * 15);
    fillShape(cr, lighter(c, 0.35), darker(c, 0.2), -30, 42);
    eyes(cr, 3, 2 + bob, 18, 6, 0.5);
    // The negative bend curves the mouth the other way from the smiles of the other kinds.
    smile(cr, 3, 16 + bob, 10, -3);
    // Lies between a tip at -30 and a notch at -21, since either may be at the top.
    return -26 + bob;
}

double kind6Body(cairo_t* cr, const Color& c, int frame, double /*bob*/)
{
    // Runs from the head on the right to the tail, so each segment overlaps the one in front of
    // it.
    for (int i = 2; i >= 0; --i) {
        const double x = -24 + i * 22;
        // Frame 0 lifts the head and tail segments, frame 1 the middle one. The bob is not used,
        // and the eyes below repeat the head's lift by hand.
        const double y = 18 + (i % 2 == frame ? -4 : 0);
        ball(cr, x, y, 17, 16, i == 2 ? c : darker(c, 0.08 * (2 - i)), i == 2);
    }
    eyes(cr, 24, 12 + (frame == 0 ? -4 : 0), 14, 5, 0.6);
    // enemyImage puts no theme detail on this kind, so the value is not used.
    return 0;
}

double kind7Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    feet(cr, c, 38, 10, frame);
    // The tail goes under the body, which hides where it joins; the beak further down is drawn
    // over the body.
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

double kind8Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 18, 24 + bob);
        // The lower end swings 6 units but keeps its height, so the legs pivot on the ground while
        // their upper ends follow the body.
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
    // This is the top of the shell, not of the head at the right, because the theme's detail is
    // drawn around x = 0.
    return -20 + bob;
}

double kind9Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    feet(cr, c, 38, 20, frame);
    // The head comes before the shell, so the shell's edge covers the neck.
    ball(cr, 34, 10 + bob, 13, 12, hex(0xb8e08a));
    eyes(cr, 37, 6 + bob, 10, 4, 0.7);
    cairo_new_sub_path(cr);
    // Half a circle of radius 36 around y = 26, which puts its top at -10, the value returned.
    cairo_arc(cr, 0, 26 + bob, 36, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillShape(cr, lighter(c, 0.3), darker(c, 0.25), -10, 26);
    starPath(cr, 0, 10 + bob, 6, 12, 9, 0);
    fillFlat(cr, withAlpha(darker(c, 0.35), 0.6));
    return -10 + bob;
}

double kind10Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -4 + bob, 30, M_PI, 2 * M_PI);
    // The sign flip changes the hem's depth. Frame 0 sets the control points at 33 and 35, almost
    // flat; frame 1 sets them at 23 and 45, a deep ripple.
    const double wave = frame == 0 ? 5 : -5;
    cairo_line_to(cr, 30, 34 + bob);
    cairo_curve_to(cr, 20, 28 + wave, 15, 40 - wave, 10, 34 + bob);
    cairo_curve_to(cr, 4, 28 + wave, -4, 40 - wave, -10, 34 + bob);
    // The last curve ends below the arc's left end, so closing the path draws the left side.
    cairo_curve_to(cr, -15, 28 + wave, -20, 40 - wave, -30, 34 + bob);
    cairo_close_path(cr);
    fillShape(cr, lighter(c, 0.5), c, -34, 38);
    eyes(cr, 4, -4 + bob, 18, 6, 0.4);
    ellipsePath(cr, 4, 12 + bob, 5, 6);
    fillFlat(cr, outlineColor());
    return -34 + bob;
}

double kind11Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    feet(cr, c, 38, 16, frame);
    // The horns are drawn before the body, which hides their roots.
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

double kind12Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    for (int side = -1; side <= 1; side += 2) {
        // The wing tip moves by the full amount and the trailing points by half, while the two
        // root points stay fixed, so the wing bends as it beats.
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

double kind13Body(cairo_t* cr, const Color& c, int frame, double bob)
{
    feet(cr, c, 40, 20, frame);
    ellipsePath(cr, 0, 10 + bob, 42, 32);
    fillShape(cr, lighter(c, 0.35), darker(c, 0.2), -22, 42);
    // Seven points: up the left side, three peaks with two notches, down the right side. The base
    // at -18 meets the body, whose own top is at -22.
    const double crown[] = {-18,       -18 + bob, -18,       -38 + bob, -9,        -28 + bob, 0,
                            -42 + bob, 9,         -28 + bob, 18,        -38 + bob, 18,        -18 + bob};
    polygonPath(cr, crown, 7);
    fillShape(cr, hex(0xfff2a0), hex(0xffb52e), -42, -18, 2.5);
    ball(cr, 0, -26 + bob, 3.5, 3.5, hex(0xe8413c), false);
    eyes(cr, 4, 4 + bob, 24, 7, 0.4);
    smile(cr, 4, 20 + bob, 18, 6);
    return -46 + bob;
}

using BodyDrawing = double (*)(cairo_t* cr, const Color& c, int frame, double bob);

// The kind is stored beside its function, so the order of the table does not matter to findBody.
struct EnemyDrawing {
    int kind;
    BodyDrawing body;
};

// One body drawing per enemy kind, found by the kind's number.
const EnemyDrawing kBodies[] = {
    {1, kind1Body},   {2, kind2Body},   {3, kind3Body},   {4, kind4Body}, {5, kind5Body},
    {6, kind6Body},   {7, kind7Body},   {8, kind8Body},   {9, kind9Body}, {10, kind10Body},
    {11, kind11Body}, {12, kind12Body}, {13, kind13Body},
};

// Null means the kind has no drawing. hasEnemyDrawing reports that to callers, and enemyImage
// tests for it.
BodyDrawing findBody(int kind)
{
    for (const EnemyDrawing& d : kBodies)
        if (d.kind == kind) return d.body;
    return nullptr;
}

}  // namespace

// Side of the square picture in pixels. Kind 8 is 90 in group 1 and 80 elsewhere; kind 13 is 110
// in groups 1 and 3 and 100 in the others.
int enemySide(int group, int kind)
{
    if (group == 1) return kind <= 7 ? 70 : kind <= 12 ? 90 : 110;
    if (kind <= 6) return 70;
    if (kind <= 12) return 80;
    return group == 3 ? 110 : 100;
}

bool hasEnemyDrawing(int kind) { return findBody(kind) != nullptr; }

Image enemyImage(int group, int kind, int frame)
{
    const int side = enemySide(group, kind);
    Canvas canvas(side, side);
    const BodyDrawing body = findBody(kind);
    // An unknown kind gives an untouched canvas. The return must stay ahead of kindColor, which
    // would index its palette outside the table.
    if (!body) return canvas.take();
    cairo_t* cr = canvas.cr();
    const Color c = kindColor(group, kind);
    // Takes the context and step as parameters because fittingScale has to run it for both walk
    // steps as well as for the final picture.
    auto draw = [=](cairo_t* g, int step) {
        // Painted from back to front: shadow, wings, body, detail. Flying enemies cast a paler
        // shadow.
        shadow(g, 0, 44, 30, 5, flies(group, kind) ? 0.15 : 0.25);
        // Kind 12 flaps wings drawn by its own body function, so it is left out here.
        if (flies(group, kind) && kind != 12) wings(g, c, -4, 34, step);
        const double top = body(g, c, step, step == 0 ? -2 : 2);
        // Kinds 12 and 13 carry their own ears and crown; the caterpillar has no head to wear it on.
        if (kind != 12 && kind != 13 && kind != 6) themeDetail(g, group, top);
    };
    // Both walk frames at one scale, the largest that keeps wings, hats and crowns inside.
    const double scale =
        fittingScale(side, side, side / 100.0, 1.5, {[=](cairo_t* g) { draw(g, 0); }, [=](cairo_t* g) { draw(g, 1); }});
    // Move first, then scale, so the offset is in pixels. For a side of 70 the origin lands at 35;
    // scaling by 0.7 first would put it at 24.5.
    cairo_translate(cr, side / 2.0, side / 2.0);
    cairo_scale(cr, scale, scale);
    draw(cr, frame);
    return canvas.take();
}

}  // namespace assetgen
