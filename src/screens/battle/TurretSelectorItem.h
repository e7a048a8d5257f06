// One icon of the turret selector: the turret's picture in colour when the coins in hand pay for
// it, in grey when they do not, with its price under it.
#pragma once

#include "data/TurretType.h"
#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

class TurretSelectorItem : public platform::Node {
public:
    static constexpr float kSide = 70;

    static TurretSelectorItem* create();
    bool init() override;
    // Ignored for a type outside the turret name table.
    void initTurretByType(TurretType type);
    // Colour when `coins` in hand reach the turret's price, grey otherwise.
    void setGrayVisible(int coins);
    bool isGrayable() const;
    TurretType getTurretType() const { return turretType; }
    platform::Sprite* getPriceLabel() const { return priceLabel; }

    // The level-1 price of every turret type, read once and shared by all icons.
    static int s_nCoinLeast[kTurretTypeCount];

private:
    platform::Sprite* normalIcon = nullptr;
    platform::Sprite* grayIcon = nullptr;
    platform::Sprite* priceLabel = nullptr;
    TurretType turretType = TURRET_GOURD;
    bool typed = false;
};
