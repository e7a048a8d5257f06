// When the window's frames are due: one every 1/60 s of wall time. After a stall (a slow frame,
// a dragged window) the loop catches up a few frames at most, then takes the present as its new
// start instead of racing through every missed frame.
#pragma once

namespace platform {

class FramePacer {
public:
    static constexpr int kMaxCatchUpFrames = 4;

    explicit FramePacer(double intervalSeconds = 1.0 / 60.0, int maxCatchUpFrames = kMaxCatchUpFrames);

    // The next frame is due at `nowSeconds`.
    void restart(double nowSeconds);
    // How many frames to run now (0 when it is too early), and the schedule moved past them.
    int framesDue(double nowSeconds);
    // How long to wait for the next frame; 0 when one is due.
    double secondsUntilNextFrame(double nowSeconds) const;

private:
    double interval_;
    int maxCatchUp_;
    double nextFrame_ = 0;
};

}  // namespace platform
