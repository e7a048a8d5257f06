// The turret tops: one drawing per kind, with the parts that change from level to level.
#include "TurretTops.h"

#include "GameNames.h"
#include "TurretArt.h"

#include <cmath>

namespace assetgen {

namespace {

const Color kGold = hex(0xffc928);
const Color kWhite = hex(0xffffff);

// Centred on x = 0 with y growing downwards, so `top` is the smaller number. Nozzles placed
// elsewhere need the caller to translate first, as barrels does.
void nozzle(cairo_t* cr, double w, double top, double bottom, const Color& c)
{
    roundRectPath(cr, -w / 2, top, w, bottom - top, w * 0.3);
    fillShape(cr, lighter(c, 0.3), darker(c, 0.25), top, bottom);
}

// The inner radius follows the outer one at 0.45, so the star keeps its shape at every size.
void muzzleFlash(cairo_t* cr, double y, double r, const Color& c)
{
    starPath(cr, 0, y, 8, r, r * 0.45, 0);
    fillShape(cr, hex(0xffffe0), c, y - r, y + r, 1.5);
}

// The leaf grows from the origin straight up to -length and is then turned as a whole. It is
// filled before the restore, so the shading runs along the leaf whatever its angle.
void leaf(cairo_t* cr, double angleDegrees, double length, double width, const Color& c)
{
    cairo_save(cr);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, width, -length * 0.3, width, -length * 0.8, 0, -length);
    cairo_curve_to(cr, -width, -length * 0.8, -width, -length * 0.3, 0, 0);
    cairo_close_path(cr);
    fillShape(cr, lighter(c, 0.3), darker(c, 0.15), -length, 0);
    cairo_restore(cr);
}

// Draws `count` copies of `part` turned evenly around the origin, the first at `startDegrees`.
template <typename Part>
void around(cairo_t* cr, int count, double startDegrees, Part part)
{
    // Each copy starts from the caller's own matrix, so the turns do not add up: with count 4 and
    // start 45 the parts stand at 45, 135, 225 and 315 degrees. A part draws itself pointing up,
    // at negative y.
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, (startDegrees + i * 360.0 / count) * M_PI / 180);
        part(i);
        cairo_restore(cr);
    }
}

// Barrels side by side: one at level 1, two at level 2, three at level 3.
void barrels(cairo_t* cr, int level, double w, double top, double bottom, const Color& c, double gap)
{
    const int count = level + 1;
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0. With gap 8, two barrels stand at -4 and 4, and three at -8, 0
        // and 8.
        const double x = (i - (count - 1) / 2.0) * gap;
        cairo_save(cr);
        cairo_translate(cr, x, 0);
        nozzle(cr, w, top, bottom, c);
        cairo_restore(cr);
    }
}

// Repeats the spacing of barrels, so a caller must pass both the same level and gap or the flashes
// miss the muzzles. The star's centre lies half of `r` below `y`: for y = -27 and r = 6 it is at
// -24 with radius 5.1, which covers the barrel's end.
void flashes(cairo_t* cr, int level, double y, double r, double gap, const Color& c)
{
    const int count = level + 1;
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, (i - (count - 1) / 2.0) * gap, 0);
        muzzleFlash(cr, y + r * 0.5, r * 0.85, c);
        cairo_restore(cr);
    }
}

// Spikes around a body at level 3: the top's silhouette turns into a crown of points.
void spikeRing(cairo_t* cr, int count, double inner, double outer, const Color& c, double turn = 0)
{
    // Each spike is a triangle 9 wide at `inner` with its point at `outer`. Callers draw the ring
    // before the body, which then hides the spike bases it overlaps.
    around(cr, count, turn, [&](int) {
        const double spike[] = {-4.5, -inner, 0, -outer, 4.5, -inner};
        polygonPath(cr, spike, 3);
        fillShape(cr, lighter(c, 0.5), c, -outer, -inner, 1.8);
    });
}

// As in the other tops, the origin is the centre and later shapes cover earlier ones.
// turretTopImage measures p.level 2 over all its frames to find the scale for every level, so
// making a detail stick out further there shrinks the whole kind. The squash of frame 1 and the
// level badge come from drawLevelTop and do not belong in these functions.
void gourdTop(cairo_t* cr, TopPose p, bool fire)
{
    const Color c = turretColor(fire ? TURRET_FIRE_GOURD : TURRET_GOURD);
    // Eight spikes stand 45 degrees apart, so starting at 22.5 leaves the upward direction free
    // for the barrels.
    if (p.level == 2) spikeRing(cr, 8, 13, 24, fire ? hex(0xffb52e) : hex(0x9be86a), 22.5);
    // Drawn before the two balls, so that the upper one covers the lower ends of the barrels.
    barrels(cr, p.level, 8, -27, -8, fire ? hex(0x5a3a2a) : hex(0x8a5a2b), 8);
    ball(cr, 0, 7, 15 + p.level, 14 + p.level, c);
    ball(cr, 0, -8, 9 + p.level, 8 + p.level * 0.5, c);
    leaf(cr, 35, 12, 5, hex(0x4e9e2e));
    if (p.level >= 1) leaf(cr, -35, 12, 5, hex(0x4e9e2e));
    if (fire) {
        starPath(cr, 0, 8, 5 + p.level, 6 + p.level, 3 + p.level * 0.5, 0);
        fillShape(cr, hex(0xfff07a), hex(0xff9a2e), 1, 16, 1.2);
    }
    if (p.firing()) flashes(cr, p.level, -27, 6, 8, fire ? hex(0xff7a1a) : hex(0x9be86a));
}

void cloverTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_CLOVER);
    const int leaves = 4 + p.level;
    const double reach = 11 + p.level * 1.5;
    // A leaf's centre and its half length are both `reach`, so every leaf runs from the origin out
    // to twice that: 22 at p.level 0 and 28 at p.level 2. The firing pose turns the leaves by 17
    // degrees.
    around(cr, leaves, 45 + (p.firing() ? 17 : 0), [&](int) { ball(cr, 0, -reach, 9.5, reach, c, false); });
    // Half a step on from the resting leaves: six leaves stand at 45, 105 and so on, and the first
    // gold dot at 75.
    if (p.level == 2) around(cr, leaves, 45 + 180.0 / leaves, [&](int) { ball(cr, 0, -17, 3.5, 3.5, kGold, false); });
    ball(cr, 0, 0, 6 + p.level, 6 + p.level, lighter(c, 0.4));
}

// This kind animates by p.frame and not by p.firing(): its four frames give a spin of 0, 22.5, 45
// and 67.5, shared by the star and the bolt, while the ring and the ball stay as they are.
void electronicBallTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_ELECTRONIC_BALL);
    const double spin = p.frame * 22.5;
    const int points = 8 + 2 * p.level;
    starPath(cr, 0, 0, points, 22 + p.level * 2.5, 13, spin);
    // The shading span of -27 to 27 is the star's full reach at p.level 2 (22 + 2 * 2.5); smaller
    // stars use only its middle part.
    fillShape(cr, withAlpha(hex(0xe6dcff), 0.95), withAlpha(c, 0.95), -27, 27, 1.8);
    if (p.level >= 1) {
        // The same ellipse is stroked twice: 4.5 wide in the outline colour, then 2 wide in
        // yellow, which leaves a rim of 1.25 on both sides. The inner edge at 16.75 stays outside
        // the ball, whose radius is at most 16.
        ellipsePath(cr, 0, 0, 19, 19);
        strokeLine(cr, outlineColor(), 4.5);
        ellipsePath(cr, 0, 0, 19, 19);
        strokeLine(cr, hex(0xfff6a0), 2);
    }
    ball(cr, 0, 0, 14 + p.level, 14 + p.level, c);
    cairo_save(cr);
    // cairo_rotate expects radians, hence the conversion. The save and restore around it keep the
    // turn to the bolt alone.
    cairo_rotate(cr, spin * M_PI / 180);
    cairo_move_to(cr, -8, -6);
    cairo_line_to(cr, -1, -1);
    cairo_line_to(cr, -4, 3);
    cairo_line_to(cr, 7, 8);
    strokeLine(cr, hex(0xfff6a0), 2.4 + p.level * 0.6);
    cairo_restore(cr);
}

void bubbleTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_BUBBLE);
    // The gap of 10 is less than the width of 11, so neighbouring barrels overlap by 1 and read as
    // one block.
    barrels(cr, p.level, 11, -26, -8, hex(0x3d8fcf), 10);
    ball(cr, 0, 5, 16 + p.level, 16 + p.level, c);
    const int small = 1 + p.level;
    // Fills from the right: x is 12, 0, -12 and y is 13, 18, 13, so one more bubble joins the arc
    // with each level.
    for (int i = 0; i < small; ++i) ball(cr, 12 - i * 12, 13 + (i % 2) * 5, 4.5, 4.5, lighter(c, 0.45), false);
    // One growing bubble stands in for the star flashes here, however many barrels there are.
    if (p.firing()) ball(cr, 0, -25, 6 + p.level, 6 + p.level, withAlpha(lighter(c, 0.5), 0.9));
}

void toxicTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_TOXIC);
    // Six spikes at 30, 90, 150 and so on leave the top free for the barrels.
    if (p.level == 2) spikeRing(cr, 6, 14, 25, hex(0x9be23c), 30);
    barrels(cr, p.level, 9, -27, -6, hex(0x5c3a7a), 9);
    ball(cr, 0, 7, 16 + p.level, 15 + p.level, c);
    ellipsePath(cr, 0, 12, 12 + p.level, 7 + p.level);
    fillShape(cr, hex(0xc9f76a), hex(0x6fb51f), 4, 21, 1.5);
    // One bubble per level in the liquid, at x = -6, 0 and 6; the middle one sits 3 lower. They
    // must follow the ellipse, which would otherwise cover them.
    for (int i = 0; i <= p.level; ++i) ball(cr, -6 + i * 6, 10 + (i % 2) * 3, 2.2, 2.2, hex(0xe9ffb0), false);
    if (p.firing()) flashes(cr, p.level, -27, 6, 9, hex(0x9be23c));
}

void sunflowerTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_SUNFLOWER);
    const double turn = p.firing() ? 12 : 0;
    // At p.level 2 both rings have 12 petals, 30 degrees apart. The offset of 15 puts the orange
    // ones in the gaps, and adding `turn` to both keeps them there when firing.
    if (p.level == 2) around(cr, 12, turn + 15, [&](int) { ball(cr, 0, -21, 4.5, 6.5, hex(0xff9a2e), false); });
    const int petals = 8 + 2 * p.level;
    around(cr, petals, turn, [&](int) { ball(cr, 0, -17 - p.level, 5 + p.level * 0.4, 8 + p.level, c, false); });
    ball(cr, 0, 0, 11 + p.level, 11 + p.level, hex(0x8a5a2b));
    // The face is drawn outside around, so it stays upright while the petals turn.
    eyes(cr, 0, -2, 8 + p.level, 2.4 + p.level * 0.3);
    smile(cr, 0, 4, 7 + p.level, 3);
}

void sunshineTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_SUNSHINE);
    const int rays = 8 + 4 * p.level;
    const double length = 21 + 3 * p.level;
    around(cr, rays, p.firing() ? 15 : 0, [&](int i) {
        // At p.level 0 odd rays are 4 shorter, giving lengths of 21 and 17 in turn. This needs an
        // even ray count, or two long rays would meet where the circle closes; 8 + 4 * p.level is
        // always even.
        const double tip = i % 2 == 1 && p.level == 0 ? length - 4 : length;
        const double ray[] = {-5, -12, 0, -tip, 5, -12};
        polygonPath(cr, ray, 3);
        fillShape(cr, hex(0xffef8a), c, -tip, -12, 1.8);
    });
    ball(cr, 0, 0, 12 + p.level, 12 + p.level, hex(0xffdb4d));
    eyes(cr, 0, -2, 8 + p.level, 2.4 + p.level * 0.3);
    smile(cr, 0, 4, 7 + p.level, 3);
}

void snowflakeTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_SNOWFLAKE);
    const double arm = 20 + 3 * p.level;
    // Draws all six arms in one colour and width. Calling it first with the wide outline and then
    // with the narrow fill puts every outline below every fill, so no dark line crosses the centre
    // where the arms meet.
    auto arms = [&](const Color& colour, double width) {
        around(cr, 6, p.firing() ? 15 : 0, [&](int) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, -arm);
            for (int b = 0; b <= p.level; ++b) {
                // Twig pairs sit at 0.45, 0.67 and 0.89 of the arm and get shorter outwards. For
                // p.level 2 the arm is 26, so the last pair starts at 23.14 and ends at 26.64,
                // just past the arm's own tip.
                const double at = arm * (0.45 + 0.22 * b);
                const double twig = 5.5 - b;
                cairo_move_to(cr, 0, -at);
                cairo_line_to(cr, -twig, -at - twig);
                cairo_move_to(cr, 0, -at);
                cairo_line_to(cr, twig, -at - twig);
            }
            strokeLine(cr, colour, width);
        });
    };
    arms(outlineColor(), 7.5);
    arms(c, 3.5);
    // Starts half of the 60 degree step away from the arms, and takes the same 15 degree turn when
    // firing, so the dots stay between them.
    if (p.level == 2) around(cr, 6, p.firing() ? 45 : 30, [&](int) { ball(cr, 0, -14, 3, 3, hex(0x7fc8ff), false); });
    ball(cr, 0, 0, 8 + p.level, 8 + p.level, lighter(c, 0.3));
}

void icepickTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_ICEPICK);
    // Added only to the tip points, so a firing shard grows 3 longer while its base stays in
    // place.
    const double lift = p.firing() ? -3 : 0;
    const int sides = 1 + p.level;  // shards on each side of the main one
    // Runs from the outermost pair inwards, so that shards nearer the middle overlap those behind
    // them. At p.level 2 the pairs stand at 90, 60 and 30 degrees with lengths 16, 18 and 20, and
    // the main shard comes last, on top.
    for (int i = sides; i >= 1; --i) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_rotate(cr, side * i * 30 * M_PI / 180);
            const double len = 22 - i * 2;
            const double shard[] = {0, -len + lift, 6, -4, 0, 10, -6, -4};
            polygonPath(cr, shard, 4);
            fillShape(cr, hex(0xd8fbff), darker(c, 0.1), -len, 10);
            cairo_restore(cr);
        }
    }
    const double top = -25 - p.level * 1.5 + lift;
    const double shard[] = {0, top, 8, -6, 0, 12, -8, -6};
    polygonPath(cr, shard, 4);
    fillShape(cr, hex(0xeaffff), c, top, 12);
    ball(cr, 0, 4, 4 + p.level, 4 + p.level, hex(0xffffff), false);
}

void skullTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_SKULL);
    if (p.level >= 1) {
        for (int side = -1; side <= 1; side += 2) {
            // Sets the horn's tip: 22 puts it at (20.9, -19.8) and 27 at (25.65, -24.3), mirrored
            // by `side`. The roots lie near the head, which is drawn later and covers them.
            const double reach = p.level == 2 ? 27 : 22;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, side * 9, -9);
            cairo_curve_to(cr, side * 20, -10, side * 24, -16, side * reach * 0.95, -reach * 0.9);
            cairo_curve_to(cr, side * 16, -20, side * 12, -16, side * 6, -14);
            cairo_close_path(cr);
            fillShape(cr, hex(0xfff6e0), hex(0xb8a888), -reach, -8, 2);
        }
    }
    // Here barrels gets 0 or 1 and not the real level, so the second barrel appears only at
    // p.level 2. The flashes at the end must use the same expression and gap to stay on the
    // muzzles.
    barrels(cr, p.level == 2 ? 1 : 0, 9, -27, -10, hex(0x4b3a5a), 10);
    ball(cr, 0, 3, 16 + p.level, 14 + p.level, c);
    roundRectPath(cr, -9 - p.level, 11 + p.level, 18 + 2 * p.level, 9, 3);
    fillShape(cr, c, darker(c, 0.15), 11, 20);
    const Color socket = p.level == 2 ? hex(0x8a2ad0) : hex(0x3a2a4a);
    ellipsePath(cr, -6, 3, 4.5, 5);
    fillFlat(cr, socket);
    ellipsePath(cr, 6, 3, 4.5, 5);
    fillFlat(cr, socket);
    if (p.level == 2) {
        ball(cr, -6, 3, 1.8, 1.8, hex(0xe0b0ff), false);
        ball(cr, 6, 3, 1.8, 1.8, hex(0xe0b0ff), false);
    }
    if (p.firing()) flashes(cr, p.level == 2 ? 1 : 0, -27, 7, 10, hex(0xb070ff));
}

void mushroomTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_MUSHROOM);
    if (p.level >= 1) {
        for (int side = -1; side <= 1; side += 2) {
            // At p.level 1 only the left side mushroom is drawn; p.level 2 adds the right one.
            if (p.level == 1 && side > 0) continue;
            roundRectPath(cr, side * 17 - 3, 10, 6, 9, 2);
            fillShape(cr, hex(0xfff6e0), hex(0xe8d8b8), 10, 19, 2);
            cairo_new_sub_path(cr);
            // With y pointing down, the arc from pi to 2 pi goes over the top, and closing the
            // path adds the flat underside. The new sub-path keeps cairo from joining the arc to
            // an earlier point.
            cairo_arc(cr, side * 17, 11, 8, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillShape(cr, lighter(c, 0.3), darker(c, 0.1), 3, 11, 2);
        }
    }
    roundRectPath(cr, -8, 0, 16, 18, 6);
    fillShape(cr, hex(0xfff6e0), hex(0xe8d8b8), 0, 18);
    // The cap swells by 2 when firing. Its flat side stays at y = 4, so it grows upwards and
    // sideways and the eyes on the stem remain uncovered.
    const double cap = (p.firing() ? 23 : 21) + p.level * 1.5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 4, cap, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillShape(cr, lighter(c, 0.25), darker(c, 0.15), 4 - cap, 4);
    ball(cr, -10, -6, 4, 3.5, kWhite, false);
    ball(cr, 5, -12, 4.5, 4, kWhite, false);
    ball(cr, 13, -3, 3, 3, kWhite, false);
    if (p.level == 2) {
        ball(cr, -3, -2, 3, 2.6, kWhite, false);
        ball(cr, -15, 0, 2.6, 2.2, kWhite, false);
    }
    eyes(cr, 0, 9, 7, 2.2);
}

void clusterBombTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_CLUSTER_BOMB);
    // Gap and width are both 11, so the barrels stand edge to edge.
    barrels(cr, p.level, 11, -26, -6, hex(0x2f323a), 11);
    ball(cr, 0, 7, 17 + p.level, 16 + p.level, c);
    // No small bomb at p.level 0, the left one at p.level 1, both at p.level 2.
    for (int i = 0; i < p.level; ++i) ball(cr, i == 0 ? -15 : 15, 17, 6.5, 6.5, darker(c, 0.1));
    cairo_move_to(cr, 10, -5);
    cairo_curve_to(cr, 16, -11, 19, -8, 21, -15);
    strokeLine(cr, hex(0xb08a5a), 2.5);
    // The spark sits on the end of the fuse and takes its turn from p.frame, so it changes in
    // every frame and not just when firing.
    starPath(cr, 21, -16, 6, 4.5 + p.level, 2.2, p.frame * 20);
    fillShape(cr, hex(0xfff07a), hex(0xff8a1a), -22, -11, 1);
    if (p.firing()) flashes(cr, p.level, -26, 7, 11, hex(0xff8a1a));
}

void arrowTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_ARROW);
    const double span = 20 + p.level * 3;
    // The second limb, in gold and 7 lower, exists only at p.level 2. Each limb is stroked 8 wide
    // and then 4 wide along the same curve, which leaves a rim of 2 on both sides.
    for (int limb = 0; limb <= (p.level == 2 ? 1 : 0); ++limb) {
        const double y = limb * 7;
        cairo_move_to(cr, -span, 2 + y);
        cairo_curve_to(cr, -span * 0.6, -12 + y, span * 0.6, -12 + y, span, 2 + y);
        strokeLine(cr, outlineColor(), 8);
        cairo_move_to(cr, -span, 2 + y);
        cairo_curve_to(cr, -span * 0.6, -12 + y, span * 0.6, -12 + y, span, 2 + y);
        strokeLine(cr, limb == 0 ? c : kGold, 4);
    }
    // Shared by the string and the arrows, so they move up together. At rest a shaft ends at -20 +
    // 34 = 14, exactly where the string is drawn back to; when firing both are at 8.
    const double pull = p.firing() ? -6 : 0;
    cairo_move_to(cr, -span, 2);
    cairo_line_to(cr, 0, 14 + pull);
    cairo_line_to(cr, span, 2);
    strokeLine(cr, hex(0xf4ecd8), 1.5);
    const int arrows = p.level + 1;
    for (int i = 0; i < arrows; ++i) {
        const double x = (i - (arrows - 1) / 2.0) * 8;
        // With three arrows the middle one stands 2 higher, so its head shows ahead of its
        // neighbours.
        const double rise = arrows == 3 && i == 1 ? -2 : 0;
        roundRectPath(cr, x - 2.5, -20 + pull + rise, 5, 34, 2);
        fillShape(cr, hex(0xd9a86a), hex(0x8a5a2b), -20, 14);
        const double head[] = {x, -28 + pull + rise, x + 5, -19 + pull + rise, x - 5, -19 + pull + rise};
        polygonPath(cr, head, 3);
        fillShape(cr, hex(0xe8eef4), hex(0x9aa8b8), -28, -19, 1.8);
    }
}

void rocketTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_ROCKET);
    const double lift = p.firing() ? -3 : 0;
    if (p.level >= 1) {
        for (int side = -1; side <= 1; side += 2) {
            if (p.level == 1 && side > 0) continue;
            // At p.level 1 only the left side rocket gets this far; at p.level 2 there is one at
            // -13 and one at 13. The main hull is drawn afterwards and overlaps their inner edges.
            const double x = p.level == 1 ? -13 : side * 13;
            roundRectPath(cr, x - 4, -12 + lift, 8, 24, 4);
            fillShape(cr, hex(0xffffff), hex(0xd8dce8), -12, 12, 2);
            const double cone[] = {x - 4, -10 + lift, x, -19 + lift, x + 4, -10 + lift};
            polygonPath(cr, cone, 3);
            fillShape(cr, lighter(c, 0.2), c, -19, -10, 1.8);
        }
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -27 + lift);
    cairo_curve_to(cr, 10, -19 + lift, 10, 4 + lift, 8, 14 + lift);
    cairo_line_to(cr, -8, 14 + lift);
    cairo_curve_to(cr, -10, 4 + lift, -10, -19 + lift, 0, -27 + lift);
    cairo_close_path(cr);
    fillShape(cr, hex(0xffffff), hex(0xd8dce8), -27, 14);
    const double tip[] = {0, -27 + lift, 7, -17 + lift, -7, -17 + lift};
    polygonPath(cr, tip, 3);
    fillShape(cr, lighter(c, 0.2), c, -27, -17, 2);
    const double fin = 15 + p.level * 3;
    for (int side = -1; side <= 1; side += 2) {
        // The 8.0 is needed: `side` is an int, and `side * 8` would be a narrowing conversion
        // inside the braces, which does not compile.
        const double f[] = {side * 8.0, 3 + lift, side * fin, 20 + lift, side * 8.0, 14 + lift};
        polygonPath(cr, f, 3);
        fillShape(cr, c, darker(c, 0.2), 3, 20, 2);
    }
    ball(cr, 0, -6 + lift, 3.5 + p.level * 0.7, 3.5 + p.level * 0.7, hex(0x59c8f0));
    if (p.firing()) {
        // The flame ignores `lift`: the hull's tail rises from 14 to 11 while the flame fills 12
        // to 26, so it trails behind the rocket.
        starPath(cr, 0, 19, 6, 7, 3.5, 0);
        fillShape(cr, hex(0xfff07a), hex(0xff7a1a), 12, 26, 1.2);
    }
}

void octopusTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_OCTOPUS);
    const int arms = 6 + 2 * p.level;
    const double reach = (p.firing() ? 19 : 17) + p.level;
    // Starting half a step round leaves a gap straight up: 6 arms begin at 30 degrees, 10 arms at
    // 18. When firing, the arms reach 2 further out; the body drawn next hides their inner ends.
    around(cr, arms, 180.0 / arms, [&](int) { ball(cr, 0, -reach, 4.2, 7.5, darker(c, 0.05), false); });
    ball(cr, 0, 0, 15 + p.level, 14 + p.level, c);
    if (p.level >= 1) {
        for (int i = -1; i <= 1; i += 2) ball(cr, i * 9, 8, 2.2, 2.2, lighter(c, 0.6), false);
    }
    eyes(cr, 0, -3, 11 + p.level, 3.3 + p.level * 0.3);
    ellipsePath(cr, 0, 7, 3, p.firing() ? 3.5 : 2);
    fillFlat(cr, outlineColor());
}

void planeTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_PLANE);
    const double span = 22 + p.level * 2.5;
    roundRectPath(cr, -span, -6, span * 2, 12, 6);
    fillShape(cr, hex(0x7fc8ff), hex(0x3d8fcf), -6, 6);
    if (p.level >= 1) {
        for (int side = -1; side <= 1; side += 2) {
            for (int e = 0; e < p.level; ++e) {
                // Engines sit 10 and 17 from the middle, the outer pair only at p.level 2. Their
                // outer edge at 20 stays within the wing, whose half span is then 27.
                roundRectPath(cr, side * (10 + e * 7) - 3, -10, 6, 12, 3);
                fillShape(cr, hex(0xe0e4ec), hex(0x8a90a0), -10, 2, 1.8);
            }
        }
    }
    // Tail and wings come before the fuselage, which covers their middle and makes them look
    // attached on both sides.
    roundRectPath(cr, -12 - p.level * 2, 14, 24 + p.level * 4, 7, 3.5);
    fillShape(cr, hex(0x7fc8ff), hex(0x3d8fcf), 14, 21);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -27);
    cairo_curve_to(cr, 9, -22, 8, 14, 3, 22);
    cairo_line_to(cr, -3, 22);
    cairo_curve_to(cr, -8, 14, -9, -22, 0, -27);
    cairo_close_path(cr);
    fillShape(cr, lighter(c, 0.3), darker(c, 0.1), -27, 22);
    ellipsePath(cr, 0, -12, 4, 6);
    fillShape(cr, hex(0xe0f4ff), hex(0x59a8e0), -18, -6, 1.5);
    if (p.firing()) muzzleFlash(cr, -26, 5 + p.level, hex(0xff5a5a));
}

void snowballTop(cairo_t* cr, TopPose p)
{
    const Color c = turretColor(TURRET_SNOWBALL);
    // Ten spikes, 36 degrees apart and starting at 18, stand evenly to both sides of the upward
    // direction. Their bases at 16 vanish under the ball, whose radius is at least 20 at this
    // level.
    if (p.level == 2) spikeRing(cr, 10, 16, 26, hex(0x9fd8ff), 18);
    const double r = (p.firing() ? 19 : 17) + p.level * 1.5;
    ball(cr, 0, 0, r, r, c);
    // The scarf's width comes from `r`, so it widens with the ball both by level and when firing,
    // ending 1 short of the ball's widest extent on each side.
    roundRectPath(cr, -r + 1, 6, 2 * r - 2, 7, 3);
    fillShape(cr, hex(0x6fa8ff), hex(0x2f6fd0), 6, 13, 2);
    if (p.level >= 1) {
        roundRectPath(cr, 8, 8, 7, 14, 3);
        fillShape(cr, hex(0x6fa8ff), hex(0x2f6fd0), 8, 22, 2);
    }
    eyes(cr, 0, -5, 12, 3.2);
    const double nose[] = {-2, 0, 2, 0, 0, 5};
    polygonPath(cr, nose, 3);
    fillShape(cr, hex(0xffa040), hex(0xe86a1a), 0, 5, 1.2);
}

// Ties a drawing to its kind explicitly, so the rows of the table may stand in any order.
struct TurretDrawing {
    TurretType type;
    TopDrawing top;
};

// One top drawing per turret kind, found by the kind.
const TurretDrawing kTopDrawings[] = {
    {TURRET_GOURD, [](cairo_t* cr, TopPose p) { gourdTop(cr, p, false); }},
    {TURRET_CLOVER, cloverTop},
    {TURRET_ELECTRONIC_BALL, electronicBallTop},
    {TURRET_BUBBLE, bubbleTop},
    {TURRET_TOXIC, toxicTop},
    {TURRET_SUNFLOWER, sunflowerTop},
    {TURRET_SNOWFLAKE, snowflakeTop},
    {TURRET_FIRE_GOURD, [](cairo_t* cr, TopPose p) { gourdTop(cr, p, true); }},
    {TURRET_SUNSHINE, sunshineTop},
    {TURRET_ICEPICK, icepickTop},
    {TURRET_SKULL, skullTop},
    {TURRET_MUSHROOM, mushroomTop},
    {TURRET_CLUSTER_BOMB, clusterBombTop},
    {TURRET_ARROW, arrowTop},
    {TURRET_ROCKET, rocketTop},
    {TURRET_OCTOPUS, octopusTop},
    {TURRET_PLANE, planeTop},
    {TURRET_SNOWBALL, snowballTop},
};

}  // namespace

// Returns the first row that matches, or null for a kind without one. hasTurretDrawing relies on
// that null, so a new kind needs a row in the table before makeTurretAtlas writes anything for it.
TopDrawing findTop(int type)
{
    for (const TurretDrawing& d : kTopDrawings)
        if (d.type == type) return d.top;
    return nullptr;
}

}  // namespace assetgen
