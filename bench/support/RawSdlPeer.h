// The raw-SDL peer of the window benchmarks: the sprites a frame drew, replayed with nothing but
// SDL calls from textures uploaded once, as cheaply as SDL can draw them: one SDL_RenderGeometry
// for all the sprites of each picture (the pictures in the order they first appear), no node
// tree, no transforms, no care for what covers what. The game's window renderer is measured
// against it on the same sprites in the same run.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace benchsupport {

class RawSdlPeer {
public:
    // One picture: RGBA bytes, rows of `pitch` bytes.
    struct Picture {
        const void* key = nullptr;  // the same key for the same picture
        int width = 0, height = 0, pitch = 0;
        const std::uint8_t* pixels = nullptr;
    };

    explicit RawSdlPeer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RawSdlPeer()
    {
        for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
    }
    RawSdlPeer(const RawSdlPeer&) = delete;
    RawSdlPeer& operator=(const RawSdlPeer&) = delete;

    // Adds triangles of one picture (none for plain colour); every 6 indices are one sprite.
    void add(const Picture* picture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount)
    {
        SDL_Texture* texture = picture ? upload(*picture) : nullptr;
        Group* group = nullptr;
        for (Group& existing : groups_) {
            if (existing.texture == texture) group = &existing;
        }
        if (!group) {
            groups_.push_back(Group{texture, {}, {}});
            group = &groups_.back();
        }
        for (int i = 0; i < indexCount; ++i) {
            if (indices[i] < 0 || indices[i] >= vertexCount) continue;
            group->indices.push_back(static_cast<int>(group->vertices.size()));
            group->vertices.push_back(vertices[indices[i]]);
        }
        sprites_ += indexCount / 6;
    }

    // One frame: clear, every sprite, present.
    void drawFrame()
    {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Group& group : groups_) {
            SDL_RenderGeometry(renderer_, group.texture, group.vertices.data(), static_cast<int>(group.vertices.size()),
                               group.indices.data(), static_cast<int>(group.indices.size()));
        }
        SDL_RenderPresent(renderer_);
    }

    int spriteCount() const { return sprites_; }
    int drawCalls() const { return static_cast<int>(groups_.size()); }

private:
    struct Group {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    SDL_Texture* upload(const Picture& picture)
    {
        auto found = textures_.find(picture.key);
        if (found != textures_.end()) return found->second;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 picture.width, picture.height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, picture.pixels, picture.pitch);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        textures_[picture.key] = texture;
        return texture;
    }

    SDL_Renderer* renderer_;
    std::map<const void*, SDL_Texture*> textures_;
    std::vector<Group> groups_;
    int sprites_ = 0;
};

}  // namespace benchsupport
