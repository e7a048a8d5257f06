// Pictures in memory: 8-bit RGBA pixels, rows from the top, straight (not premultiplied) alpha.
// Textures, labels and the offscreen screen all hold one; each renderer keeps its own copy on its
// device, found again through the image's backend slot.
#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// What a renderer keeps of an image on its device (a GPU texture); it goes with the image.
class BackendTexture {
public:
    virtual ~BackendTexture() = default;
    // False once its device has gone (the copy can no longer be drawn).
    virtual bool holdsPicture() const = 0;
};

class PixelImage {
public:
    PixelImage(int width, int height, Color4B fill = {0, 0, 0, 0});
    PixelImage(const PixelImage&) = delete;
    PixelImage& operator=(const PixelImage&) = delete;

    // A PNG from memory, or an enciphered texture (deciphered with the current texture key).
    // Null with *error set to a one-line reason; `error` may be null.
    static std::shared_ptr<PixelImage> decode(std::span<const std::uint8_t> bytes, std::string* error);
    // The same, letting the file's bytes go as soon as they are decoded, before the pixels are
    // converted: loading a large page then holds less at once.
    static std::shared_ptr<PixelImage> decode(std::vector<std::uint8_t>&& bytes, std::string* error);
    // A picture file read through the asset search path; null and one warning naming the file.
    static std::shared_ptr<PixelImage> load(const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows from the top; four bytes a pixel in the order R, G, B, A.
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    int pitch() const { return width_ * 4; }
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);
    void fill(Color4B color);

    // Writes a PNG file; false with a warning naming the file.
    bool savePng(const std::string& path) const;

    // A picture decoded from a game file, rather than drawn at run time: a renderer that keeps
    // the one copy on its device may let the pixels here go once they are uploaded.
    void setFromFile(bool fromFile) { fromFile_ = fromFile; }
    bool isFromFile() const { return fromFile_; }
    // Frees the pixels, keeping the size and version (the device copy stands for them); an image
    // without pixels draws nothing in a renderer that needs them.
    void releasePixels() const;
    bool hasPixels() const { return !pixels_.empty() || width_ == 0 || height_ == 0; }

    // Bumped by whoever changes the pixels, so that device copies are refreshed.
    void markChanged() { ++version_; }
    std::uint64_t version() const { return version_; }

    // The renderer that owns `backend` (compared by address only) and its device copy.
    struct BackendSlot {
        const void* owner = nullptr;
        std::uint64_t version = 0;
        std::shared_ptr<BackendTexture> texture;
    };
    BackendSlot& backendSlot() const { return backend_; }

private:
    int width_;
    int height_;
    // Mutable only so that a renderer can release them after its upload (releasePixels).
    mutable std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    bool fromFile_ = false;
    mutable BackendSlot backend_;
};

}  // namespace platform
