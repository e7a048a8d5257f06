// The collection-item column: building it from the theme's pictures and counts, its slides, and
// storing an item won.
#include "screens/battle/LayerBonus.h"

#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/menus/MenuKit.h"

#include <string>

using platform::Vec2;

namespace {
// Heights run from the top row down and are indexed by k - 1, as items are numbered from 1.
const float kRowHeights[LayerBonus::kItems] = {410, 335, 270, 205, 140};
// Each count stands below its icon: 40 lower in the first row, 30 lower in the others.
const float kCountHeights[LayerBonus::kItems] = {370, 305, 240, 175, 110};
// The hidden positions lie left of x = 0; only x differs between shown and hidden, so a slide is
// purely horizontal.
constexpr float kIconShownX = 32, kIconHiddenX = -52, kCountShownX = 35, kCountHiddenX = -55;
constexpr float kSlideSeconds = 0.15f, kStagger = 0.08f;
constexpr int kIconZ = 1, kButtonZ = 2, kCountZ = 3;
// The tab pictures are 40 x 52; a finger wants at least 56 x 88.
constexpr float kTabScale = 1.7f;
// The slide-out tab, grown, stays clear of the prop bar.
constexpr float kTabLift = 16;

// No range check here: k must be 1 to kItems, or the table is read out of bounds.
Vec2 countShownAt(int k) { return Vec2(kCountShownX, kCountHeights[k - 1]); }
Vec2 countHiddenAt(int k) { return Vec2(kCountHiddenX, kCountHeights[k - 1]); }

// Themes 5 to 8 show the pictures of themes 1 to 4.
int pictureTheme(int theme) { return theme > 4 ? theme - 4 : theme; }

// Theme 6, item 3 gives "bonusSprite23.png": the theme is folded to 2 first, then the item number
// follows it.
std::string itemPicture(int theme, int k)
{
    return "bonusSprite" + std::to_string(pictureTheme(theme)) + std::to_string(k) + ".png";
}
}  // namespace

LayerBonus* LayerBonus::create() { return platform::makeAutoreleased<LayerBonus>(); }

platform::Scene* LayerBonus::scene() { return menus::sceneHolding(create()); }

Vec2 LayerBonus::iconShownAt(int k) { return Vec2(kIconShownX, kRowHeights[k - 1]); }
Vec2 LayerBonus::iconHiddenAt(int k) { return Vec2(kIconHiddenX, kRowHeights[k - 1]); }

// With the present numbers the area runs from y = 90 to 445 and is 72 wide (40 * 1.7 + 4).
platform::Rect LayerBonus::columnArea()
{
    // From under the lowest count to over the highest icon, as wide as the grown tab.
    const float bottom = kCountHeights[kItems - 1] - 20, top = kRowHeights[0] + 35;
    return platform::Rect(0, bottom, 40 * kTabScale + 4, top - bottom);
}

bool LayerBonus::init()
{
    if (!platform::Layer::init()) return false;
    // The frames must be in the cache before the loop below asks for item pictures by frame name.
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bonus.plist");
    theme = GameGlobal::sharedGlobal().getCurrentTheme();
    for (int k = 1; k <= kItems; ++k) {
        icons[k - 1] = menus::frameSprite(itemPicture(theme, k));
        icons[k - 1]->setPosition(iconHiddenAt(k));
        addChild(icons[k - 1], kIconZ);
        counts[k - 1] = TivNumber2::create(getBounsNumber(k), 16, 42, 37, 2);
        counts[k - 1]->setScale(0.7f);
        counts[k - 1]->setPosition(countHiddenAt(k));
        addChild(counts[k - 1], kCountZ);
    }
    // The tabs stand whole against the left edge, big enough for a thumb; the panel starts closed
    // (clear of the road's start), its slide-in tab showing.
    auto tab = [](const char* file, platform::MenuItem::Callback callback, float y) {
        platform::MenuItemSprite* item = menus::fileButton(file, file, std::move(callback));
        item->setScale(kTabScale);
        // Half the grown width as the centre's x puts the tab's left edge on x = 0: a 40 wide
        // picture is centred at 34.
        return menus::menuWith(item, Vec2(item->getContentSize().width * kTabScale / 2, y));
    };
    slideOut = tab("propfreeze/bonusleftbtn.png", [this](platform::Ref* sender) { moveleftFun(sender); }, 56 + kTabLift);
    slideOut->setVisible(false);
    addChild(slideOut, kButtonZ);
    slideIn = tab("propfreeze/bonusrightbtn.png", [this](platform::Ref* sender) { moverightFun(sender); }, 256);
    addChild(slideIn, kButtonZ);
    schedule([this](float dt) { bonusRightAction(dt); }, "bonusRightAction", 2.5f);
    // Started once by hand, so that the first wobble does not wait for the timer's first 2.5 s.
    bonusRightAction(0);
    return true;
}

// Opens the column. The slide-in tab is hidden at once and the slide-out tab appears only when the
// last icon has arrived, so neither can be tapped during the slide.
void LayerBonus::bonusMoveRight()
{
    slideIn->setVisible(false);
    for (int k = 1; k <= kItems; ++k) {
        const float delay = kStagger * static_cast<float>(k);
        // Drops a slide still under way, along with its closing callback; otherwise two moves
        // would pull at the same node and the wrong tab could appear at the end.
        icons[k - 1]->stopAllActions();
        counts[k - 1]->stopAllActions();
        // The last item has the longest delay, so its arrival ends the whole slide: item 5 starts
        // after 0.40 s and lands at 0.55 s.
        platform::FiniteTimeAction* last =
            k == kItems ? platform::CallFunc::create([this] { setLeftBtn(this); }) : nullptr;
        if (last)
            icons[k - 1]->runAction(platform::Sequence::create(
                platform::DelayTime::create(delay), platform::MoveTo::create(kSlideSeconds, iconShownAt(k)), last));
        else
            icons[k - 1]->runAction(platform::Sequence::create(
                platform::DelayTime::create(delay), platform::MoveTo::create(kSlideSeconds, iconShownAt(k))));
        counts[k - 1]->runAction(platform::Sequence::create(platform::DelayTime::create(delay),
                                                            platform::MoveTo::create(kSlideSeconds, countShownAt(k))));
    }
}

// Closes the column, the mirror of bonusMoveRight(): the slide-in tab comes back only once the
// last icon is away.
void LayerBonus::bonusMoveLeft()
{
    slideOut->setVisible(false);
    for (int k = 1; k <= kItems; ++k) {
        // The order is reversed, bottom row first: with five items, item 5 waits 0.08 s and item 1
        // waits 0.40 s, which is why item 1 carries the callback.
        const float delay = kStagger * static_cast<float>(kItems + 1 - k);
        icons[k - 1]->stopAllActions();
        counts[k - 1]->stopAllActions();
        if (k == 1)
            icons[k - 1]->runAction(platform::Sequence::create(
                platform::DelayTime::create(delay), platform::MoveTo::create(kSlideSeconds, iconHiddenAt(k)),
                platform::CallFunc::create([this] { setRightBtn(this); })));
        else
            icons[k - 1]->runAction(platform::Sequence::create(
                platform::DelayTime::create(delay), platform::MoveTo::create(kSlideSeconds, iconHiddenAt(k))));
        counts[k - 1]->runAction(platform::Sequence::create(platform::DelayTime::create(delay),
                                                            platform::MoveTo::create(kSlideSeconds, countHiddenAt(k))));
    }
}

void LayerBonus::moverightFun(platform::Ref* sender)
{
    (void)sender;
    menus::playSelectSound();
    bonusMoveRight();
}

void LayerBonus::moveleftFun(platform::Ref* sender)
{
    (void)sender;
    menus::playSelectSound();
    bonusMoveLeft();
}

void LayerBonus::setLeftBtn(platform::Node* node)
{
    (void)node;
    slideOut->setVisible(true);
}

void LayerBonus::setRightBtn(platform::Node* node)
{
    (void)node;
    slideIn->setVisible(true);
}

void LayerBonus::bonusRightAction(float dt)
{
    (void)dt;
    // The scaling acts on the menu, not on the item inside it, so ending at 1.0 leaves the item's
    // own kTabScale untouched.
    slideIn->runAction(platform::Sequence::create(
        platform::DelayTime::create(0.5f),
        platform::EaseElasticOut::create(platform::Sequence::create(platform::ScaleTo::create(0.999f, 1.0f),
                                                                    platform::ScaleTo::create(0.99f, 1.001f),
                                                                    platform::ScaleTo::create(0.999f, 1.0f)))));
}

// Read afresh from GameGlobal at each call, through the collect type that belongs to item k; the
// column keeps no count besides the number it displays.
int LayerBonus::getBounsNumber(int k) const
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    return global.getCollectItemNums(global.getCollectTypeByItemIdx(k));
}

// Adds one to the stored count and saves it, but leaves the displayed number alone:
// showBonusNumber() has to follow for the player to see it. An item number out of range changes
// nothing.
void LayerBonus::saveBounsNumber(int k)
{
    if (k < 1 || k > kItems) return;
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCollectItemNums(global.getCollectTypeByItemIdx(k), getBounsNumber(k) + 1);
    global.saveCollectItemNums(true);
}

// Shows the stored count as it is now, so it must come after saveBounsNumber() to include an item
// just won.
void LayerBonus::showBonusNumber(int k)
{
    if (k < 1 || k > kItems) return;
    counts[k - 1]->setNumberWithAnimation(getBounsNumber(k));
}

void LayerBonus::reloadBonusNumber()
{
    // Next may lead into another theme: its items are other pictures as well as other counts.
    theme = GameGlobal::sharedGlobal().getCurrentTheme();
    // Only pictures and numbers change, the numbers without animation; positions and tabs are left
    // as they are, so an open column stays open.
    for (int k = 1; k <= kItems; ++k) {
        icons[k - 1]->setSpriteFrame(itemPicture(theme, k));
        counts[k - 1]->setNumber(getBounsNumber(k));
    }
}
