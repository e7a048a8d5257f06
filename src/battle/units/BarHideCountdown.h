// The health bar's hides to come, as one action that lives as long as the bar. A hit asks for the
// bar to hide 2 s later; a hit that shows it anew first drops the hides still waiting, while an
// area attack's or a poison's hide waits beside them, so that the bar goes at the earliest of them
// and again at each later one. Kept here instead of one delayed hide action per hit: enemies under
// fire take several hits a frame.
#pragma once

#include "platform/actions/Action.h"

#include <cstdint>
#include <deque>

class BarHideCountdown : public platform::Action {
public:
    static BarHideCountdown* create(int frames);
    bool init(int frames);

    // A hide `frames` steps from now, counting the next step as the first, like a delay run now.
    void hideLater();
    void dropPending() { pending.clear(); }
    bool hasPending() const { return !pending.empty(); }

    void step(float dt) override;
    bool isDone() const override { return false; }  // runs as long as its bar
    BarHideCountdown* clone() const override { return create(frames); }

private:
    int frames = 0;
    std::uint64_t steps = 0;            // taken since it was made
    std::deque<std::uint64_t> pending;  // the steps at which a hide falls due, in order, each once
};
