// The battle screen's journal and what interrupts the battle between two frames: the desktop's
// keys, the game going to the background, and a battle resumed after the game was killed.
#include "screens/battle/LayerGamePlay.h"

#include "battle/journal/BattleJournal.h"
#include "data/GameGlobal.h"
#include "screens/battle/LayerTopMenu.h"

void LayerGamePlay::startJournal()
{
    if (!map) return;
    // The screen's first attempt comes on stage before its first frame; every later one begins in
    // the middle of the frame whose tap asked for it.
    const bool inTheTapsFrame = journalStarted;
    journalStarted = true;
    const GameGlobal& global = GameGlobal::sharedGlobal();
    BattleJournal::battleStarted(global.getCurrentTheme(), global.getCurrentLevel(), randomStateBeforeBuild,
                                 attemptOpening, inTheTapsFrame);
}

void LayerGamePlay::onBattleResumed()
{
    // The battle was played again to where it stopped: the player finds it paused behind the
    // dialog, even when the pause button held it. In the countdown, the shop or the help it is
    // held already, and goes on from there.
    pauseBehindDialog();
}

void LayerGamePlay::onGoneToBackground()
{
    // The game may never come back: what the battle did so far goes to disk first.
    BattleJournal::gameBackgrounded();
    // Only a running battle: one the player paused stays as the player left it.
    if (!isHeld) pauseBehindDialog();
}

bool LayerGamePlay::pauseBehindDialog()
{
    // The dialog sliding out after a resume counts as playing: the battle runs again already.
    if (mode != MODE_PLAYING && mode != MODE_PAUSE_CLOSING) return false;
    BattleJournal::commandGiven(BattleCommand::PAUSED_BEHIND_DIALOG);
    createGamePaused(false);
    if (!isPausedByButton) holdMap();
    pauseOrigin = 2;
    return true;
}

// The desktop's keys reach the battle between two frames, not through its touches: the journal
// records them on their own.
void LayerGamePlay::onPauseKey()
{
    BattleJournal::commandGiven(BattleCommand::PAUSE_KEY);
    if (topMenu) topMenu->onPauseButton(nullptr);
}

void LayerGamePlay::onSpeedKey()
{
    BattleJournal::commandGiven(BattleCommand::SPEED_KEY);
    if (topMenu) topMenu->onSpeedButton(nullptr);
}
