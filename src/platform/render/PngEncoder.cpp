// A small PNG encoder: signature, IHDR, one IDAT, IEND. Screenshots and the hundreds of generated
// pictures of every build go through it, so its compression level is chosen for speed.
#include "platform/render/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace platform {

namespace {

// Measured over the whole asset root (558 files; zlib 1.2.13; `taskset -c 0,1 assetgen`, mean of
// two runs): the generator's CPU and wall seconds and the bytes of all its PNGs at each level:
//   level         1      2      3      4      5      6      7      8      9
//   CPU seconds   1.86   1.83   1.87   2.09   2.13   2.40   2.63   4.27   8.99
//   wall seconds  1.10   1.11   1.14   1.22   1.26   1.39   1.52   2.37   4.69
//   PNG MB        13.73  13.48  13.23  12.36  12.18  12.04  11.99  11.86  11.75
// Level 6 is the knee: a quarter of level 9's time for 2.5 % more bytes; above 7 each step costs
// far more time than it saves, below 4 the files grow by a tenth.
constexpr int kCompressionLevel = 6;

void putWord(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    putWord(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
    putWord(out, static_cast<std::uint32_t>(crc));
}

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// The absolute value of a filtered byte read as signed: the smallest sum marks the filter whose
// output deflates best.
inline unsigned long cost(std::uint8_t filtered)
{
    return static_cast<unsigned long>(std::abs(static_cast<std::int8_t>(filtered)));
}

// Filters one row with `predict(left, up, upLeft)` into `out` and returns the sum of its costs,
// stopping early (with a sum of at least `limit`) once it cannot beat a filter already tried.
template <typename Predict>
unsigned long filterRow(const std::uint8_t* row, const std::uint8_t* up, std::size_t stride, std::uint8_t* out,
                        unsigned long limit, Predict predict)
{
    unsigned long sum = 0;
    for (std::size_t i = 0; i < 4 && i < stride; ++i) {
        out[i] = static_cast<std::uint8_t>(row[i] - predict(0, up[i], 0));
        sum += cost(out[i]);
    }
    constexpr std::size_t kPiece = 256;
    for (std::size_t start = 4; start < stride && sum < limit; start += kPiece) {
        const std::size_t end = std::min(stride, start + kPiece);
        for (std::size_t i = start; i < end; ++i) {
            out[i] = static_cast<std::uint8_t>(row[i] - predict(row[i - 4], up[i], up[i - 4]));
            sum += cost(out[i]);
        }
    }
    return sum;
}

// Each row behind its filter byte, the filter being the first of the five whose output has the
// smallest sum of costs.
std::vector<std::uint8_t> filteredRows(std::span<const std::uint8_t> rgba, int width, int height)
{
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * height);
    std::vector<std::uint8_t> candidate(stride), best(stride);
    const std::vector<std::uint8_t> zeroRow(stride, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &rgba[static_cast<std::size_t>(y) * stride];
        const std::uint8_t* up = y > 0 ? row - stride : zeroRow.data();
        unsigned long bestSum = ~0ul;
        std::uint8_t bestType = 0;
        auto tryFilter = [&](std::uint8_t type, auto predict) {
            const unsigned long sum = filterRow(row, up, stride, candidate.data(), bestSum, predict);
            if (sum < bestSum) {
                bestSum = sum;
                bestType = type;
                best.swap(candidate);
            }
        };
        tryFilter(0, [](int, int, int) { return 0; });
        tryFilter(1, [](int a, int, int) { return a; });
        tryFilter(2, [](int, int b, int) { return b; });
        tryFilter(3, [](int a, int b, int) { return (a + b) / 2; });
        tryFilter(4, [](int a, int b, int c) { return paeth(a, b, c); });
        out.push_back(bestType);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(std::span<const std::uint8_t> rgba, int width, int height)
{
    assert(rgba.size() == static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height));
    const std::vector<std::uint8_t> filtered = filteredRows(rgba, width, height);
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), kCompressionLevel);
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putWord(header, static_cast<std::uint32_t>(width));
    putWord(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filter, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace platform
