// The menus: the main menu's atlas, the theme and map selectors' atlas, the map previews, the
// help pages and the loading logo. Each theme's scenery uses its palette, so a card tells its
// theme at a glance.
#include "CropArt.h"
#include "EnemyArt.h"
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

struct Palette {
    const char* name;
    std::uint32_t skyTop, skyBottom, groundTop, groundBottom, accent, road;
};

const Palette kPalettes[kThemeCount] = {
    {"Meadow", 0x8fd8ff, 0xd8f4ff, 0x8fd070, 0x4a9a3a, 0x3f8a2a, 0xd9b07a},
    {"Ice", 0xb8dcff, 0xf4fbff, 0xf4fbff, 0xb8d8f0, 0x7ab8e8, 0xd0e4f4},
    {"Desert", 0xffd89a, 0xfff2d0, 0xf0c878, 0xc8903a, 0x5a9a3a, 0xe8d0a0},
    {"Sky", 0x6ab8ff, 0xc8e8ff, 0xffffff, 0xd8e8f8, 0xff8ab8, 0xf4e0ff},
};

const Palette& palette(int theme) { return kPalettes[(theme - 1) % kThemeCount]; }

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
    const Palette& p = palette(theme);
    cairo_rectangle(cr, 0, 0, w, h);
    fillShape(cr, hex(p.skyTop), hex(p.skyBottom), 0, h * 0.6, 0);
    const double horizon = h * 0.55;
    const int group = (theme - 1) % kThemeCount + 1;
    if (group == 4) {
        const std::uint32_t bands[] = {0xff6a6a, 0xffb84a, 0xfff07a, 0x8fe07a, 0x6ab8ff};
        for (int i = 0; i < 5; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, w * 0.7, horizon, w * 0.3 - i * w * 0.025, M_PI, 2 * M_PI);
            strokeLine(cr, withAlpha(hex(bands[i]), 0.8), w * 0.025);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const double x = std::fmod(w * (0.15 + 0.33 * i) + seed * 37.0, w);
        cloud(cr, x, h * (0.12 + 0.06 * ((i + seed) % 3)), w * 0.05);
    }
    cairo_move_to(cr, 0, horizon);
    for (int i = 0; i <= 8; ++i) {
        const double x = w * i / 8.0;
        const double y = horizon + std::sin(i * 1.3 + seed) * h * 0.03;
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillShape(cr, hex(p.groundTop), hex(p.groundBottom), horizon, h, 0);
    // The road winding to the crop.
    cairo_move_to(cr, -10, h * 0.72);
    cairo_curve_to(cr, w * 0.3, h * (0.6 + 0.05 * (seed % 3)), w * 0.5, h * 0.95, w * 0.8, h * 0.74);
    strokeLine(cr, darker(hex(p.road), 0.25), h * 0.11);
    cairo_move_to(cr, -10, h * 0.72);
    cairo_curve_to(cr, w * 0.3, h * (0.6 + 0.05 * (seed % 3)), w * 0.5, h * 0.95, w * 0.8, h * 0.74);
    strokeLine(cr, hex(p.road), h * 0.08);
    for (int i = 0; i < 3; ++i) {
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
    if (seed >= 0) {
        const Image crop = cropImage(1, 0);
        paintImage(cr, crop, w * 0.84, h * 0.7, h / 400.0);
    }
}

Image sceneryImage(int theme, int w, int h, int seed)
{
    Canvas canvas(w, h);
    scenery(canvas.cr(), theme, w, h, seed);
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
    cairo_new_path(cr);
    cairo_translate(cr, 4, 4);
    scenery(cr, theme, w - 8, h - 8, seed);
    cairo_restore(cr);
    roundRectPath(cr, 4, 4, w - 8, h - 8, 24);
    strokeLine(cr, outlineColor(), 5);
    roundRectPath(cr, 8, 8, w - 16, h - 16, 20);
    strokeLine(cr, hex(0xfff2c8), 3);
    if (!title.empty()) drawLabel(cr, title, 40, w / 2.0, 50, hex(0xffffff), hex(0xfff2a0), 3.5);
    return canvas.take();
}

Image themeCard(int theme)
{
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
    paintImage(cr, card(theme, 380, 260, map, ""), 190, 130);
    const std::string label = "Map " + std::to_string(map);
    drawLabel(cr, label, 34, 190, 42, hex(0xffffff), hex(0xfff2a0), 3);
    // Sockets where the medal and the harvest medal sit once earned.
    for (double x : {95.0, 280.0}) {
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
    paintImage(cr, cropImage(1, 0), 760, 300, 1.3);
    return canvas.take();
}

Image logo()
{
    Canvas canvas(440, 200);
    cairo_t* cr = canvas.cr();
    paintImage(cr, cropImage(1, 0), 220, 60, 1.0);
    drawLabel(cr, "Vantrobel", 72, 220, 150, hex(0xfff6a0), hex(0xff8a2a), 5);
    return canvas.take();
}

Image dot(bool white)
{
    Canvas canvas(18, 18);
    ellipsePath(canvas.cr(), 9, 9, 7, 7);
    fillShape(canvas.cr(), white ? hex(0xffffff) : hex(0x9a9aa8), white ? hex(0xe8f0f8) : hex(0x6a6a78), 2, 16, 2);
    return canvas.take();
}

// The swinging vine-and-flower decorations at the theme selector's sides.
Image vine(bool right)
{
    Canvas canvas(110, 220);
    cairo_t* cr = canvas.cr();
    const double d = right ? -1 : 1;
    const double x0 = right ? 100 : 10;
    cairo_move_to(cr, x0, 0);
    cairo_curve_to(cr, x0 + d * 50, 60, x0 - d * 10, 130, x0 + d * 40, 200);
    strokeLine(cr, outlineColor(), 10);
    cairo_move_to(cr, x0, 0);
    cairo_curve_to(cr, x0 + d * 50, 60, x0 - d * 10, 130, x0 + d * 40, 200);
    strokeLine(cr, hex(0x5cb04a), 6);
    for (int i = 0; i < 3; ++i) {
        const double y = 50 + i * 60;
        ellipsePath(cr, x0 + d * (30 - i * 5), y, 16, 9);
        fillShape(cr, hex(0x9be06a), hex(0x3f9a2a), y - 9, y + 9, 2);
    }
    drawCollectItem(cr, 10, x0 + d * 40, 200, 36);
    return canvas.take();
}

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
    drawLabel(cr, "Locked", 30, 220, 32, hex(0xffffff), hex(0xfff2c8), 2.5);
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
    sink.writeAtlas("mainpage.plist", atlas);
    sink.writeImage("logo.png", logo());
}

void makeMainLayer(AssetSink& sink)
{
    Atlas atlas("mainlayer.png");
    for (int theme = 1; theme <= kThemeCount; ++theme) {
        atlas.add("mainlayer/theme" + std::to_string(theme) + ".png", themeCard(theme));
        atlas.add("mainlayer/lock" + std::to_string(theme) + ".png", lockedBanner(theme));
    }
    atlas.add("mainlayer/lock.png", padlockImage(56, 68));
    atlas.add("mainlayer/suo.png", padlockImage(96, 116));
    Image back = sceneryImage(1, 896, 512, -1);
    atlas.add("mainlayer/themebg.png", back);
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
        ball(cr, 36, 38, 32, 32, hex(0x8fd070));
        paintImage(cr, cropImage(1, 0), 36, 38, 0.7);
        atlas.add("mainlayer/harvestmedal.png", canvas.take());
    }
    atlas.add("diamondsWarning.png", message("Not enough gold: 10 needed", hex(0xe8513c)));
    atlas.add("sellCollection.png", message("Sell collection items for gold", kOrange));
    atlas.add("unlockPrevious.png", message("Clear the map before this one", hex(0x8a6ae8)));
    sink.writeAtlas("mainlayer.plist", atlas);
}

void makeMapPreviews(AssetSink& sink, int theme)
{
    {
        const int maps = theme <= kThemeCount ? kMapsPerArtTheme : kMapsPerLaterTheme;
        for (int map = 1; map <= maps; ++map) {
            sink.writeImage(
                "subject/subject" + std::to_string(theme) + "/selectmap/selectmap" + std::to_string(map) + ".png",
                mapPreview(theme, map));
        }
    }
}

Image helpPage(const std::string& text, int picture)
{
    Canvas canvas(700, 330);
    cairo_t* cr = canvas.cr();
    drawBoard(cr, 0, 0, 700, 330, hex(0x8fd070), "");
    drawLabel(cr, text, 28, 420, 165, hex(0xff9f2a), hex(0xe0513c), 2.5);
    switch (picture) {
    case 0: drawTurretPortrait(cr, 0, 130, 165, 140); break;
    case 1:
        drawTurretPortrait(cr, 5, 130, 175, 120);
        paintImage(cr, glyphButton(60, Glyph::Plus, kGreen, false), 180, 100);
        break;
    case 2: paintImage(cr, enemyImage(1, 3, 0), 130, 165, 1.6); break;
    case 3:
        for (int prop = 1; prop <= kPropKinds; ++prop) {
            drawPropIcon(cr, prop, 70 + ((prop - 1) % 3) * 70, 120 + ((prop - 1) / 3) * 80, 56);
        }
        break;
    case 4: paintImage(cr, enemyImage(1, 1, 0), 130, 165, 1.8); break;
    case 5: paintImage(cr, enemyImage(2, 9, 0), 130, 165, 1.5); break;
    case 6: paintImage(cr, enemyImage(3, 13, 0), 130, 165, 1.2); break;
    default: paintImage(cr, cropImage(3, 0), 130, 165, 1.7); break;
    }
    return canvas.take();
}

void makeHelp(AssetSink& sink)
{
    static const char* pages[] = {"Tap a free tile,\nthen a turret icon\nto build a turret",
                                  "Tap a turret to\nupgrade it or sell it",
                                  "Tap an enemy or an\nobstacle: every turret\nin reach aims at it",
                                  "Props help in a pinch:\ndrag the tornado and\nthe bomb onto the road"};
    for (int i = 0; i < 4; ++i)
        sink.writeImage("help/helpintroduce" + std::to_string(i + 1) + ".png", helpPage(pages[i], i));
    static const char* enemies[] = {"Enemies walk the road\ntowards your crop", "Big enemies are slow\nbut tough",
                                    "The last enemy of a\nwave is the strongest",
                                    "Every enemy that reaches\nthe crop takes a bite"};
    for (int i = 0; i < 4; ++i) {
        sink.writeImage("help/enemyintroduce" + std::to_string(i + 1) + ".png", helpPage(enemies[i], 4 + i));
    }
    // The help screen cuts each title as the 390 × 89 rectangle at the origin.
    static const char* titles[] = {"How to play", "Enemies", "Turrets"};
    for (int i = 0; i < 3; ++i) {
        Canvas canvas(390, 89);
        cairo_t* cr = canvas.cr();
        roundRectPath(cr, 3, 6, 384, 78, 36);
        fillShape(cr, hex(0xff9f6a), hex(0xe0513c), 6, 84, 3);
        drawLabel(cr, titles[i], 40, 195, 45, hex(0xffffff), hex(0xfff2a0), 3);
        sink.writeImage("help/titlepanel" + std::to_string(i + 1) + ".png", canvas.take());
    }
    sink.writeImage("help/titlebtnbg.png", captionButton(112, 52, "", kOrange, false, 1));
    sink.writeImage("help/helpbackbtn1.png", captionButton(100, 60, "Back", kBlue, false, 26));
    sink.writeImage("help/helpbackbtn2.png", captionButton(100, 60, "Back", kBlue, true, 26));
    sink.writeImage("help/homeBtn.png", glyphButton(64, Glyph::Home, kBlue, false));
    sink.writeImage("help/homeBtnPressed.png", glyphButton(64, Glyph::Home, kBlue, true));
}

}  // namespace

void addMenuJobs(std::vector<Job>& jobs)
{
    jobs.push_back(Job{"main menu atlas", makeMainPage});
    jobs.push_back(Job{"selector atlas", makeMainLayer});
    // The cards of themes 1 to 4 are drawn from their maps (tools/levels); the later themes have none yet.
    for (int theme = kThemeCount + 1; theme <= kPlayableThemes; ++theme) {
        jobs.push_back(Job{"map previews", [theme](AssetSink& s) { makeMapPreviews(s, theme); }});
    }
    jobs.push_back(Job{"help pages", makeHelp});
}

}  // namespace assetgen
