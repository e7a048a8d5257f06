// The stand-in scene: it proves the frame loop, drawing, input and trace work end to end.
#include "app/PlaceholderScene.h"

#include "platform/actions/Actions.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"

namespace app {

using namespace platform;

PlaceholderScene* PlaceholderScene::create(const std::string& startPoint)
{
    return makeAutoreleased<PlaceholderScene>(startPoint);
}

bool PlaceholderScene::init(const std::string& startPoint)
{
    if (!Scene::init()) return false;
    startPoint_ = startPoint;
    setName("placeholder");
    const Size size = getContentSize();

    addChild(LayerColor::create({96, 160, 72, 255}), 0);  // meadow green
    if (Label* title = Label::create("Vantrobel", "Arial", 56)) {
        title->setPosition(size.width / 2, size.height * 0.75f);
        title->setColor({255, 244, 214});
        addChild(title, 1);
    }
    if (Label* where = Label::create("start: " + startPoint, "Arial", 20)) {
        where->setPosition(size.width / 2, size.height * 0.62f);
        addChild(where, 1);
    }

    // A 200 × 80 button in the middle that pulses while the scene runs.
    LayerColor* face = LayerColor::create({214, 128, 48, 255}, 200, 80);
    LayerColor* pressed = LayerColor::create({160, 88, 24, 255}, 200, 80);
    MenuItem* button = MenuItemSprite::create(face, pressed, [this](Node*) { onButton(); });
    if (Label* caption = Label::create("Tap me", "Arial", 28)) {
        caption->setPosition(100, 40);
        button->addChild(caption, 1);
    }
    button->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.08f), ScaleTo::create(0.5f, 1.0f))));
    Menu* menu = Menu::create({button});
    menu->setPosition(size.width / 2, size.height * 0.35f);
    addChild(menu, 2);
    return true;
}

void PlaceholderScene::onButton()
{
    // Buttons click before they act, as every button of the game does.
    AudioPlayer::shared().playEffect("music/other/select.mp3", false);
    ++tapCount_;
    Trace::write(TraceEvent("placeholder-button").add("taps", tapCount_).add("start", startPoint_));
}

}  // namespace app
