// The battle screen when the game interrupts it on its own: going to the background, and a battle
// resumed after the game was killed. A running battle pauses behind its dialog, says so in its
// journal, and its dialog's resume button lets it run on; other states stay as they were.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/journal/BattleJournal.h"
#include "platform/base/Random.h"
#include "platform/events/AppNotifications.h"
#include "platform/events/NotificationCenter.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "screens/battle/LayerGamePaused.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using testsupport::BattleFixture;
using Screen = LayerGamePlay;

constexpr platform::Vec2 kPauseButton{700, 486};
constexpr platform::Vec2 kMenuButton{755, 486};
constexpr platform::Vec2 kResumeButton{448, 258};
constexpr int kSlideFrames = 40;  // a dialog's slide in or out, and a little more

// How the battle stands when the game interrupts it.
enum class Before { COUNTDOWN, PLAYING, PAUSED_BY_BUTTON, BEHIND_DIALOG, DIALOG_SLIDING_OUT, HELP };

struct Interruption {
    const char* name;
    Before before;
    const char* notification;
    bool opensDialog;  // a dialog of the game's own opens, and the journal records it
};

void PrintTo(const Interruption& c, std::ostream* out) { *out << c.name; }

class BattleInterruptionTest : public BattleFixture, public ::testing::WithParamInterface<Interruption> {
protected:
    void reach(Before before)
    {
        if (before == Before::COUNTDOWN) {
            openBattle();
            return;
        }
        startBattle();
        switch (before) {
        case Before::COUNTDOWN:
        case Before::PLAYING: break;
        case Before::PAUSED_BY_BUTTON: tap(kPauseButton); break;
        case Before::BEHIND_DIALOG:
            tap(kMenuButton);
            step(kSlideFrames);
            break;
        case Before::DIALOG_SLIDING_OUT:
            tap(kMenuButton);
            step(kSlideFrames);
            tap(kResumeButton);
            ASSERT_EQ(screen->getMode(), Screen::MODE_PAUSE_CLOSING);
            break;
        case Before::HELP: screen->createHelpLayer(); break;
        }
    }
    static int dialogCommandsOnFile()
    {
        const std::string text = testsupport::readFile(BattleJournal::path());
        int found = 0;
        for (std::size_t at = text.find(" h dialog "); at != std::string::npos; at = text.find(" h dialog ", at + 1))
            ++found;
        return found;
    }
};

TEST_P(BattleInterruptionTest, OnlyARunningBattlePausesBehindItsDialog)
{
    const Interruption& c = GetParam();
    reach(c.before);
    const int modeBefore = screen->getMode();
    const bool pausedBefore = screen->getMap()->isPause();
    LayerGamePaused* dialogBefore = screen->getPauseDialog();
    const std::uint64_t randomBefore = platform::randomState();
    platform::NotificationCenter::getInstance().postNotification(c.notification);
    if (!c.opensDialog) {
        EXPECT_EQ(screen->getMode(), modeBefore);
        EXPECT_EQ(screen->getMap()->isPause(), pausedBefore);
        EXPECT_EQ(screen->getPauseDialog(), dialogBefore);
        EXPECT_EQ(dialogCommandsOnFile(), 0);
        return;
    }
    EXPECT_EQ(screen->getMode(), Screen::MODE_PAUSE_DIALOG);
    ASSERT_NE(screen->getPauseDialog(), nullptr);
    EXPECT_NE(screen->getPauseDialog(), dialogBefore);
    EXPECT_TRUE(screen->getMap()->isPause());
    EXPECT_EQ(dialogCommandsOnFile(), 1);
    // The dialog opened on its own draws nothing for the offer wall: the battle's random course
    // stays as it was.
    EXPECT_EQ(platform::randomState(), randomBefore);

    // The map stands still behind it; its resume button lets the battle run on, as the player left it.
    step(kSlideFrames);
    EXPECT_TRUE(screen->getMap()->isPause());
    tap(kResumeButton);
    step(kSlideFrames);
    EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
    EXPECT_EQ(screen->getPauseDialog(), nullptr);
    EXPECT_EQ(screen->getMap()->isPause(), c.before == Before::PAUSED_BY_BUTTON);
    EXPECT_EQ(screen->getIsPausedByButton(), c.before == Before::PAUSED_BY_BUTTON);
}

const char* const kBackground = platform::kDidEnterBackgroundNotification;
const char* const kResumed = BattleJournal::kBattleResumedNotification;

INSTANTIATE_TEST_SUITE_P(
    States, BattleInterruptionTest,
    ::testing::Values(Interruption{"BackgroundWhilePlaying", Before::PLAYING, kBackground, true},
                      Interruption{"BackgroundInTheCountdown", Before::COUNTDOWN, kBackground, false},
                      // The player paused it: it stays so, without a dialog.
                      Interruption{"BackgroundWhenPausedByTheButton", Before::PAUSED_BY_BUTTON, kBackground, false},
                      Interruption{"BackgroundBehindTheDialog", Before::BEHIND_DIALOG, kBackground, false},
                      // The battle runs again while the dialog slides out.
                      Interruption{"BackgroundAsTheDialogSlidesOut", Before::DIALOG_SLIDING_OUT, kBackground, true},
                      Interruption{"BackgroundBehindTheHelp", Before::HELP, kBackground, false},
                      Interruption{"ResumedWhilePlaying", Before::PLAYING, kResumed, true},
                      Interruption{"ResumedInTheCountdown", Before::COUNTDOWN, kResumed, false},
                      // A resumed battle always comes back behind the dialog, the pause button's too.
                      Interruption{"ResumedWhenPausedByTheButton", Before::PAUSED_BY_BUTTON, kResumed, true},
                      Interruption{"ResumedBehindTheDialog", Before::BEHIND_DIALOG, kResumed, false},
                      Interruption{"ResumedBehindTheHelp", Before::HELP, kResumed, false}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

// The game shutting down or building its start screen again takes the battle off the stage
// without an end: its journal stays to be resumed, and what the next screen hears is not added.
TEST_F(BattleFixture, ABattleOffTheStageKeepsItsJournalButRecordsNoMore)
{
    startBattle();
    tap({300, 300});
    step(3);
    const std::string before = testsupport::readFile(BattleJournal::path());
    ASSERT_FALSE(before.empty());
    platform::Director::getInstance()->replaceScene(platform::Scene::create());
    step();
    EXPECT_FALSE(BattleJournal::isRecording());
    const std::string left = testsupport::readFile(BattleJournal::path());
    tap({300, 300});
    step(10);
    EXPECT_EQ(testsupport::readFile(BattleJournal::path()), left);
    EXPECT_EQ(left.substr(0, before.size()), before);
}

}  // namespace
