// The map's side of the upgrade and sell panel: opening it over a turret with its buttons placed
// clear of the map's edges, upgrading, selling, and closing it.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleOverlays.h"
#include "battle/BattleScreenHooks.h"
#include "battle/BattleTrace.h"
#include "battle/turrets/TurretBase.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

#include <cmath>
#include <vector>

using platform::Vec2;

namespace {
constexpr int kOverlayZOrder = 100;
constexpr int kMarkerZOrder = 13;
const Vec2 kPanelParking(-500, -500);
const Vec2 kMarkerParking(-100, -100);
constexpr int kSlotAbove = 1, kSlotRight = 2, kSlotBelow = 3, kSlotLeft = 4;
constexpr float kSideButtonReach = 100;

void playSound(const char* file) { korvanel::TivAudioManager::sharedTivAudioManager()->playSound(file); }
}  // namespace

void TivTMXTiledMap::initTurretUpgrade()
{
    if (!selectionMarker) {
        selectionMarker = platform::Sprite::createWithSpriteFrameName("flexpos.png");
        if (!selectionMarker) selectionMarker = platform::Sprite::create();
        selectionMarker->setPosition(kMarkerParking);
        addChild(selectionMarker, kMarkerZOrder);
        if (platform::Animation* blink = AnimationManager::getInstance()->getAnimation(ANIMATION_TILE_INDICATOR))
            selectionMarker->runAction(platform::RepeatForever::create(platform::Animate::create(blink)));
    }
    if (turretUpgrade || !gameLayer) return;
    turretUpgrade = gameLayer->createTurretUpgrade();
    if (!turretUpgrade) return;
    turretUpgrade->setPosition(kPanelParking);
    addChild(turretUpgrade, kOverlayZOrder);
}

TurretBase* TivTMXTiledMap::getTouchedTurret(Vec2 p) const
{
    for (TurretBase* turret : turretArray) {
        const Vec2& t = turret->getPosition();
        if (std::abs(t.x - p.x) < 30 && std::abs(t.y - p.y) < 30) return turret;
    }
    return nullptr;
}

void TivTMXTiledMap::handleTouchForTurret(Vec2 p)
{
    if (TurretBase* turret = getTouchedTurret(p)) showTurretUpgrade(p, turret);
}

void TivTMXTiledMap::showTurretUpgrade(Vec2 p, TurretBase* turret)
{
    if (!turretUpgrade || !turret) return;
    playSound("music/other/turrentselect.mp3");
    turretUpgrade->stopAllActions();
    turretUpgrade->setScale(0.1f);
    const Vec2 centre = postionToTileCenterGL(p);
    turretUpgrade->setPosition(centre);
    placeUpgradeButtons(centre);
    if (selectionMarker) selectionMarker->setPosition(centre);
    const TurretType type = turret->getTurretType();
    const TurretLevel level = turret->getTurretLevel();
    turretUpgrade->initRange(type, level);
    turretUpgrade->initSpriteUpgrade(type, level, _currentCoinNum);
    turretUpgrade->initSellSprite(type, level);
    upgradeShown = true;
    turretUpgrade->runAction(platform::ScaleTo::create(0.1f, 1.0f));
}

void TivTMXTiledMap::placeUpgradeButtons(Vec2 centre)
{
    const Vec2 gl = postionToTileGL(centre);
    const int column = static_cast<int>(gl.x), row = static_cast<int>(gl.y);
    int upgradeSlot = kSlotAbove, sellSlot = kSlotBelow;
    // Near the bottom edge the refund goes beside the turret, near the top the upgrade. (Below a
    // turret of row 2 the panel lifts its button clear of the prop bar itself.)
    if (row <= 1) sellSlot = column == kBorderColumn ? kSlotLeft : kSlotRight;
    if (row == 6) upgradeSlot = column == kBorderColumn ? kSlotLeft : kSlotRight;
    platform::Director* director = platform::Director::getInstance();
    const float right = director->getVisibleOrigin().x + director->getVisibleSize().width;
    // A button beside the turret reaches 70 points out and is 58 wide: at 80 it would still
    // stand partly beyond the edge.
    if (column == 12 && centre.x + kSideButtonReach > right) {
        if (upgradeSlot == kSlotRight) upgradeSlot = kSlotLeft;
        if (sellSlot == kSlotRight) sellSlot = kSlotLeft;
    }
    turretUpgrade->setUpgradeIconPosition(upgradeSlot);
    turretUpgrade->setSellIconPosition(sellSlot);
    // A button under the screen's bars or their tab would give its tap to them: the two take the
    // first other pair of slots that stands clear.
    const std::vector<platform::Rect> keepOut = gameLayer ? gameLayer->overlayKeepOutAreas() : std::vector<platform::Rect>{};
    const platform::Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
    auto standsClear = [&](const platform::Rect& button) {
        return button.getMinX() >= screen.getMinX() && button.getMaxX() <= screen.getMaxX() &&
               isClearOf(keepOut, button);
    };
    auto clear = [&] {
        return standsClear(turretUpgrade->getUpgradeButtonArea()) && standsClear(turretUpgrade->getSellButtonArea());
    };
    if (clear()) return;
    for (int upgrade : {kSlotAbove, kSlotLeft, kSlotRight, kSlotBelow})
        for (int sell : {kSlotBelow, kSlotLeft, kSlotRight, kSlotAbove}) {
            if (upgrade == sell) continue;
            turretUpgrade->setUpgradeIconPosition(upgrade);
            turretUpgrade->setSellIconPosition(sell);
            if (clear()) return;
        }
    turretUpgrade->setUpgradeIconPosition(upgradeSlot);
    turretUpgrade->setSellIconPosition(sellSlot);
}

void TivTMXTiledMap::parkUpgradePanel()
{
    if (selectionMarker) selectionMarker->setPosition(kMarkerParking);
    if (turretUpgrade) turretUpgrade->setPosition(kPanelParking);
}

void TivTMXTiledMap::hideTurretUpgrade()
{
    playSound("music/other/turrentdeselect.mp3");
    // The panel is closed for the map at once: the next tap already reaches the tiles, and the
    // shrinking panel only looks like it is going.
    upgradeShown = false;
    if (!turretUpgrade) return;
    turretUpgrade->stopAllActions();
    turretUpgrade->runAction(
        platform::Sequence::create(platform::ScaleTo::create(0.1f, 0.1f), platform::CallFunc::create([this] {
                                       if (!upgradeShown) parkUpgradePanel();
                                   })));
}

void TivTMXTiledMap::hideTurretUpgradeForRepeal() { hideTurretUpgrade(); }

void TivTMXTiledMap::upgradeTurret()
{
    TurretBase* turret = nullptr;
    if (turretUpgrade && selectionMarker && tileStateByPos(selectionMarker->getPosition()) == TILE_TURRET)
        turret = getTouchedTurret(selectionMarker->getPosition());
    if (turret && turret->getTurretLevel() < TURRET_LV3 && _currentCoinNum >= turretUpgrade->getUpgradePrice()) {
        const int price = turretUpgrade->getUpgradePrice();
        playSound("music/other/turrentupdate.mp3");
        playBuildEffect(turret->getPosition(), ANIMATION_TURRET_UPGRADE);
        turret->setTurretLevel(static_cast<TurretLevel>(turret->getTurretLevel() + 1));
        battletrace::turretUpgraded(turret->getTurretType(), turret->getTurretLevel(), price);
        reduceCoinNums(price, "upgrade");
        hideTurretUpgrade();
    }
    if (gameLayer) gameLayer->isUpgradeTurret();
}

void TivTMXTiledMap::sellTurret()
{
    if (!turretUpgrade || !selectionMarker) return;
    const Vec2 at = selectionMarker->getPosition();
    TurretBase* turret = tileStateByPos(at) == TILE_TURRET ? getTouchedTurret(at) : nullptr;
    if (!turret) return;
    playSound("music/other/turrentsell.mp3");
    playBuildEffect(at, ANIMATION_SMOKE);
    const int refund = turretUpgrade->getSellPrice();
    battletrace::turretSold(turret->getTurretType(), turret->getTurretLevel(), refund);
    platform::RefPtr<TurretBase> keep(turret);
    turret->removeUpgradableIcon();
    turretArray.eraseObject(turret);
    turret->removeFromParent(true);
    const Vec2 gl = postionToTileGL(at);
    tileState[static_cast<int>(gl.x)][static_cast<int>(gl.y)] = TILE_TOUCHABLE;
    for (platform::Sprite* ring : attackSpeedRings) {
        if (ring->getPosition().distance(at) <= 5) {
            platform::RefPtr<platform::Sprite> hold(ring);
            ring->stopAllActions();
            ring->removeFromParent(true);
            attackSpeedRings.eraseObject(ring);
            break;
        }
    }
    // Paid after the tile is free, so that a selector re-greying on the new coins sees the map as
    // it now is.
    addCoinNums(refund, "sell");
}
