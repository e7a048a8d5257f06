// The prop shop and the collection sell shop: headers, panels, item cards, descriptions and
// buttons. The gold display and the counts are number displays drawn over these pictures, so
// the pictures leave room for them.
#include "Generator.h"
#include "UiKit.h"

#include <functional>
#include <string>

namespace assetgen {

namespace {

const Color kGreen = hex(0x5cc24a);
const Color kOrange = hex(0xff9f2a);
const Color kBlue = hex(0x4aa8f0);

// Gold per collection item, by theme page and slot; the sell button shows it.
constexpr int kSellPrices[4][5] = {{3, 2, 3, 1, 1}, {1, 1, 2, 1, 1}, {1, 2, 1, 1, 3}, {2, 3, 1, 1, 1}};
// Prop prices in gold, in the shop's order: heal, attack speed, freeze, tornado, bomb.
constexpr int kShopProps[5] = {1, 5, 2, 3, 4};
constexpr int kPropGold[5] = {10, 25, 35, 50, 60};

// `numberX`: where the panel's gold display starts, in the header's pixels; the coin stands left
// of it and the dark pill behind it.
Image header(int w, int h, const std::string& title, double numberX)
{
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 3, 3, w - 6, h - 6, 26);
    fillShape(cr, hex(0xffa86a), hex(0xe0613c), 3, h - 3, 3);
    drawLabel(cr, title, 40, w / 2.0, h / 2.0, hex(0xffffff), hex(0xfff2a0), 3.5);
    roundRectPath(cr, numberX - 10, h / 2.0 - 16, 100, 32, 16);
    // The shop lays the gold icon over the box's left end.
    fillFlat(cr, withAlpha(hex(0x3a281c), 0.45));
    return canvas.take();
}

Image propCard(int prop)
{
    Canvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 3, 3, 90, 90, 18);
    fillShape(cr, hex(0xfffaf0), hex(0xf0dcb0), 3, 93, 2.5);
    drawPropIcon(cr, prop, 48, 48, 58);
    return canvas.take();
}

// The glow round the chosen slot. Both shops place it 35 to 38 points above the slot's centre, so
// the frame sits that far below the picture's centre: a transparent band above it.
Image highlight(int side)
{
    constexpr int kBelowCentre = 35;
    Canvas canvas(side, side + 2 * kBelowCentre);
    cairo_t* cr = canvas.cr();
    const double top = 2 * kBelowCentre + 6;
    roundRectPath(cr, 6, top, side - 12, side - 12, 24);
    strokeLine(cr, withAlpha(hex(0xfff2a0), 0.5), 12);
    roundRectPath(cr, 6, top, side - 12, side - 12, 24);
    strokeLine(cr, hex(0xfff6c8), 4);
    return canvas.take();
}

// The card under the row of a shop: the chosen thing large on the left, its name and what it
// does beside it. 140 high, it fills the panel between the row above and the buttons below.
Image description(const std::string& title, const std::string& text,
                  const std::function<void(cairo_t*, double, double, double)>& drawIcon)
{
    Canvas canvas(600, 140);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 3, 3, 594, 134, 24);
    fillShape(cr, hex(0xfffdf4), hex(0xf6e4be), 3, 137, 2.5);
    roundRectPath(cr, 20, 16, 108, 108, 20);
    fillFlat(cr, withAlpha(hex(0xe8c890), 0.5));
    drawIcon(cr, 74, 70, 84);
    drawLabel(cr, title, 32, 360, 46, hex(0xff9f2a), hex(0xe0513c), 2.4);
    drawLabel(cr, text, 22, 360, 98, hex(0x9a6a3a), hex(0x7a4a2a), 0);
    return canvas.take();
}

Image buyButton(const std::string& caption, const Color& base, bool pressed)
{
    Canvas canvas(200, 64);
    cairo_t* cr = canvas.cr();
    Image face = captionButton(200, 64, "", base, pressed, 1);
    paintImage(cr, face, 100, 32);
    const double sink = pressed ? 2 : 0;
    ball(cr, 28, 30 + sink, 14, 14, hex(0xffc928));
    drawLabel(cr, caption, 26, 112, 30 + sink, hex(0xffffff), hex(0xfff2c8), 2.5);
    return canvas.take();
}

Image badge()
{
    Canvas canvas(36, 36);
    ellipsePath(canvas.cr(), 18, 18, 15, 15);
    fillShape(canvas.cr(), hex(0xff6a5a), hex(0xc8202a), 3, 33, 2.5);
    return canvas.take();
}

// A theme's row of five items; the slot buttons and the counts line up with the pictures.
Image itemPage(int page)
{
    Canvas canvas(520, 130);
    cairo_t* cr = canvas.cr();
    // The sell shop's header covers the picture's top 20 points: the card starts below it.
    constexpr double kTop = 22;
    roundRectPath(cr, 3, kTop, 514, 127 - kTop, 22);
    fillShape(cr, hex(0xfffaf0), hex(0xf0dcb0), kTop, 127, 2.5);
    for (int slot = 0; slot < 5; ++slot) {
        const double x = 56 + slot * 102;
        roundRectPath(cr, x - 42, kTop + 6, 84, 116 - kTop - 6, 14);
        fillFlat(cr, withAlpha(hex(0xe8c890), 0.5));
        // The count stands along the slot's bottom (16 above the picture's bottom): the item sits
        // above it.
        drawCollectItem(cr, (page - 1) * 5 + slot, x, 58, 48);
    }
    return canvas.take();
}

void makePropShop(AssetSink& sink)
{
    sink.writeImage("shop/shopBg0.png", header(800, 84, "Shop", 110 - 48));
    // Taller than the space between the header and the buttons: the header covers its top, and
    // the buttons along the bottom stand inside its frame.
    sink.writeImage("shop/shopBg1.png", boardImage(760, 440, hex(0x8fd070), ""));
    sink.writeImage("shop/lightSprite.png", highlight(124));
    static const char* names[] = {"Blood", "AttackSpeed", "Freeze", "Tornado", "Bomb"};
    static const char* titles[] = {"Heal", "Speed", "Freeze", "Tornado", "Bomb"};
    static const char* descriptions[] = {"The crop gets back one bite", "Turrets fire faster for 10 s",
                                         "Every enemy stops for 5 s", "Drag it onto the road", "Drag it onto a crowd"};
    for (int i = 0; i < 5; ++i) {
        sink.writeImage(std::string("shop/shop") + names[i] + "1.png", propCard(kShopProps[i]));
        const int prop = kShopProps[i];
        sink.writeImage(std::string("shop/desc") + names[i] + ".png",
                        description(titles[i], descriptions[i], [prop](cairo_t* cr, double x, double y, double size) {
                            drawPropIcon(cr, prop, x, y, size);
                        }));
        const std::string caption = "Buy " + std::to_string(kPropGold[i]);
        for (int state = 1; state <= 2; ++state) {
            sink.writeImage("shop/buyPropbtn" + std::to_string(i + 1) + std::to_string(state) + ".png",
                            buyButton(caption, kGreen, state == 2));
        }
    }
    sink.writeImage("shop/shopCloseBtn1.png", glyphButton(60, Glyph::Close, hex(0xe8513c), false));
    sink.writeImage("shop/shopCloseBtn2.png", glyphButton(60, Glyph::Close, hex(0xe8513c), true));
    sink.writeImage("shop/sellbonusbtn1.png", captionButton(190, 64, "Sell items", kOrange, false, 26));
    sink.writeImage("shop/sellbonusbtn2.png", captionButton(190, 64, "Sell items", kOrange, true, 26));
    sink.writeImage("shop/redYSprite.png", badge());
}

void makeSellShop(AssetSink& sink)
{
    // Its close button stands 12 below the header's middle: the header is tall enough to hold it.
    sink.writeImage("shop/sellbg1.png", header(800, 100, "Sell items", 108 - 43));
    for (int page = 1; page <= 4; ++page) {
        sink.writeImage("shop/bonuspage" + std::to_string(page) + ".png", itemPage(page));
        for (int slot = 1; slot <= 5; ++slot) {
            const int kind = (page - 1) * 5 + slot - 1;
            const int gold = kSellPrices[page - 1][slot - 1];
            const std::string text = "Sells for " + std::to_string(gold) + (gold == 1 ? " gold" : " gold each");
            sink.writeImage(
                "shop/bonusbg" + std::to_string(page) + std::to_string(slot) + ".png",
                description(collectItemName(kind), text, [kind](cairo_t* cr, double x, double y, double size) {
                    drawCollectItem(cr, kind, x, y, size);
                }));
        }
    }
    for (int price = 1; price <= 3; ++price) {
        for (int state = 1; state <= 2; ++state) {
            sink.writeImage("shop/sell" + std::to_string(price) + "Btn" + std::to_string(state) + ".png",
                            buyButton("Sell " + std::to_string(price), kOrange, state == 2));
        }
    }
    sink.writeImage("shop/bonusLeftBtn1.png", arrowButton(64, 84, false, false, kBlue));
    sink.writeImage("shop/bonusRightBtn1.png", arrowButton(64, 84, true, false, kBlue));
    sink.writeImage("shop/bonusRightBtn2.png", arrowButton(64, 84, true, true, kBlue));
    // The slot buttons are invisible hit areas; a faint fill keeps the picture from being empty.
    Canvas slot(90, 100);
    cairo_set_source_rgba(slot.cr(), 1, 1, 1, 1.0 / 255);
    cairo_paint(slot.cr());
    sink.writeImage("shop/btnbtn.png", slot.take());
}

}  // namespace

void addShopJobs(std::vector<Job>& jobs)
{
    jobs.push_back(Job{"prop shop", makePropShop});
    jobs.push_back(Job{"sell shop", makeSellShop});
}

}  // namespace assetgen
