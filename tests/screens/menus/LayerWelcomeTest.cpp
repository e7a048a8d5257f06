// The main menu: where its buttons lead, the sound and music switches, and the keys.
#include "screens/menus/LayerWelcome.h"
#include "screens/menus/LeaveGameDialog.h"

#include "screens/support/MenuFixture.h"

#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "framework/TivBridge.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"

#include <algorithm>

namespace {

using testsupport::MenuFixture;

// Presses the main menu's buttons by calling their handlers and checks where each one leads,
// through the running scene's name or a traced request. The sound and music switches are followed
// from the menu to the audio manager and the player, and across a purge of the manager, which
// shows that the settings are stored. Theme and level come from the shared GameGlobal and must be
// set before a button is pressed.
class LayerWelcomeTest : public MenuFixture {
protected:
    LayerWelcome* open()
    {
        LayerWelcome* layer = LayerWelcome::create();
        show(layer);
        return layer;
    }
    // Fetches the manager anew on each call. A reference kept from before purgeSharedManager()
    // would point at the old one.
    static korvanel::TivAudioManager& audio() { return *korvanel::TivAudioManager::sharedTivAudioManager(); }
};

TEST_F(LayerWelcomeTest, PlayOpensTheThemeSelectorOnThemeOneAndKeepsTheLevel)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    openMapsUpTo(15);
    global.setCurrentLevel(15);
    global.nextMap();  // now on theme 2, map 1
    global.setCurrentLevel(1);
    // The menu has to start from theme 2; otherwise finding theme 1 after the press would prove
    // nothing.
    ASSERT_EQ(global.getCurrentTheme(), 2);
    LayerWelcome* layer = open();
    global.setCurrentLevel(1);
    layer->menuStart(nullptr);
    EXPECT_EQ(runningSceneName(), "LayerThemeSelect");
    EXPECT_EQ(global.getCurrentTheme(), 1);
    EXPECT_EQ(global.getCurrentLevel(), 1);
}

TEST_F(LayerWelcomeTest, EachButtonClicksFirstAndLeadsWhereItSays)
{
    struct Case {
        const char* what;
        void (LayerWelcome::*button)(platform::Node*);
        const char* scene;  // the scene after it, or the trace event when the scene stays
    };
    const Case cases[] = {
        {"play", &LayerWelcome::menuStart, "LayerThemeSelect"},
        {"help", &LayerWelcome::menuHelp, "LayerHelp"},
        {"shop", &LayerWelcome::menuShop, "shop-requested"},
        {"more games, here the about page", &LayerWelcome::menuMore, "about-opened"},
        {"settings", &LayerWelcome::menuSettings, "settings-opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerWelcome* layer = open();
        const std::size_t sounds = traced("sound").size();
        (layer->*c.button)(nullptr);
        ASSERT_GT(traced("sound").size(), sounds);
        EXPECT_NE(traced("sound")[sounds].find("music/other/select.mp3"), std::string::npos);
        const std::string scene = runningSceneName();
        if (std::string(c.scene).rfind("Layer", 0) == 0) {
            EXPECT_EQ(scene, c.scene);
        } else {
            EXPECT_EQ(scene, "LayerWelcome");
            EXPECT_EQ(traced(c.scene).size(), 1u);
        }
        platform::Trace::openMemory();  // a fresh record for the next button
    }
}

TEST_F(LayerWelcomeTest, TheSwitchesTurnSoundAndMusicOffAndOnAndAreStored)
{
    LayerWelcome* layer = open();
    ASSERT_FALSE(audio().isSoundMuted());
    ASSERT_FALSE(audio().isBGSoundMuted());
    // Music must be playing at the start, or the silence after the switch would show nothing.
    ASSERT_TRUE(platform::AudioPlayer::shared().isBackgroundMusicPlaying());

    layer->menuMusic(nullptr);
    EXPECT_TRUE(audio().isBGSoundMuted());
    EXPECT_FALSE(platform::AudioPlayer::shared().isBackgroundMusicPlaying());
    layer->menuSound(nullptr);
    EXPECT_TRUE(audio().isSoundMuted());
    // Stored: a new start reads them back.
    korvanel::TivAudioManager::purgeSharedManager();
    EXPECT_TRUE(audio().isSoundMuted());
    EXPECT_TRUE(audio().isBGSoundMuted());

    // A menu opened with the music off stays silent, and its switch turns it on again.
    LayerWelcome* again = open();
    EXPECT_FALSE(platform::AudioPlayer::shared().isBackgroundMusicPlaying());
    again->menuMusic(nullptr);
    EXPECT_FALSE(audio().isBGSoundMuted());
    EXPECT_TRUE(platform::AudioPlayer::shared().isBackgroundMusicPlaying());
    again->menuSound(nullptr);
    EXPECT_FALSE(audio().isSoundMuted());
    // The last switch event must carry the state after the press, not the one before it.
    EXPECT_NE(traced("sound-switch").back().find("\"sound\":true"), std::string::npos);
}

// A host with a store lists its other games; the game's own page stays shut.
TEST_F(LayerWelcomeTest, OnAHostWithAStoreMoreGamesCallsTheHost)
{
    korvanel::TivBridge::setHostHasStore(true);
    LayerWelcome* layer = open();
    layer->menuMore(nullptr);
    korvanel::TivBridge::setHostHasStore(false);
    const auto calls = traced("host-call");
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.find("CPP_showMore") != std::string::npos; }));
    EXPECT_TRUE(traced("about-opened").empty());
}

// Over the menu the back key closes the settings or the about page, one level, and only then
// asks about leaving; a panel already open is not opened twice.
TEST_F(LayerWelcomeTest, TheBackKeyClosesAPanelBeforeAskingToLeave)
{
    for (auto button : {&LayerWelcome::menuSettings, &LayerWelcome::menuMore}) {
        LayerWelcome* menu = open();
        (menu->*button)(nullptr);
        (menu->*button)(nullptr);
        EXPECT_EQ(traced("settings-opened").size() + traced("about-opened").size(), 1u);
        pressBack();
        step();
        EXPECT_TRUE(traced("leave-asked").empty());
        pressBack();
        EXPECT_EQ(traced("leave-asked").size(), 1u);
        platform::Trace::openMemory();
    }
}

// The key asks first; a second press answers No and the game stays; Yes asks the host to leave.
TEST_F(LayerWelcomeTest, TheBackKeyAsksBeforeLeavingAndASecondPressStays)
{
    LayerWelcome* menu = open();
    pressBack();
    EXPECT_EQ(traced("leave-asked").size(), 1u);
    EXPECT_TRUE(traced("exit-requested").empty());
    pressBack();
    step();
    EXPECT_EQ(traced("leave-declined").size(), 1u);
    EXPECT_TRUE(traced("exit-requested").empty());
    EXPECT_EQ(runningSceneName(), "LayerWelcome");
    pressBack();
    EXPECT_EQ(traced("leave-asked").size(), 2u) << "the menu asks again once the question has gone";
    auto* dialog = dynamic_cast<LeaveGameDialog*>(menu->getChildByTag(9902));
    ASSERT_NE(dialog, nullptr);
    dialog->answerYes();
    EXPECT_EQ(traced("exit-requested").size(), 1u);
}

}  // namespace
