// Building the dial and timing the three digits.
#include "screens/battle/LayerCountdown.h"

#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/BattleDialogHost.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/MenuKit.h"

using namespace platform;

// Darkens the screen and plays a three-digit countdown that needs no call after create: init
// builds the dial and starts every action at once. The digits lie on one spot and only their
// delays keep them apart. The last digit's sequence ends by calling gameStart() on the screen,
// which then takes this layer down.
LayerCountdown* LayerCountdown::create(BattleDialogHost* screen) { return makeAutoreleased<LayerCountdown>(screen); }

bool LayerCountdown::init(BattleDialogHost* owner)
{
    const Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    if (!LayerColor::init(Color4B{0, 0, 0, 188}, director->getDesignSize().width, director->getDesignSize().height))
        return false;
    screen = owner;
    const Vec2 centre{origin.x + visible.width / 2, origin.y + visible.height / 2};

    // A button without action over the whole screen: nothing below hears a tap.
    addChild(dialogs::touchBlocker(centre, 50, 2), 0);

    Sprite* dial = Sprite::create();
    dial->setContentSize({138, 138});
    dial->setAnchorPoint({0.5f, 0.5f});
    dial->setScale(2.0f);
    dial->setPosition(centre);
    addChild(dial, 1);
    // Puts a part at the dial's middle, 69 being half of 138. By z the scanner lies under the
    // digits and the circle over them.
    auto part = [dial](const char* frame, int z) {
        Sprite* sprite = menus::frameSprite(frame);
        sprite->setPosition(69, 69);
        dial->addChild(sprite, z);
        return sprite;
    };
    Sprite* circle = part("accessoryCircle.png", 600);
    circle->setColor({0, 165, 163});
    Sprite* three = part("accessory3.png", 300);
    Sprite* two = part("accessory2.png", 300);
    Sprite* one = part("accessory1.png", 300);
    Sprite* scanner = part("accessoryScanner.png", 0);
    // Anchored at its bottom edge, the scanner sweeps round the dial's centre like a clock hand.
    scanner->setAnchorPoint({0.5f, 0});
    scanner->setColor({0, 255, 0});
    // The digits start unseen, or all three would show through their delays.
    for (Sprite* digit : {three, two, one}) digit->setOpacity(0);

    // Both turns last 4 s, longer than the 3.4 s countdown, so the dial is still moving when play
    // starts.
    circle->runAction(Repeat::create(RotateBy::create(1, -90), 4));
    scanner->runAction(Repeat::create(RotateBy::create(1, 360), 4));
    // Each delay is the sum of what went before: three ends at 0.8 + 0.5 + 0.5 = 1.8, two at 1.8 +
    // 0.4 + 0.4 = 2.6, one at 3.4. Change one time and the later delays must follow.
    three->runAction(Sequence::create(DelayTime::create(0.8f), FadeIn::create(0.5f), FadeOut::create(0.5f)));
    two->runAction(Sequence::create(DelayTime::create(1.8f), FadeIn::create(0.4f), FadeOut::create(0.4f)));
    // gameStart() runs inside this digit's own action, so the screen must not destroy the layer
    // during the call.
    one->runAction(Sequence::create(DelayTime::create(2.6f), FadeIn::create(0.4f), FadeOut::create(0.4f),
                                    CallFunc::create([this] { screen->gameStart(); })));
    // The sound waits the same 0.8 s as the first digit.
    runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([] {
                                   korvanel::TivAudioManager::sharedTivAudioManager()->playSound(
                                       "music/countDown321.mp3");
                               })));
    return true;
}
