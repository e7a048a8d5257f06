// A picture file the game draws from. Headless code needs only its pixel size, which is read from
// the PNG header (after deciphering an enciphered texture); pixels are decoded by the renderer.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Texture : public Ref {
public:
    // A texture of a known size that no file backs (a picture made at run time, or a test's).
    static Texture* create(const std::string& name, int pixelsWide, int pixelsHigh);
    // Reads the size from the file's PNG header; null with *error set to a one-line reason.
    // `resolvedPath` is the file's full path, `name` the name the game asked for.
    static Texture* createFromFile(const std::string& name, const std::string& resolvedPath, std::string* error);

    bool init(const std::string& name, int pixelsWide, int pixelsHigh);

    // The name the game asked for, and the full path of the file ("" for a texture without a file).
    const std::string& getName() const { return name_; }
    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

    // The plain PNG bytes of the file, deciphered when the file is enciphered. The renderer calls
    // this when it first needs the pixels; headless code never does.
    std::optional<std::vector<std::uint8_t>> readPngBytes(std::string* error) const;

    // Whatever the renderer keeps for this texture (decoded pixels, a GPU handle). It fills this
    // lazily on first draw and releases it through the shared pointer's deleter, so the texture
    // outlives no backend resource and needs to know nothing of the renderer's types:
    //   auto pixels = std::static_pointer_cast<MyPixels>(texture->getRendererData());
    //   if (!pixels) texture->setRendererData(pixels = decode(*texture->readPngBytes(&error)));
    void setRendererData(std::shared_ptr<void> data) { rendererData_ = std::move(data); }
    const std::shared_ptr<void>& getRendererData() const { return rendererData_; }

    // Width and height from the IHDR chunk of PNG bytes, or std::nullopt with *error set; a side
    // over kMaxPictureSide is refused here, before anything is made at that size.
    static std::optional<Size> readPngSize(std::span<const std::uint8_t> png, std::string* error);

private:
    std::string name_;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<void> rendererData_;
};

}  // namespace platform
