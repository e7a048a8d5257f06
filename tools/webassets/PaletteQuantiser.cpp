/*
 * Reduces RGBA pixels to a palette and one index a pixel. quantise counts the distinct colours
 * first, and if they fit they become the palette in ascending packed order. Otherwise medianCut
 * splits the colour list into boxes whose means are the first palette, and further rounds assign
 * colours to their nearest entry and move the entries. That work runs over distinct colours, not
 * pixels; indexOf carries its outcome back to the pixels. expand goes the other way.
 */
#include "PaletteQuantiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>

namespace webassets {

namespace {

// Indices are stored in one byte, so this cannot go above 256.
constexpr std::size_t kMaxColours = 256;
constexpr int kRefinements = 4;

// A colour as it shows: premultiplied red, green, blue, and alpha.
using Point = std::array<double, 4>;

struct Colour {
    std::uint32_t packed;  // straight 0xRRGGBBAA
    Point point;
    // The square root of the pixel count, as quantise fills it in: a colour with 10,000 pixels
    // weighs 100 times as much as one with a single pixel, not 10,000 times.
    double count;
};

// Half-transparent red 0xFF000080 becomes {128, 0, 0, 128}: red is scaled by 128 / 255 while alpha
// keeps its own value.
Point premultiplied(std::uint32_t packed)
{
    const double a = packed & 0xff;
    return {(packed >> 24) * a / 255.0, ((packed >> 16) & 0xff) * a / 255.0, ((packed >> 8) & 0xff) * a / 255.0, a};
}

// Adding 0.5 before the cast rounds to the nearest: 127.6 gives 128, while 255.3 is held at 255.
std::uint8_t clampByte(double value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); }

// The straight colour nearest to a premultiplied point.
std::uint32_t straight(const Point& p)
{
    const std::uint8_t a = clampByte(p[3]);
    // Avoids dividing by zero below, and gives the same 0 that pixelAt uses for transparent
    // pixels.
    if (a == 0) return 0;
    const double scale = 255.0 / a;
    return (std::uint32_t{clampByte(p[0] * scale)} << 24) | (std::uint32_t{clampByte(p[1] * scale)} << 16) |
           (std::uint32_t{clampByte(p[2] * scale)} << 8) | a;
}

// The squared distance: it orders candidates just as the true distance would, so no root is taken.
double distance(const Point& a, const Point& b)
{
    double sum = 0;
    for (int c = 0; c < 4; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
    return sum;
}

struct Box {
    std::size_t begin, end;  // a range of the colour list
    double spread;           // the widest channel's weighted variance times the pixels it holds
    int channel;
};

// The sum of squares less sum² / weight equals the variance times the weight. Two colours of
// weight 1 with values 0 and 10 give 100 - 100 / 2 = 50. A range of one colour keeps spread 0, so
// medianCut never picks it for splitting.
Box measure(const std::vector<Colour>& colours, std::size_t begin, std::size_t end)
{
    Box box{begin, end, 0, 0};
    if (end - begin < 2) return box;
    for (int c = 0; c < 4; ++c) {
        double weight = 0, sum = 0, squares = 0;
        for (std::size_t i = begin; i < end; ++i) {
            weight += colours[i].count;
            sum += colours[i].point[c] * colours[i].count;
            squares += colours[i].point[c] * colours[i].point[c] * colours[i].count;
        }
        const double spread = squares - sum * sum / weight;
        if (spread > box.spread) {
            box.spread = spread;
            box.channel = c;
        }
    }
    return box;
}

// The range must hold at least one colour, or the division is by a zero weight.
Point meanOf(const std::vector<Colour>& colours, std::size_t begin, std::size_t end)
{
    Point sum{0, 0, 0, 0};
    double weight = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (int c = 0; c < 4; ++c) sum[c] += colours[i].point[c] * colours[i].count;
        weight += colours[i].count;
    }
    for (double& v : sum) v /= weight;
    return sum;
}

// Reorders colours in place. Each box is a contiguous range and sorting stays within one box, so
// the ranges of the others remain valid.
std::vector<Point> medianCut(std::vector<Colour>& colours)
{
    std::vector<Box> boxes{measure(colours, 0, colours.size())};
    while (boxes.size() < kMaxColours) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.spread < b.spread; });
        // No box has any variance left, so the palette may end up with fewer than 256 entries.
        if (widest->spread <= 0) break;
        // A copy, because *widest is overwritten below while the old end is still needed for the
        // second half.
        const Box box = *widest;
        const int c = box.channel;
        std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  colours.begin() + static_cast<std::ptrdiff_t>(box.end), [c](const Colour& a, const Colour& b) {
                      // Distinct colours can share a channel value; the packed value settles the
                      // tie, so the order does not depend on how std::sort treats equals.
                      return a.point[c] != b.point[c] ? a.point[c] < b.point[c] : a.packed < b.packed;
                  });
        double total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) total += colours[i].count;
        // Split where half the pixels lie on each side, never leaving a side empty.
        std::size_t split = box.begin + 1;
        // Weights 1, 1, 1, 5 total 8: the left side takes three colours and stops there, since the
        // last must stay on the right. Weights 5, 1, 1, 1 stop at once with one colour on the
        // left.
        for (double seen = colours[box.begin].count; split + 1 < box.end && seen < total / 2; ++split)
            seen += colours[split].count;
        *widest = measure(colours, box.begin, split);
        boxes.push_back(measure(colours, split, box.end));
    }
    std::vector<Point> means;
    for (const Box& box : boxes) means.push_back(meanOf(colours, box.begin, box.end));
    return means;
}

// On equal distances the lowest index wins, which keeps the result repeatable.
std::size_t nearest(const std::vector<Point>& palette, const Point& p)
{
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const double d = distance(palette[i], p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

std::uint32_t pixelAt(std::span<const std::uint8_t> rgba, std::size_t i)
{
    const std::uint8_t* p = rgba.data() + i * 4;
    // Every fully transparent pixel is the same colour: nothing of it shows.
    if (p[3] == 0) return 0;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

PalettePicture quantise(std::span<const std::uint8_t> rgba, int width, int height)
{
    PalettePicture picture;
    picture.width = width;
    picture.height = height;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::map<std::uint32_t, double> counts;
    for (std::size_t i = 0; i < pixels; ++i) counts[pixelAt(rgba, i)] += 1;

    std::map<std::uint32_t, std::uint8_t> indexOf;
    if (counts.size() <= kMaxColours) {
        for (const auto& [packed, count] : counts) {
            // The size before the push is the index the colour is about to get.
            indexOf[packed] = static_cast<std::uint8_t>(picture.palette.size());
            picture.palette.push_back(packed);
        }
    } else {
        std::vector<Colour> colours;
        for (const auto& [packed, count] : counts) colours.push_back({packed, premultiplied(packed), std::sqrt(count)});
        std::vector<Point> palette = medianCut(colours);
        std::vector<std::size_t> owner(colours.size());
        // Five assignments but only four moves: the last pass stops after assigning, so that owner
        // matches the final positions of the palette.
        for (int round = 0; round <= kRefinements; ++round) {
            for (std::size_t i = 0; i < colours.size(); ++i) owner[i] = nearest(palette, colours[i].point);
            if (round == kRefinements) break;
            std::vector<Point> sums(palette.size(), Point{0, 0, 0, 0});
            std::vector<double> weights(palette.size(), 0);
            for (std::size_t i = 0; i < colours.size(); ++i) {
                for (int c = 0; c < 4; ++c) sums[owner[i]][c] += colours[i].point[c] * colours[i].count;
                weights[owner[i]] += colours[i].count;
            }
            for (std::size_t k = 0; k < palette.size(); ++k) {
                // An entry that no colour chose stays where it was; its mean would be 0 / 0.
                if (weights[k] == 0) continue;
                for (int c = 0; c < 4; ++c) palette[k][c] = sums[k][c] / weights[k];
            }
        }
        // Order is kept, since owner holds positions in this list.
        for (const Point& p : palette) picture.palette.push_back(straight(p));
        for (std::size_t i = 0; i < colours.size(); ++i)
            indexOf[colours[i].packed] = static_cast<std::uint8_t>(owner[i]);
    }
    picture.indices.resize(pixels);
    // Every pixel went through pixelAt when counted, so at() finds its key.
    for (std::size_t i = 0; i < pixels; ++i) picture.indices[i] = indexOf.at(pixelAt(rgba, i));
    return picture;
}

std::vector<std::uint8_t> expand(const PalettePicture& picture)
{
    std::vector<std::uint8_t> rgba;
    rgba.reserve(picture.indices.size() * 4);
    for (std::uint8_t index : picture.indices) {
        const std::uint32_t packed = picture.palette[index];
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
                                 static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed)});
    }
    return rgba;
}

}  // namespace webassets
