// The battle's shared pictures: the "accessory.plist" atlas that the loading screen loads (tile
// indicators, focus marker, health bars, smoke, the crop's tap reaction, the upgrade icon), the
// crop's own atlas, the strip images, the start sign and arrows, the final-wave banner and the
// digit sets of the number displays.
#include "CropArt.h"
#include "Draw.h"
#include "FrameCheck.h"
#include "GameNames.h"
#include "Generator.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace assetgen {

namespace {

Image focusMarker(int frame)
{
    Canvas canvas(30, 30);
    cairo_t* cr = canvas.cr();
    const double pulse = 1.0 - 0.08 * (frame % 3);
    // The origin moves to the canvas centre before the turn and the scale, so both act about the
    // middle. The shapes below use coordinates relative to that point.
    cairo_translate(cr, 15, 15);
    cairo_rotate(cr, frame * M_PI / 10);
    cairo_scale(cr, pulse, pulse);
    // Ring and ticks are each drawn twice, first wide in the outline colour, then narrower in red.
    // For the ring, 6 under 3 leaves 1.5 pixels of outline on either side.
    ellipsePath(cr, 0, 0, 10, 10);
    strokeLine(cr, outlineColor(), 6);
    ellipsePath(cr, 0, 0, 10, 10);
    strokeLine(cr, hex(0xff4a3a), 3);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 2);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 0, -13.5);
        strokeLine(cr, outlineColor(), 5);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 0, -13.5);
        strokeLine(cr, hex(0xff4a3a), 2.2);
        cairo_restore(cr);
    }
    ellipsePath(cr, 0, 0, 2.5, 2.5);
    fillFlat(cr, hex(0xff4a3a));
    return canvas.take();
}

// The arrow climbs 1.2 pixels a frame, since y grows downwards: lift runs 2, 0.8, -0.4, -1.6,
// -2.8, which takes the tip from y 5 to 0.2. The modulo restarts the climb after five frames, and
// the top colour alternates between even and odd frames.
Image upgradeArrow(int frame)
{
    Canvas canvas(30, 30);
    cairo_t* cr = canvas.cr();
    const double lift = (frame % 5) * -1.2 + 2;
    const double arrow[] = {15,        3 + lift, 27,        15 + lift, 20,        15 + lift, 20,
                            26 + lift, 10,       26 + lift, 10,        15 + lift, 3,         15 + lift};
    polygonPath(cr, arrow, 7);
    const Color top = frame % 2 == 0 ? hex(0xb8ff7a) : hex(0xe0ffb0);
    fillShape(cr, top, hex(0x3fae2a), 3, 26, 2.5);
    return canvas.take();
}

// Draws one of two pictures on a tile-sized canvas: the plain glow, which ignores the frame, or
// one frame of the selection marker. The coordinates are written for a 64-pixel tile (4 + 56 + 4,
// centre at 32), so another kTileSize would leave the drawing off centre.
Image tileGlow(bool marker, int frame)
{
    Canvas canvas(kTileSize, kTileSize);
    cairo_t* cr = canvas.cr();
    if (!marker) {
        roundRectPath(cr, 4, 4, 56, 56, 10);
        fillShape(cr, withAlpha(hex(0xffffff), 0.55), withAlpha(hex(0xb8ff9a), 0.45), 4, 60, 0);
        roundRectPath(cr, 4, 4, 56, 56, 10);
        strokeLine(cr, withAlpha(hex(0xffffff), 0.95), 3);
        return canvas.take();
    }
    // The selection marker: four corner brackets breathing in and out.
    const double inset = 4 + std::abs(frame - 2) * 2.0;
    // For frames 0 to 4 the inset is 8, 6, 4, 6, 8, so the corners are furthest out in frame 2.
    // The arm ends stay at -14, which makes the arms grow from 6 to 10 pixels as the corner moves
    // outwards. One corner is described and turned by quarter circles for the other three.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        cairo_rotate(cr, i * M_PI / 2);
        cairo_move_to(cr, -28 + inset, -14);
        cairo_line_to(cr, -28 + inset, -28 + inset);
        cairo_line_to(cr, -14, -28 + inset);
        strokeLine(cr, outlineColor(), 7);
        cairo_move_to(cr, -28 + inset, -14);
        cairo_line_to(cr, -28 + inset, -28 + inset);
        cairo_line_to(cr, -14, -28 + inset);
        strokeLine(cr, hex(0xfff2a0), 3.5);
        cairo_restore(cr);
    }
    // The inner wash grows steadily from 0.12 to 0.28 opacity over frames 0 to 4, unlike the
    // brackets, which go out and come back.
    roundRectPath(cr, 8, 8, 48, 48, 8);
    fillFlat(cr, withAlpha(hex(0xfff2a0), 0.12 + 0.04 * frame));
    return canvas.take();
}

Image noEntry()
{
    Canvas canvas(48, 48);
    cairo_t* cr = canvas.cr();
    ball(cr, 24, 24, 20, 20, hex(0xe8413c));
    roundRectPath(cr, 11, 20, 26, 8, 3);
    fillShape(cr, hex(0xffffff), hex(0xe8e8f0), 20, 28, 2);
    return canvas.take();
}

// The crop's health badge: a heart and, to its right, a dark plate that the map's white health
// number stands on. The map centres the badge 64 points right of the crop and the number 75, so
// the number's middle falls 43 pixels from the badge's left edge, on the plate, clear of the heart.
Image healthBadge()
{
    Canvas canvas(64, 32);
    cairo_t* cr = canvas.cr();
    // The plate goes down first because the heart overlaps its left end: the plate starts at x 22,
    // while the scaled heart stays left of about x 30.
    roundRectPath(cr, 22, 5, 40, 23, 11.5);
    fillShape(cr, hex(0x5a3a44), hex(0x2e1c24), 5, 28, 2);
    cairo_save(cr);
    cairo_translate(cr, 1, 2);
    cairo_scale(cr, 0.9, 0.9);
    cairo_new_sub_path(cr);
    // The outline starts at the bottom tip, runs up the left lobe to the notch at (16, 8) and
    // comes back down the right. The right half mirrors the left about x = 16, so a change to one
    // side needs the same change on the other.
    cairo_move_to(cr, 16, 27);
    cairo_curve_to(cr, 2, 18, 0, 8, 8, 4);
    cairo_curve_to(cr, 12, 2, 15, 5, 16, 8);
    cairo_curve_to(cr, 17, 5, 20, 2, 24, 4);
    cairo_curve_to(cr, 32, 8, 30, 18, 16, 27);
    cairo_close_path(cr);
    fillShape(cr, hex(0xff8a8a), hex(0xd92a3a), 3, 27);
    gloss(cr, 9, 10, 3, 2);
    cairo_restore(cr);
    return canvas.take();
}

// Background and fill share the 52 by 9 canvas, so the two pictures line up when placed at the
// same position.
Image healthBar(bool background)
{
    Canvas canvas(52, 9);
    cairo_t* cr = canvas.cr();
    if (background) {
        roundRectPath(cr, 1, 1, 50, 7, 3.5);
        fillShape(cr, hex(0x4a3a32), hex(0x2a1c17), 1, 8, 1.5);
    } else {
        // Inset by two pixels so that the full strip sits inside the background's outline.
        roundRectPath(cr, 2.5, 2.5, 47, 4, 2);
        fillShape(cr, hex(0x9bf06a), hex(0x3fae2a), 2.5, 6.5, 0);
    }
    return canvas.take();
}

// Six puffs drift apart and fade as t goes from 0 to 1 over frames 0 to 4. At side 96 the spread
// grows from about 11.5 to 32.6 pixels while the puff radius ends near 13.7. The last frame
// therefore reaches about 46 pixels from the centre, just inside the 48 available.
Image smoke(int frame, int side)
{
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const double t = frame / 4.0;
    const double c = side / 2.0;
    const double spread = side * (0.12 + 0.22 * t);
    const double r = side * (0.16 + 0.06 * t) * (1 - 0.35 * t);
    const double alpha = 1.0 - 0.6 * t;
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.4;
        const double x = c + std::cos(a) * spread;
        const double y = c + std::sin(a) * spread * 0.8;
        ellipsePath(cr, x, y, r, r);
        fillShape(cr, withAlpha(hex(0xffffff), alpha), withAlpha(hex(0xc8c0d0), alpha), y - r, y + r, 2);
    }
    // The burst star belongs to the first two frames only. Its colour span of 20 pixels either way
    // suits side 96, where the star's outer radius is 19.2.
    if (frame < 2) {
        starPath(cr, c, c, 8, side * 0.2, side * 0.1, 0);
        fillShape(cr, withAlpha(hex(0xfff6a0), alpha), withAlpha(hex(0xffb52e), alpha), c - 20, c + 20, 1.5);
    }
    return canvas.take();
}

// Over frames 0 to 5 the three rings grow by 10 pixels, turn by 6 radians and fade to half
// strength. Each ring is an open arc of 4.2 radians, and starting each one radian after the last
// staggers the gaps.
Image birthSwirl(int frame)
{
    Canvas canvas(70, 70);
    cairo_t* cr = canvas.cr();
    const double t = frame / 5.0;
    for (int ring = 0; ring < 3; ++ring) {
        const double r = 8 + ring * 8 + t * 10;
        // Without a new sub-path, cairo_arc would join any current point to the start of the arc
        // with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 35, 35, r, t * 6 + ring, t * 6 + ring + 4.2);
        strokeLine(cr, withAlpha(outlineColor(), 0.6 * (1 - t * 0.5)), 6);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 35, 35, r, t * 6 + ring, t * 6 + ring + 4.2);
        strokeLine(cr, withAlpha(ring == 1 ? hex(0xd8b8ff) : hex(0x9a6cff), 1 - t * 0.5), 3);
    }
    return canvas.take();
}

// Over frames 0 to 4 a glow fades out, eight stars fly from radius 40 to 100 while shrinking and
// turning, and an arrow rises 30 pixels.
Image upgradeFlash(int frame)
{
    Canvas canvas(210, 210);
    cairo_t* cr = canvas.cr();
    const double t = frame / 4.0;
    const double r = 40 + 60 * t;
    // The paint covers the whole canvas, so the outer stop must be fully transparent: beyond the
    // gradient's outer circle cairo goes on using that last colour. A visible outer stop would
    // show the picture's square edge.
    cairo_pattern_t* glow = cairo_pattern_create_radial(105, 105, 10, 105, 105, r + 10);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.8, 0.8 * (1 - t));
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the pattern once it is set as source, so this
    // releases only the one from the create call.
    cairo_pattern_destroy(glow);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + t;
        const double x = 105 + std::cos(a) * r;
        const double y = 105 + std::sin(a) * r;
        starPath(cr, x, y, 5, 10 - 4 * t, 4.5 - 2 * t, t * 90);
        fillShape(cr, hex(0xfff6a0), hex(0xffb52e), y - 10, y + 10, 2);
    }
    const double up = 20 - 30 * t;
    const double arrow[] = {105,      70 + up, 130,      100 + up, 116,      100 + up, 116,
                            130 + up, 94,      130 + up, 94,       100 + up, 80,       100 + up};
    polygonPath(cr, arrow, 7);
    fillShape(cr, withAlpha(hex(0xb8ff7a), 1 - t * 0.6), withAlpha(hex(0x3fae2a), 1 - t * 0.6), 70 + up, 130 + up, 3);
    return canvas.take();
}

// Calls the frame function with 0 to count - 1 and lays the results side by side from the left.
// The w and h given here must equal the canvas size that function uses, or frames would overlap or
// leave gaps.
Image strip(Image (*frame)(int), int count, int w, int h)
{
    Image out(w * count, h);
    for (int i = 0; i < count; ++i) blit(out, frame(i), i * w, 0);
    return out;
}

// Kind 0 is a double ring and kind 1 a wedge. Higher kinds are balls of radius 8 + kind, so kinds
// 2 to 4 give 10, 11 and 12, the last filling the 24-pixel canvas.
Image scanner(int kind)
{
    if (kind == 0) {
        Canvas canvas(120, 120);
        ellipsePath(canvas.cr(), 60, 60, 56, 56);
        strokeLine(canvas.cr(), withAlpha(hex(0xffffff), 0.9), 3);
        ellipsePath(canvas.cr(), 60, 60, 36, 36);
        strokeLine(canvas.cr(), withAlpha(hex(0xffffff), 0.6), 2);
        return canvas.take();
    }
    if (kind == 1) {
        Canvas canvas(60, 60);
        cairo_t* cr = canvas.cr();
        // The wedge has its point at the bottom centre and opens about 20 degrees to either side
        // of straight up. Moving to the point first makes cairo_arc draw the first straight edge,
        // and closing the path draws the second.
        cairo_move_to(cr, 30, 60);
        cairo_arc(cr, 30, 60, 58, -M_PI / 2 - 0.35, -M_PI / 2 + 0.35);
        cairo_close_path(cr);
        fillShape(cr, withAlpha(hex(0xffffff), 0.1), withAlpha(hex(0xffffff), 0.8), 0, 60, 0);
        return canvas.take();
    }
    Canvas canvas(24, 24);
    ball(canvas.cr(), 12, 12, 8 + kind, 8 + kind, hex(0xffffff), false);
    return canvas.take();
}

void makeSharedAtlas(AssetSink& sink)
{
    Atlas atlas("accessory.png");
    atlas.add("accessoryCircle.png", scanner(0));
    atlas.add("accessoryScanner.png", scanner(1));
    // File names count from 1 while the drawing functions count differently: accessory1 to
    // accessory3 are scanner kinds 2 to 4. In the loops below, name n takes frame n - 1.
    for (int i = 1; i <= 3; ++i) atlas.add("accessory" + std::to_string(i) + ".png", scanner(1 + i));
    atlas.add("converge.png", focusMarker(0));
    atlas.add("flexpos.png", Image(4, 4));
    atlas.add("tileIndicator.png", tileGlow(false, 0));
    atlas.add("tileIndicatorNo.png", noEntry());
    for (int i = 1; i <= 5; ++i) atlas.add("tileIndicator" + std::to_string(i) + ".png", tileGlow(true, i - 1));
    atlas.add("HP.png", healthBadge());
    atlas.add("EnemyHPBg.png", healthBar(true));
    atlas.add("EnemyHP.png", healthBar(false));
    for (int i = 1; i <= 5; ++i) atlas.add("die0" + std::to_string(i) + ".png", smoke(i - 1, 96));
    for (int i = 1; i <= 4; ++i)
        addFramed(sink, atlas, "gorvoani1" + std::to_string(i) + ".png", cropReactionImage(i - 1));
    atlas.add("autoup.png", upgradeArrow(0));
    // Health bars and status marks are drawn between turret effects: on the same pages.
    sink.addToPages(kBattlePages, "accessory.plist", std::move(atlas));
}

// Names join look and frame, from gorvo11.png to gorvo42.png. The look is passed on counting from
// 1, the frame counting from 0.
void makeCropAtlas(AssetSink& sink)
{
    Atlas atlas("gorvo.png");
    for (int look = 1; look <= 4; ++look) {
        for (int frame = 1; frame <= 2; ++frame) {
            addFramed(sink, atlas, "gorvo" + std::to_string(look) + std::to_string(frame) + ".png",
                      cropImage(look, frame - 1));
        }
    }
    atlas.add("gorvobed.png", cropBedImage());
    sink.writeAtlas("gorvo.plist", atlas);
}

Image startSign()
{
    Canvas canvas(128, 128);
    cairo_t* cr = canvas.cr();
    // Drawn from back to front: the shadow at the post's foot, the post, then the board, which
    // hides the post's top 12 pixels (y 50 to 62). The label is centred on the board at (64, 38).
    shadow(cr, 64, 118, 30, 7);
    roundRectPath(cr, 58, 50, 12, 68, 4);
    fillShape(cr, hex(0xd9a86a), hex(0x8a5a2b), 50, 118);
    roundRectPath(cr, 14, 14, 100, 48, 14);
    fillShape(cr, hex(0xfff6d8), hex(0xf0d098), 14, 62, 3);
    drawLabel(cr, "START", 26, 64, 38, hex(0xff9f43), hex(0xe8413c), 2.5);
    return canvas.take();
}

// The shape points right, and since y grows downwards a positive turn is clockwise, so 1 points
// down. The files are numbered one higher: arrow1.png is right and arrow4.png is up.
Image arrowPicture(int pointing)  // 0 right, 1 down, 2 left, 3 up
{
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, pointing * M_PI / 2);
    const double shape[] = {13, 0, 0, -12, 0, -5, -12, -5, -12, 5, 0, 5, 0, 12};
    polygonPath(cr, shape, 7);
    fillShape(cr, hex(0xfff2a0), hex(0xffb52e), -12, 12, 2.5);
    return canvas.take();
}

Image finalWaveBanner()
{
    Canvas canvas(360, 90);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 6, 10, 348, 70, 30);
    fillShape(cr, hex(0xff8a6a), hex(0xd92a3a), 10, 80, 3);
    drawLabel(cr, "Final Wave!", 44, 180, 45, hex(0xffffff), hex(0xfff2a0), 3.5);
    return canvas.take();
}

struct DigitStyle {
    const char* prefix;
    int width, height;  // picture size the number displays cut
    double glyph;       // lettering size
    std::uint32_t top, bottom;
};

// Only the 42-pixel "nn" style exceeds 26, so its glyph is centred at x 8.5. The other styles
// centre on their full width, such as 13.5 for the 26-pixel "b".
Image digitPicture(const DigitStyle& style, const std::string& text)
{
    Canvas canvas(style.width, style.height);
    // The displays place digits closer than the picture width for the wide styles; keep the
    // glyph in the left part so that neighbours never overlap.
    const double columnWidth = style.width > 26 ? 16.0 : style.width;
    drawLabel(canvas.cr(), text, style.glyph, columnWidth / 2.0 + 0.5, style.height / 2.0, hex(style.top),
              hex(style.bottom), 1.8);
    return canvas.take();
}

// Writes ten pictures per style, named by prefix and digit, such as number/nn7.png, then the plus
// sign and the coin icon.
void makeDigits(AssetSink& sink)
{
    static const DigitStyle styles[] = {
        // Glyph sizes fill the digit rectangle with the rounded face's cap height.
        {"n", 18, 22, 21, 0xffffff, 0xfff2a0},   {"nn", 42, 37, 27, 0xffffff, 0xd8f0ff},
        {"nnn", 20, 27, 25, 0xfff2a0, 0xffb52e}, {"y", 20, 27, 25, 0xffffff, 0xfff2a0},
        {"b", 26, 31, 29, 0xfff6a0, 0xffb52e},
    };
    for (const DigitStyle& style : styles) {
        for (int d = 0; d <= 9; ++d) {
            sink.writeImage(std::string("number/") + style.prefix + std::to_string(d) + ".png",
                            digitPicture(style, std::to_string(d)));
        }
    }
    // The plus sign repeats the values of the "b" row above, so a change to that row must be made
    // here too if the sign is to match its digits.
    sink.writeImage("number/bplus.png", digitPicture(DigitStyle{"b", 26, 31, 29, 0xfff6a0, 0xffb52e}, "+"));
    Canvas coin(32, 32);
    ball(coin.cr(), 16, 16, 13, 13, hex(0xffc928));
    ellipsePath(coin.cr(), 16, 16, 7, 8);
    strokeLine(coin.cr(), withAlpha(hex(0xc98a10), 0.9), 2);
    sink.writeImage("topmenu/coinIcon.png", coin.take());
}

}  // namespace

// Appends the jobs without drawing anything here; the pictures are made when a job's function is
// called with a sink.
void addBattleUiJobs(std::vector<Job>& jobs)
{
    jobs.push_back(Job{"shared battle atlas", makeSharedAtlas});
    jobs.push_back(Job{"crop atlas", makeCropAtlas});
    jobs.push_back(Job{"digits", makeDigits});
    jobs.push_back(Job{"strips and signs", [](AssetSink& s) {
                           // Frame size and count appear twice in each strip call, once for
                           // building the picture and once for writing it, and the two sets must
                           // agree.
                           s.writeStrip("turret/autouplist.png", strip(upgradeArrow, 5, 30, 30), 30, 30, 5);
                           s.writeStrip("turret/convergelist.png", strip(focusMarker, 5, 30, 30), 30, 30, 5);
                           s.writeStrip("enemybirth.png", strip(birthSwirl, 6, 70, 70), 70, 70, 6);
                           s.writeStrip("upgradeturrent.png", strip(upgradeFlash, 5, 210, 210), 210, 210, 5);
                           s.writeImage("sign.png", startSign());
                           for (int i = 0; i < 4; ++i)
                               s.writeImage("arrow" + std::to_string(i + 1) + ".png", arrowPicture(i));
                           s.writeImage("finalwave.png", finalWaveBanner());
                       }});
}

}  // namespace assetgen
