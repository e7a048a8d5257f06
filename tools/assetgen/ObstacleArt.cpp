// Obstacle pictures. Each stands on the bottom of its picture with a soft shadow under it.
#include "ObstacleArt.h"

#include "Draw.h"
#include "FrameCheck.h"
#include "GameNames.h"

#include <cmath>
#include <cstring>
#include <string>

namespace assetgen {

namespace {

// Draws obstacle pictures with cairo and adds them to an atlas. A table pairs kind names with
// drawing functions; obstacleImage finds the entry, makes a canvas of the kind's size in tiles and
// lets the function paint on it, and addObstacleFrames does this for a list of kinds and reports
// those without an entry. Shapes are painted back to front, so the order of calls decides what
// covers what. Positions are mostly fractions of the width and height, while small details and
// ground margins are fixed pixels. The shared helpers, such as this rock, often take the ground
// line as `by` and build upwards from it.
void rock(cairo_t* cr, double cx, double by, double w, double h, const Color& c)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - w / 2, by);
    cairo_curve_to(cr, cx - w / 2 - 2, by - h * 0.6, cx - w * 0.25, by - h, cx + w * 0.05, by - h);
    cairo_curve_to(cr, cx + w * 0.35, by - h, cx + w / 2 + 2, by - h * 0.5, cx + w / 2, by);
    cairo_close_path(cr);
    fillShape(cr, lighter(c, 0.35), darker(c, 0.2), by - h, by);
    gloss(cr, cx - w * 0.15, by - h * 0.7, w * 0.14, h * 0.09);
}

// The crown reaches 0.98 of h above the ground. The two side balls come down to 0.28 of h and hide
// the top of the trunk, which is 0.45 of h tall; the top ball is painted last, over both.
void tree(cairo_t* cr, double cx, double by, double w, double h, const Color& leaves)
{
    roundRectPath(cr, cx - w * 0.09, by - h * 0.45, w * 0.18, h * 0.45, 4);
    fillShape(cr, hex(0xb07a43), hex(0x7a4e25), by - h * 0.45, by);
    ball(cr, cx - w * 0.22, by - h * 0.5, w * 0.28, h * 0.22, leaves, false);
    ball(cr, cx + w * 0.22, by - h * 0.52, w * 0.28, h * 0.22, leaves, false);
    ball(cr, cx, by - h * 0.72, w * 0.34, h * 0.26, leaves);
}

// The igloo is a separate drawing that returns early and ignores both colours. Its size follows
// the width alone, so the picture must be at least 0.42 of w plus 10 pixels high to hold the dome.
void house(cairo_t* cr, double w, double h, const Color& wall, const Color& roof, bool igloo)
{
    shadow(cr, w / 2, h - 8, w * 0.45, 8);
    if (igloo) {
        cairo_new_sub_path(cr);
        // Angles grow clockwise because y points down, so going from pi to 2 pi passes over the
        // top; closing the path adds the flat floor.
        cairo_arc(cr, w / 2, h - 10, w * 0.42, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, hex(0xffffff), hex(0xc8e4f8), h - 10 - w * 0.42, h - 10);
        for (int row = 1; row <= 2; ++row) {
            // Each seam ends on the dome's edge. A row is a third of the radius high, so its half
            // width is the radius times the root of 1 - row²/9: about 0.396 of w for row 1 and
            // 0.313 for row 2.
            cairo_move_to(cr, w / 2 - w * 0.42 * std::sqrt(1 - row * row / 9.0), h - 10 - row * w * 0.14);
            cairo_line_to(cr, w / 2 + w * 0.42 * std::sqrt(1 - row * row / 9.0), h - 10 - row * w * 0.14);
            strokeLine(cr, withAlpha(hex(0x7fa8c8), 0.8), 2);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2, h - 10, w * 0.14, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillShape(cr, hex(0x3a5a7a), hex(0x1a2a3a), h - 10 - w * 0.14, h - 10);
        return;
    }
    roundRectPath(cr, w * 0.14, h * 0.42, w * 0.72, h * 0.5, 6);
    fillShape(cr, lighter(wall, 0.2), darker(wall, 0.1), h * 0.42, h * 0.92);
    const double roofPts[] = {w * 0.06, h * 0.46, w * 0.5, h * 0.08, w * 0.94, h * 0.46};
    polygonPath(cr, roofPts, 3);
    fillShape(cr, lighter(roof, 0.25), darker(roof, 0.15), h * 0.08, h * 0.46);
    roundRectPath(cr, w * 0.42, h * 0.62, w * 0.16, h * 0.3, 5);
    fillShape(cr, hex(0x9a6a3a), hex(0x6a4020), h * 0.62, h * 0.92);
    // The window's height is taken from the width, so it keeps its shape in houses of other
    // proportions.
    roundRectPath(cr, w * 0.2, h * 0.54, w * 0.16, w * 0.14, 3);
    fillShape(cr, hex(0xfff6b0), hex(0xffd23f), h * 0.54, h * 0.54 + w * 0.14, 2);
    roundRectPath(cr, w * 0.64, h * 0.54, w * 0.16, w * 0.14, 3);
    fillShape(cr, hex(0xfff6b0), hex(0xffd23f), h * 0.54, h * 0.54 + w * 0.14, 2);
}

// Three overlapping puffs form one path, reaching from cx - w/2 to cx + w/2 and from cy - 0.5 h to
// cy + 0.4 h. Callers must leave room for the outline around that.
void cloud(cairo_t* cr, double cx, double cy, double w, double h, const Color& c)
{
    cairo_new_sub_path(cr);
    ellipsePath(cr, cx - w * 0.25, cy + h * 0.08, w * 0.25, h * 0.32);
    ellipsePath(cr, cx + w * 0.25, cy + h * 0.1, w * 0.25, h * 0.3);
    ellipsePath(cr, cx, cy - h * 0.1, w * 0.3, h * 0.4);
    // With the winding rule the places where puffs overlap stay filled; an even-odd fill would
    // leave holes there.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Outline the union only: stroke first, then fill over the inner strokes.
    cairo_path_t* path = cairo_copy_path(cr);
    // The stroke is twice the outline width because its inner half is painted over by the fill,
    // leaving one outline width outside. The path is copied first so that the same shape can be
    // filled after the stroke.
    strokeLine(cr, outlineColor(), kOutlineWidth * 2);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    fillShape(cr, lighter(c, 0.6), darker(c, 0.08), cy - h * 0.5, cy + h * 0.4, 0);
}

// Takes one side length, as the box is square; the table passes the picture's width and ignores
// its height.
void box(cairo_t* cr, double s, const Color& c)
{
    shadow(cr, s / 2, s - 7, s * 0.4, 5);
    roundRectPath(cr, s * 0.14, s * 0.18, s * 0.72, s * 0.7, 6);
    fillShape(cr, lighter(c, 0.3), darker(c, 0.2), s * 0.18, s * 0.88);
    cairo_rectangle(cr, s * 0.44, s * 0.18, s * 0.12, s * 0.7);
    fillFlat(cr, withAlpha(hex(0xfff2a0), 0.9));
    cairo_rectangle(cr, s * 0.14, s * 0.46, s * 0.72, s * 0.1);
    fillFlat(cr, withAlpha(hex(0xfff2a0), 0.9));
    // The ribbons run right up to the box's edges and cover its outline there, so the outline is
    // drawn again on top.
    roundRectPath(cr, s * 0.14, s * 0.18, s * 0.72, s * 0.7, 6);
    strokeLine(cr, outlineColor(), kOutlineWidth);
}

// The arm is a bent line going out and then up, to the left for side -1 and to the right for 1. It
// is stroked twice: the dark line is 5 pixels wider, which leaves a 2.5-pixel rim. For len 40 the
// widths are 21.8 and 16.8.
void cactusArm(cairo_t* cr, double x, double y, double len, int side, const Color& c)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + side * len * 0.5, y);
    cairo_line_to(cr, x + side * len * 0.5, y - len * 0.6);
    strokeLine(cr, outlineColor(), len * 0.42 + 5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + side * len * 0.5, y);
    cairo_line_to(cr, x + side * len * 0.5, y - len * 0.6);
    strokeLine(cr, c, len * 0.42);
}

void cactus(cairo_t* cr, double cx, double by, double w, double h, bool arms)
{
    const Color c = hex(0x5fb84a);
    shadow(cr, cx, by - 4, w * 0.4, 5);
    // Arms come before the trunk so that it hides where they join. They sit at different heights,
    // 0.45 and 0.6 of h.
    if (arms) {
        cactusArm(cr, cx - w * 0.12, by - h * 0.45, w * 0.5, -1, c);
        cactusArm(cr, cx + w * 0.12, by - h * 0.6, w * 0.45, 1, c);
    }
    roundRectPath(cr, cx - w * 0.17, by - h * 0.92, w * 0.34, h * 0.9, w * 0.17);
    fillShape(cr, lighter(c, 0.3), darker(c, 0.2), by - h * 0.92, by);
    // The step of 2 skips the middle, giving two ribs, one on either side of the centre.
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, cx + i * w * 0.07, by - h * 0.82);
        cairo_line_to(cr, cx + i * w * 0.07, by - h * 0.1);
        strokeLine(cr, withAlpha(darker(c, 0.3), 0.6), 1.5);
    }
    ball(cr, cx, by - h * 0.93, w * 0.07, w * 0.07, hex(0xff7fb0), false);
}

// Kinds that share a drawing at two sizes.
void stones(cairo_t* cr, double w, double h, bool big)
{
    shadow(cr, w / 2, h - 7, w * 0.42, 6);
    if (big) {
        // The left rock spans 0.10 to 0.66 of the width and the right one 0.52 to 0.92, so the
        // smaller right rock is painted over the edge of the larger.
        rock(cr, w * 0.38, h - 6, w * 0.56, h * 0.8, hex(0x9aa0a8));
        rock(cr, w * 0.72, h - 6, w * 0.4, h * 0.55, hex(0x8a9098));
    } else {
        rock(cr, w / 2, h - 8, w * 0.7, h * 0.6, hex(0x9aa0a8));
    }
}

// The big form is only taller, 0.8 of h against 0.6; both are equally wide.
void yellowStone(cairo_t* cr, double w, double h, bool big)
{
    shadow(cr, w / 2, h - 7, w * 0.42, 6);
    rock(cr, w / 2, h - 8, w * 0.78, h * (big ? 0.8 : 0.6), hex(0xe8b860));
}

// The scale s works from the middle of the foot, which stays 8 pixels above the bottom at whatever
// size. In a picture 64 high the peak is at 56 - 43.5 = 12.5 for s = 0.8 and at about 23.4 for s =
// 0.6.
void iceShard(cairo_t* cr, double w, double h, double s)
{
    shadow(cr, w / 2, h - 7, w * 0.4, 6);
    const double shard[] = {w * 0.5 - w * 0.36 * s,
                            h - 8,
                            w * 0.5 - w * 0.3 * s,
                            h - 8 - h * 0.6 * s,
                            w * 0.5,
                            h - 8 - h * 0.85 * s,
                            w * 0.5 + w * 0.32 * s,
                            h - 8 - h * 0.55 * s,
                            w * 0.5 + w * 0.36 * s,
                            h - 8};
    polygonPath(cr, shard, 5);
    fillShape(cr, hex(0xf4fcff), hex(0x7fc8ff), h * 0.2, h - 8);
    gloss(cr, w * 0.42, h * 0.45, w * 0.06, h * 0.12);
}

// The height factor is 0.03 below the width factor, which leaves room at the top. At 0.95 in a
// picture 128 high the crown ends near y 4.6 before its outline.
void leafyTree(cairo_t* cr, double w, double h, double scale)
{
    shadow(cr, w / 2, h - 8, w * 0.4, 7);
    tree(cr, w / 2, h - 8, w * scale, h * (scale - 0.03), hex(0x5fbf3f));
}

// The scale s shrinks the body and belly around fixed centres, so the face stays in place while
// the feet rise slightly: the body spans 0.17 to 0.93 of h at 1.0 and about 0.21 to 0.89 at 0.9.
// The beak is not scaled.
void penguin(cairo_t* cr, double w, double h, double s)
{
    shadow(cr, w / 2, h - 8, w * 0.3 * s, 6);
    ellipsePath(cr, w / 2, h * 0.55, w * 0.3 * s, h * 0.38 * s);
    fillShape(cr, hex(0x4a5568), hex(0x1a202c), h * 0.17, h * 0.93);
    ellipsePath(cr, w / 2, h * 0.62, w * 0.2 * s, h * 0.28 * s);
    fillShape(cr, hex(0xffffff), hex(0xe0e8f0), h * 0.34, h * 0.9, 0);
    eyes(cr, w / 2, h * 0.36, w * 0.16, w * 0.045 * s + 1.5);
    const double beak[] = {w / 2 - w * 0.05, h * 0.44, w / 2 + w * 0.05, h * 0.44, w / 2, h * 0.5};
    polygonPath(cr, beak, 3);
    fillShape(cr, hex(0xffc94a), hex(0xf08a1a), h * 0.44, h * 0.5, 1.5);
}

void cactusBall(cairo_t* cr, double w, double h)
{
    shadow(cr, w / 2, h - 7, w * 0.36, 5);
    ball(cr, w / 2, h * 0.58, w * 0.32, h * 0.3, hex(0x5fb84a));
    for (int i = 0; i < 8; ++i) {
        // Eight dots, 45 degrees apart, on an ellipse inside the ball's edge. Their size is fixed
        // in pixels, whatever the size of the picture.
        const double a = i * M_PI / 4;
        ellipsePath(cr, w / 2 + std::cos(a) * w * 0.22, h * 0.58 + std::sin(a) * h * 0.2, 1.5, 1.5);
        fillFlat(cr, hex(0xfff6e0));
    }
    // The blossom's centre is exactly on the ball's top edge, at 0.58 - 0.3 = 0.28 of h.
    ball(cr, w / 2, h * 0.28, 5, 5, hex(0xff7fb0), false);
}

// The kind must equal the ObstacleKind name exactly, including case. The drawing is a plain
// function pointer, so a lambda in the table cannot capture anything; w and h are the picture's
// size in pixels.
struct ObstacleDrawing {
    const char* kind;
    void (*draw)(cairo_t* cr, double w, double h);
};

// One drawing per obstacle kind, found by the kind's name.
const ObstacleDrawing kDrawings[] = {
    {"bigStone", [](cairo_t* cr, double w, double h) { stones(cr, w, h, true); }},
    {"smallStone", [](cairo_t* cr, double w, double h) { stones(cr, w, h, false); }},
    {"bigYellowStone", [](cairo_t* cr, double w, double h) { yellowStone(cr, w, h, true); }},
    {"littleYellowStone", [](cairo_t* cr, double w, double h) { yellowStone(cr, w, h, false); }},
    {"iceStone", [](cairo_t* cr, double w, double h) { iceShard(cr, w, h, 0.8); }},
    {"smallIce", [](cairo_t* cr, double w, double h) { iceShard(cr, w, h, 0.6); }},
    {"bigTree", [](cairo_t* cr, double w, double h) { leafyTree(cr, w, h, 0.95); }},
    {"smallTree", [](cairo_t* cr, double w, double h) { leafyTree(cr, w, h, 0.75); }},
    {"penguin1", [](cairo_t* cr, double w, double h) { penguin(cr, w, h, 1.0); }},
    {"penguin2", [](cairo_t* cr, double w, double h) { penguin(cr, w, h, 0.9); }},
    {"cactusBall", cactusBall},
    {"greenCactus", [](cairo_t* cr, double w, double h) { cactus(cr, w / 2, h - 6, w, h * 0.85, false); }},
    {"cactus", [](cairo_t* cr, double w, double h) { cactus(cr, w / 2, h - 8, w * 0.8, h * 0.8, true); }},
    {"bigCactus",
     [](cairo_t* cr, double w, double h) {
         // Two cacti share one ground line; the small armless one comes second and so stands in
         // front.
         cactus(cr, w * 0.4, h - 8, w * 0.7, h * 0.92, true);
         cactus(cr, w * 0.76, h - 8, w * 0.4, h * 0.5, false);
     }},
    {"bigHouse", [](cairo_t* cr, double w, double h) { house(cr, w, h, hex(0xf6e0b0), hex(0xd9543a), false); }},
    {"iceHouse", [](cairo_t* cr, double w, double h) { house(cr, w, h, hex(0xffffff), hex(0xffffff), true); }},
    {"bigIce",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 8, w * 0.45, 8);
         // Shards stand 0.2 of the width apart but are 0.28 wide, so each covers the edge of the
         // one to its left. The middle one is tallest.
         for (int i = 0; i < 3; ++i) {
             const double x = w * (0.3 + 0.2 * i);
             const double top = h * (i == 1 ? 0.08 : 0.3);
             // The shoulders are a fixed 20 pixels below the peak. For the outer shards, starting
             // at 0.3 of h, they stay above the foot only if the picture is more than 40 pixels
             // high.
             const double shard[] = {x - w * 0.14, h - 8,       x - w * 0.1, top + 20,     x,
                                     top,          x + w * 0.1, top + 20,    x + w * 0.14, h - 8};
             polygonPath(cr, shard, 5);
             fillShape(cr, hex(0xf4fcff), hex(0x6fb8f0), top, h - 8);
         }
     }},
    {"iceTree",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 6, w * 0.3, 5);
         roundRectPath(cr, w * 0.45, h * 0.7, w * 0.1, h * 0.24, 2);
         fillShape(cr, hex(0xb07a43), hex(0x7a4e25), h * 0.7, h * 0.94);
         // Tiers start at 0.06, 0.26 and 0.46 of h and are 0.32 high, so each lower, wider one
         // overlaps the one above by 0.12. The last ends at 0.78 and covers the top of the trunk,
         // which starts at 0.7.
         for (int i = 0; i < 3; ++i) {
             const double top = h * (0.06 + 0.2 * i);
             const double half = w * (0.2 + 0.08 * i);
             const double tier[] = {w / 2, top, w / 2 + half, top + h * 0.32, w / 2 - half, top + h * 0.32};
             polygonPath(cr, tier, 3);
             fillShape(cr, hex(0xffffff), hex(0x9fd0e8), top, top + h * 0.32);
         }
     }},
    {"cloudTree",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 8, w * 0.3, 6);
         roundRectPath(cr, w * 0.45, h * 0.5, w * 0.1, h * 0.44, 4);
         fillShape(cr, hex(0xd9a86a), hex(0x9a6a3a), h * 0.5, h * 0.94);
         // The cloud serves as the crown. It reaches down to 0.6 of h and so hides the trunk's
         // upper end at 0.5.
         cloud(cr, w / 2, h * 0.38, w * 0.9, h * 0.55, hex(0xffe0f0));
     }},
    {"flower",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 6, w * 0.3, 5);
         cairo_move_to(cr, w / 2, h - 8);
         cairo_line_to(cr, w / 2, h * 0.45);
         strokeLine(cr, outlineColor(), 6);
         // The same line again, 3 pixels wide over 6, leaves a dark rim of 1.5 pixels on both
         // sides of the stem.
         cairo_move_to(cr, w / 2, h - 8);
         cairo_line_to(cr, w / 2, h * 0.45);
         strokeLine(cr, hex(0x5fbf3f), 3);
         // Six petals, 60 degrees apart. Neighbouring centres are 11 pixels apart and the petals
         // have radius 8, so they overlap into a closed ring; the yellow middle goes on last.
         for (int i = 0; i < 6; ++i) {
             const double a = i * M_PI / 3;
             ball(cr, w / 2 + std::cos(a) * 11, h * 0.36 + std::sin(a) * 11, 8, 8, hex(0xff7fb0), false);
         }
         ball(cr, w / 2, h * 0.36, 7, 7, hex(0xffd23f));
     }},
    {"pool",
     [](cairo_t* cr, double w, double h) {
         ellipsePath(cr, w / 2, h / 2 + 4, w * 0.45, h * 0.36);
         fillShape(cr, hex(0x9a8a70), hex(0x6a5a48), h * 0.14, h * 0.86);
         // The water is a smaller ellipse on the same centre, so the brown one beneath it shows as
         // a bank all round.
         ellipsePath(cr, w / 2, h / 2 + 4, w * 0.38, h * 0.26);
         fillShape(cr, hex(0x9fe0ff), hex(0x3d8fcf), h * 0.24, h * 0.76, 1.5);
         gloss(cr, w * 0.38, h * 0.45, w * 0.1, h * 0.05);
         ball(cr, w * 0.7, h * 0.6, 7, 4, hex(0x5fbf3f), false);
     }},
    {"stump",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 8, w * 0.35, 6);
         roundRectPath(cr, w * 0.22, h * 0.38, w * 0.56, h * 0.52, 8);
         fillShape(cr, hex(0xb07a43), hex(0x7a4e25), h * 0.38, h * 0.9);
         // The cut face spans 0.3 to 0.5 of h and hides the straight upper edge of the trunk at
         // 0.38. The ring inside has half its radii.
         ellipsePath(cr, w / 2, h * 0.4, w * 0.28, h * 0.1);
         fillShape(cr, hex(0xf0d098), hex(0xd9a86a), h * 0.3, h * 0.5, 2);
         ellipsePath(cr, w / 2, h * 0.4, w * 0.14, h * 0.05);
         strokeLine(cr, hex(0xb07a43), 1.5);
     }},
    {"snowman",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 8, w * 0.38, 6);
         ball(cr, w / 2, h * 0.72, w * 0.38, h * 0.19, hex(0xf4f8ff));
         ball(cr, w / 2, h * 0.4, w * 0.28, h * 0.14, hex(0xf4f8ff));
         roundRectPath(cr, w * 0.3, h * 0.08, w * 0.4, h * 0.16, 3);
         fillShape(cr, hex(0x4a5568), hex(0x1a202c), h * 0.08, h * 0.24);
         eyes(cr, w / 2, h * 0.38, w * 0.2, 3);
         const double nose[] = {w / 2, h * 0.43, w / 2 + 10, h * 0.45, w / 2, h * 0.47};
         polygonPath(cr, nose, 3);
         fillShape(cr, hex(0xffa040), hex(0xe86a1a), h * 0.43, h * 0.47, 1.2);
     }},
    {"squareBlock",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 6, w * 0.45, 6);
         for (int i = 0; i < 2; ++i) {
             // Gives 8 pixels of margin at both sides and 8 between the blocks. At w = 128 they
             // cover 8 to 60 and 68 to 120.
             roundRectPath(cr, 8 + i * (w / 2 - 4), h * 0.2, w / 2 - 12, h * 0.68, 5);
             fillShape(cr, hex(0xf0d098), hex(0xc9a050), h * 0.2, h * 0.88);
         }
     }},
    {"pyramid",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 8, w * 0.46, 8);
         const double body[] = {w * 0.06, h - 10, w / 2, h * 0.1, w * 0.94, h - 10};
         polygonPath(cr, body, 3);
         fillShape(cr, hex(0xf6dc9a), hex(0xc9a050), h * 0.1, h - 10);
         // The shaded face shares the tip and right corner with the body. Its colours are partly
         // transparent, so the sand tone below still shows through.
         const double side[] = {w / 2, h * 0.1, w * 0.94, h - 10, w * 0.62, h - 10};
         polygonPath(cr, side, 3);
         fillShape(cr, withAlpha(hex(0xa07830), 0.6), withAlpha(hex(0x806020), 0.6), h * 0.1, h - 10, 1.5);
     }},
    {"skull",
     [](cairo_t* cr, double w, double h) {
         shadow(cr, w / 2, h - 6, w * 0.44, 6);
         ball(cr, w / 2, h * 0.5, w * 0.4, h * 0.4, hex(0xeee4cf));
         ellipsePath(cr, w * 0.38, h * 0.48, w * 0.07, h * 0.14);
         fillFlat(cr, hex(0x4a3a2a));
         ellipsePath(cr, w * 0.62, h * 0.48, w * 0.07, h * 0.14);
         fillFlat(cr, hex(0x4a3a2a));
     }},
    {"redBox", [](cairo_t* cr, double w, double) { box(cr, w, hex(0xe8413c)); }},
    {"yellowBox", [](cairo_t* cr, double w, double) { box(cr, w, hex(0xffc928)); }},
    {"greenBox", [](cairo_t* cr, double w, double) { box(cr, w, hex(0x5fbf3f)); }},
    {"bigWhiteCloud",
     [](cairo_t* cr, double w, double h) { cloud(cr, w / 2, h / 2 + 2, w * 0.92, h * 0.8, hex(0xf4f8ff)); }},
    {"littleWhiteCloud",
     [](cairo_t* cr, double w, double h) { cloud(cr, w / 2, h / 2 + 4, w * 0.88, h * 0.62, hex(0xf4f8ff)); }},
    {"hotBalloon",
     [](cairo_t* cr, double w, double h) {
         // Both ropes are separate lines in one path, stroked together. They go first so that the
         // balloon and the basket cover their ends.
         cairo_move_to(cr, w * 0.36, h * 0.62);
         cairo_line_to(cr, w * 0.42, h * 0.8);
         cairo_move_to(cr, w * 0.64, h * 0.62);
         cairo_line_to(cr, w * 0.58, h * 0.8);
         strokeLine(cr, outlineColor(), 2);
         ball(cr, w / 2, h * 0.36, w * 0.3, h * 0.3, hex(0xe8413c));
         // The stripe has the balloon's centre and height but a third of its width, so it meets
         // the balloon's edge at top and bottom.
         ellipsePath(cr, w / 2, h * 0.36, w * 0.1, h * 0.3);
         fillShape(cr, hex(0xfff2a0), hex(0xffc928), h * 0.06, h * 0.66, 2);
         roundRectPath(cr, w * 0.4, h * 0.8, w * 0.2, h * 0.12, 3);
         fillShape(cr, hex(0xd9a86a), hex(0x9a6a3a), h * 0.8, h * 0.92);
     }},
    {"plane",
     [](cairo_t* cr, double w, double h) {
         // A corner radius of half the height turns the ends of the body into half circles.
         roundRectPath(cr, w * 0.1, h * 0.38, w * 0.8, h * 0.3, h * 0.15);
         fillShape(cr, hex(0xffffff), hex(0xc8d0e0), h * 0.38, h * 0.68);
         const double wing[] = {w * 0.42, h * 0.5, w * 0.6, h * 0.5, w * 0.5, h * 0.9};
         polygonPath(cr, wing, 3);
         fillShape(cr, hex(0x7fc8ff), hex(0x3d8fcf), h * 0.5, h * 0.9);
         const double tail[] = {w * 0.1, h * 0.5, w * 0.14, h * 0.14, w * 0.24, h * 0.42};
         polygonPath(cr, tail, 3);
         fillShape(cr, hex(0xe8413c), hex(0xb02a2a), h * 0.14, h * 0.5, 2);
         for (int i = 0; i < 4; ++i) {
             ellipsePath(cr, w * (0.4 + 0.1 * i), h * 0.48, 3, 3);
             fillFlat(cr, hex(0x3d8fcf));
         }
     }},
    {"UFO",
     [](cairo_t* cr, double w, double h) {
         ellipsePath(cr, w / 2, h * 0.42, w * 0.2, h * 0.18);
         fillShape(cr, withAlpha(hex(0xe0f8ff), 0.9), withAlpha(hex(0x7fc8ff), 0.9), h * 0.24, h * 0.6);
         // The disc starts at 0.44 of h and is painted after the dome, which reaches 0.6, so the
         // dome seems to sit inside it.
         ellipsePath(cr, w / 2, h * 0.58, w * 0.44, h * 0.14);
         fillShape(cr, hex(0xc8d0e0), hex(0x7a8090), h * 0.44, h * 0.72);
         for (int i = -1; i <= 1; ++i) {
             ellipsePath(cr, w / 2 + i * w * 0.2, h * 0.6, 3, 3);
             fillFlat(cr, hex(0xffd23f));
         }
     }},
    {"umbrella",
     [](cairo_t* cr, double w, double h) {
         // The stick starts at 0.4 of h, just inside the canopy whose lower edge is at 0.44, so
         // the canopy painted later hides its end. The curve at the bottom forms the handle.
         cairo_move_to(cr, w / 2, h * 0.4);
         cairo_line_to(cr, w / 2, h * 0.86);
         cairo_curve_to(cr, w / 2, h * 0.94, w * 0.38, h * 0.94, w * 0.38, h * 0.86);
         strokeLine(cr, outlineColor(), 3.5);
         cairo_new_sub_path(cr);
         cairo_arc(cr, w / 2, h * 0.44, w * 0.4, M_PI, 2 * M_PI);
         cairo_close_path(cr);
         fillShape(cr, hex(0xff9fc8), hex(0xe8417c), h * 0.04, h * 0.44);
     }},
    {"skyRainbow",
     [](cairo_t* cr, double w, double h) {
         static const std::uint32_t bands[] = {0xe8413c, 0xff9f43, 0xffd23f, 0x5fbf3f, 0x54a0ff, 0x8a6cff};
         for (int i = 0; i < 6; ++i) {
             cairo_new_sub_path(cr);
             // The innermost radius is 0.44 of w minus 35, so the picture must be wider than about
             // 80 pixels for it to stay positive.
             cairo_arc(cr, w / 2, h * 0.86, w * 0.44 - i * 7, M_PI, 2 * M_PI);
             strokeLine(cr, outlineColor(), 9);
         }
         for (int i = 0; i < 6; ++i) {
             cairo_new_sub_path(cr);
             cairo_arc(cr, w / 2, h * 0.86, w * 0.44 - i * 7, M_PI, 2 * M_PI);
             strokeLine(cr, hex(bands[i]), 6);
         }
         // The clouds are painted last, at equal distances from the two sides, and hide the cut
         // ends of the bands at 0.86 of h.
         cloud(cr, w * 0.17, h * 0.84, w * 0.26, h * 0.2, hex(0xf4f8ff));
         cloud(cr, w * 0.83, h * 0.84, w * 0.26, h * 0.2, hex(0xf4f8ff));
     }},
    {"skySunshine",
     [](cairo_t* cr, double w, double h) {
         for (int i = 0; i < 10; ++i) {
             // Each ray is drawn pointing up from the origin and turned into place, 36 degrees
             // further each time. Without the save and restore the moves and turns would add up
             // from ray to ray.
             cairo_save(cr);
             cairo_translate(cr, w * 0.4, h / 2);
             cairo_rotate(cr, i * M_PI / 5);
             const double ray[] = {-4, -16, 0, -28, 4, -16};
             polygonPath(cr, ray, 3);
             fillShape(cr, hex(0xfff6a0), hex(0xffb52e), -28, -16, 2);
             cairo_restore(cr);
         }
         // The sun's radius of 16 matches the distance at which the rays begin, so they touch its
         // rim.
         ball(cr, w * 0.4, h / 2, 16, 16, hex(0xffd23f));
         eyes(cr, w * 0.4, h / 2 - 2, 10, 2.5);
         // The cloud starts at 0.48 of the width, so it covers part of the sun's right side while
         // the face, centred at 0.4, is painted before it.
         cloud(cr, w * 0.72, h * 0.62, w * 0.48, h * 0.48, hex(0xf4f8ff));
     }},
};

}  // namespace

// Searches the table from the start and returns nothing when no name matches, leaving the caller
// to decide whether that is an error. A kind 2 tiles wide and 1 high gets a canvas of twice
// kTileSize by kTileSize.
std::optional<Image> obstacleImage(const ObstacleKind& kind)
{
    for (const ObstacleDrawing& drawing : kDrawings) {
        if (std::strcmp(drawing.kind, kind.name) != 0) continue;
        const int w = kind.tilesWide * kTileSize;
        const int h = kind.tilesHigh * kTileSize;
        Canvas canvas(w, h);
        drawing.draw(canvas.cr(), w, h);
        return canvas.take();
    }
    return std::nullopt;
}

void addObstacleFrames(AssetSink& sink, Atlas& atlas, const std::vector<ObstacleKind>& kinds)
{
    for (const ObstacleKind& kind : kinds) {
        const std::optional<Image> picture = obstacleImage(kind);
        if (!picture) {
            // A kind without a drawing is reported and skipped, so the others still reach the
            // atlas and one run names all the missing kinds.
            sink.reportError("no drawing for the obstacle kind '" + std::string(kind.name) + "'");
            continue;
        }
        // The frame is named after the kind plus ".png", the form in which the mock-up asks for
        // obstacles, such as "bigTree.png".
        addFramed(sink, atlas, std::string(kind.name) + ".png", *picture);
    }
}

}  // namespace assetgen
