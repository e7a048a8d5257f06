// The main menu's question when a battle was left unfinished: "Continue the battle on map T-L?".
// Yes brings the battle back paused where it stopped; no throws its journal away. Until it is
// answered nothing beneath it can be touched.
#pragma once

#include "platform/input/TouchDispatcher.h"
#include "platform/ui/LayerColor.h"

#include <string>

class ResumeOffer : public platform::LayerColor, public platform::TouchHandler {
public:
    // Above the menus' buttons, which sit at the menus' usual priority.
    static constexpr int kTouchPriority = -200;

    static ResumeOffer* create(int theme, int level);
    using platform::LayerColor::init;
    bool init(int theme, int level);

    static std::string question(int theme, int level);

    void answerYes();
    void answerNo();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(platform::Touch& touch) override;

private:
    void close();

    bool answered = false;
};
