// Building a panel's dimmed screen and board, and closing it.
#include "screens/menus/PanelLayer.h"

#include "platform/actions/RemoveSelf.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "screens/menus/FitOnScreen.h"
#include "screens/menus/MenuKit.h"

using namespace platform;

// Must succeed before parts are added, since the board they hang on is created here. The priority
// is kept for onEnter() and addControl().
bool PanelLayer::init(int touchPriority, Closed onClosed)
{
    if (!LayerColor::init({0, 0, 0, 150})) return false;
    priority = touchPriority;
    closed = std::move(onClosed);
    const Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size size = director->getVisibleSize();
    middle = {origin.x + size.width / 2, origin.y + size.height / 2};
    board = Node::create();
    addChild(board, 1);
    return true;
}

void PanelLayer::addPart(Node* part, int z) { board->addChild(part, z); }

void PanelLayer::addBoard(const std::string& file)
{
    Sprite* picture = menus::fileSprite(file);
    picture->setPosition(middle);
    addPart(picture, 1);
}

Menu* PanelLayer::addControl(MenuItem* item, Vec2 at, int z)
{
    Menu* menu = menus::menuWith(item, at);
    // Lower numbers are served first and the panel swallows the touches it claims, so its controls
    // must come before it: a panel at -200 has its menus at -201.
    menu->setHandlerPriority(priority - 1);
    addPart(menu, z);
    return menu;
}

void PanelLayer::fitBoard() { menus::fitOnScreen(board); }

Vec2 PanelLayer::onBoard(Vec2 screenPoint) const { return board->convertToNodeSpace(screenPoint); }

void PanelLayer::close()
{
    // A second call ends here, so the `closed` callback runs once at most.
    if (closing) return;
    closing = true;
    setVisible(false);
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    // Its controls take no more touches either.
    for (Node* child : board->getChildren())
        if (auto* menu = dynamic_cast<Menu*>(child)) menu->setEnabled(false);
    // The callback may make the parent let go of this panel; the reference keeps the panel, and
    // the callback stored in it, alive until the call returns.
    RefPtr<PanelLayer> keep(this);
    runAction(RemoveSelf::create());
    if (closed) closed();
}

void PanelLayer::onEnter()
{
    LayerColor::onEnter();
    // A panel entered again while closing is hidden, and registering it would make it swallow
    // touches unseen.
    if (!closing) Director::getInstance()->getTouchDispatcher().addTargetedHandler(this, priority, true);
}

void PanelLayer::onExit()
{
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    LayerColor::onExit();
}

// While closing, a touch that still arrives is claimed without reaching touchBegan().
bool PanelLayer::onTouchBegan(Touch& touch) { return closing || touchBegan(touch); }
