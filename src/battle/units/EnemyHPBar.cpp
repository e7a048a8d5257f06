// The health bar's two pictures and its hides.
#include "battle/units/EnemyHPBar.h"

#include "battle/units/BarHideCountdown.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"

// Draws a health bar from two sprites, with the fill laid over the background and scaled sideways
// to the fraction given. The hides wait in one countdown action that runs on the bar itself. New
// hides reach it through hides(), which starts it again if it has been stopped.
EnemyHPBar* EnemyHPBar::create() { return platform::makeAutoreleased<EnemyHPBar>(); }

bool EnemyHPBar::init()
{
    background = platform::Sprite::createWithSpriteFrameName("EnemyHPBg.png");
    if (!background) return false;
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    setContentSize(background->getContentSize());
    addChild(background, 0);
    bar = platform::Sprite::createWithSpriteFrameName("EnemyHP.png");
    if (!bar) return false;
    bar->setAnchorPoint({0, 0});
    bar->setPosition(0, 0);
    addChild(bar, 1);
    setAnchorPoint({0.5f, 0.5f});
    countdown = BarHideCountdown::create(kShowFrames);
    return true;
}

void EnemyHPBar::setHP(float fraction) { bar->setScaleX(fraction); }

float EnemyHPBar::getShownFraction() const { return bar->getScaleX(); }

BarHideCountdown& EnemyHPBar::hides()
{
    // Stopped with the bar's other actions (a clean-up): what waited went with it.
    if (!countdown->getTarget()) {
        // Cleared before the restart, or entries from before the stop would count on in the new
        // run.
        countdown->dropPending();
        runAction(countdown.get());
    }
    return *countdown;
}

void EnemyHPBar::showForAWhile()
{
    hides().dropPending();
    setVisible(true);
    hides().hideLater();
}

void EnemyHPBar::hideLater() { hides().hideLater(); }

// Goes straight to the countdown, as hides() would start a stopped one just to empty it.
void EnemyHPBar::cancelHides() { countdown->dropPending(); }

// A stopped countdown may still hold entries that will not come due, so it must also have a
// target.
bool EnemyHPBar::hasHideWaiting() const { return countdown->getTarget() && countdown->hasPending(); }
