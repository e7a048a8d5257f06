// The health bar's hides to come.
#include "battle/units/BarHideCountdown.h"

#include "platform/scene/Node.h"

BarHideCountdown* BarHideCountdown::create(int frames) { return platform::makeAutoreleased<BarHideCountdown>(frames); }

bool BarHideCountdown::init(int hideFrames)
{
    if (hideFrames < 1) return false;
    frames = hideFrames;
    return true;
}

void BarHideCountdown::hideLater()
{
    const std::uint64_t due = steps + static_cast<std::uint64_t>(frames);
    // Two hides due at one step hide once.
    if (pending.empty() || pending.back() != due) pending.push_back(due);
}

void BarHideCountdown::step(float dt)
{
    (void)dt;  // a step is a frame: the hides count frames
    ++steps;
    while (!pending.empty() && pending.front() <= steps) {
        pending.pop_front();
        if (target_) target_->setVisible(false);
    }
}
