// Drawing through SDL_Renderer.
#include "platform/render/SdlRenderer.h"

#include "platform/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

namespace platform {

static_assert(sizeof(Color4B) == sizeof(SDL_Color) && offsetof(Color4B, a) == offsetof(SDL_Color, a),
              "vertex colours are handed to SDL as they are");

// The picture's slot owns this through a shared pointer, so dropping the last reference frees the
// SDL texture.
struct SdlRenderer::DeviceTexture : BackendTexture {
    SDL_Texture* texture = nullptr;
    bool holdsPicture() const override { return texture != nullptr; }
    ~DeviceTexture() override
    {
        if (texture) SDL_DestroyTexture(texture);
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool keepOnlyDeviceCopies)
    : renderer_(renderer), keepOnlyDeviceCopies_(keepOnlyDeviceCopies)
{
    // Batches without a texture blend by the renderer's draw mode, so translucent plain colours
    // depend on this; textures carry their own mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer()
{
    // Pictures may outlive the window: their device copies must go while the renderer exists.
    for (auto& weak : uploaded_) {
        if (auto device = weak.lock()) {
            SDL_DestroyTexture(device->texture);
            // The picture may still hold this object, and a null handle keeps its destructor from
            // destroying the texture twice.
            device->texture = nullptr;
        }
    }
    if (captureTexture_) SDL_DestroyTexture(captureTexture_);
}

Size SdlRenderer::targetSize() const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::clear(Color4B color)
{
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderer::deviceTexture(const PixelImage* image)
{
    if (!image) return nullptr;
    // Recognised by address before the size checks, which would reject a 0 by 0 picture.
    if (image == &captureStandIn_) return captureTexture_;
    PixelImage::BackendSlot& slot = image->backendSlot();
    // Checking the owner comes before the cast: the slot may hold another renderer's entry, and an
    // SDL texture works only with the renderer that created it.
    auto* device = slot.owner == this ? static_cast<DeviceTexture*>(slot.texture.get()) : nullptr;
    if (device && device->texture && slot.version == image->version()) return device->texture;
    if (!device || !device->texture) {
        if (image->width() <= 0 || image->height() <= 0) return nullptr;
        auto fresh = std::make_shared<DeviceTexture>();
        fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width(),
                                           image->height());
        // The slot is still untouched here, so the next batch using this picture tries again.
        if (!fresh->texture) {
            logWarning(std::string("cannot upload a picture to the screen: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeLinear);
        // Forget device copies whose pictures are gone before remembering a new one.
        std::erase_if(uploaded_, [](const std::weak_ptr<DeviceTexture>& weak) { return weak.expired(); });
        uploaded_.push_back(fresh);
        slot.owner = this;
        slot.texture = fresh;
        device = fresh.get();
    }
    if (!image->hasPixels()) return nullptr;  // given up to another device: nothing to upload
    SDL_UpdateTexture(device->texture, nullptr, image->data(), image->pitch());
    slot.version = image->version();
    // Must follow the upload, which reads these pixels. Pictures not from a file keep theirs, as a
    // later change is uploaded from them.
    if (keepOnlyDeviceCopies_ && image->isFromFile()) image->releasePixels();
    return device->texture;
}

void SdlRenderer::submitBatch(const PixelImage* texture, std::span<const RenderVertex> vertices,
                              std::span<const int> indices)
{
    SDL_Texture* device = deviceTexture(texture);
    // With a null texture SDL would fill the shape with plain vertex colour, so the batch is
    // dropped.
    if (texture && !device) return;
    const RenderVertex* first = vertices.data();
    constexpr int stride = sizeof(RenderVertex);
    SDL_RenderGeometryRaw(renderer_, device, &first->x, stride, reinterpret_cast<const SDL_Color*>(&first->color),
                          stride, &first->u, stride, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
}

void SdlRenderer::applyClip(std::optional<PixelRect> clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::beginCaptureTarget()
{
    Size size = targetSize();
    int width = std::max(1, static_cast<int>(size.width)), height = std::max(1, static_cast<int>(size.height));
    // The texture is reused between captures until the target's size changes; after a failed
    // creation the next capture tries again.
    if (!captureTexture_ || width != captureWidth_ || height != captureHeight_) {
        if (captureTexture_) SDL_DestroyTexture(captureTexture_);
        captureTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        captureWidth_ = width;
        captureHeight_ = height;
        if (captureTexture_) SDL_SetTextureBlendMode(captureTexture_, SDL_BLENDMODE_BLEND);
    }
    if (!captureTexture_) return;  // drawn straight to the screen instead
    SDL_SetRenderTarget(renderer_, captureTexture_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

const PixelImage* SdlRenderer::endCaptureTarget()
{
    SDL_SetRenderTarget(renderer_, nullptr);
    return captureTexture_ ? &captureStandIn_ : nullptr;
}

}  // namespace platform
