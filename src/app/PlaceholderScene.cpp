// The stand-in scene: it proves the frame loop, input and trace work end to end.
#include "app/PlaceholderScene.h"

#include "platform/actions/ActionInterval.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"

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

    // A plain button in the middle of the screen, 200 × 80.
    Node* face = Node::create();
    face->setContentSize({200, 80});
    MenuItem* button = MenuItemSprite::create(face, nullptr, [this](Node*) { onButton(); });
    Menu* menu = Menu::create({button});
    menu->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(menu, 1);
    return true;
}

void PlaceholderScene::onButton()
{
    ++tapCount_;
    Trace::write(TraceEvent("placeholder-button").add("taps", tapCount_).add("start", startPoint_));
}

}  // namespace app
