// The application icon the desktop launcher shows, "icons/vantrobel_<side>.png" at the usual launcher
// sizes: a turret guarding the road across a meadow tile, drawn afresh at every size so that each stays sharp.
#include "AppIcon.h"
#include "Draw.h"
#include "GameNames.h"
#include "Generator.h"
#include "TurretArt.h"

#include <string>

namespace assetgen {

namespace {

// The sizes desktop icon themes look for under hicolor/<side>x<side>/apps.
constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

void drawAppIcon(cairo_t* cr)
{
    // Launchers draw icons side by side; a small margin keeps the tile's outline off its neighbours.
    roundRectPath(cr, 5, 5, 90, 90, 20);
    fillShape(cr, hex(0x9be86a), hex(0x3f9a2e), 5, 95, 3);

    cairo_save(cr);
    roundRectPath(cr, 6.5, 6.5, 87, 87, 18.5);
    cairo_clip(cr);
    cairo_move_to(cr, -4, 30);
    cairo_curve_to(cr, 40, 26, 62, 52, 104, 78);
    strokeLine(cr, outlineColor(), 19);
    cairo_move_to(cr, -4, 30);
    cairo_curve_to(cr, 40, 26, 62, 52, 104, 78);
    strokeLine(cr, hex(0xe8c88a), 15);
    cairo_restore(cr);

    // An enemy on its way along the road.
    ball(cr, 73, 60, 10, 9, hex(0x8a6cff));
    eyes(cr, 71, 58, 8, 3.0, -0.8, 0.2);

    shadow(cr, 38, 80, 22, 5);
    drawTurretPortrait(cr, TURRET_FIRE_GOURD, 38, 62, 50);
}

namespace {

Image iconImage(int side)
{
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, side / 100.0, side / 100.0);
    drawAppIcon(cr);
    return canvas.take();
}

}  // namespace

void addIconJobs(std::vector<Job>& jobs)
{
    for (int side : kIconSides) {
        const std::string name = "icons/vantrobel_" + std::to_string(side) + ".png";
        jobs.push_back({name, [name, side](AssetSink& sink) { sink.writeImage(name, iconImage(side)); }});
    }
}

}  // namespace assetgen
