// A level that cannot start: one line for the player, then map select again, by itself or at a
// tap or the back key, with the player's progress as it was.
#include "screens/battle/LevelRefusedNote.h"

#include "screens/support/MenuFixture.h"

#include "data/GameGlobal.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "screens/battle/LayerGamePlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class LevelRefusedNoteTest : public testsupport::MenuFixture {};

TEST_F(LevelRefusedNoteTest, ALevelThatCannotStartSaysSoAndLeadsBackToMapSelect)
{
    struct Case {
        const char* how;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"by itself", [this] { step(static_cast<int>(LevelRefusedNote::kShownSeconds * 60) + 2); }},
        {"at a tap", [this] { tap({448, 256}); }},
        {"at the back key", [this] { pressBack(); }},
    };
    GameGlobal& global = GameGlobal::sharedGlobal();
    openMapsUpTo(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int open = global.getLastPassMapIdx(1);
        // Theme 1 has no map 40: the battle screen cannot be made.
        platform::Director::getInstance()->replaceScene(LayerGamePlay::scene(1, 40));
        EXPECT_EQ(runningSceneName(), "LevelRefusedNote");
        ASSERT_FALSE(traced("level-refused").empty());
        c.act();
        EXPECT_EQ(runningSceneName(), "LayerMapSelect");
        EXPECT_EQ(global.getLastPassMapIdx(1), open) << "no map opened or closed";
    }
}

TEST_F(LevelRefusedNoteTest, TheLineNamesTheLevel)
{
    LevelRefusedNote* note = LevelRefusedNote::create(2, 7);
    show(note);
    EXPECT_EQ(note->getLine()->getString().rfind("Map 2-7 cannot start", 0), 0u) << note->getLine()->getString();
}

}  // namespace
