// The announcement of a map that brings in a new turret: its card spins in over rays and a glow,
// and a tap on it lets the countdown begin.
#include "screens/battle/LayerGamePlay.h"

#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"
#include "platform/store/UserDefault.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"

#include <algorithm>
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

// The cards the player has seen, one bit per card index, kept in the store.
constexpr const char* kSeenCardsKey = "newturretcardsseen";
// Card n shows turret type n - 2 (card 1 is the rays behind every card).
constexpr int kFirstCardOfATurret = 2;

bool isCardSeen(int index)
{
    return (UserDefault::getInstance().getIntegerForKey(kSeenCardsKey, 0) >> index) & 1;
}

void markCardSeen(int index)
{
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey(kSeenCardsKey, store.getIntegerForKey(kSeenCardsKey, 0) | (1 << index));
    store.flush();
}

Label* cardLine(const texts::PlayerText& line, float y, Color3B colour)
{
    Label* label = Label::create(line.text, texts::kFont, line.fontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(kCentre.x, y);
    label->setColor(colour);
    return label;
}

}  // namespace

bool LayerGamePlay::isNewTurretCardDue()
{
    // Whenever a map brings in a turret the player has not met yet, from map select or by Next.
    return checkIfNeedToShowNewTurretHelp() && newTurretIndex < 31 && !isCardSeen(newTurretIndex);
}

// Besides answering, it stores the index that createNewTurretHint builds the card's file name
// from, so it has to run before the hint is created. An index of 0 means that the map brings no
// new turret.
bool LayerGamePlay::checkIfNeedToShowNewTurretHelp()
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    newTurretIndex = global.getNewPtIdx({global.getCurrentTheme(), global.getCurrentLevel()});
    return newTurretIndex != 0;
}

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
    for (int i = 1; i <= kSpinSteps; ++i) {
        spin.push_back(ScaleTo::create(kSpinStep, 0.1f * static_cast<float>(i)));
        spin.push_back(RotateTo::create(kSpinStep, 36.0f * static_cast<float>(i)));
    }
    spin.push_back(CallFunc::create([this] { createNewTurretHintBg(); }));
    hintPicture->runAction(Sequence::create(spin));
    if (newTurretIndex < 31) markCardSeen(newTurretIndex);
    Trace::write(TraceEvent("new-turret").add("index", newTurretIndex));
}

void LayerGamePlay::createNewTurretHintBg()
{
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
    hintGlow->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.8f), FadeIn::create(0.8f))));

    Sprite* normal = menus::fileSprite("topmenu/bgbg.png");
    Sprite* pressed = menus::fileSprite("topmenu/bgbg.png");
    normal->setOpacity(1);
    pressed->setOpacity(1);
    hintButton =
        menus::menuWith(MenuItemSprite::create(normal, pressed, [this](Node*) { hitNewTurretBtn(); }), {448, 200});
    hintButton->setHandlerPriority(dialogs::kBlockerPriority);
    addChild(hintButton, kButtonZ);

    // Under the card: what the turret does, and how to go on.
    hintLines = Node::create();
    // On a wide screen, which shows less of the height, they rise onto the card's lower edge
    // rather than leave the screen.
    // A dark band under both lines, so that they read over the bright map; it reaches this far
    // below the lower line's middle, and never below the visible bottom.
    constexpr float kBandBelow = 20;
    const float cardBottom = kCentre.y - hintPicture->getContentSize().height / 2;
    const float tapY = std::max(cardBottom - 56, visibleOrigin.y + kBandBelow);
    LayerColor* band = LayerColor::create({20, 24, 40, 190}, 640, 74);
    band->setPosition(kCentre.x - 320, tapY - kBandBelow);
    hintLines->addChild(band);
    hintLines->addChild(cardLine(texts::turretLine(newTurretIndex - kFirstCardOfATurret), tapY + 34, {255, 255, 255}));
    hintLines->addChild(cardLine(texts::playerText(texts::TextId::TAP_TO_CONTINUE), tapY, {255, 226, 120}));
    addChild(hintLines, kPictureZ);
}

void LayerGamePlay::removeNewTurretCard()
{
    if (hintButton) {
        // The button may ask for this from its own touch: it goes at the end of the frame.
        hintButton->setVisible(false);
        hintButton->runAction(RemoveSelf::create());
        hintButton = nullptr;
    }
    auto drop = [](Sprite*& sprite) {
        if (sprite) sprite->removeFromParent();
        sprite = nullptr;
    };
    drop(hintBackdrop);
    drop(hintPicture);
    drop(hintRaysA);
    drop(hintRaysB);
    drop(hintGlow);
    if (hintLines) hintLines->removeFromParent();
    hintLines = nullptr;
}

void LayerGamePlay::hitNewTurretBtn()
{
    if (!hintButton) return;
    removeNewTurretCard();
    mode = MODE_NOT_STARTED;
    addCountdown();
    Trace::write(TraceEvent("new-turret-closed"));
}
