// The obstacle table and an obstacle's set-up.
#include "battle/units/Obstacle.h"

#include "battle/units/EnemyHPBar.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Animate.h"
#include "platform/actions/RepeatForever.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

namespace {

// Turns a type number or a map's type name into a row of this table, and builds an obstacle from
// that row. initType takes the row's size in tiles, health and frame name, then hangs the picture,
// death sprite, health bar and focus marker on the node. launchObstacle starts the per-frame
// updates, so the type and the position must both be set before it runs. The row's index is the
// type number, so reordering rows renumbers the types.
const ObstacleKind kKinds[kObstacleTypeCount] = {
    {"bigHouse", 2, 2, 1500, 1},      {"bigStone", 2, 1, 750, 1},
    {"bigTree", 2, 2, 1200, 1},       {"flower", 1, 1, 300, 1},
    {"pool", 2, 1, 750, 1},           {"smallStone", 1, 1, 300, 1},
    {"smallTree", 2, 2, 900, 1},      {"stump", 1, 1, 300, 1},
    {"bigIce", 2, 2, 1000, 2},        {"iceHouse", 2, 2, 1500, 2},
    {"iceStone", 1, 1, 350, 2},       {"iceTree", 1, 1, 300, 2},
    {"penguin1", 2, 2, 750, 2},       {"penguin2", 1, 1, 500, 2},
    {"smallIce", 1, 1, 450, 2},       {"snowman", 1, 2, 900, 2},
    {"squareBlock", 2, 1, 550, 3},    {"pyramid", 2, 2, 1200, 3},
    {"bigYellowStone", 2, 1, 800, 3}, {"skull", 2, 1, 800, 3},
    {"cactusBall", 1, 1, 500, 3},     {"cactus", 2, 2, 1200, 3},
    {"bigCactus", 2, 2, 1200, 3},     {"greenCactus", 1, 1, 550, 3},
    {"redBox", 1, 1, 550, 3},         {"yellowBox", 1, 1, 550, 3},
    {"greenBox", 1, 1, 550, 3},       {"littleYellowStone", 1, 1, 650, 3},
    {"bigWhiteCloud", 2, 1, 900, 4},  {"cloudTree", 2, 2, 1200, 4},
    {"hotBalloon", 2, 2, 1500, 4},    {"littleWhiteCloud", 1, 1, 550, 4},
    {"plane", 2, 1, 900, 4},          {"UFO", 1, 1, 800, 4},
    {"umbrella", 1, 1, 550, 4},       {"skyRainbow", 2, 2, 1200, 4},
    {"skySunshine", 2, 1, 900, 4},
};

}  // namespace

const ObstacleKind* obstacleKind(ObstacleType type)
{
    if (type < 0 || type >= kObstacleTypeCount) return nullptr;
    return &kKinds[type];
}

// An exact, case-sensitive scan that returns the row index: "pool" gives 4. A failed lookup can go
// straight to initType, which builds nothing for -1.
ObstacleType obstacleTypeByName(const std::string& name)
{
    for (int type = 0; type < kObstacleTypeCount; ++type)
        if (name == kKinds[type].name) return type;
    return -1;
}

Obstacle* Obstacle::create() { return platform::makeAutoreleased<Obstacle>(); }

// Drawn over the other obstacles while it is the focus target.
Obstacle::Obstacle() : BattleTarget(5, 4) {}

bool Obstacle::init() { return true; }

void Obstacle::initType(ObstacleType type)
{
    const ObstacleKind* kind = obstacleKind(type);
    // obstacleType keeps its initial -1 here, so hasType() stays false and the damage entries
    // ignore this obstacle.
    if (!kind) return;
    fullHP = 100;
    obstacleType = type;
    tileWidth = kind->tileWidth;
    tileHeight = kind->tileHeight;
    body = platform::Sprite::createWithSpriteFrameName(std::string(kind->name) + ".png");
    if (!body) body = platform::Sprite::create();  // the warning named the frame; the tiles still count
    bodySize = body->getContentSize();
    setContentSize(bodySize);
    // With the lower left corner as anchor, the node's position is the picture's corner, which
    // getRect and hitRect take as their origin.
    body->setAnchorPoint({0, 0});
    addChild(body, 0);
    setAnchorPoint({0, 0});

    deathSprite = platform::Sprite::create();
    deathSprite->setPosition(bodySize.width / 2, bodySize.height / 2);
    addChild(deathSprite, 1);
    hpBar = EnemyHPBar::create();
    if (hpBar) {
        hpBar->setPosition(bodySize.width / 2, bodySize.height + 5);
        hpBar->setVisible(false);
        addChild(hpBar, 600);
    }
    // fullHP also sets the reward in coinReward: a bigHouse with 1500 pays 200.
    hp = fullHP = kind->health;

    convergeSign = platform::Sprite::createWithSpriteFrameName("converge.png");
    if (convergeSign) {
        // Half the sign's height is added because the position is that of its centre: a picture
        // 100 high and a sign 40 high give 100 + 10 + 20 = 130.
        convergeRestY = bodySize.height + 10 + convergeSign->getContentSize().height / 2;
        convergeSign->setPosition(bodySize.width / 2, convergeRestY);
        convergeSign->setVisible(false);
        addChild(convergeSign, 700);
        if (platform::Animate* marker = AnimationManager::getInstance()->createAnimate(ANIMATION_FOCUS_MARKER))
            convergeSign->runAction(platform::RepeatForever::create(marker));
    }
    loadHitAnimations(bodyCentre());
}

void Obstacle::launchObstacle()
{
    // A copy taken once: moving the obstacle later leaves hitRect behind, while getRect follows
    // the current position.
    hitRect = platform::Rect(getPosition(), bodySize);
    if (hasType()) scheduleUpdate();  // one of no known type takes no part in the battle
}

platform::Rect Obstacle::getRect() const
{
    const platform::Vec2& p = getPosition();
    // A 100 by 50 picture at (200, 100) gives an 80 by 40 rectangle at (210, 105).
    return platform::Rect(p.x + 0.1f * bodySize.width, p.y + 0.1f * bodySize.height, 0.8f * bodySize.width,
                          0.8f * bodySize.height);
}

void Obstacle::setConvergeVisible(bool visible)
{
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/shootselect.mp3");
    setConvergeVisibleAndZOrder(visible);
}
