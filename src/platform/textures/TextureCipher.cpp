// The enciphered texture format: zlib inside, XXTEA around it, two checksums to tell a wrong key
// from a damaged file.
#include "platform/textures/TextureCipher.h"

#include "platform/textures/PictureLimits.h"

#include <zlib.h>

#include <algorithm>
#include <cassert>
#include <cstring>

namespace platform {

namespace {

// Packs PNG bytes into a keyed container and opens them again. encipherTexture compresses, pads,
// enciphers and then fills in the header; decipherTexture takes the same steps backwards. It
// judges the header and the stored payload before any deciphering, so damage is reported apart
// from a wrong key, which shows only after inflating. Both take the key as an argument; activeKey
// just holds the parts for whoever asks through currentTextureKey.
constexpr std::uint8_t kMagic[4] = {'V', 'T', 'B', 'X'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderSize = 24;
constexpr std::uint32_t kDelta = 0x9e3779b9u;

// Filled one part at a time, so a copy taken between two calls mixes old and new parts.
TextureKey activeKey;

// Shifting bytes gives the same value on any host: 01 02 00 00 reads as 513. The casts come before
// the shifts so that a high top byte does not land in the sign bit of an int.
std::uint32_t readWord(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void writeWord(std::uint8_t* bytes, std::uint32_t value)
{
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
    bytes[2] = static_cast<std::uint8_t>(value >> 16);
    bytes[3] = static_cast<std::uint8_t>(value >> 24);
}

std::uint32_t crcOf(std::span<const std::uint8_t> bytes)
{
    // zlib's crc32 takes a 32-bit length; textures are far below that, but feed it in pieces anyway.
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A piece of at most 1 GiB fits zlib's length type, and the running crc carries over from
        // piece to piece.
        const std::size_t piece = std::min<std::size_t>(bytes.size() - done, 1u << 30);
        crc = crc32(crc, bytes.data() + done, static_cast<uInt>(piece));
        done += piece;
    }
    return static_cast<std::uint32_t>(crc);
}

// The XXTEA mixing step, where y is the next word and z the previous one in the ring. Position and
// e pick the key part: p = 5 and e = 2 give 1 ^ 2 = part 3. Both directions share it, because
// deciphering must subtract exactly what enciphering added.
std::uint32_t mix(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                  const TextureKey& key)
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key.parts[(p & 3) ^ e] ^ z));
}

void encipherWords(std::vector<std::uint32_t>& v, const TextureKey& key)
{
    const std::size_t n = v.size();
    assert(n >= 2);
    // Short blocks get more rounds: 2 words take 32, 52 words take 7, and 53 or more take 6.
    // decipherWords must compute the same number.
    std::uint32_t rounds = 6 + static_cast<std::uint32_t>(52 / n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            const std::uint32_t y = v[p + 1];
            z = v[p] += mix(sum, y, z, p, e, key);
        }
        // The last word's neighbour is the first, which this round has already changed. p has
        // stopped at n - 1, which mix needs for the key part.
        const std::uint32_t y = v[0];
        z = v[n - 1] += mix(sum, y, z, p, e, key);
    }
}

void decipherWords(std::vector<std::uint32_t>& v, const TextureKey& key)
{
    const std::size_t n = v.size();
    assert(n >= 2);
    const std::uint32_t rounds = 6 + static_cast<std::uint32_t>(52 / n);
    // Starts at the sum enciphering ended with, modulo 2^32, and steps down to 0 after exactly
    // that many rounds.
    std::uint32_t sum = rounds * kDelta;
    std::uint32_t y = v[0];
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        // Runs from back to front, so each word is restored while its previous neighbour still has
        // the value enciphering used.
        std::size_t p = n - 1;
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            y = v[p] -= mix(sum, y, z, p, e, key);
        }
        // The first word comes last: enciphering changed it while the last word still had its
        // value from before the round, and that value is back by now.
        const std::uint32_t z = v[n - 1];
        y = v[0] -= mix(sum, y, z, p, e, key);
        sum -= kDelta;
    }
}

std::optional<std::vector<std::uint8_t>> fail(std::string* error, const std::string& reason)
{
    if (error) *error = reason;
    return std::nullopt;
}

// The zlib stream at the start of `packed`, if it inflates to exactly `expected` bytes. The output
// grows with what the stream really gives, so a header's claim alone sets nothing aside.
std::optional<std::vector<std::uint8_t>> inflateExactly(std::span<const std::uint8_t> packed, std::size_t expected)
{
    constexpr std::size_t kPiece = std::size_t(1) << 20;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> plain;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    // One byte past the claim is room enough to see a stream that is longer than it says.
    while (status == Z_OK && plain.size() <= expected) {
        const std::size_t done = plain.size();
        // With 100 bytes expected the first room is 101. A stream of 100 can reach its end, while
        // one that fills all 101 leaves the loop and is refused.
        const std::size_t room = std::min(kPiece, expected + 1 - done);
        plain.resize(done + room);
        stream.next_out = plain.data() + done;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the unused room, since the size is both the next write position and the length
        // compared at the end.
        plain.resize(done + room - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the stream stops short
    }
    inflateEnd(&stream);
    // The padding after the stream is left unread.
    if (status != Z_STREAM_END || plain.size() != expected) return std::nullopt;
    return plain;
}

}  // namespace

void setTextureKeyPart(int index, std::uint32_t value)
{
    assert(index >= 0 && index < 4);
    // The assert disappears in builds with NDEBUG; there a bad index is ignored.
    if (index < 0 || index >= 4) return;
    activeKey.parts[index] = value;
}

TextureKey currentTextureKey() { return activeKey; }

bool isEncipheredTexture(std::span<const std::uint8_t> file)
{
    return file.size() >= sizeof kMagic && std::memcmp(file.data(), kMagic, sizeof kMagic) == 0;
}

std::vector<std::uint8_t> encipherTexture(std::span<const std::uint8_t> png, const TextureKey& key)
{
    uLongf packedSize = compressBound(static_cast<uLong>(png.size()));
    std::vector<std::uint8_t> packed(packedSize);
    const int status = compress2(packed.data(), &packedSize, png.data(), static_cast<uLong>(png.size()), 9);
    assert(status == Z_OK);
    (void)status;
    // compressBound gave the worst case, and compress2 has put the real length in packedSize.
    packed.resize(packedSize);

    // Rounds up to whole words: 10 packed bytes take 3 words, the last two bytes staying zero. The
    // cipher needs at least 2 words.
    const std::size_t wordCount = std::max<std::size_t>(2, (packed.size() + 3) / 4);
    std::vector<std::uint32_t> words(wordCount, 0);
    std::memcpy(words.data(), packed.data(), packed.size());
    // memcpy gave host order; the format is little-endian words.
    for (std::uint32_t& word : words) word = readWord(reinterpret_cast<const std::uint8_t*>(&word));
    encipherWords(words, key);

    // The vector starts zeroed, which leaves the reserved bytes 6 and 7 at 0.
    std::vector<std::uint8_t> file(kHeaderSize + wordCount * 4);
    std::uint8_t* payload = file.data() + kHeaderSize;
    for (std::size_t i = 0; i < wordCount; ++i) writeWord(payload + i * 4, words[i]);

    std::memcpy(file.data(), kMagic, sizeof kMagic);
    file[4] = static_cast<std::uint8_t>(kVersion);
    file[5] = static_cast<std::uint8_t>(kVersion >> 8);
    writeWord(file.data() + 8, static_cast<std::uint32_t>(png.size()));
    writeWord(file.data() + 12, crcOf(png));
    writeWord(file.data() + 16, static_cast<std::uint32_t>(wordCount * 4));
    // Taken over the enciphered bytes, so the payload must already be written, and damage can be
    // found without the key.
    writeWord(file.data() + 20, crcOf(std::span<const std::uint8_t>(payload, wordCount * 4)));
    return file;
}

std::optional<std::vector<std::uint8_t>> decipherTexture(std::span<const std::uint8_t> file, const TextureKey& key,
                                                         std::string* error)
{
    if (!isEncipheredTexture(file)) return fail(error, "not an enciphered texture (no magic bytes)");
    if (file.size() < kHeaderSize) return fail(error, "enciphered texture truncated inside its header");
    const unsigned version = file[4] | static_cast<unsigned>(file[5]) << 8;
    if (version != kVersion) {
        return fail(error, "enciphered texture has unknown version " + std::to_string(version));
    }
    const std::uint32_t plainSize = readWord(file.data() + 8);
    const std::uint32_t plainCrc = readWord(file.data() + 12);
    const std::uint32_t payloadSize = readWord(file.data() + 16);
    const std::uint32_t payloadCrc = readWord(file.data() + 20);
    // Guarantees decipherWords whole words and at least two of them.
    if (payloadSize % 4 != 0 || payloadSize < 8) {
        return fail(error, "enciphered texture damaged: payload length " + std::to_string(payloadSize));
    }
    // The subtraction cannot wrap, as the header size was checked above. Bytes after the payload
    // are accepted and ignored.
    if (file.size() - kHeaderSize < payloadSize) {
        return fail(error, "enciphered texture truncated: " + std::to_string(file.size() - kHeaderSize) + " of " +
                               std::to_string(payloadSize) + " payload bytes");
    }
    if (plainSize > kMaxPictureFileBytes) {
        return fail(error, "enciphered texture damaged: plain length " + std::to_string(plainSize) +
                               " is too large for a picture");
    }
    const std::span<const std::uint8_t> payload = file.subspan(kHeaderSize, payloadSize);
    if (crcOf(payload) != payloadCrc) return fail(error, "enciphered texture damaged: payload checksum differs");
    // A zlib stream expands at most about 1032:1; a larger claim is a damaged header, not a texture.
    if (static_cast<std::uint64_t>(plainSize) > static_cast<std::uint64_t>(payloadSize) * 1032 + 64) {
        return fail(error, "enciphered texture damaged: plain length " + std::to_string(plainSize) +
                               " cannot come from its payload");
    }

    std::vector<std::uint32_t> words(payloadSize / 4);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = readWord(payload.data() + i * 4);
    decipherWords(words, key);
    std::vector<std::uint8_t> packed(payloadSize);
    for (std::size_t i = 0; i < words.size(); ++i) writeWord(packed.data() + i * 4, words[i]);

    auto plain = inflateExactly(packed, plainSize);
    // The payload checksum already matched, so a failure here is put down to the key. The checksum
    // also catches wrong bytes that happen to inflate to the right length.
    if (!plain || crcOf(*plain) != plainCrc) {
        return fail(error, "enciphered texture does not open with this texture key (wrong key)");
    }
    return plain;
}

}  // namespace platform
