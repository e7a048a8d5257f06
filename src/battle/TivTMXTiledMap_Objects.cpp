// Reading the level's object group (start, end, waypoints, obstacles, turrets present from the
// start), the crop with its health display, and the start sign with its arrow cycles.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleScreenHooks.h"
#include "battle/LevelRules.h"
#include "battle/units/Gorvo.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/tmx/TMXObjectGroup.h"
#include "platform/ui/Label.h"

#include <algorithm>

using platform::Vec2;

namespace {
constexpr int kArrowZOrder = 17;
// The battle waits until the sixth arrow cycle is over.
constexpr int kLastArrowCycle = 6;
// The battle screen's top bar covers this much of the visible area's top.
constexpr float kTopBarHeight = 72;

// The start sign's picture at the scale it is shown.
const platform::Size kStartSignSize(64, 64);

// Where the start sign stands: on the start, moved in only as far as it takes to be seen whole on
// screens that crop the map's sides or its top and bottom, and clear of the top bar. The arrows
// move with it, so that they still point away from the sign.
Vec2 startSignSpot(Vec2 start, platform::Size signSize = kStartSignSize)
{
    const platform::Director* director = platform::Director::getInstance();
    const Vec2 o = director->getVisibleOrigin();
    const platform::Size visible = director->getVisibleSize();
    const float halfWidth = signSize.width / 2, halfHeight = signSize.height / 2;
    Vec2 spot = start;
    spot.x = std::clamp(spot.x, o.x + halfWidth, std::max(o.x + halfWidth, o.x + visible.width - halfWidth));
    spot.y = std::min(spot.y, o.y + visible.height - kTopBarHeight - halfHeight);
    spot.y = std::max(spot.y, o.y + halfHeight);
    return spot;
}
}  // namespace

bool TivTMXTiledMap::initObject()
{
    objectGroup = getObjectGroup("object");
    presentTurretPoints.clear();
    if (!objectGroup) {
        platform::logWarning(getTMXFileName() + ": the map has no object group \"object\"; this level will not start");
        return false;
    }
    int starts = 0, ends = 0;
    for (const platform::TMXDictionary& object : objectGroup->getObjects()) {
        const Vec2 point(static_cast<float>(platform::tmxInt(object, "x")),
                         static_cast<float>(platform::tmxInt(object, "y")));
        const std::string name = platform::tmxString(object, "name");
        const std::string type = platform::tmxString(object, "type");
        if (name == "points") {
            if (type == "start") {
                startPoint = point;
                startDirection = platform::tmxInt(object, "direction");
                ++starts;
                if (!setStartSign()) return false;
            } else if (type == "end") {
                endPoint = point;
                ++ends;
            } else if (type == "waypoint") {
                wayPoints.emplace_back(point, platform::tmxInt(object, "direction"), platform::tmxInt(object, "order"));
            }
        } else if (name == "obstacle") {
            const std::string fault = levelrules::obstacleTypeFault(type, platform::tmxString(object, "id"));
            if (!fault.empty()) {
                platform::logWarning(levelrules::refusal(getTMXFileName(), fault));
                return false;
            }
            Obstacle* obstacle = Obstacle::create();
            obstacle->initPos(point);
            if (platform::tmxInt(object, "turretObj") == 1) obstacle->givesTurret = true;
            obstacle->initType(obstacleTypeByName(type));
            obstacle->setPosition(point);
            obstacleArray.pushBack(obstacle);
            addChild(obstacle, kObstacleZOrder);
            obstacle->launchObstacle();
        } else if (name == "present" && type == "turret") {
            if (static_cast<int>(presentTurretPoints.size()) >= kMaxPresentTurrets) {
                platform::logWarning(getTMXFileName() +
                                     ": more than 10 turrets present from the start; the rest are left out");
                continue;
            }
            presentTurretTypes[presentTurretPoints.size()] = platform::tmxInt(object, "turretType", -1);
            presentTurretPoints.push_back(point);
        }
    }
    const std::string roadFault = levelrules::roadEndsFault(starts, ends);
    if (!roadFault.empty()) {
        platform::logWarning(levelrules::refusal(getTMXFileName(), roadFault));
        return false;
    }
    if (!obstacleArray.empty()) chooseBonusCarriers();
    // Maps give every waypoint its own order; a stable sort keeps equal ones as they were written.
    std::stable_sort(wayPoints.begin(), wayPoints.end());
    gorvoRect = platform::Rect(endPoint.x - 20, endPoint.y - 20, 40, 40);
    return true;
}

void TivTMXTiledMap::chooseBonusCarriers()
{
    auto choose = [this](auto qualifies) -> Obstacle* {
        std::vector<Obstacle*> candidates;
        for (Obstacle* obstacle : obstacleArray)
            if (qualifies(*obstacle)) candidates.push_back(obstacle);
        if (candidates.empty()) return nullptr;
        return candidates[static_cast<std::size_t>(getRand(0, static_cast<int>(candidates.size()) - 1))];
    };
    if (Obstacle* prop = choose([](const Obstacle& o) { return !o.givesTurret; })) prop->givesProp = true;
    if (Obstacle* item = choose([](const Obstacle& o) { return !o.givesTurret && !o.givesProp; }))
        item->givesCollection = true;
}

void TivTMXTiledMap::setGorvo()
{
    gorvo = Gorvo::create();
    if (gorvo) {
        gorvo->setPosition(endPoint);
        addChild(gorvo, 4);
    }
    hpIcon = platform::Sprite::createWithSpriteFrameName("HP.png");
    if (hpIcon) {
        hpIcon->setPosition(endPoint.x + 64, endPoint.y);
        addChild(hpIcon, 4);
    }
    hpLabel = platform::Label::create("10", "Arial", 20);
    hpLabel->setPosition(endPoint.x + 75, endPoint.y);
    addChild(hpLabel, 5);
    const Vec2 hpTile = postionToTileGL(Vec2(endPoint.x + 70, endPoint.y));
    const int c = static_cast<int>(hpTile.x), r = static_cast<int>(hpTile.y);
    if (c >= 0 && c < kGridColumns && r >= 0 && r < kGridRows) tileState[c][r] = TILE_BLOCKED;
}

bool TivTMXTiledMap::setStartSign()
{
    if (!isDirection(startDirection)) {
        platform::logWarning(getTMXFileName() + ": the start direction is " + std::to_string(startDirection) +
                             ", not 1..4; this level will not start");
        return false;
    }
    if (startSign) return true;  // a second start object moves the start but keeps the one sign
    createArrow();
    startSign = platform::Sprite::create("sign.png");
    if (!startSign) startSign = platform::Sprite::create();
    startSign->setScale(0.5f);
    startSign->setPosition(startSignSpot(startPoint));
    addChild(startSign, 1);
    startEffect = platform::Sprite::create();
    startEffect->setPosition(startPoint);
    addChild(startEffect, kArrowZOrder);
    return true;
}

void TivTMXTiledMap::createArrow()
{
    struct ArrowLook {
        const char* file;
        Vec2 step[3];
    };
    static const ArrowLook kLooks[4] = {
        {"arrow4.png", {{0, 50}, {0, 68}, {0, 86}}},
        {"arrow1.png", {{50, 0}, {68, 0}, {86, 0}}},
        {"arrow2.png", {{0, -45}, {0, -63}, {0, -81}}},
        {"arrow3.png", {{-50, 0}, {-68, 0}, {-86, 0}}},
    };
    const ArrowLook& look = kLooks[startDirection - 1];
    const Vec2 signShift = startSignSpot(startPoint) - startPoint;
    platform::Sprite** arrows[3] = {&arrow1, &arrow2, &arrow3};
    for (int i = 0; i < 3; ++i) {
        platform::Sprite* arrow = platform::Sprite::create(look.file);
        if (!arrow) arrow = platform::Sprite::create();
        arrow->setPosition(startPoint + signShift + look.step[i]);
        arrow->setVisible(false);
        addChild(arrow, kArrowZOrder);
        *arrows[i] = arrow;
    }
    auto show = [](platform::Sprite* arrow) {
        return platform::CallFunc::create([arrow] { arrow->setVisible(true); });
    };
    // The arrows are children of the map; the cycle drops them one by one.
    // The action runs on the map, so the arrow members it clears outlive it.
    auto drop = [](platform::Sprite*& arrow) {
        return platform::CallFunc::create([&arrow] {
            if (arrow) arrow->removeFromParent();
            arrow = nullptr;
        });
    };
    runAction(platform::Sequence::create(
        show(arrow1), platform::DelayTime::create(0.3f), show(arrow2), platform::DelayTime::create(0.25f), show(arrow3),
        platform::DelayTime::create(0.2f), drop(arrow1), platform::DelayTime::create(0.15f), drop(arrow2),
        platform::DelayTime::create(0.15f), drop(arrow3), platform::CallFunc::create([this] { finishArrowCycle(); })));
}

bool TivTMXTiledMap::isStartHeldByTutorial() const
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    if (!gameLayer || global.getCurrentTheme() != 1 || global.getCurrentLevel() != 1) return false;
    return gameLayer->getFirstShowHelp() != 1 && (gameLayer->isBuildHintShown() || !gameLayer->isUpgradeStepDone());
}

void TivTMXTiledMap::finishArrowCycle()
{
    const bool advanced = !isStartHeldByTutorial();
    if (advanced) ++startCounter;
    if (advanced && startCounter == 2) initTouchableTileAnimation();
    if (startCounter <= kLastArrowCycle) scheduleOnce([this](float) { createArrow(); }, 0.2f, "nextArrowCycle");
}
