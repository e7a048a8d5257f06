// Offscreen frames written as PNG files.
#include "platform/render/Screenshot.h"

#include "platform/base/Log.h"
#include "platform/render/SoftwareRenderer.h"

namespace platform {

namespace {
// Draws a scene once through a software renderer that lives only for the call and returns its
// image, which the second function saves as a PNG. A side outside 1 to 16384 yields null, so
// nothing is written and the result is false.
constexpr int kLargestSide = 16384;
}

std::shared_ptr<PixelImage> renderOffscreen(Scene* scene, int widthPixels, int heightPixels)
{
    if (widthPixels <= 0 || heightPixels <= 0 || widthPixels > kLargestSide || heightPixels > kLargestSide) {
        logWarning("screenshot size " + std::to_string(widthPixels) + "x" + std::to_string(heightPixels) +
                   " is out of range");
        return nullptr;
    }
    SoftwareRenderer renderer(widthPixels, heightPixels);
    renderer.drawScene(scene);
    // The renderer is destroyed on return; shared ownership keeps the image alive.
    return renderer.sharedImage();
}

bool writeScreenshot(Scene* scene, int widthPixels, int heightPixels, const std::string& pngPath)
{
    auto image = renderOffscreen(scene, widthPixels, heightPixels);
    return image && image->savePng(pngPath);
}

}  // namespace platform
