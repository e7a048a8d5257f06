// The battle's dialogs: pause and fail boards with their buttons, the bonus marks and the
// harvest banner. Board sizes follow where the dialogs put their buttons and numbers.
#include "Generator.h"
#include "UiKit.h"

#include <string>

namespace assetgen {

namespace {

const Color kBoard = hex(0x8fd070);
const Color kGreen = hex(0x5cc24a);
const Color kOrange = hex(0xff9f2a);
const Color kBlue = hex(0x4aa8f0);

Image failBoard()
{
    Canvas canvas(560, 340);
    cairo_t* cr = canvas.cr();
    drawBoard(cr, 0, 0, 560, 340, hex(0xc8a0e8), "Try again", 40);
    // The board spans 168..728 × 86..426 on screen; the dialog writes the wave reached from
    // x 425 (418 for two digits) and the total from x 450, digits 27 high standing on y 236.
    constexpr double left = 168, top = 426;
    drawLabel(cr, "The crop was eaten!", 28, 280, top - 300, hex(0xffffff), hex(0xf0e0ff), 2.5);
    drawLabel(cr, "Wave", 24, 390 - left, top - 249, hex(0xffffff), hex(0xf0e0ff), 2.5);
    drawLabel(cr, "/", 20, 447.5 - left, top - 249, hex(0xffffff), hex(0xf0e0ff), 2);
    return canvas.take();
}

Image pauseBoard()
{
    Canvas canvas(360, 300);
    drawBoard(canvas.cr(), 0, 0, 360, 300, kBoard, "Pause", 38);
    return canvas.take();
}

Image mark(bool got)
{
    Canvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    ellipsePath(cr, 32, 32, 28, 28);
    const Color base = got ? kGreen : hex(0x9a9aa8);
    fillShape(cr, lighter(base, 0.35), darker(base, 0.12), 4, 60, 2.5);
    drawGlyph(cr, got ? Glyph::Check : Glyph::Cross, 32, 32, 36, hex(0xffffff));
    return canvas.take();
}

Image harvestBanner(bool got)
{
    Canvas canvas(260, 76);
    cairo_t* cr = canvas.cr();
    const Color base = got ? hex(0xffc84a) : hex(0xff8f5a);
    roundRectPath(cr, 3, 8, 254, 62, 30);
    fillShape(cr, lighter(base, 0.35), darker(base, 0.15), 8, 70, 3);
    // The win dialog's title: the battle is won, with or without the map's harvest.
    drawLabel(cr, got ? "You win! Harvest!" : "You win!", got ? 24 : 30, 130, 39, hex(0xffffff),
              got ? hex(0xfff2a0) : hex(0xfff0d8), 2.5);
    return canvas.take();
}

void makePause(AssetSink& sink)
{
    sink.writeImage("pause/pausebgbg.png", pauseBoard());
    sink.writeImage("pause/resumebtn.png", captionButton(220, 60, "Resume", kGreen, false, 28));
    sink.writeImage("pause/restartbtn.png", captionButton(220, 60, "Restart", kOrange, false, 28));
    sink.writeImage("pause/menubtn.png", captionButton(220, 60, "Menu", kBlue, false, 28));
}

void makeOutcome(AssetSink& sink)
{
    sink.writeImage("gamepass/gamefailedbg.png", failBoard());
    sink.writeImage("gamepass/gamenextbtn.png", captionButton(136, 62, "Next", kGreen, false, 28));
    sink.writeImage("gamepass/gamereplaybtn.png", captionButton(136, 62, "Replay", kOrange, false, 28));
    sink.writeImage("gamepass/gamemenubtn.png", captionButton(136, 62, "Menu", kBlue, false, 28));
    sink.writeImage("gamepass/gamemorebtn.png", captionButton(136, 62, "More", hex(0xb07ae8), false, 28));
    sink.writeImage("gamepass/getbg.png", mark(true));
    sink.writeImage("gamepass/nogetbg.png", mark(false));
    sink.writeImage("gamepass/harvet01.png", harvestBanner(true));
    sink.writeImage("gamepass/harvet02.png", harvestBanner(false));
}

}  // namespace

void addDialogJobs(std::vector<Job>& jobs)
{
    jobs.push_back(Job{"pause dialog", makePause});
    jobs.push_back(Job{"win and fail dialogs", makeOutcome});
}

}  // namespace assetgen
