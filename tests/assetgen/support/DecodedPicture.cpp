// SDL2_image does the decoding; the surface is converted to RGBA bytes.
#include "assetgen/support/DecodedPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace assetgen_test {

// Reads picture files into memory for the tests and turns PNG bytes into a tightly packed RGBA
// array, with a missing file or an undecodable picture reported through the result and not by an
// exception.
std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> png)
{
    SDL_RWops* source = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 hands `source` over to the loader, which closes it even when decoding fails.
    SDL_Surface* loaded = IMG_LoadTyped_RW(source, 1, "PNG");
    if (!loaded) return std::nullopt;
    // The format names a packed 32-bit value; on a little-endian machine its bytes lie in memory
    // as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    DecodedPicture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&picture.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

std::vector<std::uint8_t> readWholeFile(const std::string& path, bool* found)
{
    std::ifstream in(path, std::ios::binary);
    *found = static_cast<bool>(in);
    // `found` tells a file that cannot be opened from an empty one, as both give an empty vector.
    if (!in) return {};
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace assetgen_test
