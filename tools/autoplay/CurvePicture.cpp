// Drawing the difficulty curve with cairo.
#include "CurvePicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace autoplay {

namespace {

// Draws one PNG with two stacked panels that share a horizontal axis, one slot per entry of the
// maps in the order given. drawDifficultyCurve lays out the panels, then paints from back to
// front: white ground, collection shading, grid lines, bars with their labels, captions. The
// helpers draw on the cairo context they are handed and set their own colour, width or font on it,
// and those settings stay in force afterwards. Cairo's y grows downwards, so a height above a
// panel's foot is subtracted from top + height.
constexpr int kWidth = 1680, kHeight = 900;
constexpr double kLeft = 90, kRight = 30, kTop = 70, kPanelGap = 90, kBottom = 70;

struct Panel {
    double top, height;
};

// `y` is the baseline of the text, not its upper edge. The text takes whatever colour the caller
// set last.
void text(cairo_t* cr, double x, double y, const std::string& s, double size, bool centred = false, bool bold = false)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    // The ink starts x_bearing to the right of the pen, so centring takes that off too: for x 100,
    // width 20 and bearing 2 the pen goes to 88 and the ink spans 90 to 110.
    cairo_move_to(cr, centred ? x - extents.width / 2 - extents.x_bearing : x, y);
    cairo_show_text(cr, s.c_str());
}

// Draws steps + 1 lines from 0 at the foot to `top` at the upper edge; 4 steps up to 100 give 0,
// 25, 50, 75 and 100. `steps` must be above zero, since it divides.
void grid(cairo_t* cr, const Panel& panel, double width, int steps, double top, const std::string& unit)
{
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= steps; ++i) {
        const double y = panel.top + panel.height - panel.height * i / steps;
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kLeft + width, y);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        const double value = top * i / steps;
        char label[32];
        std::snprintf(label, sizeof label, unit == "%" ? "%.0f%%" : "%.0f", value);
        text(cr, kLeft - 45, y + 5, label, 14);
    }
}

// Headroom on a scale of powers of two, kLeastFactor at the foot and kMostFactor at the top.
double headroomHeight(const Panel& panel, double headroom)
{
    const double low = std::log2(kLeastFactor), high = std::log2(kMostFactor);
    // Raising the value to kLeastFactor first keeps zero away from the logarithm; the clamp then
    // holds anything above kMostFactor at the panel's upper edge. Each doubling takes the same
    // height.
    const double value = std::clamp(std::log2(std::max(headroom, kLeastFactor)), low, high);
    return panel.height * (value - low) / (high - low);
}

void headroomGrid(cairo_t* cr, const Panel& panel, double width)
{
    cairo_set_line_width(cr, 1);
    // The small slack keeps the top line if rounding puts the last doubling just above
    // kMostFactor.
    for (double factor = kLeastFactor; factor <= kMostFactor * 1.001; factor *= 2) {
        const double y = panel.top + panel.height - headroomHeight(panel, factor);
        const bool one = std::fabs(factor - 1) < 1e-9, two = std::fabs(factor - 2) < 1e-9;
        // The lines at x1, the shipped health, and x2 are darker than the rest.
        cairo_set_source_rgb(cr, one || two ? 0.55 : 0.85, one || two ? 0.55 : 0.85, one || two ? 0.55 : 0.85);
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kLeft + width, y);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        char label[32];
        std::snprintf(label, sizeof label, "x%g", factor);
        text(cr, kLeft - 55, y + 5, label, 14);
    }
}

// Each strategy's colour in the headroom panel.
struct Series {
    const char* strategy;
    double r, g, b;
};
// The order sets the bars' places, the first on the left. The captions name these colours in
// words, so a change here needs one there.
constexpr Series kSeries[] = {{"greedy", 0.15, 0.35, 0.70}, {"human", 0.30, 0.70, 0.35}};

}  // namespace

bool drawDifficultyCurve(const std::vector<MapSummary>& maps, const std::string& pngPath, std::string& error)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);

    const double width = kWidth - kLeft - kRight;
    // The margins and the gap leave 670 pixels: 415.4 for headroom and 254.6 for idle, whose foot
    // lands at 830, kBottom above the edge.
    const double headroomPanelHeight = (kHeight - kTop - kBottom - kPanelGap) * 0.62;
    const Panel headroom{kTop, headroomPanelHeight},
        idle{kTop + headroomPanelHeight + kPanelGap, kHeight - kTop - kBottom - kPanelGap - headroomPanelHeight};
    // At least one slot, so that an empty list does not divide by zero and still gives a picture
    // with grids and captions.
    const int count = std::max<int>(1, static_cast<int>(maps.size()));
    const double slot = width / count;

    // Shading goes first so that the grid and the bars stay visible over it.
    for (int i = 0; i < static_cast<int>(maps.size()); ++i)
        if (maps[i].map >= kFirstCollectionMap)
            for (const Panel& panel : {headroom, idle}) {
                cairo_set_source_rgb(cr, 1.0, 0.95, 0.80);
                cairo_rectangle(cr, kLeft + slot * i, panel.top, slot, panel.height);
                cairo_fill(cr);
            }
    headroomGrid(cr, headroom, width);
    grid(cr, idle, width, 4, 100, "%");
    for (int i = 0; i < static_cast<int>(maps.size()); ++i) {
        const MapSummary& m = maps[i];
        const double x = kLeft + slot * i;
        if (m.map == 1) {
            cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
            cairo_set_line_width(cr, 2);
            for (const Panel& panel : {headroom, idle}) {
                cairo_move_to(cr, x, panel.top - 8);
                cairo_line_to(cr, x, panel.top + panel.height);
                cairo_stroke(cr);
                // Ten slots to the right is the middle of a theme of twenty maps, provided its
                // maps follow one another in the list.
                text(cr, x + slot * 10, panel.top - 14, "theme " + std::to_string(m.theme), 17, true, true);
            }
        }
        // Headroom: a bar for each strategy side by side, red where it lost more than a tenth of
        // its seeds at the shipped health; a map it was not searched on has none.
        const double bar = slot * 0.38;
        // The bound matches the two entries of kSeries. Their bars fill 0.10 to 0.48 and 0.48 to
        // 0.86 of the slot, so a third would not fit at this width.
        for (int s = 0; s < 2; ++s) {
            const StrategyRow* row = m.row(kSeries[s].strategy);
            if (!row || row->headroom < 0) continue;
            // At least 3 pixels, so that a headroom at the foot of the scale still shows as a bar
            // and differs from a map not searched.
            const double left = x + slot * 0.1 + bar * s, h = std::max(3.0, headroomHeight(headroom, row->headroom));
            if (row->wins < winsToHold(row->played))
                cairo_set_source_rgb(cr, 0.85, 0.15, 0.10);
            else
                cairo_set_source_rgb(cr, kSeries[s].r, kSeries[s].g, kSeries[s].b);
            cairo_rectangle(cr, left, headroom.top + headroom.height - h, bar, h);
            cairo_fill(cr);
        }
        // Idle: the wave it reached as a share of the map's waves (blue: lost, orange: won), and
        // the wave's number above.
        const double idleBar = slot * 0.7, left = x + (slot - idleBar) / 2;
        // Wave 15 of 20 gives 0.75, a bar of about 191 pixels in the idle panel. A map without
        // waves gets no height instead of a division by zero.
        const double share = m.waves > 0 ? static_cast<double>(m.idleWave) / m.waves : 0;
        if (m.idleLost)
            cairo_set_source_rgb(cr, 0.20, 0.40, 0.80);
        else
            cairo_set_source_rgb(cr, 0.95, 0.55, 0.10);
        cairo_rectangle(cr, left, idle.top + idle.height * (1 - share), idleBar, idle.height * share);
        cairo_fill(cr);
        if (m.idlePlayed) {
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
            text(cr, x + slot / 2, idle.top + idle.height * (1 - share) - 3, std::to_string(m.idleWave), 10, true);
        }
        const bool collection = m.map >= kFirstCollectionMap;
        for (const Panel& panel : {headroom, idle}) {
            if (collection) {
                cairo_set_source_rgb(cr, 0.95, 0.60, 0.15);
                // The strip lies from 2 to 20 pixels below the panel and the number's baseline at
                // 16, so the number stands inside it; hence the strip is painted first.
                cairo_rectangle(cr, x, panel.top + panel.height + 2, slot, 18);
                cairo_fill(cr);
            }
            cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
            text(cr, x + slot / 2, panel.top + panel.height + 16, std::to_string(m.map), 11, true, collection);
        }
    }

    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, kLeft, 30,
         "Headroom: the largest factor on enemy health still won on 90% of the seeds (blue: greedy, green: human)", 20,
         false, true);
    text(cr, kLeft, idle.top - 40, "The wave idle reached, as a share of the map's waves (blue: lost, orange: won)",
         20, false, true);
    text(cr, kLeft, kHeight - 22,
         "Red bar: the strategy lost more than a tenth of its seeds at the shipped health. Orange strip and shading: "
         "the collection maps 16-20 of each theme.",
         15);
    // The surface outlives its context, so the drawing can end here before the pixels are written.
    cairo_destroy(cr);
    // Cairo keeps an error on the surface, so one that could not be created is also reported by
    // this call.
    const cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        // The status text is a constant of cairo's, so it can be read after the surface is gone.
        error = "cannot write the curve picture " + pngPath + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace autoplay
