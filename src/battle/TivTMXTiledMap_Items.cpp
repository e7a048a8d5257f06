// Collection items and the harvest: drawing an item, flying it into the collection panel, and
// the harvest medal once every obstacle is gone. Both are stored the moment they are won, so that
// no outcome, restart or closed window in the middle of their animation can lose them.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleScreenHooks.h"
#include "battle/BattleTrace.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Random.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

#include <string>
#include <vector>

using platform::Vec2;

namespace {
constexpr int kHarvestZOrder = 102;
constexpr float kBonusSeconds = 5.0f;
// Heights of the collection panel's five slots, top to bottom.
const float kSlotHeights[] = {410, 335, 270, 205, 140};
}  // namespace

void TivTMXTiledMap::randCollectItem()
{
    const int r = static_cast<int>(platform::nextRandom() % 15);
    const int index = r / 3 + 1;  // each of the theme's five items one time in five
    showCollectItem(GameGlobal::sharedGlobal().getCollectTypeByItemIdx(index));
}

void TivTMXTiledMap::showCollectItem(int kind)
{
    int slot = kind + 1;
    while (slot > 5) slot -= 5;
    if (slot < 1) return;  // no item of this theme's table: nothing to show or store
    battletrace::itemCollected(kind, slot);
    if (gameLayer) {
        gameLayer->moveRightLayerBonus(kBonusSeconds);
        gameLayer->saveBonusNumber(kind + 1);
    }
    if (!collectItemSprite) return;
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/bonus.mp3");
    platform::Director* director = platform::Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const platform::Size visible = director->getVisibleSize();
    collectItemSprite->stopAllActions();
    collectItemSprite->setPosition(origin.x + visible.width / 2, origin.y + 600);
    collectItemSprite->setScale(1.0f);
    collectItemSprite->setSpriteFrame("bonus" + std::to_string(kind + 1) + ".png");
    collectItemSprite->setVisible(true);
    collectItemSprite->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::ScaleTo::create(1.5f, 0.9f), platform::ScaleTo::create(2.5f, 1.1f))));
    collectItemSprite->runAction(platform::EaseBounceOut::create(platform::MoveTo::create(1.0f, Vec2(448, 256))));
    const Vec2 destination(origin.x + 32, kSlotHeights[slot - 1]);
    collectItemSprite->runAction(
        platform::Sequence::create(platform::DelayTime::create(1.0f),
                                   platform::Spawn::create(platform::JumpTo::create(1.0f, destination, 100, 3),
                                                           platform::ScaleTo::create(1.0f, 0.5f)),
                                   platform::CallFunc::create([this, kind] { resetCollectItem(kind); })));
}

void TivTMXTiledMap::resetCollectItem(int kind)
{
    (void)kind;  // stored when it was won
    collectItemSprite->stopAllActions();
    collectItemSprite->setVisible(false);
    collectItemSprite->setScale(1.0f);
}

void TivTMXTiledMap::showHarvest()
{
    if (harvestShown) return;
    harvestShown = true;
    // Recorded for this level with the battle's result, before a win moves the game on.
    battletrace::harvest();
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/bonus.mp3");
    harvestSprite = platform::Sprite::createWithSpriteFrameName("mainlayer/harvestmedal.png");
    if (!harvestSprite) return;
    platform::Director* director = platform::Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const platform::Size visible = director->getVisibleSize();
    harvestSprite->setScale(0.1f);
    harvestSprite->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(harvestSprite, kHarvestZOrder);
    std::vector<platform::FiniteTimeAction*> steps;
    for (int i = 1; i <= 20; ++i) {
        steps.push_back(platform::ScaleTo::create(0.02f, 0.1f * static_cast<float>(i)));
        steps.push_back(platform::RotateTo::create(0.02f, 36.0f * static_cast<float>(i)));
    }
    steps.push_back(platform::DelayTime::create(0.5f));
    steps.push_back(platform::ScaleTo::create(0.3f, 1.8f));
    steps.push_back(platform::Hide::create());
    harvestSprite->runAction(platform::Sequence::create(steps));
}
