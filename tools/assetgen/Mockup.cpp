// Composing the mock-up from the generated pictures, the way the battle screen places them.
#include "Mockup.h"

#include "AssetSink.h"
#include "Draw.h"
#include "Generator.h"
#include "PngWriter.h"
#include "TurretArt.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

namespace assetgen {

namespace {

// Renders four sample battle scenes into one PNG, using pictures looked up by name in the sink
// that the generator's jobs have filled. Each scene is painted in layers, map first, then
// obstacles, crop, enemies and turrets, and last the two bars, so later layers cover earlier ones.
// Coordinates are screen pixels at full size with y growing downwards; the shrinking to phone size
// is done by the cairo transform around each scene. A picture that cannot be found is replaced by
// a tiny blank one and remembered, so drawing continues, but no file is written at the end.
constexpr int kScreenW = 896;
constexpr int kScreenH = 512;
constexpr double kPhoneScale = 0.75;  // 64-pixel tiles look 48 pixels tall on a phone

// Rows count downwards from the top of the screen, so row 0 is the topmost; the grid is 14 columns
// by 8 rows of 64-pixel tiles.
struct Cell {
    int col, row;
};

// The sample map's road, from the left edge to the crop near the right edge.
const Cell kRoad[] = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4},  {4, 5},  {5, 5},  {6, 5},
                      {7, 5}, {8, 5}, {9, 5}, {9, 4}, {9, 3}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {13, 2}};

// The name has no extension; drawBattle adds ".png" and looks it up in the obstacle sheet of the
// scene's theme.
struct Placed {
    const char* name;
    Cell at;  // bottom-left tile
};

// The target indexes ThemeScene::enemies without a range check, so it must stay within 0 to 4.
struct TurretPlace {
    TurretType type;
    Cell at;
    int target;  // index of the enemy it aims at
};

// The kind becomes part of the frame name. Health is the fraction of the bar left showing, from 0
// to 1.
struct EnemyPlace {
    int kind;
    double along;  // position on the road, in cells from its start
    double health;
};

// A turret's level is not stored: it is its place in the array plus one, so reordering the turrets
// changes the levels they are shown at.
struct ThemeScene {
    Placed obstacles[3];
    TurretPlace turrets[3];  // levels 1, 2 and 3
    EnemyPlace enemies[5];
};

// Ordered by theme number; drawBattle takes entry theme - 1. The obstacle names must exist in that
// theme's own sheet.
const ThemeScene kScenes[4] = {
    {{{"bigTree", {1, 5}}, {"smallStone", {7, 3}}, {"flower", {11, 6}}},
     {{TURRET_GOURD, {2, 3}, 0}, {TURRET_SUNFLOWER, {6, 4}, 2}, {TURRET_ROCKET, {10, 4}, 3}},
     {{1, 2.4, 1.0}, {4, 5.6, 0.8}, {8, 8.3, 0.55}, {11, 13.2, 0.4}, {13, 16.5, 0.9}}},
    {{{"iceTree", {1, 5}}, {"snowman", {7, 3}}, {"penguin2", {11, 6}}},
     {{TURRET_SNOWFLAKE, {2, 3}, 0}, {TURRET_ICEPICK, {6, 4}, 2}, {TURRET_SNOWBALL, {10, 4}, 3}},
     {{2, 2.4, 1.0}, {5, 5.6, 0.8}, {9, 8.3, 0.55}, {10, 13.2, 0.4}, {13, 16.5, 0.9}}},
    {{{"cactus", {1, 5}}, {"cactusBall", {7, 3}}, {"pyramid", {11, 6}}},
     {{TURRET_FIRE_GOURD, {3, 3}, 0}, {TURRET_TOXIC, {6, 4}, 2}, {TURRET_CLUSTER_BOMB, {10, 4}, 3}},
     {{3, 2.4, 1.0}, {6, 5.6, 0.8}, {7, 8.3, 0.55}, {12, 13.2, 0.4}, {13, 16.5, 0.9}}},
    {{{"bigWhiteCloud", {1, 4}}, {"umbrella", {7, 3}}, {"hotBalloon", {11, 6}}},
     {{TURRET_BUBBLE, {2, 3}, 0}, {TURRET_OCTOPUS, {6, 4}, 2}, {TURRET_PLANE, {10, 4}, 3}},
     {{1, 2.4, 1.0}, {4, 5.6, 0.8}, {8, 8.3, 0.55}, {11, 13.2, 0.4}, {13, 16.5, 0.9}}},
};

// The tile id of a road cell from the directions its road leaves in (the ids of the tileset).
int roadTile(int index)
{
    const int count = static_cast<int>(std::size(kRoad));
    bool left = false, right = false, up = false, down = false;
    auto towards = [&](const Cell& a, const Cell& b) {
        left |= b.col < a.col;
        right |= b.col > a.col;
        up |= b.row < a.row;
        down |= b.row > a.row;
    };
    // Neighbours on the road set the flags. Cell 4 at {4, 2} has {3, 2} before it and {4, 3} after
    // it, so left and down are set and the tile is 11.
    const Cell& here = kRoad[index];
    if (index > 0) towards(here, kRoad[index - 1]);
    if (index == 0) left = true;  // the road comes in from the left edge
    if (index + 1 < count) towards(here, kRoad[index + 1]);
    // The last cell runs on to the right edge, so both ends of the road get a straight piece
    // instead of a corner.
    if (index + 1 == count) right = true;
    if (left && right) return 8;
    if (up && down) return 9;
    if (right && down) return 10;
    if (left && down) return 11;
    if (right && up) return 12;
    return 13;
}

struct Point {
    double x, y;
};

Point cellCentre(Cell c) { return Point{c.col * 64 + 32.0, c.row * 64 + 32.0}; }

// Turns a distance in cells into a pixel position by interpolating between two neighbouring cell
// centres. For 8.3 it goes 0.3 of the way from {5, 5} to {6, 5}, giving x = 352 + 19.2 = 371.2 and
// y = 352. The distance must not be negative.
Point roadPoint(double along)
{
    const int count = static_cast<int>(std::size(kRoad));
    // Stopping at the last but one cell keeps i + 1 inside the road; a distance of 19 then gives t
    // = 1, the centre of the last cell.
    const int i = std::min(count - 2, static_cast<int>(along));
    const double t = along - i;
    const Point a = cellCentre(kRoad[i]), b = cellCentre(kRoad[i + 1]);
    return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Paints a picture with its anchor (ax, ay; 0,0 top-left) at (x, y), turned by `angle` radians.
void paint(cairo_t* cr, const Image& image, double x, double y, double angle = 0, double ax = 0.5, double ay = 0.5,
           double scaleX = 1)
{
    // Cairo wants writable pixels and keeps pointing at them, so the copy has to outlive the
    // surface.
    Image copy = image;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            copy.width, copy.height, copy.width * 4);
    cairo_save(cr);
    // The scale is set last and so acts first, along the picture's own width and around its
    // anchor, before the turn. Putting it before the rotation would skew turned pictures.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scaleX, 1);
    cairo_set_source_surface(cr, surface, -ax * copy.width, -ay * copy.height);
    cairo_paint(cr);
    // Restoring also drops the surface as the source, before the surface and then the pixel copy
    // go away.
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

// Looks pictures up for drawing and remembers whether one was missing. It holds a reference to the
// sink, which must live at least as long.
class Scene {
public:
    explicit Scene(const AssetSink& sink) : sink_(sink) {}
    bool ok() const { return ok_; }

    Image image(const std::string& name)
    {
        std::optional<Image> found = sink_.keptImage(name);
        return found ? *found : missing(name);
    }
    Image frame(const std::string& plist, const std::string& name)
    {
        std::optional<Image> found = sink_.keptFrame(plist, name);
        return found ? *found : missing(plist + " " + name);
    }

private:
    Image missing(const std::string& what)
    {
        std::fprintf(stderr, "assetgen: the mock-up needs '%s', which was not made\n", what.c_str());
        // The flag is never set back, so one run can report several missing pictures and still
        // fail at the end.
        ok_ = false;
        return Image(1, 1);
    }
    const AssetSink& sink_;
    bool ok_ = true;
};

void drawMap(cairo_t* cr, Scene& scene, int theme)
{
    const Image tileset = scene.image("subject/subject" + std::to_string(theme) + "/tmx/tileset.png");
    if (tileset.width < 512) return;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 14; ++col) {
            // A fixed formula scatters ground tiles 0 to 3, so repeated runs give the same map.
            // Where the second test hits, ids 4 to 7 are used: column 1, row 3 gives 5 + 9 = 14,
            // divisible by 7, so id 4.
            int id = (col * 7 + row * 13) % 4;
            if ((col * 5 + row * 3) % 7 == 0) id = 4 + (col + row) % 4;
            paint(cr, crop(tileset, (id % 8) * 64, (id / 8) * 64, 64, 64), col * 64, row * 64, 0, 0, 0);
        }
    }
    // Road tiles go over the ground already painted in their cells.
    for (int i = 0; i < static_cast<int>(std::size(kRoad)); ++i) {
        const int id = roadTile(i);
        paint(cr, crop(tileset, (id % 8) * 64, (id / 8) * 64, 64, 64), kRoad[i].col * 64, kRoad[i].row * 64, 0, 0, 0);
    }
}

void drawBars(cairo_t* cr, Scene& scene)
{
    paint(cr, scene.image("topmenu/topMenuBg.png"), 0, 0, 0, 0, 0);
    const Image bottom = scene.image("topmenu/bottomMenuBg.png");
    paint(cr, bottom, 0, kScreenH - bottom.height, 0, 0, 0);
    // The top bar's places as the battle screen sets them (y measured from the top here).
    // A number display: digit pictures cut to digit width x height, `spacing` apart, the number's
    // position the bottom-left corner of its first digit (y from the bottom of the screen).
    auto number = [&](const char* style, const std::string& digits, double x, double fromBottom, int spacing, int width,
                      int height, double scale) {
        // Digit spacing is scaled with the digits: 21 at scale 0.9 is 18.9 pixels, so "520" at x
        // 105 has its digits at 105, 123.9 and 142.8.
        cairo_save(cr);
        cairo_translate(cr, x, kScreenH - fromBottom);
        cairo_scale(cr, scale, scale);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const Image d = scene.image(std::string("number/") + style + digits[i] + ".png");
            paint(cr, crop(d, 0, 0, std::min(width, d.width), std::min(height, d.height)), i * spacing, 0, 0, 0, 1);
        }
        cairo_restore(cr);
    };
    paint(cr, scene.image("topmenu/coinIcon.png"), 77, kScreenH - 488, 0, 0.5, 0.5);
    number("b", "520", 105, 469, 21, 26, 31, 0.9);
    paint(cr, scene.image("topmenu/waves.png"), 448, kScreenH - 485);
    number("y", "3", 422, 478, 12, 20, 27, 0.8);
    number("nnn", "10", 453, 478, 13, 20, 27, 0.8);
    paint(cr, scene.image("topmenu/speedx1btn.png"), kScreenW - 170, 34);
    paint(cr, scene.image("topmenu/pausebtn1.png"), kScreenW - 110, 34);
    paint(cr, scene.image("topmenu/menubtn1.png"), kScreenW - 50, 34);
    const char* props[] = {"propfreeze/attackspeedbtn1.png", "propfreeze/bloodbtn1.png", "propfreeze/freezebtn1.png",
                           "propfreeze/propTornadobtn1.png", "propfreeze/bombbtn1.png"};
    for (int i = 0; i < 5; ++i) paint(cr, scene.image(props[i]), 230 + i * 90, kScreenH - 30);
    paint(cr, scene.image("shop/gameplayshopbtn1.png"), kScreenW - 70, kScreenH - 30);
}

void drawBattle(cairo_t* cr, Scene& scene, int theme)
{
    const ThemeScene& s = kScenes[theme - 1];
    const std::string obstacles = "subject/subject" + std::to_string(theme) + "/obstacle/obstacle.plist";
    for (const Placed& o : s.obstacles) {
        const Image picture = scene.frame(obstacles, std::string(o.name) + ".png");
        // The anchor is the bottom-left corner on the lower edge of the tile, so bigger pictures
        // grow up and to the right. The bigTree at {1, 5} stands at x 64, y 384.
        paint(cr, picture, o.at.col * 64, (o.at.row + 1) * 64, 0, 0, 1);
    }
    const Point cropAt = cellCentre(Cell{12, 2});
    paint(cr, scene.frame("gorvo.plist", "gorvo11.png"), cropAt.x, cropAt.y - 8);

    const std::string enemies = "subject/subject" + std::to_string(theme) + "/enemy/enemy.plist";
    // Filled in the order of s.enemies, because the turrets below look up their targets by index.
    std::vector<Point> enemyAt;
    for (const EnemyPlace& e : s.enemies) {
        const Point p = roadPoint(e.along);
        enemyAt.push_back(p);
        char name[32];
        // The last digit is 1 in the first half of a cell and 2 in the second: 2.4 gives 4, even,
        // so 1, while 5.6 gives 11, odd, so 2.
        std::snprintf(name, sizeof name, "theme%d/%d%d.png", theme, e.kind, 1 + static_cast<int>(e.along * 2) % 2);
        const Image body = scene.frame(enemies, name);
        paint(cr, body, p.x, p.y - 8);
        const Image back = scene.frame("accessory.plist", "EnemyHPBg.png");
        const Image bar = scene.frame("accessory.plist", "EnemyHP.png");
        const double top = p.y - 8 - body.height * 0.42;
        paint(cr, back, p.x, top);
        // Anchored at its left edge and squeezed by the health, the bar empties from the right
        // while its left end stays on the background.
        paint(cr, bar, p.x - bar.width / 2.0, top, 0, 0, 0.5, e.health);
    }

    for (int level = 0; level < 3; ++level) {
        const TurretPlace& t = s.turrets[level];
        const std::string name = kTurretTypeNames[t.type];
        const std::string plist = "turret/" + name + ".plist";
        const Point at = cellCentre(t.at);
        const Point target = enemyAt[static_cast<std::size_t>(t.target)];
        // Measured clockwise from straight up, the way the turret pictures point when unturned.
        // The first turret of theme 1 at (160, 224) aims at (185.6, 160), so atan2(25.6, 64) is
        // about 0.38 radians, or 22 degrees.
        const double angle = std::atan2(target.x - at.x, at.y - target.y);
        if (t.type != TURRET_ELECTRONIC_BALL) {
            const std::string base =
                name + "Base" + (hasLevelBases(t.type) && level > 0 ? std::to_string(level + 1) : "");
            paint(cr, scene.frame(plist, base + ".png"), at.x, at.y + 4);
        }
        const int digit = level + 1;
        const std::string bullet = name + "Bullet" + std::to_string(digit) + "1.png";
        // Anchored at the middle of its bottom edge and painted before the turret, so the turret
        // covers where the beam starts.
        if (t.type == TURRET_PLANE || t.type == TURRET_FIRE_GOURD) {
            // Beams grow from the muzzle towards the target, clipped by the screen.
            paint(cr, scene.frame(plist, bullet), at.x, at.y, angle, 0.5, 1);
        }
        paint(cr, scene.frame(plist, name + std::to_string(digit) + "3.png"), at.x, at.y, angle);
        if (t.type != TURRET_PLANE && t.type != TURRET_FIRE_GOURD) {
            // Other bullets are shown in flight, 55 percent of the way to the target, and lie over
            // the turret.
            const Point mid{at.x + (target.x - at.x) * 0.55, at.y + (target.y - at.y) * 0.55};
            paint(cr, scene.frame(plist, bullet), mid.x, mid.y, angle);
        }
        paint(cr, scene.frame(plist, name + "Effect02.png"), target.x, target.y - 8);
    }
}

}  // namespace

bool writeMockup(const std::string& file, const GameTables& tables, int threads)
{
    platform::TextureKey key{};
    AssetSink sink("", key, true);
    // The sink has to be filled before the scene asks it for pictures.
    runJobs(pictureJobs(tables), sink, threads);
    const int panelW = static_cast<int>(kScreenW * kPhoneScale);
    const int panelH = static_cast<int>(kScreenH * kPhoneScale);
    Canvas canvas(panelW * 2, panelH * 2);
    cairo_t* cr = canvas.cr();
    Scene scene(sink);
    for (int theme = 1; theme <= 4; ++theme) {
        cairo_save(cr);
        cairo_translate(cr, ((theme - 1) % 2) * panelW, ((theme - 1) / 2) * panelH);
        // The clip is set in panel pixels, before the scale, and keeps long beams out of the
        // neighbouring panels. Theme 4 starts at (672, 384) on the 1344 x 768 canvas.
        cairo_rectangle(cr, 0, 0, panelW, panelH);
        cairo_clip(cr);
        cairo_scale(cr, kPhoneScale, kPhoneScale);
        drawMap(cr, scene, theme);
        drawBattle(cr, scene, theme);
        drawBars(cr, scene);
        cairo_restore(cr);
    }
    // Checked before the file is opened, so a failed run leaves an earlier mock-up untouched.
    if (!scene.ok() || !sink.ok()) return false;
    const std::vector<std::uint8_t> png = encodePng(canvas.take());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open or write leaves the stream in a failed state, so this one test catches those
    // as well as a failed flush.
    if (!out.flush()) {
        std::fprintf(stderr, "assetgen: cannot write the mock-up '%s'\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen
