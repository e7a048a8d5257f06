// Decoding pictures with SDL2_image and writing screenshots as PNG files.
#include "platform/render/PixelImage.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PngEncoder.h"
#include "platform/sprites/Texture.h"
#include "platform/textures/TextureCipher.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>

namespace platform {

// Turns picture files into RGBA buffers and back. Loading fetches a file's bytes by name and
// passes them to the decoder, which deciphers them if needed, checks the PNG header, lets
// SDL2_image read the picture and converts the result into the new image's own buffer; saving goes
// through the PNG encoder. Renderers notice new pixels by the version number, so code that writes
// through the raw pointer has to raise it afterwards. A negative size becomes zero and gives an
// empty buffer.
PixelImage::PixelImage(int width, int height, Color4B fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
{
    this->fill(fill);
}

Color4B PixelImage::pixel(int x, int y) const
{
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Leaves the version alone, so that a run of writes costs one refresh: the caller ends it with
// markChanged(). In a picture 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
void PixelImage::setPixel(int x, int y, Color4B color)
{
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

// The swap with an empty vector gives the memory back; clear() would keep the capacity.
void PixelImage::releasePixels() const { std::vector<std::uint8_t>().swap(pixels_); }

void PixelImage::fill(Color4B color)
{
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = color.r;
        pixels_[i + 1] = color.g;
        pixels_[i + 2] = color.b;
        pixels_[i + 3] = color.a;
    }
    markChanged();
}

// Copies the bytes, because the other overload consumes its input and the span belongs to the
// caller.
std::shared_ptr<PixelImage> PixelImage::decode(std::span<const std::uint8_t> bytes, std::string* error)
{
    return decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
}

std::shared_ptr<PixelImage> PixelImage::decode(std::vector<std::uint8_t>&& owned, std::string* error)
{
    auto fail = [error](std::string reason) -> std::shared_ptr<PixelImage> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    // Taken over at once: the caller's vector is given up even when decoding fails.
    std::vector<std::uint8_t> file = std::move(owned);
    if (isEncipheredTexture(file)) {
        std::string reason;
        auto deciphered = decipherTexture(file, currentTextureKey(), &reason);
        if (!deciphered) return fail("enciphered texture: " + reason);
        file = std::move(*deciphered);
    }
    // Made only after deciphering, which replaces the buffer the span points into.
    std::span<const std::uint8_t> bytes(file);
    if (bytes.empty()) return fail("empty picture file");
    // The decoder sets aside room for the size in the header before it reads a pixel.
    std::string headerFault;
    if (!Texture::readPngSize(bytes, &headerFault)) return fail(headerFault);
    // The stream reads straight from `file`, which must therefore stay until the decoder has
    // finished.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return fail(SDL_GetError());
    // The 1 makes SDL2_image close the stream, on failure too.
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return fail(std::string("not a readable picture (") + IMG_GetError() + ")");
    std::vector<std::uint8_t>().swap(file);
    // Converted straight into the image's own pixels: a large page is then held twice at most
    // while it loads, never three times.
    auto image = std::make_shared<PixelImage>(decoded->w, decoded->h);
    SDL_LockSurface(decoded);
    // The colour key is tested first because SDL_ConvertPixels is told only format and pitch, and
    // would lose the transparent colour. RGBA32 means the byte order R, G, B, A on any machine.
    const bool converted = !SDL_HasColorKey(decoded) && SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels,
                                             decoded->pitch, SDL_PIXELFORMAT_RGBA32, image->data(), image->pitch()) == 0;
    SDL_UnlockSurface(decoded);
    if (!converted) {
        // Palette pictures and colour-keyed ones need the surface conversion, which knows their
        // colours and their transparent one.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        if (!rgba) return fail(SDL_GetError());
        SDL_LockSurface(rgba);
        // Row by row, since a surface's rows may be padded while the image's are exactly width * 4
        // bytes.
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(image->data() + static_cast<std::size_t>(y) * image->pitch(),
                        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(image->pitch()));
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    } else {
        SDL_FreeSurface(decoded);
    }
    // The pixels were written through data(), which does not touch the version.
    image->markChanged();
    return image;
}

std::shared_ptr<PixelImage> PixelImage::load(const std::string& name)
{
    auto bytes = FileUtils::getInstance().getDataFromFile(name);
    if (!bytes) {
        logWarning("picture not found: " + name);
        return nullptr;
    }
    std::string reason;
    auto image = decode(std::move(*bytes), &reason);
    if (!image) logWarning("cannot read picture " + name + ": " + reason);
    return image;
}

bool PixelImage::savePng(const std::string& path) const
{
    // PNG allows no zero width or height.
    if (width_ <= 0 || height_ <= 0) {
        logWarning("cannot write an empty picture to " + path);
        return false;
    }
    // The same encoder as the generated assets: a replay's screenshot gives the same bytes every time.
    std::error_code error;
    // The overload with an error code reports a failure here instead of throwing.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        logWarning("cannot write " + path + ": " + error.message());
        return false;
    }
    // The encoder expects width * height * 4 bytes, so the pixels must not have been released
    // before.
    return FileUtils::getInstance().writeFileAtomically(absolute.string(), encodePng(pixels_, width_, height_));
}

}  // namespace platform
