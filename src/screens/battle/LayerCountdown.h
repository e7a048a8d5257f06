// The 3-2-1 overlay before a battle starts: a darkened screen that takes every tap, a turning
// scanner dial with the three digits, the countdown sound, then the battle screen starts play.
#pragma once

#include "platform/ui/LayerColor.h"

class BattleDialogHost;

class LayerCountdown : public platform::LayerColor {
public:
    // Calls `screen`->gameStart() 3.4 s after it was created.
    static LayerCountdown* create(BattleDialogHost* screen);
    using platform::LayerColor::init;
    bool init(BattleDialogHost* screen);

private:
    BattleDialogHost* screen = nullptr;  // the parent
};
