// The icons a phone shows for the installed web game, "web/icon_192.png" and "web/icon_512.png".
// A phone cuts them to its own shape (a circle, a squircle), so they are square and full to the
// edge, with the picture inside the circle that every such shape keeps (80 % of the side).
#include "AppIcon.h"
#include "Draw.h"
#include "Generator.h"

#include <string>

namespace assetgen {

namespace {

constexpr int kWebIconSides[] = {192, 512};
// The share of the side that every cut keeps.
constexpr double kKeptShare = 0.8;

Image webIconImage(int side)
{
    Canvas canvas(side, side);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, side, side);
    fillShape(cr, hex(0x9be86a), hex(0x3f9a2e), 0, side, 0);
    const double picture = side * kKeptShare;
    cairo_translate(cr, (side - picture) / 2, (side - picture) / 2);
    // The tile's own margin is inside the kept circle already.
    cairo_scale(cr, picture / 90.0, picture / 90.0);
    cairo_translate(cr, -5, -5);
    drawAppIcon(cr);
    return canvas.take();
}

}  // namespace

void addWebIconJobs(std::vector<Job>& jobs)
{
    for (int side : kWebIconSides) {
        const std::string name = "web/icon_" + std::to_string(side) + ".png";
        jobs.push_back({name, [name, side](AssetSink& sink) { sink.writeImage(name, webIconImage(side)); }});
    }
}

}  // namespace assetgen
