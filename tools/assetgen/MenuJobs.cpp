// The menus: the main menu's atlas, the theme and map selectors' atlas, the map previews and the
// loading logo (the help's pictures are HelpJobs'). Each theme's scenery uses its palette, so a card tells its
// theme at a glance.
#include "CropArt.h"
#include "GameNames.h"
#include "Generator.h"
#include "TurretArt.h"
#include "UiKit.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

const Color kGreen = hex(0x5cc24a);
const Color kOrange = hex(0xff9f2a);
const Color kBlue = hex(0x4aa8f0);

// The colours of one art theme as 0xRRGGBB, turned into a Color with hex() where they are used.
// `name` is also the title drawn on the theme's card.
struct Palette {
    const char* name;
    std::uint32_t skyTop, skyBottom, groundTop, groundBottom, accent, road;
};

// In theme order, since palette() indexes by number. The switch in scenery() picks its decorations
// by the same order, so moving a row would put one theme's colours on another's trees.
const Palette kPalettes[kThemeCount] = {
    {"Meadow", 0x8fd8ff, 0xd8f4ff, 0x8fd070, 0x4a9a3a, 0x3f8a2a, 0xd9b07a},
    {"Ice", 0xb8dcff, 0xf4fbff, 0xf4fbff, 0xb8d8f0, 0x7ab8e8, 0xd0e4f4},
    {"Desert", 0xffd89a, 0xfff2d0, 0xf0c878, 0xc8903a, 0x5a9a3a, 0xe8d0a0},
    {"Sky", 0x6ab8ff, 0xc8e8ff, 0xffffff, 0xd8e8f8, 0xff8ab8, 0xf4e0ff},
};

// Themes count from 1 and wrap round: 5 gives index 0, the Meadow, and 8 gives index 3, the Sky. A
// theme below 1 would index before the array.
const Palette& palette(int theme) { return kPalettes[(theme - 1) % kThemeCount]; }

// `s` is the half width of the main puff. The second, smaller puff is painted over it, to the
// lower left.
void cloud(cairo_t* cr, double x, double y, double s)
{
    ellipsePath(cr, x, y, s, s * 0.55);
    fillShape(cr, hex(0xffffff), hex(0xe4eef8), y - s * 0.55, y + s * 0.55, 2);
    ellipsePath(cr, x - s * 0.6, y + s * 0.15, s * 0.6, s * 0.4);
    fillShape(cr, hex(0xffffff), hex(0xe4eef8), y - s * 0.3, y + s * 0.55, 2);
}

// A landscape of the theme in w × h; `seed` moves the decorations so that neighbouring cards differ.
void scenery(cairo_t* cr, int theme, double w, double h, int seed)
{
    // Paints from back to front: sky, rainbow, clouds, ground, road, decorations, crop. Each layer
    // covers the one before, so the order matters. Nearly all sizes are fractions of w and h,
    // which lets the same drawing serve the cards and the full menu background.
    const Palette& p = palette(theme);
    cairo_rectangle(cr, 0, 0, w, h);
    fillShape(cr, hex(p.skyTop), hex(p.skyBottom), 0, h * 0.6, 0);
    const double horizon = h * 0.55;
    // Themes 5 to 8 take the decorations of 1 to 4, matching the wrap in palette().
    const int group = (theme - 1) % kThemeCount + 1;
    if (group == 4) {
        const std::uint32_t bands[] = {0xff6a6a, 0xffb84a, 0xfff07a, 0x8fe07a, 0x6ab8ff};
        for (int i = 0; i < 5; ++i) {
            cairo_new_sub_path(cr);
            // The angles from pi to 2 pi are the upper half, as y grows downwards. Each radius
            // shrinks by the stroke's own width, w * 0.025, so the five bands touch without gaps.
            // The new sub-path before each arc keeps cairo from drawing a line to it from an
            // earlier point.
            cairo_arc(cr, w * 0.7, horizon, w * 0.3 - i * w * 0.025, M_PI, 2 * M_PI);
            strokeLine(cr, withAlpha(hex(bands[i]), 0.8), w * 0.025);
        }
    }
    for (int i = 0; i < 3; ++i) {
        // fmod brings a cloud pushed past the right edge back in on the left: with w = 366, the
        // third cloud at seed 2 lands at 370.46 and wraps to 4.46.
        const double x = std::fmod(w * (0.15 + 0.33 * i) + seed * 37.0, w);
        cloud(cr, x, h * (0.12 + 0.06 * ((i + seed) % 3)), w * 0.05);
    }
    cairo_move_to(cr, 0, horizon);
    for (int i = 0; i <= 8; ++i) {
        const double x = w * i / 8.0;
        // The crest stays within 3 percent of h around the horizon, and the seed shifts its phase.
        // The path then runs down through both lower corners, so the ground fills everything
        // beneath the crest.
        const double y = horizon + std::sin(i * 1.3 + seed) * h * 0.03;
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillShape(cr, hex(p.groundTop), hex(p.groundBottom), horizon, h, 0);
    // The road winding to the crop.
    cairo_move_to(cr, -10, h * 0.72);
    // Only the first control point depends on the seed, at 0.60, 0.65 or 0.70 of h. The road
    // starts at x = -10 so that its end is hidden beyond the left edge.
    cairo_curve_to(cr, w * 0.3, h * (0.6 + 0.05 * (seed % 3)), w * 0.5, h * 0.95, w * 0.8, h * 0.74);
    // A wide dark stroke under a narrower light one leaves a kerb of 0.015 h on either side. Both
    // strokes need the same curve, so a change to one path must be made to the other.
    strokeLine(cr, darker(hex(p.road), 0.25), h * 0.11);
    cairo_move_to(cr, -10, h * 0.72);
    cairo_curve_to(cr, w * 0.3, h * (0.6 + 0.05 * (seed % 3)), w * 0.5, h * 0.95, w * 0.8, h * 0.74);
    strokeLine(cr, hex(p.road), h * 0.08);
    for (int i = 0; i < 3; ++i) {
        // The seed moves the three decorations by 0, 6, 12 or 18 units to the right.
        const double x = w * (0.12 + 0.3 * i) + (seed % 4) * 6;
        const double y = horizon + h * 0.06;
        const double s = h * 0.08;
        switch (group) {
        case 1:
            roundRectPath(cr, x - s * 0.15, y, s * 0.3, s * 0.8, 2);
            fillShape(cr, hex(0xb07a4a), hex(0x7a4a2a), y, y + s * 0.8, 1.5);
            ball(cr, x, y - s * 0.2, s * 0.6, s * 0.55, hex(p.accent));
            break;
        case 2:
            cairo_move_to(cr, x - s * 0.6, y + s * 0.6);
            cairo_line_to(cr, x, y - s * 0.8);
            cairo_line_to(cr, x + s * 0.6, y + s * 0.6);
            cairo_close_path(cr);
            fillShape(cr, hex(0xffffff), hex(p.accent), y - s * 0.8, y + s * 0.6, 1.5);
            break;
        case 3:
            roundRectPath(cr, x - s * 0.18, y - s * 0.7, s * 0.36, s * 1.3, s * 0.18);
            fillShape(cr, lighter(hex(p.accent), 0.3), hex(p.accent), y - s * 0.7, y + s * 0.6, 1.5);
            roundRectPath(cr, x + s * 0.1, y - s * 0.3, s * 0.4, s * 0.2, s * 0.1);
            fillShape(cr, lighter(hex(p.accent), 0.3), hex(p.accent), y - s * 0.3, y - s * 0.1, 1.5);
            break;
        default: cloud(cr, x, y, s * 0.7); break;
        }
    }
    // The crop stands just past the road's end at 0.8 w and is painted last, so that it covers it.
    // A negative seed leaves the crop out.
    if (seed >= 0) {
        const Image crop = cropImage(1, 0);
        paintImage(cr, crop, w * 0.84, h * 0.7, h / 400.0);
    }
}

// The backdrop of the selectors and the help: calm rolling hills under a clear sky, nothing with
// an outline, so that the selectors' dimming leaves a soft dusk behind the bright cards.
Image selectorBackdrop()
{
    const int w = 896, h = 512;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    fillShape(cr, hex(0x9fdcff), hex(0xe4f6ff), 0, h * 0.6, 0);
    // Three bands of hills, the far ones paler.
    const struct {
        double top, amplitude, phase;
        std::uint32_t upper, lower;
    } hills[] = {
        {0.52, 0.04, 0.3, 0xb8e6a0, 0x9ad080},
        {0.64, 0.05, 1.9, 0x9ad67a, 0x6fb858},
        {0.78, 0.04, 3.1, 0x7cc562, 0x4f9a3e},
    };
    for (const auto& hill : hills) {
        cairo_move_to(cr, 0, h);
        for (int i = 0; i <= 32; ++i) {
            const double x = w * i / 32.0;
            cairo_line_to(cr, x, h * hill.top + std::sin(i * 0.45 + hill.phase) * h * hill.amplitude);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        // The gradient starts at the highest point the crest can reach, for the first band 0.52 -
        // 0.04 = 0.48 of the height, so the whole wave lies inside it.
        fillShape(cr, hex(hill.upper), hex(hill.lower), h * (hill.top - hill.amplitude), h, 0);
    }
    // Soft round clouds without outlines.
    const double clouds[][3] = {{130, 70, 34}, {420, 48, 26}, {700, 86, 38}};
    for (const auto& c : clouds) {
        for (const double dx : {-0.8, 0.0, 0.8}) {
            // Three overlapping puffs make one cloud, the middle one raised by a quarter of the
            // radius. Comparing dx with 0.0 is exact here, as it comes straight from the list.
            ellipsePath(cr, c[0] + dx * c[2], c[1] + (dx == 0.0 ? -c[2] * 0.25 : 0), c[2], c[2] * 0.7);
            fillFlat(cr, withAlpha(hex(0xffffff), 0.85));
        }
    }
    // Flowers dotted over the near hills.
    for (int i = 0; i < 14; ++i) {
        // Steps of 173 wrapped at the width scatter the flowers without random numbers, so each
        // run draws the same picture: the sixth is at 37 + 865 = 902, which wraps to 6.
        const double x = std::fmod(37.0 + i * 173.0, w);
        const double y = h * (0.8 + 0.015 * (i % 5)) + (i % 3) * 24;
        ellipsePath(cr, x, y, 5, 5);
        fillFlat(cr, hex(i % 2 ? 0xfff07a : 0xffb0d0));
    }
    return canvas.take();
}

// A card: rounded scenery with a frame; the lower band stays calm for the label on top of it.
Image card(int theme, int w, int h, int seed, const std::string& title)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 4, 4, w - 8, h - 8, 24);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The clip keeps its own copy of the shape. Without this call the rounded rectangle would stay
    // in the current path and be filled together with the sky.
    cairo_new_path(cr);
    cairo_translate(cr, 4, 4);
    scenery(cr, theme, w - 8, h - 8, seed);
    // Drops both the clip and the shift by 4. The frame strokes below need this: under the clip,
    // the outer half of the outline would be cut away.
    cairo_restore(cr);
    roundRectPath(cr, 4, 4, w - 8, h - 8, 24);
    strokeLine(cr, outlineColor(), 5);
    roundRectPath(cr, 8, 8, w - 16, h - 16, 20);
    strokeLine(cr, hex(0xfff2c8), 3);
    // mapPreview() passes an empty title, as it writes its own smaller label.
    if (!title.empty()) drawLabel(cr, title, 40, w / 2.0, 50, hex(0xffffff), hex(0xfff2a0), 3.5);
    return canvas.take();
}

Image themeCard(int theme)
{
    // The theme number doubles as the seed, so the four cards differ in layout as well as in
    // colour. card() returns a finished picture, which is why it is painted onto a second canvas
    // before the plaque can go on top.
    Image image = card(theme, 374, 300, theme, palette(theme).name);
    Canvas canvas(374, 300);
    cairo_t* cr = canvas.cr();
    paintImage(cr, image, 187, 150);
    // The unlocked-maps counter is written over this plaque.
    roundRectPath(cr, 127, 232, 120, 36, 18);
    fillShape(cr, withAlpha(hex(0x3a281c), 0.85), withAlpha(hex(0x1a100c), 0.85), 232, 268, 2.5);
    return canvas.take();
}

Image mapPreview(int theme, int map)
{
    Canvas canvas(380, 260);
    cairo_t* cr = canvas.cr();
    // The map number is the seed, which varies hills, clouds and road from one preview to the
    // next. The point 190, 130 is the middle of the 380 x 260 canvas.
    paintImage(cr, card(theme, 380, 260, map, ""), 190, 130);
    const std::string label = "Map " + std::to_string(map);
    drawLabel(cr, label, 34, 190, 42, hex(0xffffff), hex(0xfff2a0), 3);
    // Sockets where the medal and the harvest medal sit once earned.
    for (double x : {95.0, 280.0}) {
        // The selector's medals must line up with these centres, so moving a socket means moving
        // the medal on the screen too.
        ellipsePath(cr, x, 182, 30, 30);
        fillFlat(cr, withAlpha(hex(0x1a100c), 0.25));
    }
    return canvas.take();
}

Image menuBackground()
{
    Canvas canvas(896, 512);
    cairo_t* cr = canvas.cr();
    scenery(cr, 1, 896, 512, 2);
    drawLabel(cr, "Vantrobel", 84, 600, 120, hex(0xfff6a0), hex(0xff8a2a), 5);
    drawTurretPortrait(cr, 5, 520, 330, 110);
    drawTurretPortrait(cr, 0, 650, 360, 90);
    return canvas.take();
}

// The crop the player defends, large enough to read as the game's face, guarded by two turrets
// over the name.
Image logo()
{
    Canvas canvas(480, 270);
    cairo_t* cr = canvas.cr();
    // The turrets come first and the crop after them, so the crop stays in front wherever they
    // overlap.
    drawTurretPortrait(cr, 0, 120, 100, 90);
    drawTurretPortrait(cr, 5, 360, 100, 90);
    paintImage(cr, cropImage(1, 0), 240, 80, 1.9);
    drawLabel(cr, "Vantrobel", 76, 240, 215, hex(0xfff6a0), hex(0xff8a2a), 5);
    return canvas.take();
}

Image dot(bool white)
{
    Canvas canvas(18, 18);
    ellipsePath(canvas.cr(), 9, 9, 7, 7);
    fillShape(canvas.cr(), white ? hex(0xffffff) : hex(0x9a9aa8), white ? hex(0xe8f0f8) : hex(0x6a6a78), 2, 16, 2);
    return canvas.take();
}

// The swinging vine-and-flower decorations at the theme selector's lower corners. The screen
// places each by its centre on a corner and swings it about that point, so only the quarter that
// reaches into the screen is drawn: a vine growing up and inwards from the centre, ending in a
// flower.
Image vine(bool right)
{
    const int w = 300, h = 460;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // Mirrors the drawing: every horizontal offset is multiplied by d, so the right vine leans
    // left. From the root at (150, 238) the stem ends at x = 210 for the left vine and x = 90 for
    // the right.
    const double d = right ? -1 : 1;
    const double x0 = w / 2.0, y0 = h / 2.0 + 8;
    // Builds the path only. It is called once for the outline stroke and once for the green one,
    // so both follow the same curve.
    auto stem = [&] {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + d * 70, y0 - 50, x0 + d * 10, y0 - 130, x0 + d * 60, y0 - 190);
    };
    stem();
    strokeLine(cr, outlineColor(), 13);
    stem();
    strokeLine(cr, hex(0x5cb04a), 8);
    const double leaves[][2] = {{38, 44}, {30, 104}, {44, 150}};
    for (int i = 0; i < 3; ++i) {
        // The middle leaf sits on the other side of the stem: for the left vine the offsets from
        // the root are 56, 12 and 62.
        const double x = x0 + d * leaves[i][0] + (i % 2 ? -d * 18 : d * 18);
        const double y = y0 - leaves[i][1];
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, d * (i % 2 ? -0.5 : 0.5));
        ellipsePath(cr, 0, 0, 20, 10);
        // Restoring before the fill keeps the tilted ellipse, since cairo's path is not part of
        // the saved state, while the gradient's y range is read in canvas coordinates again.
        cairo_restore(cr);
        fillShape(cr, hex(0x9be06a), hex(0x3f9a2a), y - 10, y + 10, 2);
    }
    // The flower: five petals round a heart.
    const double fx = x0 + d * 60, fy = y0 - 196;
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up and the others follow 72 degrees apart. Their
        // gradient spans the whole flower rather than the single petal, so the upper petals come
        // out lighter.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        ellipsePath(cr, fx + std::cos(a) * 15, fy + std::sin(a) * 15, 12, 12);
        fillShape(cr, hex(0xffb0d0), hex(0xf070a0), fy - 30, fy + 30, 2);
    }
    // Drawn last, to cover the inner edges of the petals.
    ellipsePath(cr, fx, fy, 9, 9);
    fillShape(cr, hex(0xfff07a), hex(0xffb82a), fy - 9, fy + 9, 2);
    return canvas.take();
}

// The text is centred on one line and its size is fixed at 26, so a longer message has to be
// checked against the 454-wide pill.
Image message(const std::string& text, const Color& base)
{
    Canvas canvas(460, 64);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 3, 3, 454, 58, 29);
    fillShape(cr, lighter(base, 0.3), darker(base, 0.15), 3, 61, 3);
    drawLabel(cr, text, 26, 230, 32, hex(0xffffff), hex(0xfff2c8), 2.5);
    return canvas.take();
}

Image lockedBanner(int theme)
{
    Canvas canvas(420, 64);
    cairo_t* cr = canvas.cr();
    const Palette& p = palette(theme);
    roundRectPath(cr, 3, 3, 414, 58, 29);
    fillShape(cr, darker(hex(p.accent), 0.05), darker(hex(p.accent), 0.35), 3, 61, 3);
    drawGlyph(cr, Glyph::Lock, 44, 32, 36, hex(0xffd84a));
    // Centred at 220 instead of the middle, 210, to balance the padlock on the left.
    drawLabel(cr, "Locked", 30, 220, 32, hex(0xffffff), hex(0xfff2c8), 2.5);
    return canvas.take();
}

// The main menu's sound and music switches: a speaker or a note on a round face, bright while
// on, grey and struck through while off.
Image switchButton(bool music, bool on)
{
    const int side = 64;
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    const Color face = on ? hex(0x4aa8f0) : hex(0x9a9aa8);
    const double c = side / 2.0;
    // The shadow lies 3 lower than the face and ends at y = 34 + 29 = 63, just inside the 64-high
    // canvas.
    ellipsePath(cr, c, c + 2, c - 3, c - 3);
    fillFlat(cr, withAlpha(hex(0x1a100c), 0.3));
    ellipsePath(cr, c, c - 1, c - 3, c - 4);
    fillShape(cr, lighter(face, 0.35), darker(face, 0.12), 2, side - 2, 2.5);
    const Color white = hex(0xffffff);
    if (music) {
        // Two joined eighth notes.
        cairo_move_to(cr, 25, 20);
        cairo_line_to(cr, 43, 16);
        cairo_line_to(cr, 43, 22);
        cairo_line_to(cr, 25, 26);
        cairo_close_path(cr);
        fillShape(cr, white, white, 16, 26, 1.5);
        for (const double x : {25.0, 43.0}) {
            // The beam slopes, so the right note sits 4 higher: its stem runs from 18 to 38, the
            // left one from 22 to 42. Both stems are 20 long and start inside the beam, which
            // hides the joint.
            const double foot = x == 25.0 ? 42 : 38;
            cairo_rectangle(cr, x - 2, x == 25.0 ? 22 : 18, 4, foot - (x == 25.0 ? 22 : 18));
            fillShape(cr, white, white, 18, foot, 1.5);
            ellipsePath(cr, x - 5, foot, 7, 5.5);
            fillShape(cr, white, white, foot - 5, foot + 5, 1.5);
        }
    } else {
        // A speaker with two waves.
        cairo_move_to(cr, 16, 26);
        cairo_line_to(cr, 24, 26);
        cairo_line_to(cr, 34, 17);
        cairo_line_to(cr, 34, 45);
        cairo_line_to(cr, 24, 36);
        cairo_line_to(cr, 16, 36);
        cairo_close_path(cr);
        fillShape(cr, white, white, 17, 45, 1.5);
        for (const double r : {8.0, 14.0}) {
            cairo_new_sub_path(cr);
            // The waves are centred on y = 31, the middle of the speaker's mouth between 17 and
            // 45, and open about 51 degrees above and below it.
            cairo_arc(cr, 35, 31, r, -M_PI / 3.5, M_PI / 3.5);
            strokeLine(cr, white, 3.5);
        }
    }
    // The slash goes over the finished symbol, a dark stroke first and a narrower red one on top
    // that leaves a dark rim.
    if (!on) {
        cairo_move_to(cr, 16, 48);
        cairo_line_to(cr, 48, 14);
        strokeLine(cr, outlineColor(), 8);
        cairo_move_to(cr, 16, 48);
        cairo_line_to(cr, 48, 14);
        strokeLine(cr, hex(0xe8513c), 4.5);
    }
    return canvas.take();
}

void makeMainPage(AssetSink& sink)
{
    Atlas atlas("mainpage.png");
    atlas.add("mainpage/mainmenubg.png", menuBackground());
    atlas.add("mainpage/playbtn.png", captionButton(250, 86, "Play", kGreen, false, 40));
    atlas.add("mainpage/shopbtn.png", captionButton(250, 86, "Shop", kOrange, false, 40));
    atlas.add("mainpage/morebtn.png", captionButton(250, 86, "More games", kBlue, false, 34));
    atlas.add("mainpage/helpbtn.png", glyphButton(72, Glyph::Help, hex(0xb07ae8), false));
    atlas.add("mainpage/soundon.png", switchButton(false, true));
    atlas.add("mainpage/soundoff.png", switchButton(false, false));
    atlas.add("mainpage/musicon.png", switchButton(true, true));
    atlas.add("mainpage/musicoff.png", switchButton(true, false));
    // The atlas is handed to the sink once all its frames are in. The logo is not part of it and
    // goes out as a picture of its own.
    sink.writeAtlas("mainpage.plist", atlas);
    sink.writeImage("logo.png", logo());
}

void makeMainLayer(AssetSink& sink)
{
    Atlas atlas("mainlayer.png");
    // Only the four art themes get a card and a banner here.
    for (int theme = 1; theme <= kThemeCount; ++theme) {
        atlas.add("mainlayer/theme" + std::to_string(theme) + ".png", themeCard(theme));
        atlas.add("mainlayer/lock" + std::to_string(theme) + ".png", lockedBanner(theme));
    }
    atlas.add("mainlayer/lock.png", padlockImage(56, 68));
    atlas.add("mainlayer/suo.png", padlockImage(96, 116));
    // Under the padlock of a closed collection map: what opening it costs.
    atlas.add("mainlayer/collectprice.png", captionButton(150, 48, "10 gold", hex(0xffc928), false, 26));
    atlas.add("mainlayer/themebg.png", selectorBackdrop());
    atlas.add("mainlayer/leftgungus.png", vine(false));
    atlas.add("mainlayer/rightgungus.png", vine(true));
    atlas.add("mainlayer/leftArrow.png", arrowButton(80, 96, false, false, kOrange));
    atlas.add("mainlayer/leftArrow_pressed.png", arrowButton(80, 96, false, true, kOrange));
    atlas.add("mainlayer/rightArrow.png", arrowButton(80, 96, true, false, kOrange));
    atlas.add("mainlayer/rightArrow_pressed.png", arrowButton(80, 96, true, true, kOrange));
    atlas.add("mainlayer/home.png", glyphButton(64, Glyph::Home, kBlue, false));
    atlas.add("mainlayer/gu_btn_readme.png", glyphButton(64, Glyph::Help, hex(0xb07ae8), false));
    atlas.add("mainlayer/graypoint.png", dot(false));
    atlas.add("mainlayer/whitepoint.png", dot(true));
    atlas.add("mainlayer/goldmedal.png", medalImage(72, hex(0xffc928), ""));
    atlas.add("mainlayer/silvermedal.png", medalImage(72, hex(0xd8dce8), ""));
    atlas.add("mainlayer/coppermedal.png", medalImage(72, hex(0xd8884a), ""));
    {
        Canvas canvas(72, 72);
        cairo_t* cr = canvas.cr();
        // Built by hand on a 72 x 72 canvas, the size passed for the other medals, with the crop
        // in place of a plain face.
        ball(cr, 36, 38, 32, 32, hex(0x8fd070));
        paintImage(cr, cropImage(1, 0), 36, 38, 0.7);
        atlas.add("mainlayer/harvestmedal.png", canvas.take());
    }
    // The price of 10 is drawn into this picture and into collectprice.png above, so a new price
    // means changing both texts.
    atlas.add("diamondsWarning.png", message("Not enough gold: 10 needed", hex(0xe8513c)));
    atlas.add("sellCollection.png", message("Sell collection items for gold", kOrange));
    atlas.add("unlockPrevious.png", message("Clear the map before this one", hex(0x8a6ae8)));
    sink.writeAtlas("mainlayer.plist", atlas);
}

void makeMapPreviews(AssetSink& sink, int theme)
{
    {
        // Theme 5, for example, gets 10 previews, selectmap1.png to selectmap10.png.
        const int maps = theme <= kThemeCount ? kMapsPerArtTheme : kMapsPerLaterTheme;
        for (int map = 1; map <= maps; ++map) {
            sink.writeImage(
                "subject/subject" + std::to_string(theme) + "/selectmap/selectmap" + std::to_string(map) + ".png",
                mapPreview(theme, map));
        }
    }
}

}  // namespace

void addMenuJobs(std::vector<Job>& jobs)
{
    jobs.push_back(Job{"main menu atlas", makeMainPage});
    jobs.push_back(Job{"selector atlas", makeMainLayer});
    // The cards of themes 1 to 4 are drawn from their maps (tools/levels); the later themes have none yet.
    for (int theme = kThemeCount + 1; theme <= kPlayableThemes; ++theme) {
        // The theme is captured by value because the job runs later, when the loop variable is
        // gone.
        jobs.push_back(Job{"map previews", [theme](AssetSink& s) { makeMapPreviews(s, theme); }});
    }
}

}  // namespace assetgen
