// The crop at the end of the road: it idles, looks more worried as its health falls and reacts
// with a sound when tapped. The map owns the health and tells the crop.
#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace platform {
class Animate;
class ActionInterval;
class Sprite;
class SpriteFrame;
}  // namespace platform

class Gorvo : public platform::Node {
public:
    static Gorvo* create();
    Gorvo();
    ~Gorvo() override;
    bool init() override;

    void setHp(int hp);
    void showTouched();
    void reset();
    platform::Animate* getAnimateByLevel(int level) const;

    int getLookLevel() const { return lookLevel; }
    bool isTouching() const { return touching; }

private:
    void startIdleLoop(int level);

    platform::Sprite* body = nullptr;
    platform::RefPtr<platform::SpriteFrame> idleFrame;
    platform::RefPtr<platform::Animate> touchedAnimate;
    bool touching = false;
    int lookLevel = 1;
};
