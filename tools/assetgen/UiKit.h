// The screens' widgets in the house style: boards, captioned buttons, round glyph buttons,
// speech bubbles, badges, medals, locks, the props' icons and the collection items.
#pragma once

#include "Draw.h"
#include "Image.h"

#include <string>

namespace assetgen {

enum class Glyph { Pause, Play, Menu, Help, Home, Close, Plus, Left, Right, Restart, Check, Cross, Lock, More, Back };

// Prop kinds as the battle numbers them: 1 heal, 2 freeze, 3 tornado, 4 bomb, 5 attack speed.
inline constexpr int kPropKinds = 5;
void drawPropIcon(cairo_t* cr, int prop, double cx, double cy, double size);
const char* propName(int prop);

// Collection items: kind 0..19, five per theme in theme order.
inline constexpr int kCollectItemKinds = 20;
void drawCollectItem(cairo_t* cr, int kind, double cx, double cy, double size);
const char* collectItemName(int kind);
Image collectItemImage(int kind, int side);

void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, const Color& fill);

// A rounded board with a lighter inner panel; `title` (if any) sits on a ribbon across its top.
void drawBoard(cairo_t* cr, double x, double y, double w, double h, const Color& base, const std::string& title,
               double titleSize = 34);
Image boardImage(int w, int h, const Color& base, const std::string& title, double titleSize = 34);

// A pill button with a caption; the pressed look is darker and sits two pixels lower.
Image captionButton(int w, int h, const std::string& caption, const Color& base, bool pressed, double captionSize = 0);
// A round button with a glyph.
Image glyphButton(int side, Glyph glyph, const Color& base, bool pressed);
// A cream speech bubble with lettering (lines split at '\n'); `tail` points down from the bottom.
Image bubbleImage(int w, int h, const std::string& text, double textSize, bool tail);
// Lettering only, centred on a transparent picture.
Image labelImage(int w, int h, const std::string& text, double textSize, const Color& top, const Color& bottom);

// Paints a generated picture into `cr` centred on (cx, cy) at `scale`.
void paintImage(cairo_t* cr, const Image& image, double cx, double cy, double scale = 1.0);

Image medalImage(int side, const Color& metal, const std::string& mark);
Image padlockImage(int w, int h);
Image arrowButton(int w, int h, bool pointsRight, bool pressed, const Color& base);

}  // namespace assetgen
