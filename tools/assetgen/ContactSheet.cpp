// Contact sheets on a checkerboard, so that transparent edges and outlines are easy to judge.
#include "ContactSheet.h"

#include "Draw.h"
#include "GameNames.h"
#include "PngWriter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace assetgen {

namespace {

// Collects labelled pictures from the sink, draws each group as a grid of cells on one cairo
// canvas, and saves every grid as a PNG in the given folder. Two overview sheets come first, built
// from frames the sink has kept, followed by one sheet per sheet item. A failed write doesn't stop
// the later sheets; it only makes the final result false.
constexpr int kCell = 150;
constexpr int kLabelHeight = 16;
constexpr int kColumns = 8;

struct Piece {
    std::string label;
    Image image;
};

// Draws one line centred in a box of `width` pixels whose top left corner is (x, y). Text that is
// too long loses its middle, so a frame label keeps both its start and the size at its end. The
// source colour stays changed afterwards.
void caption(cairo_t* cr, const std::string& text, double x, double y, double width)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // The layout copies the description, so it can be freed before the text is drawn.
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 7");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    // Pango measures in 1/PANGO_SCALE of a pixel.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

Image sheet(const std::string& title, const std::vector<Piece>& pieces)
{
    // Rounds up so that a part-filled row still counts: 9 pieces give (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((pieces.size() + kColumns - 1) / kColumns);
    const int width = kColumns * kCell;
    // The 24 pixels on top hold the title; two rows make 24 + 2 * 166 = 356.
    const int height = 24 + rows * (kCell + kLabelHeight);
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    caption(cr, title, 0, 4, width);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Piece 9 lands in column 1 of row 1, at cx 150 and cy 190.
        const int cx = static_cast<int>(i % kColumns) * kCell;
        const int cy = 24 + static_cast<int>(i / kColumns) * (kCell + kLabelHeight);
        for (int y = 0; y < kCell - 4; y += 8) {
            for (int x = 0; x < kCell - 4; x += 8) {
                const bool dark = ((x + y) / 8) % 2 == 0;
                // The 146-pixel area is no multiple of 8, so the last square, at 144, is cut to 2
                // pixels.
                cairo_rectangle(cr, cx + 2 + x, cy + 2 + y, std::min(8, kCell - 4 - x), std::min(8, kCell - 4 - y));
                cairo_set_source_rgb(cr, dark ? 0.78 : 0.9, dark ? 0.78 : 0.9, dark ? 0.8 : 0.92);
                cairo_fill(cr);
            }
        }
        const Image& image = pieces[i].image;
        Image copy = image;  // cairo wants writable data
        // The surface borrows the pixels of `copy`, which must therefore outlive it.
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, copy.width, copy.height, copy.width * 4);
        // Only shrinks: a 284 x 100 picture gets 142 / 284 = 0.5, while small ones keep their real
        // size.
        const double scale = std::min(1.0, (kCell - 8.0) / std::max(copy.width, copy.height));
        // Without the save and restore, this cell's offset and scale would carry over to its
        // caption and all later cells.
        cairo_save(cr);
        cairo_translate(cr, cx + (kCell - copy.width * scale) / 2, cy + (kCell - copy.height * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(surface);
        char size[32];
        std::snprintf(size, sizeof size, " %dx%d", image.width, image.height);
        caption(cr, pieces[i].label + size, cx, cy + kCell, kCell);
    }
    return canvas.take();
}

bool writeSheet(const std::string& file, const Image& image)
{
    const std::vector<std::uint8_t> png = encodePng(image);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The flush forces buffered bytes out, so a late write error shows here, as does a file that
    // never opened.
    if (out.flush()) return true;
    std::fprintf(stderr, "assetgen: cannot write contact sheet '%s'\n", file.c_str());
    return false;
}

}  // namespace

bool writeContactSheets(const AssetSink& sink, const std::string& folder)
{
    std::error_code error;
    // The error is not checked here: a folder that can't be created shows up as failed writes
    // below.
    std::filesystem::create_directories(folder, error);
    bool good = true;
    // The three levels of every turret side by side, at rest and firing: upgrades must read.
    std::vector<Piece> levels;
    for (int type = 0; type < kTurretTypeCount; ++type) {
        const std::string name = kTurretTypeNames[type];
        for (const char* look : {"11", "21", "31", "33"}) {
            // A frame the sink doesn't hold is skipped, and the next one takes its cell.
            if (auto frame = sink.keptFrame("turret/" + name + ".plist", name + look + ".png"))
                levels.push_back(Piece{name + look, *frame});
        }
    }
    // `good` stands last so that short-circuiting can't skip the write after an earlier failure.
    if (!levels.empty()) good = writeSheet(folder + "/turret-levels.png", sheet("turret levels", levels)) && good;
    // Every kind's bullets and first hit frames together: each must have its own colour and shape.
    std::vector<Piece> shots;
    for (int type = 0; type < kTurretTypeCount; ++type) {
        const std::string name = kTurretTypeNames[type];
        for (const char* look : {"Bullet11", "Bullet31", "Effect01", "Effect02"}) {
            if (auto frame = sink.keptFrame("turret/" + name + ".plist", name + look + ".png"))
                shots.push_back(Piece{name + look, *frame});
        }
    }
    if (!shots.empty()) good = writeSheet(folder + "/bullets-and-hits.png", sheet("bullets and hits", shots)) && good;
    for (const AssetSink::SheetItem& item : sink.sheetItems()) {
        std::vector<Piece> pieces;
        // An item without named frames is a strip: equal frames side by side, cut out by index and
        // labelled from #1.
        if (item.frames.empty()) {
            for (int i = 0; i < item.stripCount; ++i) {
                pieces.push_back(Piece{"#" + std::to_string(i + 1), crop(*item.image, i * item.stripFrameWidth, 0,
                                                                         item.stripFrameWidth, item.stripFrameHeight)});
            }
        } else {
            for (const AtlasFrame& f : item.frames) {
                // Rebuild the picture as the game sees it: the kept part at its place in the source size.
                Image picture(f.sourceWidth, f.sourceHeight);
                blit(picture, crop(*item.image, f.x, f.y, f.width, f.height), f.trimX, f.trimY);
                pieces.push_back(Piece{f.name, picture});
            }
        }
        std::string file = item.name;
        // Slashes would otherwise point into subfolders that are not created here.
        std::replace(file.begin(), file.end(), '/', '_');
        good = writeSheet(folder + "/" + file + ".png", sheet(item.name, pieces)) && good;
    }
    return good;
}

}  // namespace assetgen
