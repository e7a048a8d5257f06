// Building a map card from the current theme's progression.
#include "screens/menus/SelectMapItem.h"

#include "data/GameGlobal.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"

using namespace platform;

SelectMapItem* SelectMapItem::create(int map) { return makeAutoreleased<SelectMapItem>(map); }

// An unknown grade, 0 among them, gives an empty name and not null, which init takes as no medal
// to draw.
const char* SelectMapItem::medalFrame(int grade)
{
    switch (grade) {
    case 1: return "mainlayer/coppermedal.png";
    case 2: return "mainlayer/silvermedal.png";
    case 3: return "mainlayer/goldmedal.png";
    default: return "";
    }
}

// Needs the card's content size, so init calls it only after taking that size from the preview.
void SelectMapItem::addPlayCue()
{
    // In the card's lower right corner, clear of the medals and of the map's name.
    const texts::PlayerText& line = texts::playerText(texts::TextId::PLAY);
    Label* label = Label::create(line.text, texts::kFont, line.fontSize);
    const Size text = label->getContentSize();
    // Leaves 12 on each side of the word and 4 above and below it.
    const Size size{text.width + 24, text.height + 8};
    LayerColor* cue = LayerColor::create({70, 160, 60, 230}, size.width, size.height);
    const Size card = getContentSize();
    // Counts back from the card's right edge: on a card 300 wide, a cue 70 wide starts at 204 and
    // ends 26 short of the edge.
    cue->setPosition(card.width - size.width - 26, 22);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height / 2);
    cue->addChild(label);
    addChild(cue, 2, kPlayCueTag);
}

// An open map gets its cue and medals, a closed one its lock. The card does not follow later
// changes of progress; a new state needs a new card.
bool SelectMapItem::init(int map)
{
    if (!Node::init()) return false;
    const GameGlobal& global = GameGlobal::sharedGlobal();
    // Theme 2 and map 5 give "subject/subject2/selectmap/selectmap5.png".
    const std::string preview = "subject/subject" + std::to_string(global.getCurrentTheme()) + "/selectmap/selectmap" +
                                std::to_string(map) + ".png";
    Sprite* picture = menus::fileSprite(GameGlobal::crossPlatformString(preview));
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    addChild(picture, 0);
    // The card is as large as its preview. The cue and the lock are placed by this size, so it
    // must be set before either is added.
    setContentSize(picture->getContentSize());
    setAnchorPoint({0.5f, 0.5f});

    const bool open = global.isPassLevel(map);
    Trace::write(TraceEvent("map-card").add("map", map).add("medal", open ? global.getMedalByMapIdx(map) : 0).add("open", open));
    if (open) {
        addPlayCue();
        const std::string medal = medalFrame(global.getMedalByMapIdx(map));
        if (!medal.empty()) {
            Sprite* sprite = menus::frameSprite(medal);
            sprite->setPosition(95, 78);
            addChild(sprite, 1);
        }
        // Only the value 1 shows the harvest medal, and it does not depend on the grade's medal.
        if (global.getHarvestByMapIdx(map) == 1) {
            Sprite* harvest = menus::frameSprite("mainlayer/harvestmedal.png");
            harvest->setPosition(280, 78);
            addChild(harvest, 1);
        }
    } else if (global.isNormalMap(map)) {
        // A closed map that isNormalMap turns down gets no lock at all, just its preview.
        Sprite* lock = menus::frameSprite("mainlayer/suo.png");
        const Size size = getContentSize();
        lock->setPosition(size.width / 2, size.height / 2);
        addChild(lock, 1, kLockTag);
        // A collection map is bought rather than won: its lock says the price, and the price
        // flies off with the lock when it is paid.
        const int theme = global.getCurrentTheme();
        // The collection maps are the last ones of a theme: with 12 maps of which 3 are collection
        // maps, those above 9 show a price.
        if (map > global.getCurrentThemeLevelNums() - global.getCollectionMaps(theme)) {
            Sprite* price = menus::frameSprite("mainlayer/collectprice.png");
            // Measured in the lock's own space, since the price is its child and must be looked up
            // through the lock, not the card.
            price->setPosition(lock->getContentSize().width / 2, 8);
            lock->addChild(price, 0, kPriceTag);
        }
    }
    return true;
}
