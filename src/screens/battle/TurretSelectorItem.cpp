// The selector's turret icons.
#include "screens/battle/TurretSelectorItem.h"

#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"

// Builds an icon from a coloured picture, a grey twin and a price picture, and switches between
// them by comparing the coins with a price table shared by all icons. The table is filled in init,
// which has to run before initTurretByType picks the price picture by its number. The grey state
// is not stored apart: isGrayable reads it back from the grey sprite's visibility.
int TurretSelectorItem::s_nCoinLeast[kTurretTypeCount] = {};

TurretSelectorItem* TurretSelectorItem::create() { return platform::makeAutoreleased<TurretSelectorItem>(); }

bool TurretSelectorItem::init()
{
    if (!platform::Node::init()) return false;
    setContentSize(platform::Size(kSide, kSide));
    // The first price doubles as the "already filled" mark: once it is above zero, later icons
    // skip the reading.
    if (s_nCoinLeast[0] == 0) {
        const GameGlobal& global = GameGlobal::sharedGlobal();
        for (int type = 0; type < kTurretTypeCount; ++type)
            s_nCoinLeast[type] = global.getTurretCoinNums(type, TURRET_LV1);
    }
    return true;
}

void TurretSelectorItem::initTurretByType(TurretType type)
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    // Leaving here keeps typed false, so the item has no pictures and setGrayVisible ignores it.
    if (type < 0 || type >= static_cast<int>(global.getTurretNames().size())) return;
    turretType = type;
    typed = true;
    const std::string& name = global.getTurretName(type);
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("turret/" + name + ".plist");
    normalIcon = platform::Sprite::createWithSpriteFrameName(name + "IconNormal.png");
    grayIcon = platform::Sprite::createWithSpriteFrameName(name + "IconGray.png");
    // The icon is centred in the item's square whatever its own size.
    for (platform::Sprite* icon : {normalIcon, grayIcon}) {
        if (!icon) continue;
        icon->setAnchorPoint(platform::Vec2(0, 0));
        const platform::Size size = icon->getContentSize();
        // With the anchor at the lower left, the offset is half the space left over: a picture 50
        // wide stands at x = 10.
        icon->setPosition((kSide - size.width) / 2, (kSide - size.height) / 2);
    }
    if (normalIcon) addChild(normalIcon, 1);
    if (grayIcon) addChild(grayIcon, 0);
    // A player deciding what to build wants the price in sight, greyed or not.
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("upgrade.plist");
    priceLabel = platform::Sprite::createWithSpriteFrameName("price" + std::to_string(s_nCoinLeast[type]) + ".png");
    if (priceLabel) {
        priceLabel->setPosition(kSide / 2, 7);
        addChild(priceLabel, 2);
    }
    // With the anchor in the middle, the position the selector sets is the icon's centre, which
    // its hit test measures from.
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Grey until the selector opens with the coins in hand.
    setGrayVisible(0);
}

void TurretSelectorItem::setGrayVisible(int coins)
{
    if (!typed) return;
    // Coins equal to the price are enough.
    const bool affordable = coins >= s_nCoinLeast[turretType];
    if (normalIcon) normalIcon->setVisible(affordable);
    if (grayIcon) grayIcon->setVisible(!affordable);
    if (priceLabel)
        priceLabel->setColor(affordable ? platform::Color3B{255, 255, 255} : platform::Color3B{110, 110, 110});
}

bool TurretSelectorItem::isGrayable() const { return grayIcon && grayIcon->isVisible(); }
