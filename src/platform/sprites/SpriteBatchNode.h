// A parent for many sprites of one texture, which the renderer can draw in one go. It holds only
// sprites of its own texture; adding anything else is a programming error.
#pragma once

#include "platform/scene/Node.h"
#include "platform/sprites/Texture.h"

#include <cstddef>
#include <string>

namespace platform {

class SpriteBatchNode : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // Null (the texture cache warns) when the texture cannot be loaded.
    static SpriteBatchNode* create(const std::string& textureFile, std::size_t capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture* texture, std::size_t capacity = kDefaultCapacity);

    using Node::init;
    bool init(Texture* texture, std::size_t capacity);

    Texture* getTexture() const { return texture_.get(); }
    // How many sprites the batch expects; it grows past that when needed.
    std::size_t getCapacity() const { return capacity_; }

    using Node::addChild;
    // Asserts that the child is a Sprite of the batch's texture; refuses it otherwise.
    void addChild(Node* child, int zOrder, int tag) override;

private:
    RefPtr<Texture> texture_;
    std::size_t capacity_ = kDefaultCapacity;
};

}  // namespace platform
