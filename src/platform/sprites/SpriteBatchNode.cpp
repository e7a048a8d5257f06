// Batch nodes: sprites that share one texture.
#include "platform/sprites/SpriteBatchNode.h"

#include "platform/sprites/Sprite.h"
#include "platform/sprites/TextureCache.h"

namespace platform {

// Makes batch nodes over a single texture, either loaded by name through the texture cache or
// handed in, and admits only children that show that same texture. Without a texture both
// factories return null.
SpriteBatchNode* SpriteBatchNode::create(const std::string& textureFile, std::size_t capacity)
{
    Texture* texture = TextureCache::getInstance()->addImage(textureFile);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, std::size_t capacity)
{
    if (!texture) return nullptr;
    return makeAutoreleased<SpriteBatchNode>(texture, capacity);
}

bool SpriteBatchNode::init(Texture* texture, std::size_t capacity)
{
    texture_ = texture;
    // A capacity of 0 stands for the default.
    capacity_ = capacity == 0 ? kDefaultCapacity : capacity;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag)
{
    auto* sprite = dynamic_cast<Sprite*>(child);
    bool accepted = sprite && sprite->getTexture() == texture_.get();
    assert(accepted && "a sprite batch node takes only sprites of its own texture");
    // Still needed after the assert, which NDEBUG builds leave out. A null child is refused too,
    // as the cast yields null.
    if (!accepted) return;
    Node::addChild(child, zOrder, tag);
}

}  // namespace platform
