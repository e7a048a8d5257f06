// Tile grids out of their text encodings.
#include "platform/tmx/TMXLayerData.h"

#include "platform/base/Base64.h"

#include <zlib.h>

#include <climits>

namespace platform {

namespace {

// Turns the text of a layer's data into tile ids, or into an empty optional and a reason. decode
// picks the path: CSV is parsed straight into ids, while base64 becomes bytes, is inflated if
// compressed, and is then put together four bytes at a time. Both paths compare the amount of data
// with the expected count, so a result has exactly that many ids. Messages pass through setError,
// which lets a caller hand in a null error.
void setError(std::string* error, const std::string& text)
{
    if (error) *error = text;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// Has no error parameter: a failure is only the empty optional, and decode adds the message.
std::optional<std::vector<std::uint8_t>> TMXLayerData::decodeBase64(std::string_view text)
{
    return base64DecodeStrict(text);
}

std::optional<std::vector<std::uint8_t>> TMXLayerData::inflate(std::span<const std::uint8_t> compressed,
                                                               std::size_t expectedSize, std::string* error)
{
    // zlib counts in uInt. The expected size must stay below the limit, not just reach it, because
    // the buffer is one byte larger.
    if (compressed.size() > UINT_MAX || expectedSize >= UINT_MAX) {
        setError(error, "compressed layer data is too large");
        return std::nullopt;
    }
    z_stream stream{};
    // 15 window bits, +32: accept both the zlib and the gzip header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        setError(error, "cannot start zlib");
        return std::nullopt;
    }
    // One byte more than expected, so that a stream that is too long shows up.
    std::vector<std::uint8_t> output(expectedSize + 1);
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    // Z_FINISH asks for the whole stream in this one call; only Z_STREAM_END means that its end
    // was reached. The fixed buffer also bounds the memory a stream can take.
    int status = ::inflate(&stream, Z_FINISH);
    std::size_t produced = output.size() - stream.avail_out;
    std::string zlibMessage = stream.msg ? stream.msg : "zlib error";
    const bool outputFull = stream.avail_out == 0;
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        // Z_BUF_ERROR has two causes: the output ran out of room (stream too long) or the input
        // ended early. The full buffer tells them apart.
        if (status == Z_BUF_ERROR && outputFull) {
            setError(error, "layer data inflates to more than the " + std::to_string(expectedSize) + " bytes expected");
        } else if (status == Z_BUF_ERROR) {
            setError(error, "compressed layer data is truncated");
        } else {
            setError(error, "compressed layer data is damaged (" + zlibMessage + ")");
        }
        return std::nullopt;
    }
    // Catches a stream that ends too soon, and one exactly a byte too long, which fits the spare
    // byte and still reaches its end.
    if (produced != expectedSize) {
        setError(error,
                 "layer data has " + std::to_string(produced) + " bytes, expected " + std::to_string(expectedSize));
        return std::nullopt;
    }
    output.resize(produced);
    return output;
}

std::optional<std::vector<std::uint32_t>> TMXLayerData::decodeCsv(std::string_view text, std::size_t count,
                                                                  std::string* error)
{
    std::vector<std::uint32_t> gids;
    gids.reserve(count);
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpace = [&] {
        while (i < n && isSpace(text[i])) ++i;
    };
    skipSpace();
    while (i < n) {
        std::uint64_t value = 0;
        std::size_t digitsStart = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            // Cannot overflow 64 bits: the value is at most UINT32_MAX before each step, as the
            // check below stops anything larger.
            value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
            if (value > UINT32_MAX) {
                setError(error, "CSV layer data holds a tile id beyond 32 bits");
                return std::nullopt;
            }
            ++i;
        }
        // No digit was read: a sign, a letter or an empty field. In "1,,2" the second comma ends
        // up here.
        if (i == digitsStart) {
            setError(error, "CSV layer data holds '" + std::string(text.substr(i, 1)) + "' where a tile id belongs");
            return std::nullopt;
        }
        gids.push_back(static_cast<std::uint32_t>(value));
        skipSpace();
        if (i < n) {
            if (text[i] != ',') {
                setError(error, "CSV layer data holds '" + std::string(text.substr(i, 1)) + "' after a tile id");
                return std::nullopt;
            }
            ++i;
            skipSpace();
            // Without this check "1,2," would leave the loop normally and pass as two ids.
            if (i == n) {
                setError(error, "CSV layer data ends with a comma");
                return std::nullopt;
            }
        }
    }
    // Empty text also gets here, with 0 ids.
    if (gids.size() != count) {
        setError(error, "layer data has " + std::to_string(gids.size()) + " tiles, expected " + std::to_string(count));
        return std::nullopt;
    }
    return gids;
}

std::optional<std::vector<std::uint32_t>> TMXLayerData::decode(std::string_view text, const std::string& encoding,
                                                               const std::string& compression, std::size_t count,
                                                               std::string* error)
{
    if (encoding == "csv") {
        if (!compression.empty()) {
            setError(error, "CSV layer data cannot be compressed ('" + compression + "')");
            return std::nullopt;
        }
        return decodeCsv(text, count, error);
    }
    if (encoding != "base64") {
        setError(error, "unsupported layer encoding '" + encoding + "'");
        return std::nullopt;
    }
    if (!compression.empty() && compression != "zlib" && compression != "gzip") {
        setError(error, "unsupported layer compression '" + compression + "'");
        return std::nullopt;
    }
    auto bytes = decodeBase64(text);
    if (!bytes) {
        setError(error, "layer data is not valid base64");
        return std::nullopt;
    }
    // Each id takes four bytes, so 112 tiles need 448.
    const std::size_t expectedBytes = count * 4;
    if (!compression.empty()) {
        // The span points into the old vector, which is replaced only after inflate has returned.
        bytes = inflate(*bytes, expectedBytes, error);
        if (!bytes) return std::nullopt;
    } else if (bytes->size() != expectedBytes) {
        setError(error, "layer data has " + std::to_string(bytes->size()) + " bytes, expected " +
                            std::to_string(expectedBytes));
        return std::nullopt;
    }
    // Both branches above leave exactly count × 4 bytes, so the loop stays inside them.
    std::vector<std::uint32_t> gids(count);
    for (std::size_t t = 0; t < count; ++t) {
        const std::uint8_t* b = bytes->data() + 4 * t;  // little-endian, as Tiled writes them
        // Widened before shifting, since a byte would otherwise shift as a signed int. The bytes
        // 05 00 00 80 give 0x80000005.
        gids[t] = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                  (std::uint32_t(b[3]) << 24);
    }
    return gids;
}

}  // namespace platform
