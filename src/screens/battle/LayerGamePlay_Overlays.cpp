// The battle screen's answers to the map's overlays and rewards: the turret selector and the
// upgrade panel it opens over its tiles, and the collection panel that slides in with an item.
#include "screens/battle/LayerGamePlay.h"

#include "platform/actions/Actions.h"
#include "screens/battle/LayerBonus.h"
#include "screens/battle/TurretSelector.h"
#include "screens/battle/TurretUpgrade.h"

namespace {

// The panel stands at the visible origin, above the map and below the bars.
constexpr int kBonusZ = 2;
constexpr int kBonusSlideTag = 7301;

}  // namespace

TurretSelectorView* LayerGamePlay::createTurretSelector() { return TurretSelector::create(); }

TurretUpgradeView* LayerGamePlay::createTurretUpgrade() { return TurretUpgrade::create(); }

void LayerGamePlay::createBonusLayer()
{
    bonusLayer = LayerBonus::create();
    if (!bonusLayer) return;
    bonusLayer->setPosition(getVisibleOrigin());
    addChild(bonusLayer, kBonusZ);
}

void LayerGamePlay::moveRightLayerBonus(float seconds)
{
    if (!bonusLayer) return;
    bonusLayer->bonusMoveRight();
    // A later item keeps the panel in for its own time.
    bonusLayer->stopActionByTag(kBonusSlideTag);
    platform::Action* back = platform::Sequence::create(
        platform::DelayTime::create(seconds), platform::CallFunc::create([this] { bonusLayer->bonusMoveLeft(); }));
    back->setTag(kBonusSlideTag);
    bonusLayer->runAction(back);
}

void LayerGamePlay::saveBonusNumber(int item)
{
    if (!bonusLayer || item < 1) return;
    while (item > LayerBonus::kItems) item -= LayerBonus::kItems;
    bonusLayer->saveBounsNumber(item);
    bonusLayer->showBonusNumber(item);
}
