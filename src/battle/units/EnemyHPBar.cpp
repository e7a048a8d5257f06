// The health bar's two pictures.
#include "battle/units/EnemyHPBar.h"

#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"

// Stacks two sprites and shows health by scaling the upper one horizontally.
EnemyHPBar* EnemyHPBar::create() { return platform::makeAutoreleased<EnemyHPBar>(); }

bool EnemyHPBar::init()
{
    background = platform::Sprite::createWithSpriteFrameName("EnemyHPBg.png");
    if (!background) return false;
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    // The node takes the background's size, so that the centred anchor set below refers to the
    // visible bar.
    setContentSize(background->getContentSize());
    addChild(background, 0);
    bar = platform::Sprite::createWithSpriteFrameName("EnemyHP.png");
    if (!bar) return false;
    bar->setAnchorPoint({0, 0});
    bar->setPosition(0, 0);
    addChild(bar, 1);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// The left edge stays put, so 0.25 leaves the left quarter; init must have succeeded first.
void EnemyHPBar::setHP(float fraction) { bar->setScaleX(fraction); }

float EnemyHPBar::getShownFraction() const { return bar->getScaleX(); }
