// How a sprite draws: its texture rectangle over its picture rectangle, tinted by its displayed
// colour and opacity. Sprites of one texture in a row end up in one batch.
#include "platform/render/Renderer.h"
#include "platform/render/TexturePixels.h"
#include "platform/sprites/Sprite.h"

namespace platform {

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld)
{
    Texture* texture = getTexture();
    if (!texture || getTextureRect().size.width <= 0 || getTextureRect().size.height <= 0) return;
    const PixelImage* pixels = TexturePixels::of(texture);
    if (!pixels) return;
    const Color3B& color = getDisplayedColor();
    QuadUV uv =
        QuadUV::forImageRect(getTextureRect(), texture->getContentSize(), isTextureRectRotated(), isFlipX(), isFlipY());
    renderer.drawQuad(pixels, toWorld, getPictureRect(), uv, {color.r, color.g, color.b, getDisplayedOpacity()});
}

}  // namespace platform
