// The named animations.
#include "platform/sprites/AnimationCache.h"

#include "platform/sprites/Animation.h"

namespace platform {

// Keeps one process-wide map from names to animations, built on the first call to getInstance;
// lookups hand out plain pointers while the map holds the RefPtr.
AnimationCache* AnimationCache::getInstance()
{
    static AnimationCache instance;
    return &instance;
}

// Defined here because the header only forward-declares Animation, which is a complete type here.
AnimationCache::~AnimationCache() = default;

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    assert(animation);
    animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const
{
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

void AnimationCache::removeAllAnimations() { animations_.clear(); }

}  // namespace platform
