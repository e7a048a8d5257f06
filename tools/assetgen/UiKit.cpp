// The screens' widgets. Every control is drawn big and plain: a phone held in landscape shows
// the 896 × 512 design area at roughly its own size, so captions stay at 20 px or more.
#include "UiKit.h"

#include <array>
#include <cmath>

namespace assetgen {

namespace {

// Appends one closed outline to the current path, starting and ending at the bottom tip, and
// paints nothing, so the caller must fill it next. The tip lies 0.42 s below the centre and the
// notch between the lobes 0.25 s above it. There is no rotation: the hearts used as clover leaves
// all stand upright.
void heartPath(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.42 * s);
    cairo_curve_to(cr, cx - 0.45 * s, cy + 0.15 * s, cx - 0.5 * s, cy - 0.3 * s, cx - 0.25 * s, cy - 0.4 * s);
    cairo_curve_to(cr, cx - 0.12 * s, cy - 0.45 * s, cx - 0.02 * s, cy - 0.35 * s, cx, cy - 0.25 * s);
    cairo_curve_to(cr, cx + 0.02 * s, cy - 0.35 * s, cx + 0.12 * s, cy - 0.45 * s, cx + 0.25 * s, cy - 0.4 * s);
    cairo_curve_to(cr, cx + 0.5 * s, cy - 0.3 * s, cx + 0.45 * s, cy + 0.15 * s, cx, cy + 0.42 * s);
    cairo_close_path(cr);
}

// Strokes the same six-armed figure twice, wide in the outline colour and then narrower in c,
// building the path anew for each pass. The widths of 0.34 r and 0.16 r leave a dark rim of 0.09 r
// on either side. The dark pass has to come first or it would cover the coloured one.
void snowflake(cairo_t* cr, double cx, double cy, double r, const Color& c)
{
    for (int pass = 0; pass < 2; ++pass) {
        const Color ink = pass == 0 ? outlineColor() : c;
        const double width = pass == 0 ? r * 0.34 : r * 0.16;
        // Three lines through the centre, 60 degrees apart, give all six arms.
        for (int i = 0; i < 3; ++i) {
            const double a = i * M_PI / 3;
            cairo_move_to(cr, cx - std::cos(a) * r, cy - std::sin(a) * r);
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        // Each arm needs its own barb, hence six turns here. The barb sits at 0.6 r and its two
        // ends lean outward by 0.9 radians, reaching about 0.77 r along the arm (0.6 + 0.28 × cos
        // 0.9), so the tip of the arm stays bare.
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            const double bx = cx + std::cos(a) * r * 0.6, by = cy + std::sin(a) * r * 0.6;
            cairo_move_to(cr, bx + std::cos(a + 0.9) * r * 0.28, by + std::sin(a + 0.9) * r * 0.28);
            cairo_line_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(a - 0.9) * r * 0.28, by + std::sin(a - 0.9) * r * 0.28);
        }
        strokeLine(cr, ink, width);
    }
}

// Draws and fills a drop with its point at the top. It spans 0.45 s above the centre to 0.5 s
// below, and the gradient is given just that span; change both together.
void drop(cairo_t* cr, double cx, double cy, double s, const Color& top, const Color& bottom)
{
    cairo_move_to(cr, cx, cy - 0.45 * s);
    cairo_curve_to(cr, cx + 0.1 * s, cy - 0.2 * s, cx + 0.35 * s, cy, cx + 0.35 * s, cy + 0.15 * s);
    // With y pointing down, the angles 0 to pi run through the bottom. The arc begins exactly
    // where the curve before it ended, at 0.35 s right and 0.15 s down; otherwise cairo would join
    // the two with a straight line.
    cairo_arc(cr, cx, cy + 0.15 * s, 0.35 * s, 0, M_PI);
    cairo_curve_to(cr, cx - 0.35 * s, cy, cx - 0.1 * s, cy - 0.2 * s, cx, cy - 0.45 * s);
    cairo_close_path(cr);
    fillShape(cr, top, bottom, cy - 0.45 * s, cy + 0.5 * s);
}

}  // namespace

// Props are numbered from 1, and a number outside 1 to kPropKinds gives an empty string, not null.
const char* propName(int prop)
{
    // The empty slot 0 lets the prop number serve as the index. The array is sized by kPropKinds,
    // so raising that constant without adding a name leaves a null pointer at the end, which the
    // range check would let through.
    static const std::array<const char*, kPropKinds + 1> names = {"", "Heal", "Freeze", "Tornado", "Bomb", "Speed"};
    return prop >= 1 && prop <= kPropKinds ? names[prop] : "";
}

// Centres the icon on cx, cy and scales every part by s. Unlike propName it does not reject
// unknown numbers: whatever is not 1 to 4 gets the lightning bolt. Parts are painted back to
// front, so the order of the calls within a case matters.
void drawPropIcon(cairo_t* cr, int prop, double cx, double cy, double s)
{
    switch (prop) {
    case 1:
        heartPath(cr, cx, cy, s);
        fillShape(cr, hex(0xff8a8a), hex(0xd92a3a), cy - 0.45 * s, cy + 0.42 * s);
        // Both bars of the cross are centred 0.02 s above the middle and go into one path, so a
        // single flat fill paints them together.
        roundRectPath(cr, cx - 0.07 * s, cy - 0.22 * s, 0.14 * s, 0.4 * s, 2);
        roundRectPath(cr, cx - 0.2 * s, cy - 0.09 * s, 0.4 * s, 0.14 * s, 2);
        fillFlat(cr, hex(0xffffff));
        break;
    case 2:
        ball(cr, cx, cy, 0.46 * s, 0.46 * s, hex(0x9ad8ff));
        snowflake(cr, cx, cy, 0.34 * s, hex(0xffffff));
        break;
    case 3:
        // The funnel is built from the top down. Band 0 has a half width of 0.42 s at 0.32 s above
        // the centre, band 3 one of 0.18 s at 0.28 s below. The step of 0.2 s equals the height of
        // a band, so neighbours just touch, and the alternating 0.05 s shift makes the funnel
        // sway.
        for (int band = 0; band < 4; ++band) {
            const double y = cy - 0.32 * s + band * 0.2 * s;
            const double half = (0.42 - band * 0.08) * s;
            ellipsePath(cr, cx + (band % 2 ? 0.05 : -0.05) * s, y, half, 0.1 * s);
            fillShape(cr, hex(0xf4f8fc), hex(0x9aa8bc), y - 0.1 * s, y + 0.1 * s, 2);
        }
        break;
    case 4:
        // The fuse goes first so that the ball, painted last, overlaps its lower end. The spark
        // sits at the other end of the fuse and reaches 0.56 s above the centre, a little beyond
        // the box of side s; leave room for it on a tight canvas.
        cairo_move_to(cr, cx + 0.18 * s, cy - 0.28 * s);
        cairo_curve_to(cr, cx + 0.28 * s, cy - 0.45 * s, cx + 0.38 * s, cy - 0.38 * s, cx + 0.4 * s, cy - 0.46 * s);
        strokeLine(cr, outlineColor(), 0.08 * s);
        starPath(cr, cx + 0.4 * s, cy - 0.46 * s, 6, 0.1 * s, 0.05 * s, 0);
        fillShape(cr, hex(0xfff07a), hex(0xff7a1a), cy - 0.56 * s, cy - 0.36 * s, 1.5);
        ball(cr, cx - 0.04 * s, cy + 0.06 * s, 0.38 * s, 0.38 * s, hex(0x4a4a5a));
        break;
    default: {
        // Attack speed: a lightning bolt.
        const double bolt[] = {cx + 0.08 * s, cy - 0.48 * s, cx - 0.3 * s, cy + 0.06 * s, cx - 0.02 * s, cy + 0.06 * s,
                               cx - 0.12 * s, cy + 0.48 * s, cx + 0.3 * s, cy - 0.08 * s, cx + 0.02 * s, cy - 0.08 * s};
        // The last argument counts points, not numbers: twelve values make six points. It must
        // change whenever the array does, as it does for the other polygons here.
        polygonPath(cr, bolt, 6);
        fillShape(cr, hex(0xfff6a0), hex(0xffa21a), cy - 0.48 * s, cy + 0.48 * s);
        break;
    }
    }
}

// Items are numbered from 0, while props start at 1. A kind out of range gives an empty string.
const char* collectItemName(int kind)
{
    // The position in this list must match the case number in drawCollectItem, since nothing else
    // ties a name to its picture. As with the prop names, a larger kCollectItemKinds without new
    // entries would leave null pointers at the end.
    static const std::array<const char*, kCollectItemKinds> names = {
        "Acorn",     "Clover",  "Mushroom",   "Strawberry",    "Honey pot",    "Snow crystal", "Mitten",
        "Ice cream", "Fish",    "Snow globe", "Cactus flower", "Sea shell",    "Ruby",         "Scarab",
        "Gold coin", "Feather", "Lucky star", "Kite",          "Rainbow drop", "Balloon"};
    return kind >= 0 && kind < kCollectItemKinds ? names[kind] : "";
}

// Draws the item around cx, cy with all measures as shares of s, apart from a few fixed line
// widths. Each case paints from back to front. The balloon is the default, so it stands for kind
// 19 and also for any number out of range.
void drawCollectItem(cairo_t* cr, int kind, double cx, double cy, double s)
{
    const double r = s * 0.4;
    switch (kind) {
    case 0:  // acorn
        ellipsePath(cr, cx, cy + 0.08 * s, 0.3 * s, 0.34 * s);
        fillShape(cr, hex(0xd9a45a), hex(0x9a5a22), cy - 0.2 * s, cy + 0.42 * s);
        ellipsePath(cr, cx, cy - 0.14 * s, 0.36 * s, 0.18 * s);
        fillShape(cr, hex(0x8a5a2b), hex(0x5a3a1a), cy - 0.32 * s, cy + 0.04 * s);
        cairo_move_to(cr, cx, cy - 0.3 * s);
        cairo_line_to(cr, cx + 0.06 * s, cy - 0.44 * s);
        strokeLine(cr, outlineColor(), 0.08 * s);
        break;
    case 1:  // clover
        // The four leaves sit on the diagonals, at 45, 135, 225 and 315 degrees. They share one
        // gradient span, cy - r to cy + r, so the upper pair comes out lighter than the lower
        // pair.
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2 + M_PI / 4;
            heartPath(cr, cx + std::cos(a) * 0.2 * s, cy + std::sin(a) * 0.2 * s, 0.42 * s);
            fillShape(cr, hex(0x9be06a), hex(0x3f9a2a), cy - r, cy + r);
        }
        break;
    case 2:  // mushroom
        roundRectPath(cr, cx - 0.12 * s, cy - 0.02 * s, 0.24 * s, 0.4 * s, 0.08 * s);
        fillShape(cr, hex(0xfff6e0), hex(0xe0cfa8), cy, cy + 0.4 * s);
        // The angles pi to 2 pi trace the upper half of the circle, and closing the path adds the
        // flat underside of the cap. The cap is painted after the stem to cover its top.
        cairo_arc(cr, cx, cy + 0.02 * s, 0.42 * s, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, hex(0xff6a5a), hex(0xc8302a), cy - 0.4 * s, cy + 0.02 * s);
        for (int i = -1; i <= 1; ++i) {
            // The middle spot is raised by a further 0.1 s, so the three spots follow the curve of
            // the cap.
            ellipsePath(cr, cx + i * 0.2 * s, cy - 0.16 * s - (i == 0 ? 0.1 * s : 0), 0.06 * s, 0.06 * s);
            fillFlat(cr, hex(0xffffff));
        }
        break;
    case 3:  // strawberry
        heartPath(cr, cx, cy + 0.04 * s, 0.9 * s);
        fillShape(cr, hex(0xff5a6a), hex(0xc81a3a), cy - 0.4 * s, cy + 0.44 * s);
        starPath(cr, cx, cy - 0.3 * s, 5, 0.2 * s, 0.08 * s, 0);
        fillShape(cr, hex(0x9be06a), hex(0x3f9a2a), cy - 0.5 * s, cy - 0.1 * s, 2);
        break;
    case 4:  // honey pot
        ellipsePath(cr, cx, cy + 0.08 * s, 0.38 * s, 0.34 * s);
        fillShape(cr, hex(0xe0a060), hex(0x9a5a2a), cy - 0.26 * s, cy + 0.42 * s);
        roundRectPath(cr, cx - 0.3 * s, cy - 0.36 * s, 0.6 * s, 0.16 * s, 0.06 * s);
        fillShape(cr, hex(0xffd84a), hex(0xe8a21a), cy - 0.36 * s, cy - 0.2 * s);
        break;
    case 5:  // snow crystal
        snowflake(cr, cx, cy, r, hex(0xc8ecff));
        break;
    case 6:  // mitten
        roundRectPath(cr, cx - 0.26 * s, cy - 0.36 * s, 0.46 * s, 0.7 * s, 0.22 * s);
        fillShape(cr, hex(0xff8aa8), hex(0xd9405a), cy - 0.36 * s, cy + 0.34 * s);
        ellipsePath(cr, cx + 0.26 * s, cy - 0.02 * s, 0.12 * s, 0.18 * s);
        fillShape(cr, hex(0xff8aa8), hex(0xd9405a), cy - 0.2 * s, cy + 0.16 * s);
        roundRectPath(cr, cx - 0.3 * s, cy + 0.26 * s, 0.54 * s, 0.16 * s, 0.06 * s);
        fillShape(cr, hex(0xffffff), hex(0xd8e4f0), cy + 0.26 * s, cy + 0.42 * s);
        break;
    case 7: {  // ice cream
        // The scoop is painted after the cone and reaches 0.14 s below the centre, hiding the
        // straight upper edge of the cone.
        const double cone[] = {cx - 0.24 * s, cy, cx + 0.24 * s, cy, cx, cy + 0.46 * s};
        polygonPath(cr, cone, 3);
        fillShape(cr, hex(0xf0c078), hex(0xb07a3a), cy, cy + 0.46 * s);
        ball(cr, cx, cy - 0.12 * s, 0.28 * s, 0.26 * s, hex(0xfff0f6));
        break;
    }
    case 8: {  // fish
        // The fish faces left. The tail starts at 0.2 s right of the centre while the body ends at
        // 0.26 s, so the body, painted second, covers the joint.
        const double tail[] = {cx + 0.2 * s, cy, cx + 0.46 * s, cy - 0.2 * s, cx + 0.46 * s, cy + 0.2 * s};
        polygonPath(cr, tail, 3);
        fillShape(cr, hex(0x9ad8ff), hex(0x3a8ad8), cy - 0.2 * s, cy + 0.2 * s);
        ellipsePath(cr, cx - 0.06 * s, cy, 0.32 * s, 0.2 * s);
        fillShape(cr, hex(0xb8e8ff), hex(0x4a9ae8), cy - 0.2 * s, cy + 0.2 * s);
        ellipsePath(cr, cx - 0.22 * s, cy - 0.04 * s, 0.04 * s, 0.04 * s);
        fillFlat(cr, outlineColor());
        break;
    }
    case 9:  // snow globe
        roundRectPath(cr, cx - 0.3 * s, cy + 0.22 * s, 0.6 * s, 0.2 * s, 0.06 * s);
        fillShape(cr, hex(0xc88a4a), hex(0x8a5a2a), cy + 0.22 * s, cy + 0.42 * s);
        // The glass bottom reaches 0.26 s below the centre and overlaps the stand, whose top is at
        // 0.22 s. The glass is slightly see-through, so the stand must be painted before it and
        // the snowflake after it.
        ball(cr, cx, cy - 0.06 * s, 0.32 * s, 0.32 * s, withAlpha(hex(0xcfefff), 0.9));
        snowflake(cr, cx, cy - 0.06 * s, 0.14 * s, hex(0xffffff));
        break;
    case 10:  // cactus flower
        for (int i = 0; i < 5; ++i) {
            // Subtracting a quarter turn puts the first petal straight up; the others follow every
            // 72 degrees. A petal reaches 0.22 s + 0.17 s = 0.39 s from the centre, just inside r.
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            ellipsePath(cr, cx + std::cos(a) * 0.22 * s, cy + std::sin(a) * 0.22 * s, 0.17 * s, 0.17 * s);
            fillShape(cr, hex(0xff9ad8), hex(0xd84a9a), cy - r, cy + r);
        }
        ball(cr, cx, cy, 0.14 * s, 0.14 * s, hex(0xffd84a), false);
        break;
    case 11:  // sea shell
        cairo_move_to(cr, cx, cy + 0.4 * s);
        // Because the path already has a point at the hinge, cairo_arc first draws a line from
        // there to the start of the arc. Closing the path gives the other side of the fan.
        cairo_arc(cr, cx, cy + 0.06 * s, 0.42 * s, M_PI * 1.05, M_PI * 1.95);
        cairo_close_path(cr);
        fillShape(cr, hex(0xfff0d8), hex(0xf0b88a), cy - 0.36 * s, cy + 0.4 * s);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, cx, cy + 0.36 * s);
            // The ribs shorten towards the sides to follow the rim: the middle one ends 0.26 s
            // above the centre, the outer two 0.14 s. All five are gathered in one path and
            // stroked once after the loop.
            cairo_line_to(cr, cx + i * 0.15 * s, cy - 0.26 * s + std::abs(i) * 0.06 * s);
        }
        strokeLine(cr, hex(0xc88a5a), 2);
        break;
    case 12: {  // ruby
        const double gem[] = {cx - 0.4 * s, cy - 0.1 * s, cx - 0.2 * s, cy - 0.34 * s, cx + 0.2 * s, cy - 0.34 * s,
                              cx + 0.4 * s, cy - 0.1 * s, cx,           cy + 0.42 * s};
        polygonPath(cr, gem, 5);
        fillShape(cr, hex(0xff7a9a), hex(0xb8102a), cy - 0.34 * s, cy + 0.42 * s);
        gloss(cr, cx - 0.12 * s, cy - 0.18 * s, 0.1 * s, 0.05 * s);
        break;
    }
    case 13:  // scarab
        ellipsePath(cr, cx, cy + 0.06 * s, 0.3 * s, 0.36 * s);
        fillShape(cr, hex(0x6ae0b8), hex(0x1a7a6a), cy - 0.3 * s, cy + 0.42 * s);
        ellipsePath(cr, cx, cy - 0.32 * s, 0.14 * s, 0.1 * s);
        fillShape(cr, hex(0x3a9a8a), hex(0x1a5a4a), cy - 0.42 * s, cy - 0.22 * s, 2);
        cairo_move_to(cr, cx, cy - 0.28 * s);
        cairo_line_to(cr, cx, cy + 0.42 * s);
        strokeLine(cr, outlineColor(), 2);
        break;
    case 14:  // gold coin
        ball(cr, cx, cy, r, r, hex(0xffc928));
        starPath(cr, cx, cy, 5, 0.2 * s, 0.09 * s, 0);
        fillFlat(cr, hex(0xe8a010));
        break;
    case 15:  // feather
        cairo_move_to(cr, cx - 0.3 * s, cy + 0.42 * s);
        cairo_curve_to(cr, cx - 0.4 * s, cy - 0.1 * s, cx, cy - 0.4 * s, cx + 0.34 * s, cy - 0.42 * s);
        cairo_curve_to(cr, cx + 0.3 * s, cy - 0.02 * s, cx + 0.04 * s, cy + 0.3 * s, cx - 0.3 * s, cy + 0.42 * s);
        cairo_close_path(cr);
        fillShape(cr, hex(0xffffff), hex(0xb8d8ff), cy - 0.42 * s, cy + 0.42 * s);
        break;
    case 16:  // lucky star
        starPath(cr, cx, cy + 0.03 * s, 5, r * 1.1, r * 0.5, 0);
        fillShape(cr, hex(0xfff6a0), hex(0xffb52e), cy - r, cy + r);
        break;
    case 17: {  // kite
        const double kite[] = {cx, cy - 0.44 * s, cx + 0.3 * s, cy - 0.06 * s,
                               cx, cy + 0.3 * s,  cx - 0.3 * s, cy - 0.06 * s};
        polygonPath(cr, kite, 4);
        fillShape(cr, hex(0xff8a6a), hex(0xe8413c), cy - 0.44 * s, cy + 0.3 * s);
        cairo_move_to(cr, cx, cy + 0.3 * s);
        cairo_curve_to(cr, cx + 0.1 * s, cy + 0.36 * s, cx - 0.1 * s, cy + 0.42 * s, cx + 0.04 * s, cy + 0.48 * s);
        strokeLine(cr, outlineColor(), 2);
        break;
    }
    case 18:  // rainbow drop
        drop(cr, cx, cy, s * 0.95, hex(0xff9ad8), hex(0x7a9aff));
        break;
    default:  // balloon
        // The string starts at 0.26 s below the centre, which is exactly the bottom of the balloon
        // (0.34 s - 0.08 s), and the balloon is painted over its end.
        cairo_move_to(cr, cx, cy + 0.26 * s);
        cairo_curve_to(cr, cx + 0.06 * s, cy + 0.34 * s, cx - 0.06 * s, cy + 0.42 * s, cx, cy + 0.48 * s);
        strokeLine(cr, outlineColor(), 2);
        ball(cr, cx, cy - 0.08 * s, 0.3 * s, 0.34 * s, hex(0x6ac8ff));
        break;
    }
}

// Draws the item at 92 % of the side, which leaves 4 % on each edge for outlines: a side of 100
// gives a size of 92 centred at 50, 50.
Image collectItemImage(int kind, int side)
{
    Canvas canvas(side, side);
    drawCollectItem(canvas.cr(), kind, side / 2.0, side / 2.0, side * 0.92);
    return canvas.take();
}

// Builds the sign's path and finishes it with one of two helpers: stroke for signs made of lines,
// solid for closed shapes. Help is the exception, being drawn as text. Every case has to end in
// one of these, or its path would stay on the context and join the next drawing.
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double s, const Color& fill)
{
    const double h = s / 2;
    // Paints the current path twice, first as an outline 4 units wider and then in the fill
    // colour, which leaves a rim of 2 units at any glyph size. The path is copied beforehand and
    // put back for the second stroke; the copy belongs to this helper and has to be destroyed
    // here.
    auto stroke = [&](double width) {
        cairo_path_t* path = cairo_copy_path(cr);
        strokeLine(cr, outlineColor(), width + 4);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
        strokeLine(cr, fill, width);
    };
    // The gradient spans the whole glyph box rather than the shape, so signs of different heights
    // are shaded alike.
    auto solid = [&]() { fillShape(cr, fill, darker(fill, 0.12), cy - h, cy + h, 2); };
    switch (glyph) {
    case Glyph::Pause:
        roundRectPath(cr, cx - 0.34 * s, cy - h * 0.8, 0.24 * s, s * 0.8, 2);
        roundRectPath(cr, cx + 0.1 * s, cy - h * 0.8, 0.24 * s, s * 0.8, 2);
        solid();
        break;
    case Glyph::Play: {
        const double tri[] = {cx - 0.3 * s, cy - 0.4 * s, cx + 0.4 * s, cy, cx - 0.3 * s, cy + 0.4 * s};
        polygonPath(cr, tri, 3);
        solid();
        break;
    }
    case Glyph::Menu:
        for (int i = -1; i <= 1; ++i)
            roundRectPath(cr, cx - 0.38 * s, cy + i * 0.3 * s - 0.09 * s, 0.76 * s, 0.18 * s, 3);
        solid();
        break;
    case Glyph::Help: drawLabel(cr, "?", s * 1.05, cx, cy, fill, darker(fill, 0.1), 2.5); break;
    case Glyph::More:
        for (int i = -1; i <= 1; ++i) ellipsePath(cr, cx + i * 0.32 * s, cy, 0.12 * s, 0.12 * s);
        solid();
        break;
    case Glyph::Home: {
        const double house[] = {
            cx,           cy - 0.46 * s, cx + 0.46 * s, cy - 0.02 * s, cx + 0.3 * s,  cy - 0.02 * s, cx + 0.3 * s,
            cy + 0.4 * s, cx - 0.3 * s,  cy + 0.4 * s,  cx - 0.3 * s,  cy - 0.02 * s, cx - 0.46 * s, cy - 0.02 * s};
        polygonPath(cr, house, 7);
        solid();
        break;
    }
    // Close and Cross are two names for the same picture.
    case Glyph::Close:
    case Glyph::Cross:
        cairo_move_to(cr, cx - 0.3 * s, cy - 0.3 * s);
        cairo_line_to(cr, cx + 0.3 * s, cy + 0.3 * s);
        cairo_move_to(cr, cx + 0.3 * s, cy - 0.3 * s);
        cairo_line_to(cr, cx - 0.3 * s, cy + 0.3 * s);
        stroke(0.18 * s);
        break;
    case Glyph::Plus:
        cairo_move_to(cr, cx - 0.34 * s, cy);
        cairo_line_to(cr, cx + 0.34 * s, cy);
        cairo_move_to(cr, cx, cy - 0.34 * s);
        cairo_line_to(cr, cx, cy + 0.34 * s);
        stroke(0.2 * s);
        break;
    case Glyph::Left:
    case Glyph::Back:
    case Glyph::Right: {
        // The factor d mirrors the triangle: its tip lies 0.36 s to the side it points to and its
        // base 0.26 s to the other. Back looks the same as Left.
        const double d = glyph == Glyph::Right ? 1 : -1;
        const double tri[] = {cx + d * 0.36 * s, cy, cx - d * 0.26 * s, cy - 0.4 * s, cx - d * 0.26 * s, cy + 0.4 * s};
        polygonPath(cr, tri, 3);
        solid();
        break;
    }
    case Glyph::Restart:
        cairo_new_sub_path(cr);
        // The arc runs clockwise from -54 to 252 degrees, that is 306 degrees, leaving a gap of 54
        // at the upper left of the arrowhead.
        cairo_arc(cr, cx, cy, 0.3 * s, -M_PI * 0.3, M_PI * 1.4);
        stroke(0.14 * s);
        {
            // This must equal the start angle of the arc above, since the arrowhead is placed at
            // that end, about 0.18 s right of the centre and 0.24 s above it.
            const double a = -M_PI * 0.3;
            const double tx = cx + std::cos(a) * 0.3 * s, ty = cy + std::sin(a) * 0.3 * s;
            const double tri[] = {tx - 0.2 * s, ty - 0.1 * s, tx + 0.16 * s, ty - 0.12 * s, tx, ty + 0.2 * s};
            polygonPath(cr, tri, 3);
            solid();
        }
        break;
    case Glyph::Check:
        cairo_move_to(cr, cx - 0.34 * s, cy);
        cairo_line_to(cr, cx - 0.08 * s, cy + 0.28 * s);
        cairo_line_to(cr, cx + 0.36 * s, cy - 0.3 * s);
        stroke(0.18 * s);
        break;
    case Glyph::Lock:
        cairo_new_sub_path(cr);
        // The shackle is stroked first; its ends stop at the height where the body begins, and the
        // body is painted over them.
        cairo_arc(cr, cx, cy - 0.1 * s, 0.22 * s, M_PI, 2 * M_PI);
        stroke(0.1 * s);
        roundRectPath(cr, cx - 0.32 * s, cy - 0.1 * s, 0.64 * s, 0.52 * s, 0.08 * s);
        solid();
        break;
    }
}

// Paints shadow, frame, inner panel and title ribbon in that order. With a title the frame starts
// lower, so the ribbon can stick out above it while everything stays within h. At titleSize 40 and
// y 0 the frame starts at 22, the ribbon covers 2 to 60 and the panel begins at 62, just clear of
// it.
void drawBoard(cairo_t* cr, double x, double y, double w, double h, const Color& base, const std::string& title,
               double titleSize)
{
    const double top = title.empty() ? y : y + titleSize * 0.55;
    // The shadow ends at y + h and the frame 4 units higher, so the shadow shows along the bottom
    // without leaving the given height.
    roundRectPath(cr, x + 3, top + 6, w - 6, h - (top - y) - 6, 26);
    fillFlat(cr, Color{0.1, 0.06, 0.04, 0.3});
    roundRectPath(cr, x + 2, top + 2, w - 4, h - (top - y) - 6, 26);
    // The title's share is taken off the height as well as added to the top, so the panel ends at
    // y + h - 22 with or without a title. The gradient below relies on that.
    fillShape(cr, lighter(base, 0.25), darker(base, 0.15), top, y + h, 3);
    roundRectPath(cr, x + 16, top + 16 + (title.empty() ? 0 : titleSize * 0.6), w - 32,
                  h - (top - y) - 38 - (title.empty() ? 0 : titleSize * 0.6), 18);
    fillShape(cr, hex(0xfff8e6), hex(0xf2deb4), top + 16, y + h - 22, 2.5);
    if (title.empty()) return;
    // The width is estimated from the length of the title, not measured: 8 plain letters at size
    // 40 give 40 × (4.96 + 2.2), about 286. size() counts bytes, so letters that take several
    // bytes widen the ribbon. It is held to 20 units from either edge.
    const double ribbonW = std::min(w - 40, titleSize * (title.size() * 0.62 + 2.2));
    roundRectPath(cr, x + (w - ribbonW) / 2, y + 2, ribbonW, titleSize * 1.45, titleSize * 0.5);
    fillShape(cr, hex(0xff9f6a), hex(0xe0513c), y + 2, y + 2 + titleSize * 1.45, 3);
    drawLabel(cr, title, titleSize, x + w / 2, y + 2 + titleSize * 0.72, hex(0xffffff), hex(0xfff2a0), 3);
}

Image boardImage(int w, int h, const Color& base, const std::string& title, double titleSize)
{
    Canvas canvas(w, h);
    drawBoard(canvas.cr(), 0, 0, w, h, base, title, titleSize);
    return canvas.take();
}

// The pressed picture has the same canvas size as the normal one, so the two can be swapped in
// place. Pressing darkens the face, drops the shadow and moves face, highlight and caption down
// together by sink.
Image captionButton(int w, int h, const std::string& caption, const Color& base, bool pressed, double captionSize)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const Color face = pressed ? darker(base, 0.18) : base;
    const double sink = pressed ? 2 : 0;
    // The corners follow the height only up to 22, a limit reached at a height of about 49.
    const double radius = std::min(h * 0.45, 22.0);
    if (!pressed) {
        roundRectPath(cr, 3, 6, w - 6, h - 8, radius);
        fillFlat(cr, Color{0.1, 0.06, 0.04, 0.35});
    }
    roundRectPath(cr, 2.5, 2.5 + sink, w - 5, h - 8, radius);
    fillShape(cr, lighter(face, 0.35), darker(face, 0.1), 2.5 + sink, h - 5.5 + sink, 2.5);
    roundRectPath(cr, 10, 6 + sink, w - 20, (h - 8) * 0.38, radius * 0.6);
    fillFlat(cr, Color{1, 1, 1, 0.22});
    // A captionSize of zero or less means fit to the button: half the height, or less if the
    // estimated text width would exceed w - 16. At 200 × 64, four letters get 32 and twelve get
    // about 23.5. The added 0.4 also keeps the divisor above zero for an empty caption.
    const double size = captionSize > 0 ? captionSize : std::min(h * 0.5, (w - 16) / (caption.size() * 0.62 + 0.4));
    drawLabel(cr, caption, size, w / 2.0, (h - 8) / 2.0 + 2.5 + sink, hex(0xffffff), hex(0xfff2c8), 2.5);
    return canvas.take();
}

Image glyphButton(int side, Glyph glyph, const Color& base, bool pressed)
{
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const Color face = pressed ? darker(base, 0.18) : base;
    const double c = side / 2.0;
    const double r = side / 2.0 - 3;
    const double sink = pressed ? 1.5 : 0;
    // The shadow is as wide as the face and ends half a pixel above the bottom of the canvas, so a
    // larger offset would cut it off.
    if (!pressed) shadow(cr, c, c + 2.5, r, r, 0.35);
    ellipsePath(cr, c, c - 1 + sink, r, r - 1);
    fillShape(cr, lighter(face, 0.35), darker(face, 0.12), 2, side - 2, 2.5);
    gloss(cr, c - r * 0.35, c - r * 0.5 + sink, r * 0.3, r * 0.15);
    drawGlyph(cr, glyph, c, c - 1 + sink, side * 0.46, hex(0xffffff));
    return canvas.take();
}

Image bubbleImage(int w, int h, const std::string& text, double textSize, bool tail)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // Where the rounded body ends, apart from half a pixel. With a tail at height 80 this is 64,
    // the body covers 2.5 to 64.5 and the tail runs on down to 77. The text is placed by this
    // value, so it sits in the middle of the body and not of the whole picture.
    const double body = tail ? h - 16 : h - 4;
    roundRectPath(cr, 2.5, 2.5, w - 5, body - 2, 18);
    if (tail) {
        cairo_move_to(cr, w / 2.0 - 14, body);
        cairo_line_to(cr, w / 2.0, h - 3);
        cairo_line_to(cr, w / 2.0 + 14, body);
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillShape(cr, hex(0xfffdf4), hex(0xf6e4be), 2.5, h - 3, 2.5);
    drawLabel(cr, text, textSize, w / 2.0, body / 2.0 + 1, hex(0xffd23a), hex(0xff8a2a), 2.5);
    return canvas.take();
}

Image labelImage(int w, int h, const std::string& text, double textSize, const Color& top, const Color& bottom)
{
    Canvas canvas(w, h);
    drawLabel(canvas.cr(), text, textSize, w / 2.0, h / 2.0, top, bottom, 3);
    return canvas.take();
}

// Paints the image with its centre at cx, cy: one 100 pixels wide at scale 0.5 and cx 200 covers
// 175 to 225. An empty image paints nothing.
void paintImage(cairo_t* cr, const Image& image, double cx, double cy, double scale)
{
    if (image.empty()) return;
    // The surface borrows the image's pixels without copying them. cairo asks for a writable
    // pointer, hence the cast, but a surface used as a source is only read. The stride assumes
    // rows packed without padding, four bytes to a pixel.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())), CAIRO_FORMAT_ARGB32,
        image.width, image.height, image.width * 4);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // The source is set between save and restore, so restoring makes the context let go of the
    // surface. It must not outlast this call, because the pixels belong to the caller.
    cairo_set_source_surface(cr, surface, -image.width / 2.0, -image.height / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

Image medalImage(int side, const Color& metal, const std::string& mark)
{
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double c = side / 2.0;
    // The two ribbons cross, each running from one upper corner to beyond the middle, the red over
    // the blue. They end at half the height; for a side of 100 the medal covers 37 to 97 and,
    // painted later, hides their ends at 50.
    const double ribbon[] = {c - side * 0.3, 2, c - side * 0.05, 2, c + side * 0.05, c, c - side * 0.16, c};
    polygonPath(cr, ribbon, 4);
    fillShape(cr, hex(0x6ab8ff), hex(0x2a6ad8), 2, c, 2);
    const double ribbon2[] = {c + side * 0.3, 2, c + side * 0.05, 2, c - side * 0.05, c, c + side * 0.16, c};
    polygonPath(cr, ribbon2, 4);
    fillShape(cr, hex(0xff8a8a), hex(0xd92a3a), 2, c, 2);
    const double r = side * 0.3;
    ball(cr, c, side - r - 3, r, r, metal);
    starPath(cr, c, side - r - 3, 5, r * 0.55, r * 0.25, 0);
    fillShape(cr, lighter(metal, 0.5), darker(metal, 0.15), side - 2 * r, side - 3, 1.5);
    // The mark sits near the lower rim, centred at 91 for a side of 100, over the star. An empty
    // mark leaves the medal plain.
    if (!mark.empty()) drawLabel(cr, mark, side * 0.16, c, side - 5 - side * 0.04, hex(0xffffff), hex(0xffffff), 1.5);
    return canvas.take();
}

Image padlockImage(int w, int h)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double c = w / 2.0;
    // The same arc is built twice, for a dark stroke and a narrower metal one, leaving a rim of
    // 0.035 w on either side. Its ends lie at 0.42 h, just below the top of the body at 0.4 h, so
    // the body covers them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, h * 0.42, w * 0.26, M_PI, 2 * M_PI);
    strokeLine(cr, outlineColor(), w * 0.16);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, h * 0.42, w * 0.26, M_PI, 2 * M_PI);
    strokeLine(cr, hex(0xc8ccd8), w * 0.09);
    roundRectPath(cr, w * 0.1, h * 0.4, w * 0.8, h * 0.56, w * 0.12);
    fillShape(cr, hex(0xffd84a), hex(0xd8901a), h * 0.4, h * 0.96, 2.5);
    // Both radii come from the width, which keeps the keyhole round when the canvas is not square.
    // The slot starts above the lower edge of most shapes of this hole so that the two join.
    ellipsePath(cr, c, h * 0.62, w * 0.08, w * 0.08);
    fillFlat(cr, outlineColor());
    roundRectPath(cr, c - w * 0.035, h * 0.64, w * 0.07, h * 0.16, 2);
    fillFlat(cr, outlineColor());
    return canvas.take();
}

// Here the whole button is the arrow, and the pressed state is only darker: it neither sinks nor
// loses a shadow, as there is none.
Image arrowButton(int w, int h, bool pointsRight, bool pressed, const Color& base)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const Color face = pressed ? darker(base, 0.2) : base;
    const double d = pointsRight ? 1 : -1;
    const double cx = w / 2.0, cy = h / 2.0;
    // The factor d mirrors the shape about the middle. At a width of 60 the right arrow has its
    // tip at 56 and its base at 6, the left one its tip at 4 and its base at 54.
    const double arrow[] = {cx + d * (w / 2.0 - 4), cy, cx - d * (w / 2.0 - 6), 4, cx - d * (w / 2.0 - 6), h - 4.0};
    polygonPath(cr, arrow, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillShape(cr, lighter(face, 0.35), darker(face, 0.1), 4, h - 4, 3);
    gloss(cr, cx - d * w * 0.12, cy - h * 0.18, w * 0.12, h * 0.06);
    return canvas.take();
}

}  // namespace assetgen
