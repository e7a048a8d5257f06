// The window's renderer: batches go to SDL's renderer (accelerated where there is one) as one
// SDL_RenderGeometryRaw call each; pictures are uploaded once and again only when they change.
#pragma once

#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlRenderer : public Renderer {
public:
    // `renderer` stays the caller's; it must outlive this object. The window's renderer, the only
    // one of a windowed game, keeps the one copy of the game's pictures on its device: each picture
    // decoded from a file gives its pixels up once uploaded (`keepOnlyDeviceCopies`).
    explicit SdlRenderer(SDL_Renderer* renderer, bool keepOnlyDeviceCopies = false);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Size targetSize() const override;
    SDL_Renderer* sdlRenderer() const { return renderer_; }

protected:
    void clear(Color4B color) override;
    void submitBatch(const PixelImage* texture, std::span<const RenderVertex> vertices,
                     std::span<const int> indices) override;
    void applyClip(std::optional<PixelRect> clip) override;
    void beginCaptureTarget() override;
    const PixelImage* endCaptureTarget() override;

private:
    struct DeviceTexture;
    SDL_Texture* deviceTexture(const PixelImage* image);

    SDL_Renderer* renderer_;
    bool keepOnlyDeviceCopies_;
    std::vector<std::weak_ptr<DeviceTexture>> uploaded_;
    SDL_Texture* captureTexture_ = nullptr;
    int captureWidth_ = 0, captureHeight_ = 0;
    // Stands for the captured picture in batches; it has no pixels of its own.
    PixelImage captureStandIn_{0, 0};
};

}  // namespace platform
