// The ring the map opens over a placed turret: the turret's reach, an upgrade button with the
// next level's price and a sell button with the refund.
#pragma once

#include "battle/BattleOverlays.h"
#include "platform/base/Ref.h"

namespace platform {
class Sprite;
class SpriteFrame;
}  // namespace platform

class TurretUpgrade : public TurretUpgradeView {
public:
    static TurretUpgrade* create();
    TurretUpgrade();
    ~TurretUpgrade() override;
    bool init() override;

    // The centre of button slot 1 (above), 2 (right), 3 (below) or 4 (left), 70 points from the
    // panel's centre; the centre itself for any other slot.
    platform::Vec2 getBtnPos(int slot) const;
    // Also lifts a button that would reach down onto the prop bar until it clears it.
    void setPosition(platform::Vec2 position) override;
    using TurretUpgradeView::setPosition;
    void setUpgradeIconPosition(int slot) override;
    void setSellIconPosition(int slot) override;
    void initRange(TurretType type, TurretLevel level) override;
    void initSpriteUpgrade(TurretType type, TurretLevel level, int coins) override;
    void initSellSprite(TurretType type, TurretLevel level) override;
    int getUpgradePrice() const override { return upgradePrice; }
    int getSellPrice() const override { return sellPrice; }
    void check(TurretBase* turret, int coins) override;
    platform::Rect getUpgradeButtonArea() const override;
    platform::Rect getSellButtonArea() const override;
    bool isUnderBtnU(platform::Vec2 p) const override;
    bool isUnderBtnR(platform::Vec2 p) const override;
    bool isAtTopLevel() const { return atTopLevel; }
    platform::Sprite* getUpgradeSprite() const { return upgradeButton; }
    platform::Sprite* getSellSprite() const { return sellButton; }
    platform::Sprite* getRangeSprite() const { return rangeSprite; }
    // The range picture (0..4) for a reach in points.
    static int getBgIdx(int range);

private:
    bool isUnderButton(const platform::Sprite* button, platform::Vec2 p) const;
    void setPriceLabel(platform::Sprite* button, int price);
    void showUpgradeFrame(int coins);
    void placeButtons();
    platform::Rect buttonArea(const platform::Sprite* button) const;

    platform::Sprite* rangeSprite = nullptr;
    platform::RefPtr<platform::SpriteFrame> rangeFrames[5];
    platform::Sprite* upgradeButton = nullptr;
    platform::RefPtr<platform::SpriteFrame> upgradeNormalFrame;
    platform::RefPtr<platform::SpriteFrame> upgradeGrayFrame;
    platform::RefPtr<platform::SpriteFrame> topLevelFrame;
    platform::Sprite* sellButton = nullptr;
    int upgradeSlot = 1;
    int sellSlot = 3;
    int upgradePrice = 0;
    int sellPrice = 0;
    bool atTopLevel = false;
};
