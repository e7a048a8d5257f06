// Fuzz target: picture files as the game meets them. An input that is an enciphered texture is
// read as it is; anything else is also enciphered with the game's key first, so that the PNG
// inside a well-formed enciphered file is explored too. Each goes through the cipher, the PNG
// header reader, the decoder and the texture cache with its first draw.
#include "FuzzScratch.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"
#include "platform/render/TexturePixels.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Texture.h"
#include "platform/sprites/TextureCache.h"
#include "platform/textures/TextureCipher.h"

#include <span>

using namespace platform;

namespace {

const TextureKey kKey{{0x5f3a91c2u, 0x0d47e6b8u, 0x9b21c4f7u, 0x6e8d03a5u}};

void readPicture(std::span<const std::uint8_t> file, const char* name)
{
    std::string error;
    if (isEncipheredTexture(file)) (void)decipherTexture(file, kKey, &error);
    (void)Texture::readPngSize(file, &error);
    (void)PixelImage::decode(file, &error);
    const std::string path = fuzzsupport::writeScratchFile(name, file.data(), file.size());
    if (Texture* texture = TextureCache::getInstance()->addImage(path)) (void)TexturePixels::of(texture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (int i = 0; i < 4; ++i) setTextureKeyPart(i, kKey.parts[i]);
    LogCapture quiet;
    const std::span<const std::uint8_t> input(data, size);
    readPicture(input, "picture.png");
    if (!isEncipheredTexture(input)) readPicture(encipherTexture(input, kKey), "enciphered.png");
    TextureCache::getInstance()->removeAllTextures();
    Director::reset();
    AutoreleasePool::shared().drain();
    return 0;
}
