// The win dialog's board laid out in centred rows (the gold reward, the waves held, the two bonus
// marks with their names under them) and the gold icon of its reward row. The dialog puts its
// numbers and marks on the places written here.
#include "Generator.h"
#include "UiKit.h"

namespace assetgen {

namespace {

// The board spans 168..728 × 56..456 on screen, centred on x 448; this turns screen points into
// its pixels.
constexpr double kLeft = 168, kTop = 456;
constexpr double kCentre = 448;
// The waves row: "Waves", the number held (right-aligned to 490), the slash, the total (from 503);
// digits 27 high stand on y 254.
constexpr double kWavesMiddle = 254 + 13.5;
// The bonus marks stand at x 448 ∓ 110 on y 217, 48 across; their names under them.
constexpr double kMarkOffset = 110, kMarkNameY = 181;

Image centredWinBoard()
{
    Canvas canvas(560, 400);
    cairo_t* cr = canvas.cr();
    drawBoard(cr, 0, 0, 560, 400, hex(0x8fd070), "", 40);
    auto label = [cr](const char* text, double size, double x, double y, const Color& top, const Color& bottom,
                      double outline) { drawLabel(cr, text, size, x - kLeft, kTop - y, top, bottom, outline); };
    label("Waves", 24, 416, kWavesMiddle, hex(0xffffff), hex(0xd8f0ff), 2.5);
    label("/", 24, 496, kWavesMiddle, hex(0xffffff), hex(0xd8f0ff), 2.5);
    label("No obstacles left", 16, kCentre - kMarkOffset, kMarkNameY, hex(0xffffff), hex(0xe8f0d8), 2);
    label("Crop unharmed", 16, kCentre + kMarkOffset, kMarkNameY, hex(0xffffff), hex(0xe8f0d8), 2);
    return canvas.take();
}

// A stack of two gold coins: the gold of the shops, unlike the battle's single copper coin.
Image goldIcon()
{
    Canvas canvas(40, 40);
    cairo_t* cr = canvas.cr();
    for (const double dy : {8.0, 0.0}) {
        ellipsePath(cr, 20, 22 - dy, 16, 10);
        fillShape(cr, hex(0xffe36a), hex(0xf0a020), 12 - dy, 32 - dy, 2.5);
    }
    ellipsePath(cr, 20, 14, 7, 4);
    fillShape(cr, hex(0xfff6c0), hex(0xffd84a), 10, 18, 0);
    return canvas.take();
}

void makeResultBoard(AssetSink& sink)
{
    sink.writeImage("gamepass/winboard.png", centredWinBoard());
    sink.writeImage("gamepass/goldicon.png", goldIcon());
}

}  // namespace

void addResultBoardJobs(std::vector<Job>& jobs) { jobs.push_back(Job{"win board in centred rows", makeResultBoard}); }

}  // namespace assetgen
