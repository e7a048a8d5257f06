// The house drawing style on top of cairo and pango.
#include "Draw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

// Wraps cairo and pango in the few operations the art is built from: colours with parts from 0 to
// 1, shapes, faces and lettering. The path functions only add an outline to the context;
// fillShape, fillFlat or strokeLine then paints it and leaves the path empty for the next shape.
// Canvas owns the surface being drawn on, and take copies its pixels out as an Image. fittingScale
// uses the same Canvas to measure finished drawings, so that a set of frames can share one scale.
Color hex(std::uint32_t rgb, double alpha)
{
    return Color{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Blends in a straight line, alpha included: t = 0 gives a, t = 1 gives b. t is not clamped, so
// values outside that range overshoot.
Color mix(const Color& a, const Color& b, double t)
{
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The white blended in carries the colour's own alpha, so a translucent colour gets paler without
// becoming more solid. darker does the same with black.
Color lighter(const Color& c, double t) { return mix(c, Color{1, 1, 1, c.a}, t); }
Color darker(const Color& c, double t) { return mix(c, Color{0, 0, 0, c.a}, t); }
Color withAlpha(const Color& c, double alpha) { return Color{c.r, c.g, c.b, alpha}; }
Color outlineColor() { return hex(0x2a1c17); }

// The context is created from the surface, so surface_ must be declared before cr_ in the class:
// members are initialised in declaration order, not in the order of this list.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_))
{
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Image Canvas::take()
{
    // Cairo may still hold back drawing; flushing makes sure that it has reached the memory read
    // below.
    cairo_surface_flush(surface_);
    Image image(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&image.at(0, y), data + y * stride, static_cast<std::size_t>(width_) * 4);
    return image;
}

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Builds a unit circle under a stretched coordinate system, then restores that system while the
// path stays. An outline stroked afterwards thus has the same width all round.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A scale of zero would put the context into an error state in which later drawing does
    // nothing, so a flat ellipse keeps a tiny radius.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // Limits the radius to half the shorter side, so that opposite corners cannot overlap: a 20 by
    // 8 box with radius 10 is drawn with 4. The four arcs below run clockwise, and cairo joins
    // them with the straight sides.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Alternates outer and inner corners, starting with a tip that points straight up when turnDegrees
// is 0. Five points give ten corners, 36 degrees apart.
void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double turnDegrees)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double angle = (turnDegrees - 90) * M_PI / 180 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

// Reads x and y in pairs, so the array must hold 2 * count numbers.
void polygonPath(cairo_t* cr, const double* xy, int count)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < count; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

// Fills the current path with a vertical gradient and can outline it. y0 and y1 are in the
// coordinates valid at the call; beyond them the end colours continue. The outline is centred on
// the edge, so half its width lies outside the shape, which matters close to a canvas border.
void fillShape(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1, double outline)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    // The path has to survive the fill, as the outline below is stroked along the same path.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    if (outline > 0) {
        setColor(cr, outlineColor());
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // Without an outline nothing has used up the preserved path, and it would otherwise become
        // part of the next shape.
        cairo_new_path(cr);
    }
}

void fillFlat(cairo_t* cr, const Color& c)
{
    setColor(cr, c);
    cairo_fill(cr);
}

// Width, caps and joins stay set on the context afterwards, until they are changed or an enclosing
// save is restored.
void strokeLine(cairo_t* cr, const Color& c, double width)
{
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    ellipsePath(cr, cx, cy, rx, ry);
    fillFlat(cr, Color{1, 1, 1, 0.55});
}

void ball(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& base, bool withGloss, double outline)
{
    ellipsePath(cr, cx, cy, rx, ry);
    fillShape(cr, lighter(base, 0.35), darker(base, 0.2), cy - ry, cy + ry, outline);
    // The highlight sits up and to the left in proportion to the ball: with both radii 20 it is 7
    // left of and 9 above the centre, 6 by 3.6 in radius.
    if (withGloss) gloss(cr, cx - rx * 0.35, cy - ry * 0.45, rx * 0.3, ry * 0.18);
}

// spacing is the distance between the eye centres and size the half-width of one eye. lookX and
// lookY are meant as fractions from -1 to 1: at lookX = 1 the pupil's edge reaches 0.35 + 0.55 =
// 0.9 of the half-width and stays within the white.
void eyes(cairo_t* cr, double cx, double cy, double spacing, double size, double lookX, double lookY)
{
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * spacing / 2;
        ellipsePath(cr, x, cy, size, size * 1.15);
        fillShape(cr, hex(0xffffff), hex(0xe8e8f0), cy - size, cy + size, std::max(1.2, size * 0.28));
        ellipsePath(cr, x + lookX * size * 0.35, cy + lookY * size * 0.35, size * 0.55, size * 0.62);
        fillFlat(cr, outlineColor());
        ellipsePath(cr, x + lookX * size * 0.35 - size * 0.2, cy + lookY * size * 0.35 - size * 0.25, size * 0.18,
                    size * 0.18);
        fillFlat(cr, hex(0xffffff));
    }
}

// Both ends stay at cy and the middle moves by three quarters of bend, downwards if it is
// positive. The line thickens with the mouth but is at least 1.5: width 16 gives 1.92, width 12
// gives the minimum.
void smile(cairo_t* cr, double cx, double cy, double width, double bend)
{
    cairo_move_to(cr, cx - width / 2, cy);
    cairo_curve_to(cr, cx - width / 4, cy + bend, cx + width / 4, cy + bend, cx + width / 2, cy);
    strokeLine(cr, outlineColor(), std::max(1.5, width * 0.12));
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    ellipsePath(cr, cx, cy, rx, ry);
    fillFlat(cr, Color{0.1, 0.06, 0.04, alpha});
}

// Returns the largest scale, up to wanted, at which each of the drawings fits a frame of w by h
// with the margin free on all sides. The drawings must be centred on the origin, since reach is
// measured from there and the farther side decides. Art that goes beyond the tripled canvas is cut
// off and not measured.
double fittingScale(int w, int h, double wanted, double margin,
                    const std::vector<std::function<void(cairo_t*)>>& drawings)
{
    double scale = wanted;
    for (const auto& draw : drawings) {
        // Drawn at the wanted scale on a canvas three times the frame, the art's reach from the
        // centre is measured in pixels.
        Canvas canvas(w * 3, h * 3);
        cairo_t* cr = canvas.cr();
        cairo_translate(cr, w * 1.5, h * 1.5);
        cairo_scale(cr, wanted, wanted);
        draw(cr);
        const Image picture = canvas.take();
        double reachX = 0, reachY = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The top byte is alpha. Almost invisible pixels, below 8 of 255, are ignored so
                // that faint soft edges do not shrink the art.
                if ((picture.at(x, y) >> 24) < 0x08) continue;
                // Measures to the pixel's outer edge: centre distance plus half a pixel. With w =
                // 80 the middle is at 120, so column 160 gives 40.5 + 0.5 = 41, and so does column
                // 79 on the other side.
                reachX = std::max(reachX, std::abs(x + 0.5 - w * 1.5) + 0.5);
                reachY = std::max(reachY, std::abs(y + 0.5 - h * 1.5) + 0.5);
            }
        }
        // With w = 80, margin 1.5, wanted 0.8 and a reach of 42 pixels, this gives 0.8 * 38.5 / 42
        // = 0.73. An empty drawing has no reach and leaves the scale alone, which also avoids
        // dividing by zero.
        if (reachX > 0) scale = std::min(scale, wanted * (w / 2.0 - margin) / reachX);
        if (reachY > 0) scale = std::min(scale, wanted * (h / 2.0 - margin) / reachY);
    }
    return scale;
}

// Comfortaa (Debian's fonts-comfortaa): round letters with open, friendly curves.
const char* labelFontFamily() { return "Comfortaa"; }

// Loads the bold face and compares the family pango really delivers with the one asked for.
// problem is written only when the result is false.
bool labelFontIsInstalled(std::string& problem)
{
    // fontconfig quietly substitutes a missing face, which would change every label and make the
    // output depend on the machine; the face must really be there.
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(fonts);
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, labelFontFamily());
    pango_font_description_set_weight(wanted, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(wanted, 20 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(fonts, context, wanted);
    std::string family;
    if (font) {
        PangoFontDescription* got = pango_font_describe(font);
        // The name belongs to the description, so it is copied before that is freed. If no font
        // was loaded, family stays empty and the comparison below fails.
        if (const char* name = pango_font_description_get_family(got)) family = name;
        pango_font_description_free(got);
        g_object_unref(font);
    }
    pango_font_description_free(wanted);
    g_object_unref(context);
    if (family == labelFontFamily()) return true;
    problem = std::string("the lettering face '") + labelFontFamily() + "' is not installed (package fonts-comfortaa)" +
              (family.empty() ? std::string() : "; fontconfig offers '" + family + "' instead");
    return false;
}

// Centres the visible letters on cx, cy, not the line box with its spare room above and below.
// Text with descenders therefore sits differently from text without, and labels sharing a cy need
// not share a baseline.
void drawLabel(cairo_t* cr, const std::string& text, double pixelSize, double cx, double cy, const Color& top,
               const Color& bottom, double outline)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Rendering options are pinned so that the lettering does not follow the desktop's settings.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, labelFontFamily());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // An absolute size is in pixels; a size in points would change with the resolution set for the
    // font map.
    pango_font_description_set_absolute_size(font, pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The ink starts ink.x to the right of the layout's origin, so that offset is taken off: with
    // cx = 100, ink.x = 2 and width 40 the origin is 78 and the letters cover 80 to 120.
    const double x = cx - ink.x - ink.width / 2.0;
    const double y = cy - ink.y - ink.height / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    // A wide round-joined outline around the rounded face: the sticker look of the interface kit.
    setColor(cr, outlineColor());
    // Stroked at double width before the fill, which then covers the inner half. An outline of 2.5
    // is drawn 5 wide and shows 2.5 outside the letters, without thinning their strokes.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The gradient spans just the ink height, so even a label of low letters runs through the full
    // change of colour.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, cy - ink.height / 2.0, 0, cy + ink.height / 2.0);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    g_object_unref(layout);
}

}  // namespace assetgen
