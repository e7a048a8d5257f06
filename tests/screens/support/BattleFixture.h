// A battle screen on stage over the built asset root, on theme 1, map 1 of a new player, with
// helpers to run its countdown and to reach its parts as a player's touches would.
#pragma once

#include "screens/support/MenuFixture.h"

class LayerGamePlay;

namespace testsupport {

class BattleFixture : public MenuFixture {
protected:
    static constexpr int kCountdownFrames = 204;  // 3.4 s

    // The battle screen of theme `theme`, map `level`, on stage; its countdown still running (or,
    // with `tutorialSeen` false on theme 1, map 1, the first-time tutorial showing).
    LayerGamePlay* openBattle(int theme = 1, int level = 1);
    // The battle screen with its countdown run out: playing.
    LayerGamePlay* startBattle();
    // Steps until `done` holds, at most `frames` frames; whether it held.
    template <typename Done>
    bool stepUntil(Done done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    static void setAllProps(int count);

    LayerGamePlay* screen = nullptr;
    // By default a player who has seen the tutorial ("firstshowhelp" stored as 1 when a battle
    // opens); false leaves the store as it is, a new player's until the tutorial ends.
    bool tutorialSeen = true;
};

}  // namespace testsupport
