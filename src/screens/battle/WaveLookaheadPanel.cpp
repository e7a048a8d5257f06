// Drawing the coming wave's strip and the early call's badge.
#include "screens/battle/WaveLookaheadPanel.h"

#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"
#include "screens/menus/PlayerTexts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

using platform::Vec2;
using texts::TextId;

namespace {
// One column per kind: its picture over its count.
constexpr float kColumnWidth = 46;
constexpr float kIcon = 36;
constexpr float kTitleHeight = 18;
constexpr float kCountHeight = 18;
constexpr float kPadding = 5;
// The size is fixed, so earlyCallSize can answer before any badge is made.
const platform::Size kBadgeSize(92, 26);

platform::Label* label(TextId id, const std::string& text, platform::Color3B colour)
{
    // The font size comes from the text's own table entry, and callers have to allow for a null
    // label.
    platform::Label* line = platform::Label::create(text, texts::kFont, texts::playerText(id).fontSize);
    if (line) line->setColor(colour);
    return line;
}

// A small coloured tag with a word on it, at the icon's upper corner.
platform::Node* markTag(TextId id, platform::Color4B colour)
{
    const platform::Size box = texts::playerText(id).box;
    platform::LayerColor* tag = platform::LayerColor::create(colour, box.width, box.height);
    if (platform::Label* word = label(id, texts::text(id), {255, 255, 255})) {
        word->setPosition(box.width / 2, box.height / 2);
        tag->addChild(word, 1);
    }
    return tag;
}
}  // namespace

WaveLookaheadPanel* WaveLookaheadPanel::create() { return platform::makeAutoreleased<WaveLookaheadPanel>(); }

bool WaveLookaheadPanel::init()
{
    if (!WaveLookaheadView::init()) return false;
    // The panel has no extent of its own: the strip and the badge are each placed by the centre
    // the caller passes.
    setContentSize(platform::Size(0, 0));
    return true;
}

platform::Size WaveLookaheadPanel::previewSize(const std::vector<WavePreviewRow>& rows) const
{
    const float columns = kColumnWidth * static_cast<float>(rows.size()) + 2 * kPadding;
    // Three kinds need 3 * 46 + 10 = 148 across, and the height comes to 18 + 36 + 18 + 10 = 82.
    // The title's box sets the least width, so a wave of one kind still has room for its heading.
    return platform::Size(std::max(columns, texts::playerText(TextId::WAVE_PREVIEW).box.width + 2 * kPadding),
                          kTitleHeight + kIcon + kCountHeight + 2 * kPadding);
}

void WaveLookaheadPanel::showPreview(int wave, const std::vector<WavePreviewRow>& rows, Vec2 centre)
{
    // This has to come before the new rows and wave are stored, because it clears both along with
    // the old strip.
    hidePreview();
    shownRows = rows;
    shownWave = wave;
    const platform::Size size = previewSize(rows);
    platform::LayerColor* back = platform::LayerColor::create({30, 24, 18, 205}, size.width, size.height);
    strip = back;
    back->setPosition(centre.x - size.width / 2, centre.y - size.height / 2);
    addChild(back, 1);
    if (platform::Label* title = label(TextId::WAVE_PREVIEW, texts::filled(TextId::WAVE_PREVIEW, {std::to_string(wave)}),
                                       {255, 236, 170})) {
        title->setPosition(size.width / 2, size.height - kPadding - kTitleHeight / 2);
        back->addChild(title, 1);
    }
    const int theme = GameGlobal::sharedGlobal().getCurrentTheme();
    // Themes above 4 use the pictures of the theme four below: theme 6 with base kind 3 asks for
    // "theme2/31.png".
    const int digit = theme <= 4 ? theme : theme - 4;
    // When the title makes the strip wider than its columns, the spare width is shared between
    // both sides; otherwise this is just the padding. Three columns in a strip 148 wide start at 5
    // and have their centres at 28, 74 and 120.
    const float left = (size.width - kColumnWidth * static_cast<float>(rows.size())) / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const WavePreviewRow& row = rows[i];
        const float x = left + kColumnWidth * (static_cast<float>(i) + 0.5f);
        const float iconY = kPadding + kCountHeight + kIcon / 2;
        // The enemy's own picture, as it walks: a kind's walking and flying types share it.
        char frameName[48];
        std::snprintf(frameName, sizeof frameName, "theme%d/%d1.png", digit, baseEnemyKind(row.type));
        // A missing picture leaves only the icon out: the count and the marks are placed from the
        // column's index and still appear.
        if (platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
            platform::Sprite* icon = platform::Sprite::createWithSpriteFrame(frame);
            const platform::Size picture = icon->getContentSize();
            const float longest = std::max(picture.width, picture.height);
            // The longer side is brought to 36 and the proportions stay: a picture of 72 by 90 is
            // scaled by 0.4 to 28.8 by 36.
            if (longest > 0) icon->setScale(kIcon / longest);
            icon->setPosition(x, iconY);
            back->addChild(icon, 1);
        }
        if (platform::Label* count =
                label(TextId::WAVE_PREVIEW_COUNT, texts::filled(TextId::WAVE_PREVIEW_COUNT, {std::to_string(row.count)}),
                      {255, 255, 255})) {
            count->setPosition(x, kPadding + kCountHeight / 2);
            back->addChild(count, 1);
        }
        // The marks stack down the column's right edge, flying above big.
        float markTop = iconY + kIcon / 2;
        // The order of this list is the order of the stack. markTop moves down only after a mark
        // that is shown, so "big" alone takes the top place.
        for (const auto& [shown, id, colour] :
             {std::tuple{row.flying, TextId::WAVE_MARK_FLYING, platform::Color4B{60, 140, 220, 235}},
              std::tuple{row.big, TextId::WAVE_MARK_BIG, platform::Color4B{214, 96, 40, 235}}}) {
            if (!shown) continue;
            platform::Node* tag = markTag(id, colour);
            const platform::Size box = texts::playerText(id).box;
            // The tag is placed by its lower left corner, which leaves its right edge 1 point
            // inside the column.
            tag->setPosition(x + kColumnWidth / 2 - box.width - 1, markTop - box.height);
            back->addChild(tag, 2);
            markTop -= box.height + 1;
        }
    }
}

void WaveLookaheadPanel::hidePreview()
{
    // Removing the strip takes its title, icons, counts and tags along, as they are its children.
    // The check lets showPreview call this when no strip is up.
    if (strip) strip->removeFromParent(true);
    strip = nullptr;
    shownRows.clear();
    shownWave = 0;
}

platform::Size WaveLookaheadPanel::earlyCallSize() const { return kBadgeSize; }

void WaveLookaheadPanel::showEarlyCall(int coins, Vec2 centre)
{
    const std::string text = texts::filled(TextId::EARLY_CALL, {std::to_string(coins)});
    // A badge already up is kept: a further call only changes its text and its place.
    if (!badge) {
        platform::LayerColor* back = platform::LayerColor::create({46, 150, 60, 235}, kBadgeSize.width, kBadgeSize.height);
        badge = back;
        badgeLabel = label(TextId::EARLY_CALL, text, {255, 255, 255});
        if (badgeLabel) {
            badgeLabel->setPosition(kBadgeSize.width / 2, kBadgeSize.height / 2);
            back->addChild(badgeLabel, 1);
        }
        addChild(back, 2);
    }
    if (badgeLabel) badgeLabel->setString(text);
    badge->setPosition(centre.x - kBadgeSize.width / 2, centre.y - kBadgeSize.height / 2);
}

void WaveLookaheadPanel::hideEarlyCall()
{
    if (badge) badge->removeFromParent(true);
    badge = nullptr;
    // The label is the badge's child and goes with it, so its pointer has to be cleared too;
    // getEarlyCallText and showEarlyCall both test it before use.
    badgeLabel = nullptr;
}

platform::Rect WaveLookaheadPanel::earlyCallArea() const
{
    if (!badge) return {};
    // The badge's position is its lower left corner, in the panel's own space: shown around (100,
    // 50), it gives a rectangle from (54, 37), 92 wide and 26 high.
    return platform::Rect(badge->getPosition(), kBadgeSize);
}

// The text is empty when no badge is up or its label could not be made.
std::string WaveLookaheadPanel::getEarlyCallText() const { return badgeLabel ? badgeLabel->getString() : std::string(); }
