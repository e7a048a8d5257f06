// Pictures of the game without a display: the host's --screenshot and the screenshot tests.
#pragma once

#include <memory>
#include <string>

namespace platform {

class PixelImage;
class Scene;

// Draws `scene` offscreen at the given pixel size, the design area placed by the director's fit
// policy (black bars where the whole area is shown on a screen of another shape).
std::shared_ptr<PixelImage> renderOffscreen(Scene* scene, int widthPixels, int heightPixels);
// The same, written as a PNG file; false with one warning when the size or the file is bad.
bool writeScreenshot(Scene* scene, int widthPixels, int heightPixels, const std::string& pngPath);

}  // namespace platform
