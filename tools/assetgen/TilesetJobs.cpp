// One tileset per theme for the level maps: "subject/subject%d/tmx/tileset.png" (8 × 4 tiles of
// 64 × 64) and the Tiled tileset "tileset.tsx" that names every tile. Themes 5 to 8 get copies
// of themes 1 to 4, so that every level folder has its own.
//
// Tile ids: 0–3 ground, 4–7 ground with small decoration, 8 road left–right, 9 road up–down,
// 10–13 road corners (right+down, left+down, right+up, left+up), 14 road crossing, 15 road
// everywhere, 16–19 map edge (top, bottom, left, right), 20–23 edge corners (top-left,
// top-right, bottom-left, bottom-right), 24–31 decoration standing on the ground.
#include "Draw.h"
#include "GameNames.h"
#include "Generator.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

struct ThemeLook {
    const char* name;
    std::uint32_t ground, groundDark, road, roadEdge, accent, accent2;
};

const ThemeLook kLooks[kThemeCount] = {
    {"meadow", 0x8fd06a, 0x6fb04a, 0xe0bc84, 0xb08a5a, 0xff7fb0, 0xffd23f},
    {"ice", 0xeaf6ff, 0xc8e0f4, 0xb8d8f0, 0x7fa8c8, 0x7fc8ff, 0xffffff},
    {"desert", 0xf0d090, 0xd8b070, 0xc99a5a, 0x9a6a3a, 0x5fb84a, 0xe8413c},
    {"sky", 0xbfe4ff, 0x9fcff4, 0xffffff, 0xc8d8e8, 0xff9f43, 0x8a6cff},
};

const char* const kTileNames[32] = {
    "ground1",       "ground2",       "ground3",        "ground4",      "groundSpeckled", "groundTufts",
    "groundPebbles", "groundFlowers", "roadHorizontal", "roadVertical", "roadRightDown",  "roadLeftDown",
    "roadRightUp",   "roadLeftUp",    "roadCross",      "roadFull",     "edgeTop",        "edgeBottom",
    "edgeLeft",      "edgeRight",     "edgeTopLeft",    "edgeTopRight", "edgeBottomLeft", "edgeBottomRight",
    "bush",          "rock",          "flowerBed",      "fence",        "sapling",        "crystal",
    "log",           "sign"};

// A small fixed scatter so that ground tiles look hand-made but never change between runs.
double scatter(int tile, int i, int axis) { return std::fmod((tile * 37 + i * 91 + axis * 53) * 0.6180339, 1.0); }

void ground(cairo_t* cr, const ThemeLook& look, int tile, double x, double y)
{
    cairo_rectangle(cr, x, y, 64, 64);
    fillFlat(cr, hex(look.ground));
    for (int i = 0; i < 6; ++i) {
        const double px = x + 6 + scatter(tile, i, 0) * 52;
        const double py = y + 6 + scatter(tile, i, 1) * 52;
        ellipsePath(cr, px, py, 3 + (i % 3), 1.6);
        fillFlat(cr, withAlpha(hex(look.groundDark), 0.7));
    }
}

void roadBand(cairo_t* cr, const ThemeLook& look, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, hex(look.roadEdge));
    cairo_set_line_width(cr, 52);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, hex(look.road));
    cairo_set_line_width(cr, 44);
    cairo_stroke(cr);
}

void drawTile(cairo_t* cr, const ThemeLook& look, int tile, double x, double y)
{
    ground(cr, look, tile, x, y);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, 64, 64);
    cairo_clip(cr);
    const double cx = x + 32, cy = y + 32;
    switch (tile) {
    case 4:
    case 5:
    case 6:
    case 7:
        for (int i = 0; i < 3; ++i) {
            const double px = x + 12 + scatter(tile, i + 7, 0) * 40;
            const double py = y + 12 + scatter(tile, i + 7, 1) * 40;
            if (tile == 7)
                ball(cr, px, py, 4, 4, hex(look.accent), false);
            else if (tile == 6)
                ball(cr, px, py, 4, 3, hex(0xa8a8b0), false);
            else
                ball(cr, px, py, 3, 3, tile == 4 ? hex(look.groundDark) : darker(hex(look.ground), 0.25), false);
        }
        break;
    case 8: roadBand(cr, look, x - 10, cy, x + 74, cy); break;
    case 9: roadBand(cr, look, cx, y - 10, cx, y + 74); break;
    case 10: roadBand(cr, look, x + 74, cy, cx, cy), roadBand(cr, look, cx, cy, cx, y + 74); break;
    case 11: roadBand(cr, look, x - 10, cy, cx, cy), roadBand(cr, look, cx, cy, cx, y + 74); break;
    case 12: roadBand(cr, look, x + 74, cy, cx, cy), roadBand(cr, look, cx, cy, cx, y - 10); break;
    case 13: roadBand(cr, look, x - 10, cy, cx, cy), roadBand(cr, look, cx, cy, cx, y - 10); break;
    case 14: roadBand(cr, look, x - 10, cy, x + 74, cy), roadBand(cr, look, cx, y - 10, cx, y + 74); break;
    case 15:
        cairo_rectangle(cr, x, y, 64, 64);
        fillFlat(cr, hex(look.road));
        break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23: {
        const bool top = tile == 16 || tile == 20 || tile == 21;
        const bool bottom = tile == 17 || tile == 22 || tile == 23;
        const bool left = tile == 18 || tile == 20 || tile == 22;
        const bool right = tile == 19 || tile == 21 || tile == 23;
        const Color fringe = darker(hex(look.groundDark), 0.15);
        if (top) cairo_rectangle(cr, x, y, 64, 14);
        if (bottom) cairo_rectangle(cr, x, y + 50, 64, 14);
        if (left) cairo_rectangle(cr, x, y, 14, 64);
        if (right) cairo_rectangle(cr, x + 50, y, 14, 64);
        fillFlat(cr, fringe);
        for (int i = 0; i < 4; ++i) {
            const double t = 8 + i * 16;
            if (top) ball(cr, x + t, y + 14, 7, 5, hex(look.groundDark), false);
            if (bottom) ball(cr, x + t, y + 50, 7, 5, hex(look.groundDark), false);
            if (left) ball(cr, x + 14, y + t, 5, 7, hex(look.groundDark), false);
            if (right) ball(cr, x + 50, y + t, 5, 7, hex(look.groundDark), false);
        }
        break;
    }
    case 24: ball(cr, cx, cy + 6, 22, 16, hex(look.groundDark)); break;
    case 25: ball(cr, cx, cy + 8, 18, 12, hex(0xa8a8b0)); break;
    case 26:
        for (int i = 0; i < 5; ++i)
            ball(cr, x + 12 + i * 10, cy + (i % 2) * 8, 5, 5, i % 2 ? hex(look.accent) : hex(look.accent2), false);
        break;
    case 27:
        for (int i = 0; i < 3; ++i) {
            roundRectPath(cr, x + 8 + i * 20, y + 20, 8, 36, 3);
            fillShape(cr, hex(0xe0bc84), hex(0xb08a5a), y + 20, y + 56, 2);
        }
        roundRectPath(cr, x + 4, y + 28, 56, 7, 3);
        fillShape(cr, hex(0xe0bc84), hex(0xb08a5a), y + 28, y + 35, 2);
        break;
    case 28:
        roundRectPath(cr, cx - 3, cy, 6, 24, 2);
        fillShape(cr, hex(0xb07a43), hex(0x7a4e25), cy, cy + 24, 2);
        ball(cr, cx, cy - 6, 16, 14, hex(look.groundDark));
        break;
    case 29: {
        const double shard[] = {cx, cy - 22, cx + 10, cy + 4, cx, cy + 18, cx - 10, cy + 4};
        polygonPath(cr, shard, 4);
        fillShape(cr, hex(0xffffff), hex(look.accent), cy - 22, cy + 18);
        break;
    }
    case 30:
        roundRectPath(cr, x + 8, cy, 48, 16, 8);
        fillShape(cr, hex(0xc98a50), hex(0x8a5a2b), cy, cy + 16);
        break;
    default:
        roundRectPath(cr, cx - 3, cy - 4, 6, 28, 2);
        fillShape(cr, hex(0xb07a43), hex(0x7a4e25), cy - 4, cy + 24, 2);
        roundRectPath(cr, x + 12, y + 10, 40, 20, 5);
        fillShape(cr, hex(0xfff6d8), hex(0xf0d098), y + 10, y + 30, 2);
        break;
    }
    cairo_restore(cr);
}

std::string tsxText(const ThemeLook& look)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tileset version=\"1.10\" tiledversion=\"1.10.2\" name=\"" +
        std::string(look.name) +
        "\" tilewidth=\"64\" tileheight=\"64\" tilecount=\"32\" columns=\"8\">\n"
        " <image source=\"tileset.png\" width=\"512\" height=\"256\"/>\n";
    for (int id = 0; id < 32; ++id) {
        text += " <tile id=\"" + std::to_string(id) + "\">\n  <properties>\n   <property name=\"name\" value=\"" +
                kTileNames[id] + "\"/>\n  </properties>\n </tile>\n";
    }
    return text + "</tileset>\n";
}

}  // namespace

void addTilesetJobs(std::vector<Job>& jobs)
{
    for (int theme = 1; theme <= kPlayableThemes; ++theme) {
        jobs.push_back(Job{"tileset of theme " + std::to_string(theme), [theme](AssetSink& s) {
                               const ThemeLook& look = kLooks[(theme - 1) % kThemeCount];
                               Canvas canvas(512, 256);
                               for (int tile = 0; tile < 32; ++tile)
                                   drawTile(canvas.cr(), look, tile, (tile % 8) * 64, (tile / 8) * 64);
                               const std::string folder = "subject/subject" + std::to_string(theme) + "/tmx/";
                               s.writeImage(folder + "tileset.png", canvas.take());
                               s.writeText(folder + "tileset.tsx", tsxText(look));
                           }});
    }
}

}  // namespace assetgen
