// Texture sizes from PNG headers, plain or enciphered.
#include "platform/sprites/Texture.h"

#include "platform/files/FileUtils.h"
#include "platform/textures/PictureLimits.h"
#include "platform/textures/TextureCipher.h"

#include <cstring>

namespace platform {

namespace {

// Learns a texture's pixel size from the PNG header and hands out the file's PNG bytes on request.
// createFromFile reads the file, deciphers it if needed, takes the size through readPngSize and
// passes it to create, then records the path. readPngBytes depends on that path to read the file
// again, so it fails for a texture made by create alone. The bytes themselves are not kept in the
// texture.
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the first chunk: length (4), type (4) and the IHDR fields width and height.
constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 4 + 4;

std::uint32_t readBigEndian32(const std::uint8_t* bytes)
{
    // Each byte is widened before the shift, because a byte of 0x80 or more shifted by 24 would
    // not fit a signed int. Bytes 0, 0, 1, 0 give 256.
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           std::uint32_t(bytes[3]);
}

void setError(std::string* error, const std::string& text)
{
    if (error) *error = text;
}

}  // namespace

Texture* Texture::create(const std::string& name, int pixelsWide, int pixelsHigh)
{
    return makeAutoreleased<Texture>(name, pixelsWide, pixelsHigh);
}

bool Texture::init(const std::string& name, int pixelsWide, int pixelsHigh)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    name_ = name;
    width_ = pixelsWide;
    height_ = pixelsHigh;
    return true;
}

std::optional<Size> Texture::readPngSize(std::span<const std::uint8_t> png, std::string* error)
{
    // The length is tested first so that memcmp does not read past the end of a short file.
    if (png.size() < sizeof kPngSignature || std::memcmp(png.data(), kPngSignature, sizeof kPngSignature) != 0) {
        setError(error, "not a PNG file");
        return std::nullopt;
    }
    if (png.size() < kPngHeaderBytes) {
        setError(error, "PNG header is truncated");
        return std::nullopt;
    }
    // After the 8 signature bytes come the chunk length at 8, the type at 12, the width at 16 and
    // the height at 20. An IHDR chunk has 13 bytes of data.
    if (readBigEndian32(png.data() + 8) != 13 || std::memcmp(png.data() + 12, "IHDR", 4) != 0) {
        setError(error, "PNG file does not start with an IHDR chunk");
        return std::nullopt;
    }
    std::uint32_t width = readBigEndian32(png.data() + 16);
    std::uint32_t height = readBigEndian32(png.data() + 20);
    if (width == 0 || height == 0) {
        setError(error,
                 "PNG header gives an impossible size " + std::to_string(width) + " x " + std::to_string(height));
        return std::nullopt;
    }
    // Compared while still unsigned 32-bit values, before the conversion to float here and to int
    // in createFromFile.
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        setError(error, "picture is too large: " + std::to_string(width) + " x " + std::to_string(height) +
                            " (at most " + std::to_string(kMaxPictureSide) + " on a side)");
        return std::nullopt;
    }
    return Size(static_cast<float>(width), static_cast<float>(height));
}

std::optional<std::vector<std::uint8_t>> Texture::readPngBytes(std::string* error) const
{
    if (path_.empty()) {
        setError(error, "texture '" + name_ + "' has no file");
        return std::nullopt;
    }
    auto bytes = FileUtils::getInstance().getDataFromFile(path_);
    if (!bytes) {
        setError(error, "cannot read " + path_);
        return std::nullopt;
    }
    // A plain file is returned as read. Nothing is cached, so each call reads, and if need be
    // deciphers, the file anew.
    if (!isEncipheredTexture(*bytes)) return bytes;
    return decipherTexture(*bytes, currentTextureKey(), error);
}

Texture* Texture::createFromFile(const std::string& name, const std::string& resolvedPath, std::string* error)
{
    auto bytes = FileUtils::getInstance().getDataFromFile(resolvedPath);
    if (!bytes) {
        setError(error, "cannot read the file");
        return nullptr;
    }
    // Declared outside the branch because `png` may come to view its buffer, which must live until
    // readPngSize is done.
    std::optional<std::vector<std::uint8_t>> deciphered;
    std::span<const std::uint8_t> png(*bytes);
    if (isEncipheredTexture(png)) {
        std::string reason;
        deciphered = decipherTexture(png, currentTextureKey(), &reason);
        if (!deciphered) {
            setError(error, "cannot decipher: " + reason);
            return nullptr;
        }
        png = *deciphered;
    }
    auto size = readPngSize(png, error);
    if (!size) return nullptr;
    Texture* texture = create(name, static_cast<int>(size->width), static_cast<int>(size->height));
    // Set afterwards, since init takes no path.
    if (texture) texture->path_ = resolvedPath;
    return texture;
}

}  // namespace platform
