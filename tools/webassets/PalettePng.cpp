/*
 * Builds a PNG in memory from a palette picture: the signature, then IHDR, PLTE, an optional tRNS,
 * a single IDAT and IEND. encodePalettePng prepares the chunk bodies, and putChunk frames each
 * with its length and checksum. PNG wants PLTE before tRNS and both before IDAT, so the order of
 * the calls matters.
 */
#include "PalettePng.h"

#include <zlib.h>

#include <string>

namespace webassets {

namespace {

void putBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Exactly four characters are read from type, whatever its length.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence the offset taken after
    // the length was written.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putBigEndian32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePalettePng(const PalettePicture& picture)
{
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian32(header, static_cast<std::uint32_t>(picture.width));
    putBigEndian32(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit indices, palette, deflate, no filter set, no interlace
    putChunk(out, "IHDR", header);

    std::vector<std::uint8_t> colours, alphas;
    for (std::uint32_t packed : picture.palette) {
        colours.insert(colours.end(), {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
                                       static_cast<std::uint8_t>(packed >> 8)});
        alphas.push_back(static_cast<std::uint8_t>(packed));
    }
    // Opaque colours at the end of the palette need no entry of their own in tRNS.
    while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
    putChunk(out, "PLTE", colours);
    // Alphas 0, 128, 255, 255 have shrunk to 0, 128 by now; a fully opaque palette leaves none and
    // gets no chunk.
    if (!alphas.empty()) putChunk(out, "tRNS", alphas);

    // Index rows compress best unfiltered (filter type 0 before each row).
    const std::size_t width = static_cast<std::size_t>(picture.width);
    std::vector<std::uint8_t> rows;
    // The filter byte makes each row width + 1 bytes long: a 3 × 2 picture takes 8.
    rows.reserve((width + 1) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(0);
        const auto row = picture.indices.begin() + static_cast<std::ptrdiff_t>(width * static_cast<std::size_t>(y));
        rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(width));
    }
    // compressBound gives the worst case; compress2 then sets packedSize to the length really
    // used, and the resize drops the rest.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9);
    packed.resize(packedSize);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace webassets
