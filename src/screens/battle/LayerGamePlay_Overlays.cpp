// The battle screen's answers to the map's overlays and rewards: the turret selector and the
// upgrade panel it opens over its tiles, and the collection panel that slides in with an item.
#include "screens/battle/LayerGamePlay.h"

#include "battle/TivTMXTiledMap.h"
#include "platform/actions/Actions.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/LayerBonus.h"
#include "screens/battle/TurretSelector.h"
#include "screens/battle/TurretUpgrade.h"
#include "screens/battle/WaveLookaheadPanel.h"

namespace {

// The panel stands at the visible origin, above the map and below the bars.
constexpr int kBonusZ = 2;
constexpr int kBonusSlideTag = 7301;
// The top bar's and the prop bar's height over the map.
constexpr float kBarHeight = 72;

}  // namespace

TurretSelectorView* LayerGamePlay::createTurretSelector() { return TurretSelector::create(); }

TurretUpgradeView* LayerGamePlay::createTurretUpgrade() { return TurretUpgrade::create(); }

WaveLookaheadView* LayerGamePlay::createWaveLookahead() { return WaveLookaheadPanel::create(); }

std::vector<platform::Rect> LayerGamePlay::overlayKeepOutAreas() const
{
    std::vector<platform::Rect> areas;
    if (!map) return areas;
    // Where the bars stand when shown: the overlays keep clear of them even while they are away.
    const platform::Vec2 bottomLeft = map->convertToNodeSpace(visibleOrigin);
    areas.emplace_back(bottomLeft.x, bottomLeft.y, visibleSize.width, kBarHeight);
    areas.emplace_back(bottomLeft.x, bottomLeft.y + visibleSize.height - kBarHeight, visibleSize.width, kBarHeight);
    if (bottomToggle && bottomToggle->getParent()) {
        const platform::Rect tab = bottomToggle->getBoundingBox();
        const platform::Vec2 at = map->convertToNodeSpace(bottomToggle->getParent()->convertToWorldSpace(tab.origin));
        areas.emplace_back(at.x, at.y, tab.size.width, tab.size.height);
    }
    return areas;
}

std::vector<platform::Rect> LayerGamePlay::lookaheadKeepOutAreas() const
{
    std::vector<platform::Rect> areas = overlayKeepOutAreas();
    if (!map || !bonusLayer) return areas;
    const platform::Rect column = LayerBonus::columnArea();
    const platform::Vec2 at = map->convertToNodeSpace(bonusLayer->convertToWorldSpace(column.origin));
    areas.emplace_back(at, column.size);
    return areas;
}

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
