// Plain stand-ins for the battle screen's turret selector and upgrade panel: icons and buttons
// where the real ones put them, with no pictures, so that the map's rules can be tested alone.
#pragma once

#include "battle/BattleOverlays.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/TurretPrices.h"
#include "battle/support/RecordingScreen.h"
#include "data/GameGlobal.h"
#include "platform/base/Ref.h"

#include <cmath>
#include <vector>

namespace testsupport {

class TestSelector : public TurretSelectorView {
public:
    static TestSelector* create() { return platform::makeAutoreleased<TestSelector>(); }
    void initTurretItemList(const std::vector<TurretType>& list) override
    {
        types = list;
        // Each icon takes 60 points of width, so a list of three turrets makes a selector of 180
        // by 70.
        setContentSize(platform::Size(60.0f * static_cast<float>(list.size()), 70));
    }
    void show(int coinsInHand) override
    {
        coins = coinsInHand;
        ++shown;
    }
    // Hiding only moves the view. Icon centres are worked out from the position, so they all drop
    // to y = -265, and touches on the map no longer hit them.
    void hide() override { setPosition(-300, -300); }
    void check(int coinsInHand) override
    {
        coins = coinsInHand;
        ++checks;
    }
    // The centre of icon `i` in the map's space.
    platform::Vec2 iconAt(int i) const { return getPosition() + platform::Vec2(35.0f + 60.0f * i, 35); }
    // This ignores the price: an icon that is too dear still counts as touched here, while
    // getTurretType answers kNoTurret for it.
    bool isUnderSomeOneTurret(platform::Vec2 p) const override { return itemUnder(p) >= 0; }
    // The price is compared with the coins last given to show or check, not with the live purse,
    // so the map has to call one of them after a change. Having exactly the price is enough.
    int getTurretType(platform::Vec2 p) const override
    {
        const int i = itemUnder(p);
        if (i < 0) return kNoTurret;
        const int type = types[i];
        return coins < GameGlobal::sharedGlobal().getTurretCoinNums(type, TURRET_LV1)
                   ? kNoTurret
                   : type;
    }

    std::vector<TurretType> types;
    int shown = 0;
    int checks = 0;
    int coins = 0;  // as last given

private:
    // Icon centres are 60 apart and each takes less than 30 to either side, so no point hits two
    // icons. With the selector at (100, 100), icon 0 covers x from 105 to 165 and icon 1 from 165
    // to 225. The edges are left out, so x = 165 hits neither.
    int itemUnder(platform::Vec2 p) const
    {
        for (int i = 0; i < static_cast<int>(types.size()); ++i) {
            const platform::Vec2 c = iconAt(i);
            if (std::abs(c.x - p.x) < 30 && std::abs(c.y - p.y) < 30) return i;
        }
        return -1;
    }
};

class TestUpgrade : public TurretUpgradeView {
public:
    static TestUpgrade* create() { return platform::makeAutoreleased<TestUpgrade>(); }
    // Slots 1 to 4 lie 70 points from the panel's position along +y, +x, -y and -x. Two buttons in
    // different slots cannot overlap, as each reaches less than 30 points from its centre. Any
    // other slot number puts the button on the position itself.
    static platform::Vec2 slotOffset(int slot)
    {
        switch (slot) {
        case 1: return {0, 70};
        case 2: return {70, 0};
        case 3: return {0, -70};
        case 4: return {-70, 0};
        default: return {0, 0};
        }
    }
    void setUpgradeIconPosition(int slot) override { upgradeSlot = slot; }
    void setSellIconPosition(int slot) override { sellSlot = slot; }
    void initRange(TurretType, TurretLevel) override {}
    void initSpriteUpgrade(TurretType type, TurretLevel level, int) override
    {
        // The upgrade price is looked up only below TURRET_LV3. At that level the member keeps the
        // value it had before.
        if (level < TURRET_LV3) upgradePrice = turretUpgradePrice(type, level);
    }
    void initSellSprite(TurretType type, TurretLevel level) override { sellPrice = turretSellPrice(type, level); }
    int getUpgradePrice() const override { return upgradePrice; }
    int getSellPrice() const override { return sellPrice; }
    void check(TurretBase*, int) override { ++checks; }
    platform::Vec2 upgradeButton() const { return getPosition() + slotOffset(upgradeSlot); }
    platform::Vec2 sellButton() const { return getPosition() + slotOffset(sellSlot); }
    bool isUnderBtnU(platform::Vec2 p) const override { return near(upgradeButton(), p); }
    bool isUnderBtnR(platform::Vec2 p) const override { return near(sellButton(), p); }

    // Until the map chooses slots, the upgrade button lies on the +y side and the sell button
    // opposite it.
    int upgradeSlot = 1;
    int sellSlot = 3;
    int upgradePrice = 0;
    int sellPrice = 0;
    int checks = 0;

private:
    static bool near(platform::Vec2 a, platform::Vec2 b)
    {
        return std::abs(a.x - b.x) < 30 && std::abs(a.y - b.y) < 30;
    }
};

// A recording screen that also gives the map the two stand-ins and notes the rewards handed over.
class OverlayScreen : public RecordingScreen {
public:
    TurretSelectorView* createTurretSelector() override { return selector = TestSelector::create(); }
    TurretUpgradeView* createTurretUpgrade() override { return upgrade = TestUpgrade::create(); }
    void saveBonusNumber(int item) override { savedItems.push_back(item); }
    void moveRightLayerBonus(float seconds) override { panelSlides.push_back(seconds); }
    // A Vec2 is used here as a pair: x holds the kind and y holds the box's x, while the box's own
    // y is dropped. Kind 2 at (96, 160) is noted as (2, 96).
    void createPropBox(int kind, platform::Vec2 p) override { propBoxes.push_back({static_cast<float>(kind), p.x}); }

    TestSelector* selector = nullptr;
    TestUpgrade* upgrade = nullptr;
    std::vector<int> savedItems;
    std::vector<float> panelSlides;
    std::vector<platform::Vec2> propBoxes;
};

}  // namespace testsupport
