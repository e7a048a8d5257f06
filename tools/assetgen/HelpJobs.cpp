// The help screen's pictures: the how-to-play and enemy pages, the tab titles, its buttons, and
// one card per turret kind with its picture, its name, what it does and what it costs to build.
#include "CropArt.h"
#include "EnemyArt.h"
#include "GameNames.h"
#include "Generator.h"
#include "TurretArt.h"
#include "UiKit.h"

#include <string>

namespace assetgen {

namespace {

const Color kGreen = hex(0x5cc24a);
const Color kBlue = hex(0x4aa8f0);

struct TurretHelp {
    const char* title;
    const char* what;  // two short lines
};

// In turret kind order.
const TurretHelp kTurretHelp[kTurretTypeCount] = {
    {"Gourd", "Shoots seeds\nat one enemy"},
    {"Clover", "Throws spinning\nleaves"},
    {"Thunder Ball", "A beam that\nnever lets go"},
    {"Bubble", "Bubbles slow\nenemies down"},
    {"Toxic", "Poison eats\naway health"},
    {"Sunflower", "Seeds burst\nover a crowd"},
    {"Snowflake", "Slows a crowd\nand splashes"},
    {"Fire Gourd", "A flame that\nnever lets go"},
    {"Sunshine", "Burns every\nenemy around"},
    {"Ice Pick", "Throws picks\nall around"},
    {"Skull", "Stops an enemy\nfor a moment"},
    {"Mushroom", "Slows every\nenemy around"},
    {"Cluster Bomb", "Heavy bombs\nfor tough ones"},
    {"Arrow", "Arrows that\nsplash"},
    {"Rocket", "Rockets blast\na crowd"},
    {"Octopus", "Ink in eight\ndirections"},
    {"Plane", "Strikes from\nthe air"},
    {"Snowball", "Freezes every\nenemy around"},
};

// A card of 280 × 270: three fit side by side on a help page, under the tab row.
Image turretCard(int type, int price)
{
    const int w = 280, h = 270;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    drawBoard(cr, 0, 0, w, h, hex(0x8fd070), kTurretHelp[type].title, 28);
    drawTurretPortrait(cr, type, w / 2.0, 112, 104);
    drawLabel(cr, kTurretHelp[type].what, 21, w / 2.0, 190, hex(0x8a5a2a), hex(0x6a3a1a), 0);
    if (price > 0) {
        const std::string cost = "Build " + std::to_string(price);
        roundRectPath(cr, w / 2.0 - 62, 226, 124, 30, 15);
        fillShape(cr, hex(0xffd84a), hex(0xf0a82a), 226, 256, 2);
        drawLabel(cr, cost, 20, w / 2.0, 241, hex(0xffffff), hex(0xfff2c8), 2);
    }
    return canvas.take();
}

void makeTurretHelp(AssetSink& sink, const GameTables& tables)
{
    Atlas atlas("turretHelp.png");
    for (int type = 0; type < kTurretTypeCount; ++type) {
        const auto found = tables.prices.find(type);
        const int price = found != tables.prices.end() && !found->second.empty() ? found->second[0] : 0;
        atlas.add(std::to_string(type + 1) + ".png", turretCard(type, price));
    }
    sink.writeAtlas("turret/turretHelp.plist", atlas);
}

// A page of 700 × 330 with its text, its picture and, along the bottom, which of the tab's four
// pages it is. `below` leaves that much clear under the board: the help centres the enemy pages
// 30 lower than the guide's, and the clear strip keeps both boards at the same place.
Image helpPage(const std::string& text, int picture, int page, int below = 0)
{
    Canvas canvas(700, 330 + below);
    cairo_t* cr = canvas.cr();
    drawBoard(cr, 0, 0, 700, 330, hex(0x8fd070), "");
    drawLabel(cr, text, 28, 420, 165, hex(0xff9f2a), hex(0xe0513c), 2.5);
    for (int dot = 0; dot < 4; ++dot) {
        ellipsePath(cr, 350 - 36 + 24 * dot, 296, dot == page ? 7 : 5, dot == page ? 7 : 5);
        if (dot == page)
            fillShape(cr, hex(0xff9f2a), hex(0xe0513c), 289, 303, 2);
        else
            fillShape(cr, hex(0xe8d8b0), hex(0xc8b088), 291, 301, 1.5);
    }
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

void makeHelpPages(AssetSink& sink)
{
    static const char* pages[] = {"Tap a free tile,\nthen a turret icon\nto build a turret",
                                  "Tap a turret to\nupgrade it or sell it",
                                  "Tap an enemy or an\nobstacle: every turret\nin reach aims at it",
                                  "Props help in a pinch:\ntap or drag the tornado\nand the bomb to the road"};
    for (int i = 0; i < 4; ++i)
        sink.writeImage("help/helpintroduce" + std::to_string(i + 1) + ".png", helpPage(pages[i], i, i));
    static const char* enemies[] = {"Enemies walk the road\ntowards your crop", "Big enemies are slow\nbut tough",
                                    "The last enemy of a\nwave is the strongest",
                                    "Every enemy that reaches\nthe crop takes a bite"};
    for (int i = 0; i < 4; ++i) {
        sink.writeImage("help/enemyintroduce" + std::to_string(i + 1) + ".png", helpPage(enemies[i], 4 + i, i, 60));
    }
    // The help screen cuts each title as the 390 × 89 rectangle at the origin. The title is the
    // row of the three tabs with its own one lit; the tab buttons lie over it, 120 apart, as
    // clear pictures that only take the taps.
    static const char* titles[] = {"Guide", "Enemies", "Turrets"};
    for (int i = 0; i < 3; ++i) {
        Canvas canvas(390, 89);
        cairo_t* cr = canvas.cr();
        roundRectPath(cr, 3, 10, 384, 70, 35);
        fillShape(cr, hex(0xfff2c8), hex(0xf0d49a), 10, 80, 3);
        for (int tab = 0; tab < 3; ++tab) {
            const double cx = 75 + 120 * tab;
            const bool lit = tab == i;
            roundRectPath(cr, cx - 56, lit ? 16 : 21, 112, lit ? 58 : 48, 24);
            if (lit)
                fillShape(cr, hex(0xff9f6a), hex(0xe0513c), 16, 74, 3);
            else
                fillShape(cr, hex(0xe8d8b0), hex(0xc8b088), 21, 69, 2);
            // The lit title is larger, but must still fit its tab with its outline: "Enemies".
            drawLabel(cr, titles[tab], lit ? 21 : 19, cx, 45, lit ? hex(0xffffff) : hex(0x8a6a4a),
                      lit ? hex(0xfff2a0) : hex(0x6a4a2a), lit ? 2.5 : 0);
        }
        sink.writeImage("help/titlepanel" + std::to_string(i + 1) + ".png", canvas.take());
    }
    sink.writeImage("help/titlebtnbg.png", Canvas(112, 52).take());
    sink.writeImage("help/helpbackbtn1.png", captionButton(100, 60, "Back", kBlue, false, 26));
    sink.writeImage("help/helpbackbtn2.png", captionButton(100, 60, "Back", kBlue, true, 26));
    sink.writeImage("help/homeBtn.png", glyphButton(64, Glyph::Home, kBlue, false));
    sink.writeImage("help/homeBtnPressed.png", glyphButton(64, Glyph::Home, kBlue, true));
}

}  // namespace

void addHelpJobs(std::vector<Job>& jobs, const GameTables& tables)
{
    jobs.push_back(Job{"help pages", makeHelpPages});
    jobs.push_back(Job{"turret help", [&tables](AssetSink& s) { makeTurretHelp(s, tables); }});
}

}  // namespace assetgen
