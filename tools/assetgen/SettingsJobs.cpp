// The settings and about panels: their boards, the volume sliders' track and knob, the reduce-motion
// tick box, the reset and close buttons, the gear that opens the settings from the main menu and
// the pause dialog, and the "About" buttons that stand where "More games" and "More" stand on a
// host without a store. The panels letter their own lines, which the string table holds.
#include "Generator.h"
#include "UiKit.h"

#include <cmath>

namespace assetgen {

namespace {

const Color kBoard = hex(0x8fd070);
const Color kBlue = hex(0x4aa8f0);

Image gearButton()
{
    constexpr int kSide = 64;
    Canvas canvas(kSide, kSide);
    cairo_t* cr = canvas.cr();
    const double c = kSide / 2.0;
    ellipsePath(cr, c, c + 2, c - 3, c - 3);
    fillFlat(cr, withAlpha(hex(0x1a100c), 0.3));
    ellipsePath(cr, c, c - 1, c - 3, c - 4);
    fillShape(cr, lighter(kBlue, 0.35), darker(kBlue, 0.12), 2, kSide - 2, 2.5);
    // Eight teeth round a wheel with a hole.
    const Color white = hex(0xffffff);
    for (int tooth = 0; tooth < 8; ++tooth) {
        const double angle = tooth * M_PI / 4;
        cairo_save(cr);
        cairo_translate(cr, c, c - 1);
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, -4.5, -19, 9, 8);
        cairo_restore(cr);
        fillFlat(cr, white);
    }
    ellipsePath(cr, c, c - 1, 13, 13);
    fillFlat(cr, white);
    ellipsePath(cr, c, c - 1, 5.5, 5.5);
    fillFlat(cr, darker(kBlue, 0.05));
    return canvas.take();
}

// The groove a knob slides along; the panel lays it 260 wide with the knob's centre on it.
Image sliderTrack()
{
    Canvas canvas(280, 24);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 2, 4, 276, 16, 8);
    fillShape(cr, hex(0x6a4a2a), hex(0x8a6a44), 4, 20, 2);
    return canvas.take();
}

// The part of the track left of the knob, stretched by the panel to the level.
Image sliderFill()
{
    Canvas canvas(280, 24);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 4, 6, 272, 12, 6);
    fillShape(cr, hex(0x9ee86a), hex(0x4ab23a), 6, 18, 0);
    return canvas.take();
}

Image sliderKnob()
{
    Canvas canvas(48, 48);
    cairo_t* cr = canvas.cr();
    ellipsePath(cr, 24, 26, 19, 19);
    fillFlat(cr, withAlpha(hex(0x1a100c), 0.3));
    ellipsePath(cr, 24, 23, 19, 19);
    fillShape(cr, hex(0xffffff), hex(0xffd86a), 4, 42, 2.5);
    return canvas.take();
}

Image tickBox(bool ticked)
{
    Canvas canvas(52, 52);
    cairo_t* cr = canvas.cr();
    roundRectPath(cr, 4, 4, 44, 44, 10);
    fillShape(cr, hex(0xfffaf0), hex(0xf0dcb0), 4, 48, 2.5);
    if (ticked) drawGlyph(cr, Glyph::Check, 26, 26, 36, hex(0x4ab23a));
    return canvas.take();
}

void makeSettings(AssetSink& sink)
{
    sink.writeImage("settings/gearbtn.png", gearButton());
    sink.writeImage("settings/settingsbg.png", boardImage(600, 420, kBoard, "Settings", 38));
    sink.writeImage("settings/aboutbg.png", boardImage(600, 420, hex(0xf2c46a), "About", 38));
    sink.writeImage("settings/slidertrack.png", sliderTrack());
    sink.writeImage("settings/sliderfill.png", sliderFill());
    sink.writeImage("settings/sliderknob.png", sliderKnob());
    sink.writeImage("settings/tickon.png", tickBox(true));
    sink.writeImage("settings/tickoff.png", tickBox(false));
    sink.writeImage("settings/resetbtn.png", captionButton(240, 60, "Reset progress", hex(0xe8604a), false, 24));
    sink.writeImage("settings/closebtn.png", captionButton(150, 62, "Done", hex(0x5cc24a), false, 28));
    // Beside "Next", "Replay" and "Menu" on the win and fail boards, and on the main menu.
    sink.writeImage("settings/gameaboutbtn.png", captionButton(136, 62, "About", hex(0xb07ae8), false, 28));
    sink.writeImage("settings/aboutbtn.png", captionButton(250, 86, "About", kBlue, false, 34));
}

}  // namespace

void addSettingsJobs(std::vector<Job>& jobs) { jobs.push_back(Job{"settings and about panels", makeSettings}); }

}  // namespace assetgen
