// The note over a level that cannot start, and the way back to map select.
#include "screens/battle/LevelRefusedNote.h"

#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/Label.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"
#include "screens/menus/PlayerTexts.h"

using namespace platform;

namespace {
// Shows a message naming a theme and level over the menus' backdrop, then goes to map select by
// itself after kShownSeconds, or sooner on a tap or the back key. The timer, the touch and the key
// all end in leave(), where a flag lets only the first of them change the scene. Touch and key
// handlers are registered while the note is on stage and removed when it exits.
constexpr float kBandHeight = 90;
}  // namespace

platform::Scene* LevelRefusedNote::scene(int theme, int level) { return menus::sceneHolding(create(theme, level)); }

// The note comes back autoreleased, so the caller must give it a parent or retain it. A failed
// init() deletes it and returns null.
LevelRefusedNote* LevelRefusedNote::create(int theme, int level)
{
    auto* note = new LevelRefusedNote();
    if (!note->init(theme, level)) {
        delete note;
        return nullptr;
    }
    note->autorelease();
    return note;
}

bool LevelRefusedNote::init(int theme, int level)
{
    if (!Layer::init()) return false;
    const Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size size = director->getVisibleSize();
    // The menus' backdrop under a dark band, so that the moment reads as part of the game, not as
    // a crash.
    const Vec2 centre(origin.x + size.width / 2, origin.y + size.height / 2);
    Sprite* backdrop = menus::frameSprite("mainlayer/themebg.png");
    backdrop->setPosition(centre);
    addChild(backdrop, 0);
    LayerColor* band = LayerColor::create({0, 0, 0, 160}, size.width, kBandHeight);
    // The band is placed by its lower left corner: with the centre at y 256 it reaches from 211 to
    // 301, and the line of text runs through its middle.
    band->setPosition(origin.x, centre.y - kBandHeight / 2);
    addChild(band, 1);
    const texts::PlayerText& text = texts::playerText(texts::TextId::LEVEL_CANNOT_START);
    // The theme fills the text's first place and the level its second.
    line = Label::create(texts::filled(text.id, {std::to_string(theme), std::to_string(level)}), texts::kFont,
                         text.fontSize);
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(centre);
    addChild(line, 2);
    scheduleOnce([this](float) { leave(); }, kShownSeconds, "leave");
    Trace::write(TraceEvent("level-refused").add("theme", theme).add("level", level));
    return true;
}

void LevelRefusedNote::onEnter()
{
    Layer::onEnter();
    Director* director = Director::getInstance();
    director->getTouchDispatcher().addTargetedHandler(this, 0, true);
    director->getKeypadDispatcher().addHandler(this);
}

void LevelRefusedNote::onExit()
{
    Director* director = Director::getInstance();
    director->getTouchDispatcher().removeHandler(this);
    director->getKeypadDispatcher().removeHandler(this);
    Layer::onExit();
}

// Claims a touch wherever it lands, since onTouchEnded() comes only for a claimed touch.
bool LevelRefusedNote::onTouchBegan(Touch&) { return true; }

void LevelRefusedNote::onTouchEnded(Touch&) { leave(); }

void LevelRefusedNote::keyBackClicked() { leave(); }

void LevelRefusedNote::leave()
{
    // The note can still get a tap or its timer while the fade runs; without this flag, a second
    // map select scene would be created.
    if (left) return;
    left = true;
    menus::replaceSceneWithFade(menus::createMapSelectScene());
}
