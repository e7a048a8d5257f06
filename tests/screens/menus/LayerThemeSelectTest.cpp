// The theme selector: its cards, paging within the four themes with the white dot, telling taps
// from swipes, and entering a theme.
#include "screens/menus/LayerThemeSelect.h"

#include "screens/support/MenuFixture.h"

#include "data/GameGlobal.h"
#include "framework/TivScrollView.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Label.h"
#include "screens/menus/SubjectItem.h"

namespace {

using testsupport::MenuFixture;

// Exercises the theme selector with real swipes for the touch rules and with its handlers where
// only the outcome matters. The open maps, current theme and current level live in the shared
// GameGlobal, so a test sets them before opening the screen, which scrolls to the current page.
// Results are read from the layer's page and strip offset, the cards found by theme number as tag,
// and the traced scene changes.
class LayerThemeSelectTest : public MenuFixture {
protected:
    LayerThemeSelect* open()
    {
        LayerThemeSelect* layer = LayerThemeSelect::create();
        show(layer);
        step(20);  // the scroll to the current page is over
        return layer;
    }
    static SubjectItem* card(LayerThemeSelect* layer, int theme)
    {
        return dynamic_cast<SubjectItem*>(layer->getScrollView()->getContainer()->getChildByTag(theme));
    }
};

TEST_F(LayerThemeSelectTest, EachCardCountsItsOpenMapsAndLocksAClosedTheme)
{
    openMapsUpTo(15);
    GameGlobal::sharedGlobal().setCurrentLevel(15);
    GameGlobal::sharedGlobal().nextMap();  // winning map 15 opens theme 2
    // nextMap() has also made theme 2 current, so theme 1 is put back before the screen opens.
    GameGlobal::sharedGlobal().setCurrentTheme(1);
    LayerThemeSelect* layer = open();
    struct Case {
        int theme;
        const char* progress;
        bool locked;
    };
    // Opening a theme opens its first map with it, hence 1/20 for theme 2; theme 3 has no open map
    // and keeps its lock.
    for (const Case& c : {Case{1, "15/20", false}, Case{2, "1/20", false}, Case{3, "0/20", true}}) {
        SCOPED_TRACE(c.theme);
        SubjectItem* item = card(layer, c.theme);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getProgressLabel()->getString(), c.progress);
        EXPECT_EQ(item->getLock()->isVisible(), c.locked);
    }
}

TEST_F(LayerThemeSelectTest, PagesStayWithinTheFourThemesAndTheWhiteDotFollows)
{
    struct Case {
        const char* what;
        int turns;  // positive forward (a swipe to the left), negative back
        int page;
    };
    const Case cases[] = {
        {"back from page 1", -1, 1}, {"one forward", 1, 2}, {"to the last", 3, 4}, {"past the last", 6, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerThemeSelect* layer = open();
        // The dot's place on page 1 is the base for the comparison below: page 4 puts it 72 points
        // further right, with the strip at -2688.
        const float firstDotX = layer->getWhitePoint()->getPosition().x;
        // The swipes follow each other without steps between them, so a turn must count even while
        // the strip is still sliding.
        for (int i = 0; i < std::abs(c.turns); ++i) swipe({600, 256}, {c.turns > 0 ? 400.0f : 800.0f, 256});
        step(20);
        EXPECT_EQ(layer->getPage(), c.page);
        EXPECT_EQ(layer->getScrollView()->getContentOffset().x, -896.0f * (c.page - 1));
        // The dots are 24 points apart.
        EXPECT_EQ(layer->getWhitePoint()->getPosition().x, firstDotX + 24.0f * (c.page - 1));
    }
}

TEST_F(LayerThemeSelectTest, OnlyAStillFingerTapsAndOnlyALongSwipeTurns)
{
    struct Case {
        const char* what;
        platform::Vec2 to;  // from (448, 256)
        bool entered;
        int page;
        float offsetX;  // where the strip rests
    };
    // Moving 4 points each way is still a tap, 16 points is not, even straight up. Sideways, 18
    // points leave the strip where the finger let go, while 21 turn the page and carry it on to
    // -896.
    const Case cases[] = {
        {"a still tap", {452, 260}, true, 1, 0},
        {"a tap that slid 16 up", {448, 272}, false, 1, 0},
        {"a drag of 18", {430, 256}, false, 1, -18},
        {"a swipe of 21", {427, 256}, false, 2, -896},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before open(), which accounts for one scene change itself; only a count above
        // before + 1 means that the tap entered a theme.
        const std::size_t before = traced("scene").size();
        LayerThemeSelect* layer = open();
        swipe({448, 256}, c.to);
        step(20);
        EXPECT_EQ(traced("scene").size() > before + 1, c.entered);
        EXPECT_EQ(layer->getPage(), c.page);
        // An entered theme has no resting strip to compare, so the offset in its row is not read.
        if (!c.entered) {
            EXPECT_EQ(layer->getScrollView()->getContentOffset().x, c.offsetX);
        }
    }
}

TEST_F(LayerThemeSelectTest, ALockedCardChangesNothingAndAnOpenOneOpensItsMaps)
{
    openMapsUpTo(15);
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCurrentLevel(15);
    global.nextMap();  // theme 2 is open, the current theme
    struct Case {
        const char* what;
        int currentLevel;  // of theme 1 when the screen opens
        int page;          // the card tapped
        bool opens;
        int theme, level;  // after the tap
    };
    // Theme 1 stands on map 7 each time. Tapping locked theme 3 leaves theme 1, map 7; tapping
    // theme 1 opens its maps still on 7; tapping theme 2 switches the theme and starts at map 1.
    const Case cases[] = {
        {"a locked theme", 7, 3, false, 1, 7},
        {"the current theme keeps its map", 7, 1, true, 1, 7},
        {"another theme opens on map 1", 7, 2, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Theme 2 is current after nextMap() above, so theme 1 is set again before its level and
        // before the screen opens on page 1.
        global.setCurrentTheme(1);
        global.setCurrentLevel(c.currentLevel);
        LayerThemeSelect* layer = open();
        // The screen opens on page 1, so page 3 takes two presses.
        for (int i = 1; i < c.page; ++i) layer->rightBtn(nullptr);
        layer->menuBegin();
        EXPECT_EQ(runningSceneName(), c.opens ? "LayerMapSelect" : "LayerThemeSelect");
        EXPECT_EQ(global.getCurrentTheme(), c.theme);
        EXPECT_EQ(global.getCurrentLevel(), c.level);
    }
}

TEST_F(LayerThemeSelectTest, HomeAndTheBackKeyLeadToTheMainMenu)
{
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "home button");
        LayerThemeSelect* layer = open();
        if (key)
            pressBack();
        else
            layer->menuBack(nullptr);
        EXPECT_EQ(runningSceneName(), "LayerWelcome");
        // The last traced change tells the two ways out apart: both reach the main menu, but the
        // key's transition lasts 0.5 and the button's 1.
        const std::string change = traced("scene").back();
        EXPECT_NE(change.find(key ? "\"duration\":0.5" : "\"duration\":1"), std::string::npos) << change;
    }
}

}  // namespace
