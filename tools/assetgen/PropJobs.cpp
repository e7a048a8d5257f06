// The props' animations under "propfreeze/": ice forming on an enemy, the tornado, the bomb's
// blast, the heal, the attack-speed ring and the cloud that brings a turret onto the map.
#include "Draw.h"
#include "Generator.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// The pattern must hold exactly one int conversion; a result longer than 63 characters is cut
// short.
std::string numbered(const char* pattern, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// The block's foot stays at y 82 while it grows upwards and outwards from x 46: frame 5 has t 0.5,
// so it is 60 wide and 43 high.
Image freezeFrame(int frame)  // 0..14, the ice grows and settles
{
    Canvas canvas(92, 85);
    cairo_t* cr = canvas.cr();
    // Growth stops at frame 10; after that only the sparkles change.
    const double t = std::min(1.0, frame / 10.0);
    const double h = 10 + 66 * t;
    roundRectPath(cr, 46 - 40 * (0.5 + 0.5 * t), 82 - h, 80 * (0.5 + 0.5 * t), h, 10);
    fillShape(cr, withAlpha(hex(0xf4fcff), 0.65), withAlpha(hex(0x7fc8ff), 0.7), 82 - h, 82, 2.5);
    if (frame >= 6) gloss(cr, 30, 82 - h + 14, 10, 4);
    for (int i = 0; i < 3 && frame >= 10; ++i) {
        const double x = 22 + i * 24;
        const double y = 82 - h + 6 + (i % 2) * 4;
        // The outer radius cycles with the frame, 6, 5, 7, 6, 5 over frames 10 to 14, which makes
        // the sparkles twinkle.
        starPath(cr, x, y, 4, 7 - (frame % 3), 2.5, 45);
        fillFlat(cr, hex(0xffffff));
    }
    return canvas.take();
}

// Seven ellipses stacked from wide to narrow form the funnel, from half-width 110 at the top to 38
// at the bottom.
Image tornadoFrame(int frame)
{
    Canvas canvas(320, 320);
    cairo_t* cr = canvas.cr();
    shadow(cr, 160, 300, 70, 12, 0.2);
    for (int band = 0; band < 7; ++band) {
        const double y = 40 + band * 38;
        const double half = 110 - band * 12;
        // The sway repeats after eight frames, the number addPropJobs draws. The 0.8 phase step
        // between bands bends the funnel instead of shifting it as a whole.
        const double sway = std::sin(frame * M_PI / 4 + band * 0.8) * 14;
        ellipsePath(cr, 160 + sway, y, half, 20);
        fillShape(cr, withAlpha(hex(0xf0f4f8), 0.85), withAlpha(hex(0xa8b4c4), 0.85), y - 20, y + 20, 2.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 160 + sway, y, half * 0.7, frame * 0.6 + band, frame * 0.6 + band + 2);
        strokeLine(cr, withAlpha(hex(0xffffff), 0.9), 3);
    }
    // Four bits of debris circle a quarter turn apart, each orbit 30 lower than the last. Drawn
    // after the bands, they pass in front of the funnel even on the far side.
    for (int i = 0; i < 4; ++i) {
        const double a = frame * M_PI / 4 + i * M_PI / 2;
        ball(cr, 160 + std::cos(a) * 120, 120 + std::sin(a) * 30 + i * 30, 6, 5, hex(0x8fd070), false);
    }
    return canvas.take();
}

Image bombFrame(int frame)  // 0..7
{
    Canvas canvas(400, 362);
    cairo_t* cr = canvas.cr();
    const double t = frame / 7.0;
    const double cx = 200, cy = 181;
    // The square root makes the burst fast at first: the radius goes from 50 to about 95 in one
    // frame, then slows towards 170.
    const double r = 50 + 120 * std::sqrt(t);
    // Opaque through frame 4, then 0.72, 0.44 and 0.16.
    const double alpha = frame < 5 ? 1.0 : 1.0 - (frame - 4) * 0.28;
    starPath(cr, cx, cy, 14, r, r * 0.72, frame * 7);
    fillShape(cr, withAlpha(hex(0xfff07a), alpha), withAlpha(hex(0xff5a1a), alpha), cy - r, cy + r, 3);
    ellipsePath(cr, cx, cy, r * 0.5, r * 0.5);
    // The extra factor dims the hot core from the start, so it is gone by the last frame while the
    // burst is still faintly visible.
    fillFlat(cr, withAlpha(hex(0xffffe0), alpha * (1 - t)));
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5 + 0.3;
        const double d = r * (0.9 + 0.2 * t);
        const double pr = 16 * (1 - t * 0.5);
        ellipsePath(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, pr, pr);
        fillShape(cr, withAlpha(hex(0xe0dcd8), alpha), withAlpha(hex(0x8a8490), alpha), cy - pr, cy + pr, 2);
    }
    return canvas.take();
}

// A ring widens from radius 30 to 56 and fades out while three plus signs rise 50 pixels; the
// middle one is larger and 12 higher. The signs stay opaque through frame 4, then drop to 0.6 and
// 0.2.
Image healFrame(int frame)  // 0..6
{
    Canvas canvas(121, 121);
    cairo_t* cr = canvas.cr();
    const double t = frame / 6.0;
    ellipsePath(cr, 60, 60, 30 + 26 * t, 30 + 26 * t);
    strokeLine(cr, withAlpha(hex(0x9bf06a), 1 - t), 5);
    const double alpha = frame < 5 ? 1.0 : 1.0 - (frame - 4) * 0.4;
    for (int i = 0; i < 3; ++i) {
        const double x = 30 + i * 30;
        const double y = 90 - t * 50 - (i % 2) * 12;
        const double s = i == 1 ? 12 : 9;
        roundRectPath(cr, x - s / 3, y - s, s * 2 / 3, s * 2, 2);
        roundRectPath(cr, x - s, y - s / 3, s * 2, s * 2 / 3, 2);
        // Both bars of the plus lie in one path and overlap in the middle; the even-odd rule would
        // leave a hole there.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        fillShape(cr, withAlpha(hex(0xb8ff9a), alpha), withAlpha(hex(0x3fae2a), alpha), y - s, y + s, 2.5);
    }
    return canvas.take();
}

// Eight puffs drift outwards from 26 to 66 while shrinking from radius 30 to 20, their ring
// flattened to 0.8 of its height. The last frame keeps an alpha of 0.3 rather than vanishing.
Image cloudPuff(int frame)  // 0..4
{
    Canvas canvas(176, 176);
    cairo_t* cr = canvas.cr();
    const double t = frame / 4.0;
    const double alpha = 1.0 - 0.7 * t;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.2;
        const double d = 26 + 40 * t;
        const double r = 30 - 10 * t;
        const double x = 88 + std::cos(a) * d;
        const double y = 88 + std::sin(a) * d * 0.8;
        ellipsePath(cr, x, y, r, r);
        fillShape(cr, withAlpha(hex(0xffffff), alpha), withAlpha(hex(0xd8d4e8), alpha), y - r, y + r, 2.5);
    }
    // Drawn last to cover the middle where the puffs meet; it shrinks from radius 38 to 4 as they
    // part.
    ellipsePath(cr, 88, 88, 34 * (1 - t) + 4, 34 * (1 - t) + 4);
    fillShape(cr, withAlpha(hex(0xffffff), alpha), withAlpha(hex(0xe8e4f0), alpha), 54, 122, 2.5);
    return canvas.take();
}

Image speedRing()
{
    Canvas canvas(80, 80);
    cairo_t* cr = canvas.cr();
    ellipsePath(cr, 40, 40, 35, 35);
    // The wider dark stroke goes down first, leaving a 1.5 pixel rim on either side of the 4 pixel
    // orange one.
    strokeLine(cr, outlineColor(), 7);
    ellipsePath(cr, 40, 40, 35, 35);
    strokeLine(cr, hex(0xffb52e), 4);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Moving the origin to the centre before rotating makes each arrow turn about the ring's
        // middle. The save and restore keep the quarter turns from adding up.
        cairo_translate(cr, 40, 40);
        cairo_rotate(cr, i * M_PI / 2);
        // A triangle across the top of the ring, pointing right, so all four arrows run clockwise.
        const double arrow[] = {-6, -31, 8, -35, -6, -39};
        polygonPath(cr, arrow, 3);
        fillShape(cr, hex(0xfff2a0), hex(0xffb52e), -39, -31, 2);
        cairo_restore(cr);
    }
    return canvas.take();
}

}  // namespace

// Only queues the jobs; the drawing happens when a job is called with its sink. File numbers start
// at 1 and frames at 0, hence the i - 1.
void addPropJobs(std::vector<Job>& jobs)
{
    jobs.push_back(Job{"freeze", [](AssetSink& s) {
                           for (int i = 1; i <= 15; ++i)
                               s.writeImage(numbered("propfreeze/PropFreeze_%02d.png", i), freezeFrame(i - 1));
                       }});
    jobs.push_back(Job{"tornado", [](AssetSink& s) {
                           for (int i = 1; i <= 8; ++i)
                               s.writeImage(numbered("propfreeze/tornado%02d.png", i), tornadoFrame(i - 1));
                       }});
    jobs.push_back(Job{"bomb", [](AssetSink& s) {
                           // The count is tied to the divisor in bombFrame: frame 7 is t = 1, and
                           // a ninth picture would get a negative alpha. The heal and cloud loops
                           // match their divisors 6 and 4 in the same way.
                           for (int i = 1; i <= 8; ++i)
                               s.writeImage(numbered("propfreeze/bomb%02d.png", i), bombFrame(i - 1));
                       }});
    jobs.push_back(Job{"heal, clouds, ring", [](AssetSink& s) {
                           for (int i = 1; i <= 7; ++i)
                               s.writeImage(numbered("propfreeze/blood%02d.png", i), healFrame(i - 1));
                           for (int i = 1; i <= 5; ++i)
                               s.writeImage(numbered("propfreeze/propStatus%d.png", i), cloudPuff(i - 1));
                           s.writeImage("propfreeze/turretzt.png", speedRing());
                       }});
}

}  // namespace assetgen
