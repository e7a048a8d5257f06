// The settings, opened from the main menu and from the pause dialog: the music and effects
// volumes on sliders (a switch turned off shows and sounds as 0), "reduce motion" on a tick box,
// and "reset progress" behind a question. Reset is offered on the main menu only: in a battle its
// button stands dimmed and says where to do it.
#pragma once

#include "screens/menus/PanelLayer.h"

namespace platform {
class MenuItemSprite;
class Sprite;
}  // namespace platform

class QuestionDialog;

class SettingsPanel : public PanelLayer {
public:
    enum class Place { MAIN_MENU, BATTLE };
    enum class Slider { MUSIC, EFFECTS };

    static SettingsPanel* create(Place place, Closed onClosed);
    using PanelLayer::init;
    bool init(Place place, Closed onClosed);

    // What a finger on a slider sets, 0..100 (kept in the store at once); the effects slider
    // plays the select sound at its new loudness when the finger lifts.
    void setVolume(Slider slider, int volume);
    int shownVolume(Slider slider) const;
    void toggleReduceMotion();
    // The reset button: on the main menu the question, in a battle the reason it is not here.
    void askReset(platform::Node* sender);
    void backKey() override;

    // Where a slider's knob stands for `volume`, and the volume a finger at `x` means, in the
    // board's layout (getBoard(): the screen's coordinates wherever the board is not shrunk).
    float knobX(Slider slider, int volume) const;
    int volumeAt(Slider slider, float x) const;
    platform::Vec2 sliderCentre(Slider slider) const;

private:
    struct SliderParts {
        platform::Sprite* fill = nullptr;
        platform::Sprite* knob = nullptr;
        int volume = 0;
    };
    bool touchBegan(platform::Touch& touch) override;
    void onTouchMoved(platform::Touch& touch) override;
    void onTouchEnded(platform::Touch& touch) override;
    void onTouchCancelled(platform::Touch& touch) override { onTouchEnded(touch); }
    void addSlider(Slider slider);
    void showSlider(Slider slider);
    void showTick();
    void resetProgress();
    SliderParts& parts(Slider slider) { return sliders[static_cast<int>(slider)]; }
    const SliderParts& parts(Slider slider) const { return sliders[static_cast<int>(slider)]; }

    Place place = Place::MAIN_MENU;
    SliderParts sliders[2];
    int grabbed = -1;  // the slider under the finger
    platform::MenuItemSprite* tick = nullptr;
    QuestionDialog* question = nullptr;
};
