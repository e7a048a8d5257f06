// Frame pacing of the window loop.
#include "platform/window/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace platform {

FramePacer::FramePacer(double intervalSeconds, int maxCatchUpFrames)
    : interval_(intervalSeconds > 0 ? intervalSeconds : 1.0 / 60.0), maxCatchUp_(std::max(maxCatchUpFrames, 1))
{
}

void FramePacer::restart(double nowSeconds) { nextFrame_ = nowSeconds; }

int FramePacer::framesDue(double nowSeconds)
{
    // After a catch-up limit is hit or frames are handed out, nextFrame_ lies ahead of now, so
    // polling too early costs nothing.
    if (nowSeconds < nextFrame_) return 0;
    double behind = (nowSeconds - nextFrame_) / interval_;
    if (behind >= maxCatchUp_) {
        nextFrame_ = nowSeconds + interval_;
        return maxCatchUp_;
    }
    // Being 2.5 intervals late gives floor(2.5) + 1 = 3 frames; the schedule moves three intervals
    // on, half an interval ahead of now.
    int due = static_cast<int>(std::floor(behind)) + 1;
    nextFrame_ += due * interval_;
    return due;
}

double FramePacer::secondsUntilNextFrame(double nowSeconds) const { return std::max(0.0, nextFrame_ - nowSeconds); }

}  // namespace platform
