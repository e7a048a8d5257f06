// The battle screen's answers to map taps the coins cannot pay: a greyed turret icon and an
// upgrade beyond the coins in hand say so beside the finger, their price shaking in red.
#include "screens/battle/LayerGamePlay.h"

#include "battle/TivTMXTiledMap.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "screens/battle/TurretSelector.h"
#include "screens/battle/TurretSelectorItem.h"
#include "screens/battle/TurretUpgrade.h"
#include "screens/menus/RefusalNote.h"

using namespace platform;

void LayerGamePlay::refuseMapTap(Vec2 p)
{
    if (!map || map->isBattleOver()) return;
    const int coins = map->getCoins();
    if (map->isSelectorShown()) {
        auto* selector = dynamic_cast<TurretSelector*>(map->getTurretSelector());
        TurretSelectorItem* item = selector ? selector->itemUnder(p) : nullptr;
        if (!item || !item->isGrayable()) return;
        Trace::write(TraceEvent("build-refused").add("turret", static_cast<int>(item->getTurretType())).add("coins", coins));
        feedback::shakeRed(item->getPriceLabel());
        feedback::refuse(texts::TextId::NOT_ENOUGH_COINS, p);
        return;
    }
    if (map->isUpgradeVisible()) {
        auto* upgrade = dynamic_cast<TurretUpgrade*>(map->getTurretUpgrade());
        if (!upgrade || upgrade->isAtTopLevel() || !upgrade->isUnderBtnU(p)) return;
        if (coins >= upgrade->getUpgradePrice()) return;
        Trace::write(TraceEvent("upgrade-refused").add("price", upgrade->getUpgradePrice()).add("coins", coins));
        feedback::shakeRed(upgrade->getUpgradeSprite());
        feedback::refuse(texts::TextId::NOT_ENOUGH_COINS, p);
    }
}
