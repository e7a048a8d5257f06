// The battle screen around the map: the top bar, the prop bar along the bottom, the frost frame,
// the tutorial's shadows, finger and bubbles, the new-turret announcement, the upgrade panel's
// atlas and the collection items' atlas.
#include "GameNames.h"
#include "Generator.h"
#include "TurretArt.h"
#include "UiKit.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace assetgen {

namespace {

const Color kWood = hex(0xc8874a);
const Color kGreen = hex(0x5cc24a);
const Color kOrange = hex(0xff9f2a);
const Color kBlue = hex(0x4aa8f0);

// The bars are solid: the map's top and bottom rows, decorations and all, lie under them and must
// not show through.
Image strip(int w, int h, bool top)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    if (top) {
        roundRectPath(cr, -20, -30, w + 40, h + 27, 26);
    } else {
        roundRectPath(cr, -20, 3, w + 40, h + 30, 26);
    }
    fillShape(cr, hex(0xe8b078), hex(0x9a6232), 0, h, 3);
    for (int x = 40; x < w; x += 120) {
        ellipsePath(cr, x, top ? h - 14 : 16, 4, 4);
        fillFlat(cr, withAlpha(outlineColor(), 0.35));
    }
    return canvas.take();
}

Image plaque(int w, int h, const std::string& text, double size)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 2.5, 2.5, w - 5, h - 5, (h - 5) / 2.0);
    fillShape(cr, hex(0x6a4a32), hex(0x3a281c), 2.5, h - 2.5, 2.5);
    if (!text.empty()) drawLabel(cr, text, size, w / 2.0, h / 2.0, hex(0xffffff), hex(0xfff2a0), 2.5);
    return canvas.take();
}

// The waves label keeps room for the number displays: the current wave stands 89 to 105 pixels
// from its left edge and the total from 120, so the slash goes between them.
Image wavesPlaque()
{
    Canvas canvas(230, 44);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 2.5, 2.5, 225, 39, 19);
    fillShape(cr, hex(0x6a4a32), hex(0x3a281c), 2.5, 41.5, 2.5);
    drawLabel(cr, "Wave", 22, 44, 22, hex(0xffffff), hex(0xfff2a0), 2.5);
    drawLabel(cr, "/", 22, 112, 22, hex(0xffffff), hex(0xfff2a0), 2.5);
    return canvas.take();
}

Image speedButton(int factor)
{
    Canvas canvas(64, 52);
    cairo_t* cr = canvas.cr();
    const Color base = factor == 1 ? kGreen : kOrange;
    roundRectPath(cr, 2.5, 2.5, 59, 45, 16);
    fillShape(cr, lighter(base, 0.35), darker(base, 0.1), 2.5, 47.5, 2.5);
    for (int i = 0; i < factor; ++i) {
        const double x = 14 + i * 10;
        const double tri[] = {x, 14, x + 12, 25, x, 36};
        polygonPath(cr, tri, 3);
        fillShape(cr, hex(0xffffff), hex(0xfff2c8), 14, 36, 2);
    }
    drawLabel(cr, factor == 1 ? "x1" : "x2", 18, 46, 25, hex(0xffffff), hex(0xfff2c8), 2);
    return canvas.take();
}

Image propButton(int prop, bool pressed)
{
    Canvas canvas(92, 68);
    cairo_t* cr = canvas.cr();
    static const std::uint32_t colours[] = {0, 0xff8a9a, 0x7ac8ff, 0xc8d0e0, 0xa89ab8, 0xffc84a};
    const Color base = pressed ? darker(hex(colours[prop]), 0.2) : hex(colours[prop]);
    const double sink = pressed ? 2 : 0;
    roundRectPath(cr, 4, 3 + sink, 84, 60, 20);
    fillShape(cr, lighter(base, 0.4), darker(base, 0.12), 3, 63, 2.5);
    drawPropIcon(cr, prop, 46, 31 + sink, 46);
    return canvas.take();
}

Image propSprite(int prop, int side)
{
    Canvas canvas(side, side);
    drawPropIcon(canvas.cr(), prop, side / 2.0, side / 2.0, side * 0.86);
    return canvas.take();
}

Image redBottom()
{
    Canvas canvas(40, 26);
    roundRectPath(canvas.cr(), 2, 2, 36, 22, 11);
    fillShape(canvas.cr(), hex(0xff6a5a), hex(0xc8202a), 2, 24, 2);
    return canvas.take();
}

// The cool-down shade over a prop button. The battle turns it a quarter clockwise over the
// button, so its width runs down the button's 60-pixel face and its height across the 84: as the
// cool-down runs out, the cut shade draws up and the button shows again from below.
Image cooldownShade()
{
    Canvas canvas(60, 84);
    roundRectPath(canvas.cr(), 0.5, 0.5, 59, 83, 19);
    fillFlat(canvas.cr(), withAlpha(hex(0x1a1224), 0.55));
    return canvas.take();
}

// One corner of the frost frame; `corner` 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right
// as the battle places them.
Image frostCorner(int corner)
{
    Canvas canvas(240, 150);
    cairo_t* cr = canvas.cr();
    const bool right = corner == 1 || corner == 3;
    const bool top = corner >= 2;
    cairo_translate(cr, right ? 240 : 0, top ? 0 : 150);
    cairo_scale(cr, right ? -1 : 1, top ? 1 : -1);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 240, 0);
    for (int i = 0; i <= 8; ++i) {
        const double x = 240 - i * 30;
        const double y = 20 + i * 15 + (i % 2) * 14;
        cairo_line_to(cr, x, i == 8 ? 150 : y);
    }
    cairo_line_to(cr, 0, 150);
    cairo_close_path(cr);
    fillShape(cr, withAlpha(hex(0xf4fcff), 0.85), withAlpha(hex(0x9ad8ff), 0.6), 0, 150, 2.5);
    starPath(cr, 40, 36, 6, 16, 6, 0);
    fillFlat(cr, withAlpha(hex(0xffffff), 0.9));
    starPath(cr, 100, 22, 6, 10, 4, 0);
    fillFlat(cr, withAlpha(hex(0xffffff), 0.9));
    return canvas.take();
}

Image giftBox()
{
    Canvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    shadow(cr, 32, 58, 24, 5);
    roundRectPath(cr, 8, 24, 48, 34, 6);
    fillShape(cr, hex(0xff8aa8), hex(0xd9405a), 24, 58);
    roundRectPath(cr, 4, 16, 56, 12, 4);
    fillShape(cr, hex(0xffa8c0), hex(0xe8607a), 16, 28);
    roundRectPath(cr, 27, 16, 10, 42, 2);
    fillShape(cr, hex(0xfff6a0), hex(0xffb52e), 16, 58, 2);
    ellipsePath(cr, 24, 11, 8, 6);
    ellipsePath(cr, 40, 11, 8, 6);
    fillShape(cr, hex(0xfff6a0), hex(0xffb52e), 5, 17, 2);
    return canvas.take();
}

Image tabArrow(bool pointsRight, int w, int h)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 2.5, 2.5, w - 5, h - 5, 10);
    fillShape(cr, lighter(kWood, 0.3), darker(kWood, 0.15), 2.5, h - 2.5, 2.5);
    drawGlyph(cr, pointsRight ? Glyph::Right : Glyph::Left, w / 2.0, h / 2.0, std::min(w, h) * 0.5, hex(0xffffff));
    return canvas.take();
}

void makeTopAndBottomBars(AssetSink& sink)
{
    sink.writeImage("topmenu/topMenuBg.png", strip(896, 72, true));
    sink.writeImage("topmenu/bottomMenuBg.png", strip(896, 60, false));
    sink.writeImage("topmenu/pause.png", plaque(230, 44, "Paused", 24));
    sink.writeImage("topmenu/waves.png", wavesPlaque());
    sink.writeImage("topmenu/speedx1btn.png", speedButton(1));
    sink.writeImage("topmenu/speedx2btn.png", speedButton(2));
    sink.writeImage("topmenu/pausebtn1.png", glyphButton(52, Glyph::Pause, kBlue, false));
    sink.writeImage("topmenu/pausebtn2.png", glyphButton(52, Glyph::Pause, kBlue, true));
    sink.writeImage("topmenu/pausebtn3.png", glyphButton(52, Glyph::Play, kGreen, false));
    sink.writeImage("topmenu/pausebtn4.png", glyphButton(52, Glyph::Play, kGreen, true));
    sink.writeImage("topmenu/menubtn1.png", glyphButton(52, Glyph::Menu, kOrange, false));
    sink.writeImage("topmenu/menubtn2.png", glyphButton(52, Glyph::Menu, kOrange, true));
    sink.writeImage("topmenu/gameplayhelpbtn1.png", glyphButton(52, Glyph::Help, hex(0xb07ae8), false));
    sink.writeImage("topmenu/gameplayhelpbtn2.png", glyphButton(52, Glyph::Help, hex(0xb07ae8), true));
    sink.writeImage("topmenu/redBottom.png", redBottom());
    // Drawn at half the screen and scaled 2 by the dialogs; the sprites set their own opacity.
    Canvas dim(448, 256);
    cairo_set_source_rgb(dim.cr(), 0.04, 0.03, 0.05);
    cairo_paint(dim.cr());
    sink.writeImage("topmenu/bgbg.png", dim.take());
}

void makePropBar(AssetSink& sink)
{
    static const char* buttons[] = {"", "blood", "freeze", "", "", "attackspeed"};
    for (int prop : {1, 2, 5}) {
        sink.writeImage(std::string("propfreeze/") + buttons[prop] + "btn1.png", propButton(prop, false));
        sink.writeImage(std::string("propfreeze/") + buttons[prop] + "btn2.png", propButton(prop, true));
    }
    sink.writeImage("propfreeze/propTornadobtn1.png", propButton(3, false));
    sink.writeImage("propfreeze/bombbtn1.png", propButton(4, false));
    static const char* sprites[] = {"",           "addbloodsprite",   "freezesprite", "tornadosprite",
                                    "bombsprite", "attackspeedsprite"};
    for (int prop = 1; prop <= kPropKinds; ++prop) {
        sink.writeImage(std::string("propfreeze/") + sprites[prop] + ".png", propSprite(prop, 56));
    }
    sink.writeImage("propfreeze/tornado.png", propSprite(3, 84));
    sink.writeImage("propfreeze/bomb.png", propSprite(4, 84));
    sink.writeImage("propfreeze/cutdown.png", cooldownShade());
    for (int corner = 0; corner < 4; ++corner) {
        sink.writeImage("propfreeze/freezebg" + std::to_string(corner + 1) + ".png", frostCorner(corner));
    }
    sink.writeImage("propfreeze/giftbox.png", giftBox());
    sink.writeImage("propfreeze/menuleftbtn.png", tabArrow(false, 44, 84));
    sink.writeImage("propfreeze/menurightbtn.png", tabArrow(true, 44, 84));
    sink.writeImage("propfreeze/bonusleftbtn.png", tabArrow(false, 40, 52));
    sink.writeImage("propfreeze/bonusrightbtn.png", tabArrow(true, 40, 52));
    sink.writeImage("shop/shopbtn.png", glyphButton(36, Glyph::Plus, kGreen, false));
    sink.writeImage("shop/gameplayshopbtn1.png", captionButton(96, 60, "Shop", kOrange, false, 24));
    sink.writeImage("shop/gameplayshopbtn2.png", captionButton(96, 60, "Shop", kOrange, true, 24));
}

// The tutorial's pictures are laid over the battle's first map at fixed places: each veil's hole,
// the finger's tip and each bubble's tail are drawn for what the hint points at there. Places are
// in screen points, y up from the bottom of the 896 x 512 screen.

// The dark veil with a clear, soft-edged oval hole over what the player should touch.
Image veil(double cx, double cy, double rx, double ry)
{
    Canvas canvas(896, 512);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgba(cr, 0.04, 0.03, 0.05, 0.62);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_save(cr);
    cairo_translate(cr, cx, 512 - cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* hole = cairo_pattern_create_radial(0, 0, 0.75, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(hole, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(hole, 1, 0, 0, 0, 0);
    cairo_set_source(cr, hole);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(hole);
    cairo_restore(cr);
    return canvas.take();
}

// The veil of the prop hint: a clear band over the whole prop bar and the labels above it.
Image bandVeil(double left, double right, double top)
{
    Canvas canvas(896, 512);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgba(cr, 0.04, 0.03, 0.05, 0.62);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    // A few widening, fainter cut-outs make the soft edge.
    for (int i = 0; i < 8; ++i) {
        const double grow = i * 2.5;
        roundRectPath(cr, left - grow, 512 - top - grow, right - left + 2 * grow, top + 40, 24 + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, i == 0 ? 1.0 : 0.18);
        cairo_fill(cr);
    }
    return canvas.take();
}

// A hand pointing up and to the left. Its fingertip is 12 points left of and 12 points above the
// picture's centre, which is where the hint's finger stands: the tip touches what it points at and
// the hand stays clear of it.
Image finger()
{
    Canvas canvas(140, 170);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, 58, 73);
    cairo_rotate(cr, -28 * M_PI / 180);
    const Color skinTop = hex(0xffe0c8), skinBottom = hex(0xf0b890);
    roundRectPath(cr, -9, 0, 18, 52, 9);  // the pointing finger, its tip at the origin
    fillShape(cr, skinTop, skinBottom, 0, 52);
    roundRectPath(cr, -11, 34, 50, 46, 17);  // the fist
    fillShape(cr, skinTop, skinBottom, 34, 80);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 14 + i * 12, 40);
        cairo_line_to(cr, 14 + i * 12, 52);
        strokeLine(cr, withAlpha(outlineColor(), 0.6), 2);
    }
    ellipsePath(cr, 0, 6, 5, 3.5);  // the nail
    fillFlat(cr, withAlpha(hex(0xffffff), 0.55));
    return canvas.take();
}

Image targetRing()
{
    Canvas canvas(84, 84);
    ellipsePath(canvas.cr(), 42, 42, 36, 36);
    strokeLine(canvas.cr(), outlineColor(), 9);
    ellipsePath(canvas.cr(), 42, 42, 36, 36);
    strokeLine(canvas.cr(), hex(0xfff2a0), 5);
    return canvas.take();
}

// A speech bubble whose tail leaves its lower edge (or its upper edge) at `tailAt`, a fraction of
// its width, towards what the hint points at.
Image hintBubble(int w, int h, const std::string& text, double textSize, double tailAt, bool tailUp)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double top = tailUp ? 16 : 2.5, body = h - 18.5;
    roundRectPath(cr, 2.5, top, w - 5, body, 18);
    const double x = std::clamp(w * tailAt, 26.0, w - 26.0);
    if (tailUp) {
        cairo_move_to(cr, x - 14, top + 1);
        cairo_line_to(cr, x - 4, 3);
        cairo_line_to(cr, x + 14, top + 1);
    } else {
        cairo_move_to(cr, x - 14, top + body - 1);
        cairo_line_to(cr, x - 4, h - 3);
        cairo_line_to(cr, x + 14, top + body - 1);
    }
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillShape(cr, hex(0xfffdf4), hex(0xf6e4be), 2.5, h - 3, 2.5);
    drawLabel(cr, text, textSize, w / 2.0, top + body / 2.0 + 1, hex(0xffd23a), hex(0xff8a2a), 2.5);
    return canvas.take();
}

void makeTutorial(AssetSink& sink)
{
    // The build step: the spot (350, 160) with the finger's stroke up to it; then the selector's
    // icon and the upgrade button above the built turret (about (357, 240)); focus fire on the
    // enemy held at the road's bend (250, 288); the rock at (480, 218); the prop bar.
    sink.writeImage("topmenu/shadowsbg1.png", veil(368, 142, 84, 78));
    sink.writeImage("topmenu/shadowsbg2.png", veil(356, 206, 82, 92));
    sink.writeImage("topmenu/shadowsbg3.png", veil(262, 268, 80, 66));
    sink.writeImage("topmenu/shadowsbg4.png", veil(482, 196, 72, 68));
    sink.writeImage("topmenu/shadowsbg5.png", bandVeil(100, 796, 140));
    sink.writeImage("topmenu/shadowsSprite.png", targetRing());
    sink.writeImage("topmenu/fingerSprite.png", finger());
    struct Hint {
        int number;
        const char* text;
        double tailAt;
        bool tailUp;
    };
    // Where each bubble stands: 1 at (448, 289), 2 at (477, 335), 3 at (430, 289) and (477, 365),
    // 5 at (470, 380), 6 at (565, 370).
    static const Hint hints[] = {{1, "Tap this spot\nto build a turret", 0.17, false},
                                 {2, "Tap the turret icon\nto build it", 0.12, false},
                                 {3, "Tap the turret,\nthen tap the arrow\nto upgrade it", 0.15, false},
                                 {5, "Tap an enemy:\nevery turret\naims at it", 0.1, false},
                                 {6, "Tap an obstacle\nto clear it\nfor coins", 0.22, false}};
    for (const Hint& h : hints) {
        sink.writeImage("topmenu/howtoplay" + std::to_string(h.number) + ".png",
                        hintBubble(300, 120, h.text, 22, h.tailAt, h.tailUp));
    }
    // The prop labels are shown at half size over the prop bar, so they are drawn large.
    static const int order[] = {5, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        sink.writeImage("topmenu/howtoplay" + std::to_string(7 + i) + ".png",
                        bubbleImage(240, 110, propName(order[i]), 44, true));
    }
}

Image newTurretCard(int type)
{
    Canvas canvas(340, 300);
    cairo_t* cr = canvas.cr();
    drawBoard(cr, 0, 0, 340, 300, hex(0x6ab8ff), "New turret!", 30);
    ellipsePath(cr, 170, 150, 70, 70);
    fillFlat(cr, withAlpha(hex(0xfff2a0), 0.6));
    drawTurretPortrait(cr, type, 170, 150, 120);
    std::string name = kTurretTypeNames[type];
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] >= 'A' && name[i] <= 'Z') {
            name[i] = static_cast<char>(name[i] - 'A' + 'a');
            name.insert(i, " ");
        }
    }
    drawLabel(cr, name, 26, 170, 244, hex(0xffd23a), hex(0xff8a2a), 2.5);
    return canvas.take();
}

Image rays()
{
    Canvas canvas(520, 520);
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
        cairo_move_to(cr, 260, 260);
        cairo_arc(cr, 260, 260, 258, a0, a1);
        cairo_close_path(cr);
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(260, 260, 40, 260, 260, 258);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.95, 0.6, 0.8);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    return canvas.take();
}

Image glow(int w, int h)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 2.0, h / 2.0);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.3, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    return canvas.take();
}

void makeNewTurretHint(AssetSink& sink)
{
    Atlas atlas("newTurretHint.png");
    atlas.add("newt1.png", rays());
    for (int type = 0; type < kTurretTypeCount; ++type)
        atlas.add("newt" + std::to_string(type + 2) + ".png", newTurretCard(type));
    atlas.add("newTurretHitbg.png", glow(420, 380));
    sink.writeAtlas("turret/newTurretHint.plist", atlas);
}

Image rangeCircle(int frame)
{
    Canvas canvas(240, 240);
    cairo_t* cr = canvas.cr();
    ellipsePath(cr, 120, 120, 116, 116);
    fillFlat(cr, withAlpha(hex(0xffffff), 0.14 + 0.02 * frame));
    ellipsePath(cr, 120, 120, 116, 116);
    strokeLine(cr, withAlpha(hex(0xffffff), 0.85), 3);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + frame * M_PI / 30;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 120, 120, 108, a, a + M_PI / 14);
        strokeLine(cr, withAlpha(hex(0xfff2a0), 0.7), 3);
    }
    return canvas.take();
}

Image panelButton(bool sell, bool grey, bool top)
{
    Canvas canvas(60, 60);
    cairo_t* cr = canvas.cr();
    const Color base = grey ? hex(0x9a9aa8) : sell ? hex(0xffc84a) : kGreen;
    ellipsePath(cr, 30, 30, 27, 27);
    fillShape(cr, lighter(base, 0.35), darker(base, 0.12), 3, 57, 2.5);
    if (sell) {
        ball(cr, 30, 24, 12, 12, hex(0xffc928));
        drawLabel(cr, "$", 16, 30, 24, hex(0xe8a010), hex(0xc07a10), 1.2);
    } else if (top) {
        drawLabel(cr, "MAX", 18, 30, 26, hex(0xffffff), hex(0xe8e8f0), 2.2);
    } else {
        const double arrow[] = {30, 6, 46, 24, 37, 24, 37, 38, 23, 38, 23, 24, 14, 24};
        polygonPath(cr, arrow, 7);
        fillShape(cr, hex(0xffffff), grey ? hex(0xd0d0d8) : hex(0xfff2c8), 6, 38, 2.2);
    }
    return canvas.take();
}

Image priceLabel(int price)
{
    Canvas canvas(52, 20);
    drawLabel(canvas.cr(), std::to_string(price), 16, 26, 10, hex(0xfff6a0), hex(0xffb52e), 2);
    return canvas.take();
}

void makeUpgradePanel(AssetSink& sink, const GameTables& tables)
{
    Atlas atlas("upgrade.png");
    for (int i = 1; i <= 5; ++i) atlas.add("upgradeRange" + std::to_string(i) + ".png", rangeCircle(i));
    atlas.add("upgradeIconNormal.png", panelButton(false, false, false));
    atlas.add("upgradeIconGray.png", panelButton(false, true, false));
    atlas.add("upgradeTopGray.png", panelButton(false, true, true));
    atlas.add("upgradeSellIcon.png", panelButton(true, false, false));
    // Every build price the selector shows, and every upgrade price and refund the panel shows.
    std::set<int> prices;
    for (const auto& [type, steps] : tables.prices) {
        prices.insert(steps[0]);
        prices.insert(steps[1]);
        prices.insert(steps[2]);
        prices.insert(steps[0] * 8 / 10);
        prices.insert((steps[0] + steps[1]) * 8 / 10);
        prices.insert((steps[0] + steps[1] + steps[2]) * 8 / 10);
    }
    for (int price : prices) atlas.add("price" + std::to_string(price) + ".png", priceLabel(price));
    sink.writeAtlas("upgrade.plist", atlas);
}

void makeCollectItems(AssetSink& sink)
{
    Atlas atlas("bonus.png");
    for (int kind = 0; kind < kCollectItemKinds; ++kind) {
        atlas.add("bonus" + std::to_string(kind + 1) + ".png", collectItemImage(kind, 64));
        atlas.add("bonusSprite" + std::to_string(kind / 5 + 1) + std::to_string(kind % 5 + 1) + ".png",
                  collectItemImage(kind, 56));
    }
    sink.writeAtlas("bonus.plist", atlas);
}

}  // namespace

void addBattleScreenJobs(std::vector<Job>& jobs, const GameTables& tables)
{
    jobs.push_back(Job{"top and bottom bars", makeTopAndBottomBars});
    jobs.push_back(Job{"prop bar", makePropBar});
    jobs.push_back(Job{"tutorial", makeTutorial});
    jobs.push_back(Job{"new-turret hint atlas", makeNewTurretHint});
    jobs.push_back(Job{"upgrade panel atlas", [&tables](AssetSink& s) { makeUpgradePanel(s, tables); }});
    jobs.push_back(Job{"collection item atlas", makeCollectItems});
}

}  // namespace assetgen
