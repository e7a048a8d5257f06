// Animations by name, shared by everything that plays them.
#pragma once

#include "platform/base/Ref.h"

#include <map>
#include <string>

namespace platform {

class Animation;

class AnimationCache {
public:
    static AnimationCache* getInstance();

    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;
    ~AnimationCache();

    // Replaces an earlier animation of the same name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is none (does not warn).
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();
    std::size_t getAnimationCount() const { return animations_.size(); }

private:
    AnimationCache() = default;

    std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace platform
