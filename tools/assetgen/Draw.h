// The house drawing style on top of cairo: flat shapes with a dark outline, soft vertical
// gradients, round joins, and English lettering in one rounded sans face.
#pragma once

#include "Image.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

Color hex(std::uint32_t rgb, double alpha = 1.0);
Color mix(const Color& a, const Color& b, double t);
Color lighter(const Color& c, double t);  // towards white
Color darker(const Color& c, double t);   // towards black
Color withAlpha(const Color& c, double alpha);

inline constexpr double kOutlineWidth = 2.5;
Color outlineColor();  // the near-black brown every outline uses

// A cairo image surface and context of a fixed size; `take()` hands over the pixels.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Image take();

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void setColor(cairo_t* cr, const Color& c);

// Paths (they only build the path; the fill calls below consume it).
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double turnDegrees);
void polygonPath(cairo_t* cr, const double* xy, int count);

// Fills the current path with a vertical gradient from `top` (at y0) to `bottom` (at y1) and
// strokes it with the dark outline. The path is consumed.
void fillShape(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1,
               double outline = kOutlineWidth);
// Flat fill, no outline; the path is consumed.
void fillFlat(cairo_t* cr, const Color& c);
// Stroke only, round caps and joins; the path is consumed.
void strokeLine(cairo_t* cr, const Color& c, double width);

// The usual solids: an outlined ellipse lit from above, with a gloss spot.
void ball(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& base, bool gloss = true,
          double outline = kOutlineWidth);
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry);
// Two friendly eyes looking along (lookX, lookY) in −1..1.
void eyes(cairo_t* cr, double cx, double cy, double spacing, double size, double lookX = 0, double lookY = 0);
void smile(cairo_t* cr, double cx, double cy, double width, double bend);
// A soft ground shadow.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

// The scale, at most `wanted`, at which every one of `drawings` (each drawn about the origin)
// keeps `margin` pixels clear inside a w × h frame centred on the origin: art is fitted to its
// frame instead of being cut off by it.
double fittingScale(int w, int h, double wanted, double margin,
                    const std::vector<std::function<void(cairo_t*)>>& drawings);

// Lettering centred on (cx, cy): bold rounded sans, gradient fill, thick dark outline.
void drawLabel(cairo_t* cr, const std::string& text, double pixelSize, double cx, double cy, const Color& top,
               const Color& bottom, double outline = 3.0);
// The face lettering uses, for the report and the contact sheets.
const char* labelFontFamily();
// False, with the reason, when fontconfig would draw the lettering in another face.
bool labelFontIsInstalled(std::string& problem);

}  // namespace assetgen
