// Drawing into memory for screenshots and for hosts without a display.
#include "platform/render/SoftwareRenderer.h"

#include "platform/render/SoftwareRasterizer.h"

namespace platform {

// Sends each batch to the software rasterizer with one current target and one clip rectangle. A
// capture points the target at a second image of the screen's size; ending the capture, or
// clearing, points it back to the screen.
SoftwareRenderer::SoftwareRenderer(int widthPixels, int heightPixels)
    : screen_(std::make_shared<PixelImage>(widthPixels, heightPixels, Color4B{0, 0, 0, 255})), current_(screen_.get())
{
    clip_ = {0, 0, screen_->width(), screen_->height()};
}

void SoftwareRenderer::clear(Color4B color)
{
    current_ = screen_.get();
    current_->fill(color);
}

void SoftwareRenderer::submitBatch(const PixelImage* texture, std::span<const RenderVertex> vertices,
                                   std::span<const int> indices)
{
    SoftwareRasterizer::drawTriangles(*current_, clip_, texture, vertices, indices);
}

void SoftwareRenderer::applyClip(std::optional<PixelRect> clip)
{
    clip_ = clip ? *clip : PixelRect{0, 0, current_->width(), current_->height()};
}

void SoftwareRenderer::beginCaptureTarget()
{
    // The capture image is kept from one capture to the next and made anew when its size differs
    // from the screen's. The renderer keeps owning it after the capture ends.
    if (!capture_ || capture_->width() != screen_->width() || capture_->height() != screen_->height()) {
        capture_ = std::make_unique<PixelImage>(screen_->width(), screen_->height());
    }
    capture_->fill({0, 0, 0, 255});
    current_ = capture_.get();
}

const PixelImage* SoftwareRenderer::endCaptureTarget()
{
    current_ = screen_.get();
    return capture_.get();
}

}  // namespace platform
