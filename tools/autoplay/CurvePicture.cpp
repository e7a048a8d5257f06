// Drawing the difficulty curve with cairo.
#include "CurvePicture.h"

#include <cairo.h>

#include <algorithm>
#include <string>

namespace autoplay {

namespace {

constexpr int kWidth = 1680, kHeight = 900;
// Margins around two equal panels: (900 - 70 - 70 - 90) / 2 leaves 335 for each, the upper from y
// 70 to 405 and the lower from 495 to 830. The titles, theme names, map numbers and legend are
// placed in these margins by fixed offsets, so shrinking a margin can make them overlap.
constexpr double kLeft = 90, kRight = 30, kTop = 70, kPanelGap = 90, kBottom = 70;

struct Panel {
    double top, height;
};

// Draws in whatever source colour the caller set last. `y` is the baseline of the letters, not
// their top.
void text(cairo_t* cr, double x, double y, const std::string& s, double size, bool centred = false, bool bold = false)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    // The ink starts x_bearing to the right of the pen, so both half the width and the bearing are
    // taken off to put the visible letters' middle at `x`.
    cairo_move_to(cr, centred ? x - extents.width / 2 - extents.x_bearing : x, y);
    cairo_show_text(cr, s.c_str());
}

// `top` is the value that stands at the panel's upper edge, while `panel.top` is a position in the
// picture.
void grid(cairo_t* cr, const Panel& panel, double width, int steps, double top, const std::string& unit)
{
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= steps; ++i) {
        // Cairo's y grows downwards, so step 0 lies on the panel's bottom edge: in the upper panel
        // it is at 405 and step 10 at 70.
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

}  // namespace

bool drawDifficultyCurve(const std::vector<MapSummary>& maps, const std::string& pngPath, std::string& error)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);

    const double width = kWidth - kLeft - kRight;
    const double panelHeight = (kHeight - kTop - kBottom - kPanelGap) / 2;
    const Panel greedy{kTop, panelHeight}, idle{kTop + panelHeight + kPanelGap, panelHeight};
    // At least one slot, so that an empty list does not divide by zero.
    const int count = std::max<int>(1, static_cast<int>(maps.size()));
    const double slot = width / count;

    // Collection maps shaded, themes separated and named, in both panels.
    for (int i = 0; i < static_cast<int>(maps.size()); ++i) {
        const MapSummary& m = maps[i];
        const double x = kLeft + slot * i;
        for (const Panel& panel : {greedy, idle}) {
            if (m.map >= kFirstCollectionMap) {
                cairo_set_source_rgb(cr, 1.0, 0.95, 0.80);
                cairo_rectangle(cr, x, panel.top, slot, panel.height);
                cairo_fill(cr);
            }
        }
    }
    // The grids go over the shading, which would otherwise hide their lines, and under the bars
    // drawn next.
    grid(cr, greedy, width, 10, 10, "");
    grid(cr, idle, width, 4, 100, "%");
    for (int i = 0; i < static_cast<int>(maps.size()); ++i) {
        const MapSummary& m = maps[i];
        const double x = kLeft + slot * i;
        // A map 1 opens a new theme, which holds only while the list is sorted by theme and then
        // map, as summarize returns it. The name is centred ten slots further on, the middle of a
        // theme of 20 maps.
        if (m.map == 1) {
            cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
            cairo_set_line_width(cr, 2);
            for (const Panel& panel : {greedy, idle}) {
                cairo_move_to(cr, x, panel.top - 8);
                cairo_line_to(cr, x, panel.top + panel.height);
                cairo_stroke(cr);
            }
            text(cr, x + slot * 10, greedy.top - 14, "theme " + std::to_string(m.theme), 17, true, true);
            text(cr, x + slot * 10, idle.top - 14, "theme " + std::to_string(m.theme), 17, true, true);
        }
        // Greedy: the mean crop as a bar, green when every seed won, red otherwise; the least as a mark.
        const double bar = slot * 0.7, left = x + (slot - bar) / 2;
        // Full crop health is 10, so a mean of 7.5 gives a bar three quarters of the panel high,
        // 251.25 of 335.
        const double meanHeight = greedy.height * m.greedyMeanCrop / 10;
        // Without the second condition a map greedy never played would count as 0 wins of 0 and
        // turn green.
        if (m.greedyWins == m.greedyPlayed && m.greedyPlayed > 0)
            cairo_set_source_rgb(cr, 0.20, 0.60, 0.25);
        else
            cairo_set_source_rgb(cr, 0.85, 0.15, 0.10);
        cairo_rectangle(cr, left, greedy.top + greedy.height - meanHeight, bar, meanHeight);
        cairo_fill(cr);
        if (m.greedyWins < m.greedyPlayed) {  // a loss shows even at no health left
            // The source colour is still the red set above, as fewer wins than battles takes that
            // branch.
            cairo_rectangle(cr, left, greedy.top + greedy.height - 6, bar, 6);
            cairo_fill(cr);
        }
        const double leastY = greedy.top + greedy.height - greedy.height * m.greedyLeastCrop / 10;
        cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, left - 1, leastY);
        cairo_line_to(cr, left + bar + 1, leastY);
        cairo_stroke(cr);
        // Idle: the share of the waves it reached, blue when it lost, orange when it won.
        const double share = m.waves > 0 ? static_cast<double>(m.idleWave) / m.waves : 0;
        if (m.idleLost)
            cairo_set_source_rgb(cr, 0.20, 0.40, 0.80);
        else
            cairo_set_source_rgb(cr, 0.95, 0.55, 0.10);
        // The rectangle is given from its upper edge: wave 6 of 15 is a share of 0.4, so it starts
        // at 495 + 201 = 696 and is 134 high, ending on the panel's bottom at 830. A map with no
        // known waves has a share of 0 and shows no bar.
        cairo_rectangle(cr, left, idle.top + idle.height * (1 - share), bar, idle.height * share);
        cairo_fill(cr);
        // Map numbers under both panels, every one; the collection maps' on an orange strip.
        const bool collection = m.map >= kFirstCollectionMap;
        for (const Panel& panel : {greedy, idle}) {
            if (collection) {
                // The strip is filled before the number is written, or it would cover it.
                cairo_set_source_rgb(cr, 0.95, 0.60, 0.15);
                cairo_rectangle(cr, x, panel.top + panel.height + 2, slot, 18);
                cairo_fill(cr);
            }
            cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
            text(cr, x + slot / 2, panel.top + panel.height + 16, std::to_string(m.map), 11, true, collection);
        }
    }

    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, kLeft, 30, "Difficulty curve: crop health greedy kept (bar: mean of 3 seeds, black mark: least)", 20,
         false, true);
    text(cr, kLeft, idle.top - 40, "Waves idle reached, as a share of the map's waves (blue: lost, orange: won)", 20,
         false, true);
    text(cr, kLeft, kHeight - 22,
         "Orange strip and shading: the collection maps 16-20 of each theme. Green bar: greedy won every seed; "
         "red: greedy lost a seed.",
         15);
    // The context holds its own reference to the surface, so it can go first while the surface
    // stays for writing.
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.c_str());
    cairo_surface_destroy(surface);
    // A surface that could not be created also ends here: cairo ignores drawing on a surface in
    // error, and writing it returns that error.
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write the curve picture " + pngPath + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace autoplay
