// One theme card of the theme selector: the theme's picture, how many of its maps are open, and
// a lock while the theme cannot be entered. Built once; it does not follow later changes.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Label;
class Sprite;
}  // namespace platform

class SubjectItem : public platform::Node {
public:
    static SubjectItem* create(int theme);
    using platform::Node::init;
    bool init(int theme);

    platform::Label* getProgressLabel() const { return progress; }
    // The medals won in the theme, "won/possible"; null while the theme is closed.
    platform::Label* getMedalsLabel() const { return medalsLabel; }
    platform::Sprite* getLock() const { return lock; }

private:
    platform::Label* progress = nullptr;
    platform::Label* medalsLabel = nullptr;
    platform::Sprite* lock = nullptr;
};
