// The offscreen renderer: the same drawing as the window, into an image in memory, with no display.
#pragma once

#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"

#include <memory>

namespace platform {

class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer(int widthPixels, int heightPixels);

    // The last frame drawn; black before the first.
    const PixelImage& image() const { return *screen_; }
    std::shared_ptr<PixelImage> sharedImage() const { return screen_; }
    Size targetSize() const override
    {
        return {static_cast<float>(screen_->width()), static_cast<float>(screen_->height())};
    }

protected:
    void clear(Color4B color) override;
    void submitBatch(const PixelImage* texture, std::span<const RenderVertex> vertices,
                     std::span<const int> indices) override;
    void applyClip(std::optional<PixelRect> clip) override;
    void beginCaptureTarget() override;
    const PixelImage* endCaptureTarget() override;

private:
    std::shared_ptr<PixelImage> screen_;
    std::unique_ptr<PixelImage> capture_;
    PixelImage* current_;
    PixelRect clip_;
};

}  // namespace platform
