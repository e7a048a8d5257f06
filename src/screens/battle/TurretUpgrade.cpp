// The upgrade and sell panel: its range picture, prices, price labels and button hit tests.
#include "screens/battle/TurretUpgrade.h"

#include "battle/TurretPrices.h"
#include "battle/turrets/TurretBase.h"
#include "data/GameGlobal.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"

#include <cmath>
#include <string>

using platform::Vec2;

namespace {
// Shows a turret's reach as a scaled picture, with an upgrade and a sell button in slots around
// the centre. The init calls for range, upgrade and sale fill in the pictures and prices for one
// turret; check then only swaps the upgrade picture as the coins change, against the price stored
// earlier. Each change of position or slot runs placeButtons again, which shifts the buttons clear
// of the screen's bars. The hit tests and button areas read the shifted positions, so they follow
// what is drawn.
constexpr float kButtonReach = 70;
// The prop bar's buttons reach this far above the visible bottom.
constexpr float kPropBarTop = 72;
constexpr float kTopBarHeight = 72;

platform::SpriteFrame* frameNamed(const std::string& name)
{
    return platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}
}  // namespace

TurretUpgrade* TurretUpgrade::create() { return platform::makeAutoreleased<TurretUpgrade>(); }

// The atlas has to be loaded before init, which looks its frames up by name.
TurretUpgrade::TurretUpgrade() { platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("upgrade.plist"); }

TurretUpgrade::~TurretUpgrade() = default;

bool TurretUpgrade::init()
{
    if (!TurretUpgradeView::init()) return false;
    for (int i = 0; i < 5; ++i) {
        // Held by the panel, so that the cache may drop the atlas while a battle runs.
        rangeFrames[i] = frameNamed("upgradeRange" + std::to_string(i + 1) + ".png");
    }
    upgradeNormalFrame = frameNamed("upgradeIconNormal.png");
    upgradeGrayFrame = frameNamed("upgradeIconGray.png");
    topLevelFrame = frameNamed("upgradeTopGray.png");
    rangeSprite =
        rangeFrames[4] ? platform::Sprite::createWithSpriteFrame(rangeFrames[4].get()) : platform::Sprite::create();
    // The panel takes its size from the fifth range picture and keeps it when initRange changes
    // the picture, so the button slots stay where they are.
    setContentSize(rangeSprite->getContentSize());
    rangeSprite->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(rangeSprite, 0);
    upgradeButton = upgradeNormalFrame ? platform::Sprite::createWithSpriteFrame(upgradeNormalFrame.get())
                                       : platform::Sprite::create();
    addChild(upgradeButton, 1);
    sellButton = platform::Sprite::createWithSpriteFrameName("upgradeSellIcon.png");
    // An empty sprite stands in for a missing picture, so that the price label and the hit test
    // can use the button without a null check.
    if (!sellButton) sellButton = platform::Sprite::create();
    addChild(sellButton, 1);
    setUpgradeIconPosition(1);
    setSellIconPosition(3);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);  // its position is the turret's centre
    return true;
}

Vec2 TurretUpgrade::getBtnPos(int slot) const
{
    const Vec2 c(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    switch (slot) {
    case 1: return c + Vec2(0, kButtonReach);
    case 2: return c + Vec2(kButtonReach, 0);
    case 3: return c + Vec2(0, -kButtonReach);
    case 4: return c + Vec2(-kButtonReach, 0);
    default: return c;
    }
}

void TurretUpgrade::setPosition(Vec2 position)
{
    TurretUpgradeView::setPosition(position);
    // The shift away from the bars depends on where the panel stands on the screen, so each move
    // works it out afresh.
    placeButtons();
}

void TurretUpgrade::setUpgradeIconPosition(int slot)
{
    upgradeSlot = slot;
    placeButtons();
}

void TurretUpgrade::setSellIconPosition(int slot)
{
    sellSlot = slot;
    placeButtons();
}

platform::Rect TurretUpgrade::buttonArea(const platform::Sprite* button) const
{
    if (!button) return {};
    // In the space the panel is placed in (the map's), whatever its pop-in scale.
    const platform::Size size = button->getContentSize();
    // The panel's position is its centre, so the button's offset from the middle is added to it: a
    // panel at (300, 200) with an unshifted button in slot 1 gives a centre of (300, 270).
    const Vec2 at =
        getPosition() + button->getPosition() - Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    return platform::Rect(at.x - size.width * 0.5f, at.y - size.height * 0.5f, size.width, size.height);
}

platform::Rect TurretUpgrade::getUpgradeButtonArea() const { return buttonArea(upgradeButton); }

platform::Rect TurretUpgrade::getSellButtonArea() const { return buttonArea(sellButton); }

void TurretUpgrade::placeButtons()
{
    // A position or slot set before init has made both buttons ends here; init places them when it
    // sets the slots.
    if (!upgradeButton || !sellButton) return;
    // Below a turret of row 2, or beside one of rows 0 and 1, a button would lie on the prop bar:
    // it rises just clear of it. The panel parked off the screen keeps its buttons in their slots.
    const Vec2 centre = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const bool onScreen = centre.x >= 0 && centre.y >= 0;
    const platform::Director* director = platform::Director::getInstance();
    const float barTop = director->getVisibleOrigin().y + kPropBarTop;
    // Beside a turret of the top row a button would reach under the top bar: it drops clear of it.
    const float topBarBottom = director->getVisibleOrigin().y + director->getVisibleSize().height - kTopBarHeight;
    auto place = [&](platform::Sprite* button, int slot) {
        Vec2 at = getBtnPos(slot);
        const float half = button->getContentSize().height * 0.5f;
        const float bottom = centre.y + (at.y - getContentSize().height * 0.5f) - half;
        // With the visible origin at 0, a turret at height 110 and a button 60 high in slot 3, the
        // button's bottom is at 10; it rises by 62 to stand at 72.
        if (onScreen && bottom < barTop) at.y += barTop - bottom;
        // The top is measured after any lift, so it belongs to the position the button really has.
        // Slot 1 is left out: a button above its turret is not pushed down towards it.
        const float top = centre.y + (at.y - getContentSize().height * 0.5f) + half;
        if (onScreen && slot != 1 && top > topBarBottom) at.y -= top - topBarBottom;
        button->setPosition(at);
    };
    place(upgradeButton, upgradeSlot);
    place(sellButton, sellSlot);
}

int TurretUpgrade::getBgIdx(int range)
{
    // Each bound belongs to the next picture: 159 gives 0, 160 gives 1, and 280 or more gives 4.
    if (range < 160) return 0;
    if (range < 210) return 1;
    if (range < 245) return 2;
    if (range < 280) return 3;
    return 4;
}

void TurretUpgrade::initRange(TurretType type, TurretLevel level)
{
    const int range = GameGlobal::sharedGlobal().getTurretAttackRange(type, level);
    platform::SpriteFrame* frame = rangeFrames[getBgIdx(range)].get();
    if (!frame) return;
    rangeSprite->setSpriteFrame(frame);
    const float width = rangeSprite->getContentSize().width;
    // The drawn width becomes twice the reach: a reach of 200 with a picture 500 wide gives a
    // scale of 0.8. The width has to be read after the frame is changed, since the five pictures
    // may differ in size.
    if (width > 0) rangeSprite->setScale(2.0f * static_cast<float>(range) / width);
}

void TurretUpgrade::setPriceLabel(platform::Sprite* button, int price)
{
    // The old price is a child of the button and has to go first, or prices would pile up as the
    // panel is opened for one turret after another.
    button->removeAllChildren();
    platform::Sprite* label = platform::Sprite::createWithSpriteFrameName("price" + std::to_string(price) + ".png");
    if (!label) return;  // the cache has named the missing frame
    label->setPosition(button->getContentSize().width * 0.5f, 7);
    button->addChild(label);
}

void TurretUpgrade::initSpriteUpgrade(TurretType type, TurretLevel level, int coins)
{
    atTopLevel = level >= TURRET_LV3;
    // At the top level there is no next price, so the label goes and upgradePrice is left as it
    // was; isAtTopLevel tells this case apart.
    if (atTopLevel) {
        upgradeButton->removeAllChildren();
        if (topLevelFrame) upgradeButton->setSpriteFrame(topLevelFrame.get());
        return;
    }
    // The price has to be stored before showUpgradeFrame, which compares the coins with it.
    upgradePrice = turretUpgradePrice(type, level);
    setPriceLabel(upgradeButton, upgradePrice);
    showUpgradeFrame(coins);
}

void TurretUpgrade::showUpgradeFrame(int coins)
{
    platform::SpriteFrame* frame =
        coins < upgradePrice ? upgradeGrayFrame.get() : upgradeNormalFrame.get();
    if (frame) upgradeButton->setSpriteFrame(frame);
}

void TurretUpgrade::initSellSprite(TurretType type, TurretLevel level)
{
    sellPrice = turretSellPrice(type, level);
    setPriceLabel(sellButton, sellPrice);
}

void TurretUpgrade::check(TurretBase* turret, int coins)
{
    // A turret at the top level keeps its own picture; without this return, a change of coins
    // would put the normal or grey upgrade icon back. For other turrets the stored price is used,
    // so the panel must already be set up for this one.
    if (!turret || turret->getTurretLevel() >= TURRET_LV3) return;
    showUpgradeFrame(coins);
}

bool TurretUpgrade::isUnderButton(const platform::Sprite* button, Vec2 p) const
{
    if (!getParent()) return false;
    // Going through world space takes the panel's current scale into account, unlike buttonArea.
    // The reach is 30 either way from the button's centre, whatever the picture's size.
    const Vec2 local = convertToNodeSpace(getParent()->convertToWorldSpace(p));
    const Vec2& c = button->getPosition();
    return std::abs(c.x - local.x) < 30 && std::abs(c.y - local.y) < 30;
}

bool TurretUpgrade::isUnderBtnU(Vec2 p) const { return isUnderButton(upgradeButton, p); }

bool TurretUpgrade::isUnderBtnR(Vec2 p) const { return isUnderButton(sellButton, p); }
