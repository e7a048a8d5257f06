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
    bool floats;  // the sky: no grass, and clouds and balloons instead of things standing on the ground
};

// Ground and road differ in hue and in lightness in every theme, so that the path reads at once.
const ThemeLook kLooks[kThemeCount] = {
    {"meadow", 0x8fd06a, 0x78bc56, 0xa4dc80, 0xe6c48c, 0xa87e4e, 0xf2d8a8, 0xff7fb0, 0xffd23f, false},
    {"ice", 0xe8f4fc, 0xd2e6f4, 0xf8fcff, 0x8fb8dc, 0x5a82ac, 0xaed0ec, 0x7fc8ff, 0xffffff, false},
    {"desert", 0xf2d898, 0xe4c47e, 0xfae6b4, 0xb88452, 0x80542e, 0xcc9c68, 0x5fb84a, 0xe8413c, false},
    {"sky", 0xa8d8fa, 0x94cbf2, 0xd4ecff, 0xffd27a, 0xd08a34, 0xffe4a8, 0xff9f43, 0x8a6cff, true},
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
            if (look.floats) {  // no grass grows on a cloud: wisps of light instead
                starPath(cr, px, py, 4, 3.2, 1.0, 0);
                fillFlat(cr, withAlpha(hex(0xffffff), 0.85));
                break;
            }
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

// A cloud of overlapping round puffs (x, y, r), outlined as one shape: every puff's rim is laid
// down before any puff's body, so no outline shows inside the cloud.
void cloud(cairo_t* cr, const double (*puffs)[3], int count)
{
    double top = 1e9, bottom = -1e9;
    for (int i = 0; i < count; ++i) {
        ellipsePath(cr, puffs[i][0], puffs[i][1], puffs[i][2] + kOutlineWidth, puffs[i][2] + kOutlineWidth);
        fillFlat(cr, outlineColor());
        top = std::min(top, puffs[i][1] - puffs[i][2]);
        bottom = std::max(bottom, puffs[i][1] + puffs[i][2]);
    }
    for (int i = 0; i < count; ++i) {
        ellipsePath(cr, puffs[i][0], puffs[i][1], puffs[i][2], puffs[i][2]);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, bottom);
        cairo_pattern_add_color_stop_rgb(shade, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(shade, 1, 0.84, 0.9, 0.97);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
    }
}

void balloon(cairo_t* cr, double cx, double cy, double r, const Color& colour, double stringEnd)
{
    cairo_move_to(cr, cx, cy + r);
    cairo_curve_to(cr, cx - 4, cy + r + 8, cx + 4, stringEnd - 8, cx, stringEnd);
    strokeLine(cr, outlineColor(), 1.6);
    ball(cr, cx, cy, r * 0.86, r, colour);
    const double knot[] = {cx - 3, cy + r + 4, cx + 3, cy + r + 4, cx, cy + r - 1};
    polygonPath(cr, knot, 3);
    fillShape(cr, colour, darker(colour, 0.2), cy + r - 1, cy + r + 4, 1.5);
}

// The sky's things standing on nothing: clouds, a rainbow, balloons, a star and a kite take the
// place of the bushes, rocks, fences, saplings, logs and signs of the grounds below. Each keeps
// 13 pixels clear at the top of its tile, so that in the bottom row none peeks over the prop bar.
void skyDecoration(cairo_t* cr, const ThemeLook& look, int tile, double x, double y)
{
    const double cx = x + 32, cy = y + 32;
    switch (tile) {
    case 24: {
        const double puffs[][3] = {{cx - 12, cy + 10, 10}, {cx + 1, cy + 2, 14}, {cx + 14, cy + 10, 10}};
        cloud(cr, puffs, 3);
        break;
    }
    case 25: {
        const double puffs[][3] = {{cx - 14, cy + 12, 7}, {cx - 5, cy + 8, 9}, {cx + 5, cy + 13, 7}};
        cloud(cr, puffs, 3);
        const double small[][3] = {{cx + 10, cy - 6, 5}, {cx + 17, cy - 8, 6}, {cx + 23, cy - 5, 4}};
        cloud(cr, small, 3);
        break;
    }
    case 26: {
        static const std::uint32_t bands[] = {0xff6a6a, 0xffb84a, 0xfff06a, 0x7ad86a, 0x6ab8ff};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + 16, 22, M_PI, 2 * M_PI);
        strokeLine(cr, outlineColor(), 5 * 4 + 2 * kOutlineWidth);
        for (int i = 0; i < 5; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy + 16, 30 - i * 4, M_PI, 2 * M_PI);
            setColor(cr, hex(bands[i]));
            cairo_set_line_width(cr, 4.2);
            cairo_stroke(cr);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const double left[][3] = {{cx - 28, cy + 18, 7}, {cx - 19, cy + 19, 6}};
        const double right[][3] = {{cx + 19, cy + 19, 6}, {cx + 28, cy + 18, 7}};
        cloud(cr, left, 2);
        cloud(cr, right, 2);
        break;
    }
    case 27: {
        const double puffs[][3] = {{x + 9, cy + 14, 8},  {x + 20, cy + 6, 11}, {x + 33, cy + 3, 12},
                                   {x + 46, cy + 7, 10}, {x + 56, cy + 14, 7}, {x + 32, cy + 15, 9}};
        cloud(cr, puffs, 6);
        break;
    }
    case 28: balloon(cr, cx, cy - 6, 12, hex(look.accent), cy + 26); break;
    case 29:
        starPath(cr, cx, cy + 2, 5, 20, 9, 0);
        fillShape(cr, hex(0xfff6a0), hex(0xffb52e), cy - 18, cy + 20);
        gloss(cr, cx - 5, cy - 4, 3, 2);
        break;
    case 30: {
        cairo_move_to(cr, cx, cy + 18);
        cairo_curve_to(cr, cx - 8, cy + 24, cx + 8, cy + 26, cx - 2, cy + 30);
        strokeLine(cr, outlineColor(), 1.6);
        for (int i = 0; i < 2; ++i) {
            ellipsePath(cr, cx - 3 + i * 3, cy + 22 + i * 5, 2.5, 1.6);
            fillShape(cr, hex(look.accent), hex(look.accent), 0, 1, 1.2);
        }
        const double kite[] = {cx, cy - 18, cx + 14, cy - 2, cx, cy + 18, cx - 14, cy - 2};
        polygonPath(cr, kite, 4);
        fillShape(cr, lighter(hex(look.accent2), 0.3), hex(look.accent2), cy - 18, cy + 18);
        cairo_move_to(cr, cx, cy - 16);
        cairo_line_to(cr, cx, cy + 16);
        cairo_move_to(cr, cx - 12, cy - 2);
        cairo_line_to(cr, cx + 12, cy - 2);
        strokeLine(cr, withAlpha(hex(0xffffff), 0.7), 1.5);
        break;
    }
    default:
        balloon(cr, cx - 9, cy - 5, 10, hex(look.accent2), cy + 26);
        balloon(cr, cx + 9, cy - 8, 10, hex(look.accent), cy + 26);
        break;
    }
}

// The grounds' things: bush, rock, flower bed, fence, sapling, crystal, log and sign.
void groundDecoration(cairo_t* cr, const ThemeLook& look, int tile, double x, double y)
{
    const double cx = x + 32, cy = y + 32;
    switch (tile) {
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
}

void drawTile(cairo_t* cr, const ThemeLook& look, int tile, double x, double y)
{
    ground(cr, look, tile, x, y);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, 64, 64);
    cairo_clip(cr);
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
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
        if (look.floats)
            skyDecoration(cr, look, tile, x, y);
        else
            groundDecoration(cr, look, tile, x, y);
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
