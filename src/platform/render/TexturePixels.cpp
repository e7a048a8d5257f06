// Decoded pixels live in the texture's renderer slot, so they go when the texture goes.
#include "platform/render/TexturePixels.h"

#include "platform/base/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/sprites/Texture.h"

namespace platform {

const PixelImage* TexturePixels::of(Texture* texture)
{
    if (!texture) return nullptr;
    if (auto& data = texture->getRendererData()) return static_cast<const PixelImage*>(data.get());
    std::string reason;
    std::shared_ptr<PixelImage> pixels;
    if (auto png = texture->readPngBytes(&reason)) pixels = PixelImage::decode(*png, &reason);
    if (!pixels) {
        logWarning("cannot draw texture " + texture->getName() + ": " + reason);
        pixels = std::make_shared<PixelImage>(texture->getPixelsWide(), texture->getPixelsHigh());
    }
    const PixelImage* image = pixels.get();
    texture->setRendererData(std::move(pixels));
    return image;
}

void TexturePixels::set(Texture* texture, std::shared_ptr<PixelImage> pixels)
{
    if (texture) texture->setRendererData(std::move(pixels));
}

}  // namespace platform
