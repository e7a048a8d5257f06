// The announcement of a map that brings in a new turret: its card spins in over rays and a glow,
// and a tap on it lets the countdown begin.
#include "screens/battle/LayerGamePlay.h"

#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/MenuKit.h"

#include <vector>

using namespace platform;

namespace {

// Drawn from back to front: rays, dimming backdrop, glow, card. The rays lie beneath the backdrop,
// so they show through its half-transparent picture.
constexpr int kRaysZ = 597;
constexpr int kBackdropZ = 598;
constexpr int kGlowZ = 599;
constexpr int kPictureZ = 600;
constexpr int kButtonZ = 506;
// Ten steps, each a scale and a turn of 0.02 s, make the spin last 0.4 s after the delay.
constexpr int kSpinSteps = 10;
constexpr float kSpinStep = 0.02f;
const Vec2 kCentre{448, 256};

std::string cardFrame(int index) { return "newt" + std::to_string(index) + ".png"; }

}  // namespace

// Besides answering, it stores the index that createNewTurretHint builds the card's file name
// from, so it has to run before the hint is created. An index of 0 means that the map brings no
// new turret.
bool LayerGamePlay::checkIfNeedToShowNewTurretHelp()
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    newTurretIndex = global.getNewPtIdx({global.getCurrentTheme(), global.getCurrentLevel()});
    return newTurretIndex != 0;
}

// MODE_OVERLAY holds until hitNewTurretBtn; meanwhile isPropReady refuses the props and
// pauseBehindDialog does nothing.
void LayerGamePlay::createNewTurretHint(float delay)
{
    mode = MODE_OVERLAY;
    hintBackdrop = menus::fileSprite("topmenu/bgbg.png");
    hintBackdrop->setOpacity(150);
    hintBackdrop->setScale(2);
    hintBackdrop->setPosition(kCentre);
    addChild(hintBackdrop, kBackdropZ);

    hintPicture = menus::frameSprite(cardFrame(newTurretIndex));
    hintPicture->setScale(0.1f);
    hintPicture->setPosition(kCentre);
    addChild(hintPicture, kPictureZ);
    // The card grows and turns a full circle in ten alternating steps.
    std::vector<FiniteTimeAction*> spin{DelayTime::create(delay)};
    // Both targets are absolute: step 5 ends at scale 0.5 and 180 degrees, step 10 at full size
    // and 360 degrees.
    for (int i = 1; i <= kSpinSteps; ++i) {
        spin.push_back(ScaleTo::create(kSpinStep, 0.1f * static_cast<float>(i)));
        spin.push_back(RotateTo::create(kSpinStep, 36.0f * static_cast<float>(i)));
    }
    // The rays, the glow and the tap button are made only when the spin is over, so the hint can't
    // be closed while the card still turns.
    spin.push_back(CallFunc::create([this] { createNewTurretHintBg(); }));
    hintPicture->runAction(Sequence::create(spin));
    Trace::write(TraceEvent("new-turret").add("index", newTurretIndex));
}

void LayerGamePlay::createNewTurretHintBg()
{
    // Four turns of 0.1 s each: one sprite ends at 8 degrees and the other at -8, which fans the
    // two copies apart.
    auto rays = [this](float turn) {
        Sprite* sprite = menus::frameSprite(cardFrame(1));
        sprite->setPosition(kCentre);
        addChild(sprite, kRaysZ);
        std::vector<FiniteTimeAction*> steps;
        for (int i = 1; i <= 4; ++i) steps.push_back(RotateTo::create(0.1f, turn * static_cast<float>(i)));
        sprite->runAction(Sequence::create(steps));
        return sprite;
    };
    hintRaysA = rays(2);
    hintRaysB = rays(-2);

    hintGlow = menus::frameSprite("newTurretHitbg.png");
    hintGlow->setPosition(kCentre);
    addChild(hintGlow, kGlowZ);
    // The glow pulses in a cycle of 1.6 s and never ends by itself; removing the sprite stops it.
    hintGlow->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.8f), FadeIn::create(0.8f))));

    Sprite* normal = menus::fileSprite("topmenu/bgbg.png");
    Sprite* pressed = menus::fileSprite("topmenu/bgbg.png");
    // At opacity 1 of 255 the button is practically invisible, and the scene behind it looks
    // unchanged.
    normal->setOpacity(1);
    pressed->setOpacity(1);
    hintButton =
        menus::menuWith(MenuItemSprite::create(normal, pressed, [this](Node*) { hitNewTurretBtn(); }), {448, 200});
    // The button is drawn under the card and the backdrop, so its turn at a touch comes from this
    // priority, not from its z order.
    hintButton->setHandlerPriority(dialogs::kBlockerPriority);
    addChild(hintButton, kButtonZ);
}

// hintButton doubles as the sign that the hint is open: it is cleared on the first tap, so a
// second call returns early and the countdown is added once.
void LayerGamePlay::hitNewTurretBtn()
{
    if (!hintButton) return;
    // The button asks for this from its own touch: it goes at the end of the frame.
    hintButton->setVisible(false);
    hintButton->runAction(RemoveSelf::create());
    hintButton = nullptr;
    // The pointer is taken by reference, so the member itself becomes null and can't be left
    // pointing at a removed sprite.
    auto drop = [](Sprite*& sprite) {
        if (sprite) sprite->removeFromParent();
        sprite = nullptr;
    };
    drop(hintBackdrop);
    drop(hintPicture);
    drop(hintRaysA);
    drop(hintRaysB);
    drop(hintGlow);
    mode = MODE_NOT_STARTED;
    addCountdown();
    Trace::write(TraceEvent("new-turret-closed"));
}
