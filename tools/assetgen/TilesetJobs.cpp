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
    std::uint32_t ground, groundDark, groundLight, road, roadEdge, roadLight, accent, accent2;
};

// Ground and road differ in hue and in lightness in every theme, so that the path reads at once.
const ThemeLook kLooks[kThemeCount] = {
    {"meadow", 0x8fd06a, 0x78bc56, 0xa4dc80, 0xe6c48c, 0xa87e4e, 0xf2d8a8, 0xff7fb0, 0xffd23f},
    {"ice", 0xe8f4fc, 0xd2e6f4, 0xf8fcff, 0x8fb8dc, 0x5a82ac, 0xaed0ec, 0x7fc8ff, 0xffffff},
    {"desert", 0xf2d898, 0xe4c47e, 0xfae6b4, 0xb88452, 0x80542e, 0xcc9c68, 0x5fb84a, 0xe8413c},
    {"sky", 0xa8d8fa, 0x94cbf2, 0xd4ecff, 0xffd27a, 0xd08a34, 0xffe4a8, 0xff9f43, 0x8a6cff},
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

// Calm ground: the base colour with a few large, soft, low-contrast patches kept clear of the
// tile's edges, so that any two ground tiles meet without a seam.
void ground(cairo_t* cr, const ThemeLook& look, int tile, double x, double y)
{
    cairo_rectangle(cr, x, y, 64, 64);
    fillFlat(cr, hex(look.ground));
    for (int i = 0; i < 4; ++i) {
        const double px = x + 18 + scatter(tile, i, 0) * 28;
        const double py = y + 18 + scatter(tile, i, 1) * 28;
        const double r = 7 + 5 * scatter(tile, i, 2);
        const Color patch = hex(i % 2 == 0 ? look.groundDark : look.groundLight);
        cairo_pattern_t* soft = cairo_pattern_create_radial(px, py, 0, px, py, r);
        cairo_pattern_add_color_stop_rgba(soft, 0, patch.r, patch.g, patch.b, 0.7);
        cairo_pattern_add_color_stop_rgba(soft, 1, patch.r, patch.g, patch.b, 0);
        cairo_set_source(cr, soft);
        cairo_arc(cr, px, py, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(soft);
    }
}

// Small flat marks on the ground, no outline: tufts, specks, pebbles and flowers.
void groundMarks(cairo_t* cr, const ThemeLook& look, int tile, double x, double y)
{
    for (int i = 0; i < 4; ++i) {
        const double px = x + 14 + scatter(tile, i + 7, 0) * 36;
        const double py = y + 14 + scatter(tile, i + 7, 1) * 36;
        switch (tile) {
        case 4:
            ellipsePath(cr, px, py, 1.6, 1.6);
            fillFlat(cr, withAlpha(hex(look.groundLight), 0.9));
            ellipsePath(cr, px + 5, py + 3, 1.2, 1.2);
            fillFlat(cr, withAlpha(darker(hex(look.groundDark), 0.08), 0.8));
            break;
        case 5:
            for (int blade = -1; blade <= 1; ++blade) {
                cairo_move_to(cr, px + blade * 2.5, py + 3);
                cairo_line_to(cr, px + blade * 4.5, py - 4 + (blade == 0 ? -2 : 0));
            }
            strokeLine(cr, darker(hex(look.groundDark), 0.1), 1.6);
            break;
        case 6:
            ellipsePath(cr, px, py, 3.2, 2.2);
            fillFlat(cr, mix(hex(look.groundDark), hex(0x9a9aa0), 0.35));
            ellipsePath(cr, px - 0.8, py - 0.8, 1.4, 0.9);
            fillFlat(cr, withAlpha(hex(0xffffff), 0.35));
            break;
        default:
            for (int petal = 0; petal < 5; ++petal) {
                const double a = petal * 2 * M_PI / 5;
                ellipsePath(cr, px + std::cos(a) * 2.2, py + std::sin(a) * 2.2, 1.7, 1.7);
            }
            fillFlat(cr, withAlpha(hex(i % 2 ? look.accent : look.accent2), 0.85));
            ellipsePath(cr, px, py, 1.2, 1.2);
            fillFlat(cr, hex(0xfff2a0));
            break;
        }
    }
}

// A road tile: the edges each arm of the road leaves through, as one path. The rim is stroked
// for the whole path before the surface is, so corners and crossings have no seam.
void road(cairo_t* cr, const ThemeLook& look, double x, double y, bool left, bool right, bool up, bool down)
{
    const double cx = x + 32, cy = y + 32;
    auto path = [&]() {
        const bool straightAcross = left && right;
        const bool straightDown = up && down;
        if (straightAcross) {
            cairo_move_to(cr, x - 8, cy);
            cairo_line_to(cr, x + 72, cy);
        }
        if (straightDown) {
            cairo_move_to(cr, cx, y - 8);
            cairo_line_to(cr, cx, y + 72);
        }
        if (straightAcross || straightDown) return;
        // A corner is the quarter circle about the tile corner the two arms enclose: it joins
        // the middles of the two edges the road leaves through.
        const double ox = right ? x + 64 : x;
        const double oy = down ? y + 64 : y;
        cairo_move_to(cr, ox + (right ? 8 : -8), cy);
        cairo_line_to(cr, ox, cy);
        const double a0 = std::atan2(cy - oy, 0.0);
        const double a1 = std::atan2(0.0, cx - ox);
        double turn = a1 - a0;
        if (turn > M_PI) turn -= 2 * M_PI;
        if (turn <= -M_PI) turn += 2 * M_PI;
        if (turn > 0)
            cairo_arc(cr, ox, oy, 32, a0, a0 + turn);
        else
            cairo_arc_negative(cr, ox, oy, 32, a0, a0 + turn);
        cairo_line_to(cr, cx, oy + (down ? 8 : -8));
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const struct {
        std::uint32_t colour;
        double width;
        double alpha;
    } layers[] = {{look.roadEdge, 50, 1}, {look.road, 42, 1}, {look.roadLight, 22, 0.55}};
    for (const auto& layer : layers) {
        path();
        setColor(cr, hex(layer.colour, layer.alpha));
        cairo_set_line_width(cr, layer.width);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void drawTile(cairo_t* cr, const ThemeLook& look, int tile, double x, double y)
{
    ground(cr, look, tile, x, y);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, 64, 64);
    cairo_clip(cr);
    const double cx = x + 32, cy = y + 32;
    switch (tile) {
    case 0:
    case 1:
    case 2:
    case 3: break;  // plain ground
    case 4:
    case 5:
    case 6:
    case 7: groundMarks(cr, look, tile, x, y); break;
    case 8: road(cr, look, x, y, true, true, false, false); break;
    case 9: road(cr, look, x, y, false, false, true, true); break;
    case 10: road(cr, look, x, y, false, true, false, true); break;
    case 11: road(cr, look, x, y, true, false, false, true); break;
    case 12: road(cr, look, x, y, false, true, true, false); break;
    case 13: road(cr, look, x, y, true, false, true, false); break;
    case 14: road(cr, look, x, y, true, true, true, true); break;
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
        const Color fringe = darker(hex(look.groundDark), 0.12);
        if (top) cairo_rectangle(cr, x, y, 64, 10);
        if (bottom) cairo_rectangle(cr, x, y + 54, 64, 10);
        if (left) cairo_rectangle(cr, x, y, 10, 64);
        if (right) cairo_rectangle(cr, x + 54, y, 10, 64);
        fillFlat(cr, fringe);
        // Soft round bumps along the fringe, placed so that neighbouring edge tiles continue them.
        for (int i = 0; i < 4; ++i) {
            const double t = 8 + i * 16;
            if (top) ellipsePath(cr, x + t, y + 10, 8, 5);
            if (bottom) ellipsePath(cr, x + t, y + 54, 8, 5);
            if (left) ellipsePath(cr, x + 10, y + t, 5, 8);
            if (right) ellipsePath(cr, x + 54, y + t, 5, 8);
        }
        fillFlat(cr, fringe);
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
        ball(cr, cx, cy - 6, 16, 14, darker(hex(look.groundDark), 0.1));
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
    case 31:
        roundRectPath(cr, cx - 3, cy - 4, 6, 28, 2);
        fillShape(cr, hex(0xb07a43), hex(0x7a4e25), cy - 4, cy + 24, 2);
        roundRectPath(cr, x + 12, y + 10, 40, 20, 5);
        fillShape(cr, hex(0xfff6d8), hex(0xf0d098), y + 10, y + 30, 2);
        break;
    default: break;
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
