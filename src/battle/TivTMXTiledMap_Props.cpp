// The five props on the map (freeze, tornado, bomb, attack speed, heal), the tornado and bomb
// passes of the step, and the screen shake. An enemy already dying is never caught, frozen or
// bombed: its death animation runs and it pays for itself once.
#include "battle/TivTMXTiledMap.h"

#include <algorithm>

#include "battle/BattleTrace.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "framework/MotionSetting.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

#include <algorithm>

#include <cstdio>
#include <string>
#include <vector>

using platform::Vec2;

namespace {
// Each prop's entry method returns false when the prop is refused and true when it is used up,
// even if its picture cannot be loaded. Freeze and attack speed act on the spot, while bomb and
// tornado only leave state behind (bombPending with bombCentre, and tornadoArray) that
// updateDiedBomb and updateDiedTornado turn into kills. A frozen enemy and its ice are separate
// children of the map, tied together by one number that is the enemy's freeze number and the
// sprite's tag. canBeTaken is the common test before an enemy is frozen, thawed, caught or bombed.
constexpr int kFreezeZOrder = 20;
constexpr int kTornadoZOrder = 15;
constexpr int kBombZOrder = 600;
constexpr int kHealZOrder = 10;
constexpr int kRingZOrder = 1;
// Lets a new shake find and stop the one still running on the map.
constexpr int kShakeTag = 13579;
constexpr float kFreezeSeconds = 5.0f;
// Names the thaw timer, so that a second freeze can cancel the first one's.
const char* const kUnfreezeKey = "removeFreezeEnemy";
// Tornadoes leave the band -300 < x < 1100.
constexpr float kTornadoLeftEdge = -300, kTornadoRightEdge = 1100;

void playSound(const char* file) { korvanel::TivAudioManager::sharedTivAudioManager()->playSound(file); }

// The frames of a prop's picture files, `pattern` holding one %d (or %02d) for 1..count.
platform::Animation* fileAnimation(const char* pattern, int count, float delay)
{
    // Numbering starts at 1, so "propfreeze/tornado%02d.png" with a count of 8 loads tornado01 to
    // tornado08. A name longer than 95 characters would be cut off by snprintf.
    platform::Animation* animation = platform::Animation::create();
    char name[96];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        animation->addSpriteFrameWithFile(name);
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

platform::Rect enemyRect(const Enemy* enemy)
{
    const platform::Size size = enemy->getContentSize();
    const Vec2 p = enemy->getPosition();
    // The position is taken as the enemy's centre: a 40 by 60 enemy at (200, 100) gives a
    // rectangle whose lower left corner is (180, 70).
    return platform::Rect(p.x - size.width / 2, p.y - size.height / 2, size.width, size.height);
}

bool canBeTaken(const Enemy* enemy) { return enemy->getStatus() == STATUS_LIVE && enemy->isAlive(); }
}  // namespace

bool TivTMXTiledMap::propFreezeEnemy()
{
    if (battleOver) return false;
    playSound("music/prop_freeze.mp3");
    battletrace::propUsed("freeze", 0, 0);
    freezing = true;
    if (enemyArray.empty()) {
        freezing = false;
        return true;  // used up with nothing to hold
    }
    // Ends up as the highest number in use, and the loop below counts on from it: if one enemy
    // holds kFrozenMark + 3, the next one frozen gets kFrozenMark + 4.
    int mark = Enemy::kFrozenMark;
    // Numbers go on after those of enemies still frozen, so that no two sprites share a tag.
    for (Enemy* enemy : enemyArray) mark = std::max(mark, enemy->getFreezeNumber());
    for (Enemy* enemy : enemyArray) {
        // A second freeze restarts the time; who is frozen already stays frozen once, not twice.
        if (!canBeTaken(enemy) || enemy->getFreezeNumber() > Enemy::kFrozenMark) continue;
        ++mark;
        enemy->freezeEnemy();
        // The enemy keeps the number its ice is tagged with, as that is the only way
        // removeFreezeEnemy and the tornado find the sprite again.
        enemy->setFreezeNumber(mark);
        createFreeze(enemy->getPositionX(), enemy->getPositionY(), mark);
    }
    // Without this the older timer would thaw everyone too soon. A second freeze 3 seconds after
    // the first now ends for all of them at second 8, not at second 5.
    unschedule(kUnfreezeKey);
    scheduleOnce([this](float) { removeFreezeEnemy(); }, kFreezeSeconds, kUnfreezeKey);
    return true;
}

void TivTMXTiledMap::createFreeze(float x, float y, int tag)
{
    platform::Sprite* ice = platform::Sprite::create("propfreeze/PropFreeze_01.png");
    if (!ice) return;
    ice->setScale(0.5f);
    ice->setTag(tag);
    ice->setPosition(x, y - 10);
    addChild(ice, kFreezeZOrder);
    // The animation runs once, for 15 * 0.1 = 1.5 seconds, and does not remove the ice, which
    // stays until it is taken away by its tag.
    ice->runAction(platform::Animate::create(fileAnimation("propfreeze/PropFreeze_%02d.png", 15, 0.1f)));
}

void TivTMXTiledMap::removeFreezeEnemy()
{
    freezing = false;
    int number = 100;
    for (Enemy* enemy : enemyArray) {
        if (!canBeTaken(enemy) || enemy->getFreezeNumber() <= Enemy::kFrozenMark) continue;
        enemy->removefreezeEnemy();
        removeChildByTag(enemy->getFreezeNumber(), true);
        enemy->setFreezeNumber(++number);
    }
}

bool TivTMXTiledMap::createPropTornado(float x, float y)
{
    if (battleOver) return false;
    playSound("music/prop_cyclone.mp3");
    battletrace::propUsed("tornado", static_cast<int>(x), static_cast<int>(y));
    platform::Sprite* tornado = platform::Sprite::create("propfreeze/tornado01.png");
    if (!tornado) return true;
    tornado->setScale(0.5f);
    // With the anchor in the lower left corner, the tornado's position is that corner, and
    // updateDiedTornado measures its catching area from there.
    tornado->setAnchorPoint(Vec2(0, 0));
    tornado->setPosition(x - 75, y - 22);
    addChild(tornado, kTornadoZOrder);
    tornado->runAction(platform::RepeatForever::create(
        platform::Animate::create(fileAnimation("propfreeze/tornado%02d.png", 8, 0.1f))));
    // The flight takes 6 seconds from wherever it starts, so a tornado set further right moves
    // faster: used at x = 900 it starts at 825 and covers 1125 units, about 188 a second. Arriving
    // exactly on the left edge is enough for updateDiedTornado to remove it.
    tornado->runAction(platform::MoveTo::create(6.0f, Vec2(kTornadoLeftEdge, y - 22)));
    tornadoArray.pushBack(tornado);
    shakeScreen(2);
    return true;
}

void TivTMXTiledMap::updateDiedTornado()
{
    // Tornadoes and enemies are first collected and only taken out of their arrays after the
    // loops, since erasing while iterating would break the iteration.
    std::vector<platform::Sprite*> leaving;
    std::vector<std::pair<Enemy*, platform::Sprite*>> caught;
    for (platform::Sprite* tornado : tornadoArray) {
        const Vec2 p = tornado->getPosition();
        if (p.x <= kTornadoLeftEdge || p.x >= kTornadoRightEdge) {
            leaving.push_back(tornado);  // a tornado on its way out catches no one any more
            continue;
        }
        const platform::Size size = tornado->getContentSize();
        const platform::Rect area(p.x + size.width / 3, p.y, size.width / 2, size.height / 2);
        for (Enemy* enemy : enemyArray) {
            if (!canBeTaken(enemy) || !enemyRect(enemy).intersectsRect(area)) continue;
            bool taken = false;
            // Where two tornadoes overlap, the first in tornadoArray gets the enemy. A second
            // entry would pay for it and count it twice.
            for (const auto& entry : caught) taken = taken || entry.first == enemy;
            if (taken) continue;
            caught.emplace_back(enemy, tornado);
            tornadoCaughtArray.pushBack(enemy);
        }
    }
    for (platform::Sprite* tornado : leaving) {
        // Holds the sprite through both removals, which might otherwise release the last reference
        // before removeFromParent is called.
        platform::RefPtr<platform::Sprite> keep(tornado);
        tornadoArray.eraseObject(tornado);
        tornado->removeFromParent(true);
    }
    for (const auto& [enemy, tornado] : caught) {
        platform::RefPtr<Enemy> keep(enemy);
        if (enemy->getFreezeNumber() > Enemy::kFrozenMark) {
            // The ice is a child of the map and would not disappear along with the enemy.
            removeChildByTag(enemy->getFreezeNumber(), true);
            enemy->setFreezeNumber(100);
        }
        enemyArray.eraseObject(enemy);
        // Has to come before the enemy leaves the map, because it reads the enemy's type and
        // position for the coins and the copy.
        createEnemyTornadoSprite(enemy, tornado);
        // The focus must not go on pointing at an enemy that is out of the battle.
        if (enemy == focusEnemy) clearFocusEnemy();
        battletrace::enemyKilled(*enemy, -1, "tornado");
        enemy->setState(STATUS_DEAD);
        enemy->removeFromParent(true);
    }
}

void TivTMXTiledMap::createEnemyTornadoSprite(Enemy* enemy, platform::Sprite* tornado)
{
    // Paid first, so that the player gets the coins even if the copy cannot be created.
    addCoinNumByEnemyType(enemy);
    // The copy is only a picture of the enemy's walk whirling in the tornado: a real enemy would
    // walk, be shot at and keep a spare of the pool for as long as the tornado lasts.
    platform::Animation* walk =
        AnimationManager::getInstance()->getAnimation(static_cast<TivAnimationType>(enemy->getEnemyType()));
    platform::Sprite* copy = platform::Sprite::create();
    if (!copy) return;
    if (walk) copy->runAction(platform::RepeatForever::create(platform::Animate::create(walk)));
    // The tornado is shown at half size and its children shrink with it, so 2.0 * 0.5 brings the
    // copy back to normal size.
    copy->setScale(2.0f);
    copy->setPosition(enemy->getPosition() - tornado->getPosition());
    tornado->addChild(copy, 2);
    const platform::Size size = tornado->getContentSize();
    const float w = size.width, h = size.height;
    // The time grows with the distance, which keeps the pull at an even speed: 350 units take half
    // a second.
    const float t = copy->getPosition().length() / 700.0f;
    // The copy is drawn to the foot of the funnel while shrinking to 2.0 * 0.4 = 0.8, and then the
    // callback starts the endless climb. These actions run on the copy itself, so the captured
    // pointer is valid whenever they fire.
    copy->runAction(platform::Sequence::create(
        platform::Spawn::create(platform::ScaleBy::create(t, 0.4f), platform::MoveTo::create(t, Vec2(0, 0.1f * h)),
                                platform::RotateBy::create(t, 360)),
        platform::CallFunc::create([copy, w, h] {
            // Up the funnel in eight swings, in front of it and behind by turns, for as long as it lasts.
            std::vector<platform::FiniteTimeAction*> cycle;
            const float heights[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
            for (int i = 0; i < 8; ++i) {
                cycle.push_back(platform::MoveTo::create(0.3f, Vec2(i % 2 == 0 ? w : 0, heights[i] * h)));
                // After each swing to the right the copy moves in front of the funnel, and after
                // each swing to the left behind it, as a negative order draws a child below its
                // parent.
                const int z = i % 2 == 0 ? 1 : -1;
                cycle.push_back(platform::CallFunc::create([copy, z] { copy->setLocalZOrder(z); }));
            }
            // Eight swings of 0.3 seconds make 2.4 seconds, and 2880 degrees are eight full turns,
            // so the copy spins once per swing and both loops stay in step.
            copy->runAction(platform::RepeatForever::create(platform::RotateBy::create(2.4f, 2880)));
            copy->runAction(platform::RepeatForever::create(platform::Sequence::create(cycle)));
        })));
}

bool TivTMXTiledMap::createPropBomb(float x, float y)
{
    if (battleOver) return false;
    // Nothing is hit here: the next updateDiedBomb does the damage, while the blast below is only
    // a picture that removes itself.
    bombPending = true;
    bombCentre = Vec2(x, y);
    playSound("music/bombsnd.wav");
    battletrace::propUsed("bomb", static_cast<int>(x), static_cast<int>(y));
    if (platform::Sprite* blast = platform::Sprite::create("propfreeze/bomb01.png")) {
        blast->setAnchorPoint(Vec2(0, 0));
        blast->setPosition(x - 200, y - 181);
        addChild(blast, kBombZOrder);
        blast->runAction(
            platform::Sequence::create(platform::Animate::create(fileAnimation("propfreeze/bomb%02d.png", 8, 0.2f)),
                                       platform::RemoveSelf::create()));
    }
    return true;
}

void TivTMXTiledMap::updateDiedBomb()
{
    if (!bombPending) return;
    // Cleared before the damage is dealt, so that one bomb strikes in one pass only.
    bombPending = false;
    // A bomb at (400, 300) covers x from 300 to 500 and y from 200 to 400, and an enemy merely
    // touching that square is hit.
    const platform::Rect square(bombCentre.x - 100, bombCentre.y - 100, 200, 200);
    // The loop walks a copy, so that destroy() may change enemyArray without breaking the
    // iteration.
    const std::vector<Enemy*> enemies = enemyArray.raw();
    for (Enemy* enemy : enemies)
        if (canBeTaken(enemy) && enemyRect(enemy).intersectsRect(square)) enemy->destroy();
}

bool TivTMXTiledMap::improveAttackSpeed()
{
    if (battleOver) return false;
    battletrace::propUsed("attack_speed", 0, 0);
    // Switches only the turrets standing now. Their growth and rings are handled separately by
    // improveAttackSpeedState.
    for (TurretBase* turret : turretArray) turret->changeToSpeed2xProp();
    return true;
}

void TivTMXTiledMap::improveAttackSpeedState()
{
    // Drops rings left from an earlier use, so that a repeat does not stack two under one turret.
    restoreAttackSpeedRings();
    for (TurretBase* turret : turretArray) {
        turret->runAction(platform::ScaleTo::create(1.0f, 1.2f));
        platform::Sprite* ring = platform::Sprite::create("propfreeze/turretzt.png");
        if (!ring) continue;
        const float scales[] = {0.8f, 0.9f, 1.0f};
        // The clamp keeps the index inside the three scales: level 0 gets 0.8, and anything from 2
        // up gets 1.0.
        ring->setScale(scales[std::clamp(static_cast<int>(turret->getTurretLevel()), 0, 2)]);
        ring->setPosition(turret->getPosition());
        addChild(ring, kRingZOrder);
        ring->runAction(platform::RepeatForever::create(platform::RotateBy::create(1.5f, 360)));
        attackSpeedRings.pushBack(ring);
    }
}

void TivTMXTiledMap::restoreAttackSpeed()
{
    for (TurretBase* turret : turretArray) turret->changeToSpeed1xProp();
}

void TivTMXTiledMap::restoreAttackSpeedState()
{
    // Undoes the growth to 1.2 from improveAttackSpeedState over the same one second.
    for (TurretBase* turret : turretArray) turret->runAction(platform::ScaleTo::create(1.0f, 1.0f));
    restoreAttackSpeedRings();
}

void TivTMXTiledMap::restoreAttackSpeedRings()
{
    // The rings are children of the map, so emptying the list alone would leave them on screen.
    for (platform::Sprite* ring : attackSpeedRings) ring->removeFromParent(true);
    attackSpeedRings.clear();
}

bool TivTMXTiledMap::addGorvoHP()
{
    // The crop's starting health is its most: a heal at full health is refused (the prop is kept),
    // and a drop that lands on a crop healed meanwhile adds nothing.
    if (battleOver || sugarHP >= kFullCropHealth) return false;
    battletrace::propUsed("heal", 0, 0);
    platform::Sprite* drop = platform::Sprite::create("propfreeze/blood01.png");
    if (!drop) {
        // With no drop to wait for, the health is added at once.
        setSugarHP(std::min(sugarHP + 1, kFullCropHealth));
        return true;
    }
    drop->setPosition(endPoint.x + 17, endPoint.y - 22);
    addChild(drop, kHealZOrder);
    // The health arrives when the drop has played out, after 7 * 0.1 = 0.7 seconds, and sugarHP is
    // read at that moment, so damage taken meanwhile is counted.
    drop->runAction(
        platform::Sequence::create(platform::Animate::create(fileAnimation("propfreeze/blood%02d.png", 7, 0.1f)),
                                   platform::CallFunc::create([this] {
                                       // A battle lost while the drop falls stays lost.
                                       if (!battleOver) setSugarHP(std::min(sugarHP + 1, kFullCropHealth));
                                   }),
                                   platform::RemoveSelf::create()));
    return true;
}

void TivTMXTiledMap::shakeScreen(float d)
{
    if (korvanel::isMotionReduced()) return;
    // Two shakes at once would both set the map's position, so the newer one replaces the older.
    stopActionByTag(kShakeTag);
    // The targets are absolute, so the shake swings around (0, 0) and ends there, even when it
    // took over from one stopped halfway.
    platform::Sequence* once = platform::Sequence::create(
        platform::MoveTo::create(0.05f, Vec2(d, 0)), platform::MoveTo::create(0.05f, Vec2(-d, 0)),
        platform::MoveTo::create(0.05f, Vec2(0, d)), platform::MoveTo::create(0.05f, Vec2(0, -d)),
        platform::MoveTo::create(0.05f, Vec2(0, 0)));
    // One round is five moves of 0.05 seconds, so 4 * 5 rounds of 0.25 seconds last 5 seconds.
    platform::Action* shake = platform::Repeat::create(platform::Repeat::create(once, 4), 5);
    shake->setTag(kShakeTag);
    runAction(shake);
}
