// The main menu's question before the game closes: "Leave the game?" with Yes and No. The back
// key (or No) keeps the player in the game; Yes asks the host to leave. Until it is answered
// nothing beneath it can be touched.
#pragma once

#include "platform/input/TouchDispatcher.h"
#include "platform/ui/LayerColor.h"

class LeaveGameDialog : public platform::LayerColor, public platform::TouchHandler {
public:
    // Above the menus' buttons, as the resume offer.
    static constexpr int kTouchPriority = -200;

    static LeaveGameDialog* create();
    bool init() override;

    void answerYes();
    void answerNo();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(platform::Touch& touch) override;

private:
    bool answered = false;
};
