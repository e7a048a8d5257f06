// Decoded pixels live in the texture's renderer slot, so they go when the texture goes.
#include "platform/render/TexturePixels.h"

#include "platform/base/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/sprites/Texture.h"

#include <utility>

namespace platform {

const PixelImage* TexturePixels::of(Texture* texture)
{
    if (!texture) return nullptr;
    if (auto& data = texture->getRendererData()) {
        const auto* image = static_cast<const PixelImage*>(data.get());
        // Pixels given up to a device that has gone since are decoded again.
        const auto& device = image->backendSlot().texture;
        if (image->hasPixels() || (device && device->holdsPicture())) return image;
    }
    std::string reason;
    std::shared_ptr<PixelImage> pixels;
    if (auto png = texture->readPngBytes(&reason)) pixels = PixelImage::decode(std::move(*png), &reason);
    if (pixels) pixels->setFromFile(true);
    // What is drawn must be what was measured when the texture was made: sprites were placed by it.
    if (pixels && (pixels->width() != texture->getPixelsWide() || pixels->height() != texture->getPixelsHigh())) {
        reason = "decoded picture is " + std::to_string(pixels->width()) + " x " + std::to_string(pixels->height()) +
                 ", its header said " + std::to_string(texture->getPixelsWide()) + " x " +
                 std::to_string(texture->getPixelsHigh());
        pixels.reset();
    }
    if (!pixels) {
        logWarning("cannot draw texture " + texture->getName() + ": " + reason);
        // One clear pixel: texture coordinates are fractions of the picture, so it stands in for
        // a picture of any size, whatever size was claimed.
        pixels = std::make_shared<PixelImage>(1, 1);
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
