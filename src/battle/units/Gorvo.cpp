// The crop's looks, its garden bed and its tap reaction.
#include "battle/units/Gorvo.h"

#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Random.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"

#include <string>

using platform::SpriteFrameCache;

// Shows the crop as one body sprite running a looped idle animation, which is picked by a look
// level of 1 to 4. setHp replaces that loop at certain health values, while showTouched plays a
// sound and a one-off reaction that ends in reset. The touching flag links those two, so a tap
// during a reaction is ignored. init must have succeeded before they are called, because they use
// the body unchecked.
Gorvo* Gorvo::create() { return platform::makeAutoreleased<Gorvo>(); }

Gorvo::Gorvo() : touchedAnimate(AnimationManager::getInstance()->createAnimate(ANIMATION_GORVO_TAP)) {}

Gorvo::~Gorvo() = default;

bool Gorvo::init()
{
    // The sheet has to be loaded first, since the frame and the body below are looked up by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gorvo.plist");
    idleFrame = SpriteFrameCache::getInstance()->getSpriteFrameByName("gorvo11.png");
    body = platform::Sprite::createWithSpriteFrameName("gorvo11.png");
    if (!body) return false;
    startIdleLoop(1);
    setContentSize(body->getContentSize());
    body->setAnchorPoint({0, 0});
    setAnchorPoint({0.5f, 0.5f});
    addChild(body);
    // The garden bed under the crop, which the road runs into; a missing bed only looks plainer.
    if (platform::SpriteFrame* bedFrame = SpriteFrameCache::getInstance()->getSpriteFrameByName("gorvobed.png")) {
        platform::Sprite* bed = platform::Sprite::createWithSpriteFrame(bedFrame);
        bed->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(bed, -1);
    }
    return true;
}

// Plays pictures 1, 2, 1 of the level at 0.2 s each, so level 2 shows gorvo21.png, gorvo22.png,
// gorvo21.png in 0.6 s. A picture that is not in the cache is left out.
platform::Animate* Gorvo::getAnimateByLevel(int level) const
{
    platform::Animation* animation = platform::Animation::create();
    for (int frame : {1, 2, 1}) {
        const std::string name = "gorvo" + std::to_string(level) + std::to_string(frame) + ".png";
        if (platform::SpriteFrame* picture = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            animation->addSpriteFrame(picture);
    }
    animation->setDelayPerUnit(0.2f);
    animation->setRestoreOriginalFrame(false);
    return platform::Animate::create(animation);
}

void Gorvo::startIdleLoop(int level)
{
    lookLevel = level;
    // With all its pictures, level 1 repeats every 3.6 s and the other levels every 1.6 s.
    const float pause = level == 1 ? 3.0f : 1.0f;
    body->runAction(platform::RepeatForever::create(
        platform::Sequence::create(getAnimateByLevel(level), platform::DelayTime::create(pause))));
}

void Gorvo::setHp(int hp)
{
    int level = 0;
    if (hp >= 10)
        level = 1;
    else if (hp == 9)
        level = 2;
    else if (hp == 6)
        level = 3;
    else if (hp == 3)
        level = 4;
    // Other values keep the running look: after 9, healths 8 and 7 stay at level 2.
    if (level == 0) return;
    body->stopAllActions();
    startIdleLoop(level);
}

void Gorvo::showTouched()
{
    if (touching) return;
    const int r = static_cast<int>(platform::nextRandomDouble() * 10);
    const char* sound = r <= 3   ? "music/other/sugar1.mp3"
                        : r <= 7 ? "music/other/sugar2.mp3"
                                 : "music/other/sugar3.mp3";
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound(sound);
    touching = true;
    // Each tap runs a copy, so the stored animation stays an unused template.
    platform::FiniteTimeAction* reaction = touchedAnimate ? touchedAnimate->clone() : nullptr;
    platform::CallFunc* done = platform::CallFunc::create([this] { reset(); });
    body->runAction(reaction ? static_cast<platform::Action*>(platform::Sequence::create(reaction, done))
                             : static_cast<platform::Action*>(done));
}

void Gorvo::reset()
{
    touching = false;
    if (idleFrame) body->setSpriteFrame(idleFrame.get());
    body->stopAllActions();
    startIdleLoop(1);
}
