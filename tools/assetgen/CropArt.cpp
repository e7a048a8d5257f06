// The crop: a round, leafy root with a face, in a 100-unit box scaled to its picture.
#include "CropArt.h"

#include "Draw.h"

#include <cmath>

namespace assetgen {

namespace {

// Paints the crop in its looks and tap reaction, and the bed under it, from cairo paths alone.
// drawCrop holds the whole figure, centred on the origin with y pointing down; cropImage and
// drawReaction only choose its pose. The image functions move the origin to the canvas centre and
// share the scale from cropScale, so the figure does not change size between frames. A pose that
// is added or changed must therefore also be among the drawings cropScale measures. Bites are pale
// discs laid over the body, not holes in it.
void bite(cairo_t* cr, double x, double y, double r)
{
    ellipsePath(cr, x, y, r, r);
    fillShape(cr, hex(0xfff0d8), hex(0xf0d0b0), y - r, y + r, 2);
}

// Parts are painted back to front: leaves, body, bites, then the face, so moving a block changes
// what covers what. A negative lift raises the figure.
void drawCrop(cairo_t* cr, int look, bool blink, double squashX, double squashY, double lift, int mood)
{
    // Drawn before the lift and squash are applied, so the shadow stays on the ground while the
    // crop hops.
    shadow(cr, 0, 42, 30, 6);
    cairo_save(cr);
    cairo_translate(cr, 0, lift);
    // Moving to y = 40, scaling and moving back keeps that height fixed, so the figure squashes
    // towards its base. With squashY 0.86 the top of the body goes from -22 to 40 - 0.86 * 62 =
    // -13.3.
    cairo_translate(cr, 0, 40);
    cairo_scale(cr, squashX, squashY);
    cairo_translate(cr, 0, -40);
    const double droop = (look - 1) * 10.0;
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * 8, -18);
        // The middle leaf stays upright while the outer two sink with damage: 28 degrees at look
        // 1, and 28 + 30 = 58 at look 4.
        cairo_rotate(cr, (i * 28 + (i == 0 ? 0 : i * droop)) * M_PI / 180);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 12, -10, 10, -26, 0, -32);
        cairo_curve_to(cr, -10, -26, -12, -10, 0, 0);
        cairo_close_path(cr);
        fillShape(cr, hex(0x9be86a), hex(0x3fae2a), -32, 0);
        cairo_restore(cr);
    }
    const Color body = look == 1   ? hex(0xc85ad8)
                       : look == 2 ? hex(0xb860c8)
                       : look == 3 ? hex(0xa868b0)
                                   : hex(0x98709a);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -22);
    cairo_curve_to(cr, 30, -24, 38, 8, 26, 26);
    cairo_curve_to(cr, 16, 40, -16, 40, -26, 26);
    cairo_curve_to(cr, -38, 8, -30, -24, 0, -22);
    cairo_close_path(cr);
    fillShape(cr, lighter(body, 0.35), darker(body, 0.15), -24, 38);
    gloss(cr, -14, -10, 7, 4);
    // The tests are thresholds, so damage adds up: look 3 shows the first two bites and look 4 all
    // three.
    if (look >= 2) bite(cr, 30, 2, 7);
    if (look >= 3) bite(cr, -30, 16, 6);
    if (look >= 4) bite(cr, 20, 30, 6);
    if (blink) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, side * 10 - 5, 4);
            cairo_curve_to(cr, side * 10 - 2, 7, side * 10 + 2, 7, side * 10 + 5, 4);
            strokeLine(cr, outlineColor(), 2.5);
        }
    } else {
        // From look 3 on the pupils drop by 0.5 * 6.5 * 0.35, about 1.1 units.
        eyes(cr, 0, 3, 20, 6.5, 0, look >= 3 ? 0.5 : 0);
    }
    if (look >= 3) {
        for (int side = -1; side <= 1; side += 2) {  // worried brows
            cairo_move_to(cr, side * 16, -9);
            cairo_line_to(cr, side * 5, -6 - (look - 2) * 2);
            strokeLine(cr, outlineColor(), 2.2);
        }
    }
    // As y points down, a positive bend is a smile and a negative one a frown. The giggling mood
    // overrides what the look would give.
    const double bend = mood == 1 ? 9 : look == 1 ? 6 : look == 2 ? 1 : -5;
    smile(cr, 0, 18, mood == 1 ? 16 : 12, bend);
    if (look == 4) {
        ellipsePath(cr, 16, 14, 2.5, 4);
        fillShape(cr, hex(0xe0f8ff), hex(0x7fc8ff), 10, 18, 1.2);
    }
    // An exact match, unlike the bites: this pale strip belongs to look 3 alone and is gone again
    // at look 4.
    if (look == 3) {
        roundRectPath(cr, -24, -14, 14, 6, 2);
        fillShape(cr, hex(0xfff0d8), hex(0xf0d8b0), -14, -8, 1.5);
    }
    if (mood == 1) {
        for (int side = -1; side <= 1; side += 2) {
            ellipsePath(cr, side * 20, 13, 5, 3);
            fillFlat(cr, withAlpha(hex(0xff7f9f), 0.6));
        }
    }
    cairo_restore(cr);
}

// The tap reaction: a squash, a stretch with a hop, and a settle.
void drawReaction(cairo_t* cr, int frame)
{
    static const double squashX[4] = {1.12, 0.92, 1.06, 1.0};
    static const double squashY[4] = {0.86, 1.08, 0.95, 1.0};
    static const double lift[4] = {0, -8, -3, 0};
    // The reaction uses the healthy look, with eyes shut in its first frame only. The frame
    // indexes the tables directly and must be 0 to 3. The last frame has the resting shape but
    // keeps the wide smile and the blush.
    drawCrop(cr, 1, frame == 0, squashX[frame], squashY[frame], lift[frame], 1);
}

}  // namespace

// Every look and reaction of the crop at one scale, the largest that keeps its leaves inside.
double cropScale()
{
    // Measuring renders twelve drawings, so it is done on the first call and the result kept for
    // the rest of the run.
    static const double scale = [] {
        std::vector<std::function<void(cairo_t*)>> drawings;
        for (int look = 1; look <= 4; ++look) {
            for (int frame = 0; frame < 2; ++frame)
                drawings.push_back(
                    [=](cairo_t* cr) { drawCrop(cr, look, frame == 1, 1.0, frame == 1 ? 0.97 : 1.0, 0, 0); });
        }
        for (int frame = 0; frame < 4; ++frame) drawings.push_back([=](cairo_t* cr) { drawReaction(cr, frame); });
        // The wanted scale is 80 / 100 = 0.8, and 1.5 pixels stay free at each edge. The result
        // can be smaller than 0.8 but not larger.
        return fittingScale(kCropSide, kCropSide, kCropSide / 100.0, 1.5, drawings);
    }();
    return scale;
}

// Frame 1 is the blink, pressed down to 0.97 of its height; other values give the open-eyed pose.
Image cropImage(int look, int frame)
{
    Canvas canvas(kCropSide, kCropSide);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, kCropSide / 2.0, kCropSide / 2.0);
    cairo_scale(cr, cropScale(), cropScale());
    drawCrop(cr, look, frame == 1, 1.0, frame == 1 ? 0.97 : 1.0, 0, 0);
    return canvas.take();
}

Image cropBedImage()
{
    // The road is 50 pixels wide and ends 32 pixels beyond the crop's centre: a rounded square of
    // side 74 and corner radius 26 still covers the road's two square corners there.
    Canvas canvas(kCropBedSide, kCropBedSide);
    cairo_t* cr = canvas.cr();
    const double c = kCropBedSide / 2.0, half = 37;
    roundRectPath(cr, c - half, c - half, 2 * half, 2 * half, 26);
    fillShape(cr, hex(0xb8865a), hex(0x8a5c36), c - half, c + half, 2.5);
    // Inset by 7 with the radius also cut by 7, from 26 to 19, so the rim keeps an even width
    // round the corners.
    roundRectPath(cr, c - half + 7, c - half + 7, 2 * half - 14, 2 * half - 14, 19);
    fillFlat(cr, withAlpha(hex(0x6e4426), 0.3));
    // Furrows across the bed and a few pebbles in its rim.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, c - 22, c + i * 14);
        // Raising both control points by 4 lifts the middle of the furrow by 3 pixels, as a cubic
        // curve reaches three quarters of the way to them.
        cairo_curve_to(cr, c - 8, c + i * 14 - 4, c + 8, c + i * 14 - 4, c + 22, c + i * 14);
        strokeLine(cr, withAlpha(hex(0x4a2c16), 0.45), 3);
    }
    static const double pebbles[][2] = {{-27, -18}, {24, -27}, {31, 14}, {-22, 29}, {3, -32}, {-32, 6}};
    for (const auto& p : pebbles) {
        ellipsePath(cr, c + p[0], c + p[1], 2.6, 2.0);
        fillFlat(cr, withAlpha(hex(0xe8d0b0), 0.8));
    }
    return canvas.take();
}

Image cropReactionImage(int frame)
{
    Canvas canvas(kCropSide, kCropSide);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, kCropSide / 2.0, kCropSide / 2.0);
    cairo_scale(cr, cropScale(), cropScale());
    drawReaction(cr, frame);
    return canvas.take();
}

}  // namespace assetgen
