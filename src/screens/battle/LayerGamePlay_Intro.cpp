// How a battle begins (the new-turret card, the tutorial or the countdown), what the screen keeps
// across attempts, the tutorial's holds, and the pause dialog over an intro.
#include "screens/battle/LayerGamePlay.h"

#include "platform/sprites/Sprite.h"
#include "screens/battle/DialogKit.h"
#include "screens/battle/LayerCountdown.h"

using namespace platform;

namespace {

// The screen's own bits of its marks in the battle journal, above the tutorial's (BattleTutorial).
enum ScreenMark {
    kBarsShifted = 1 << 6,
    kNewTurretCard = 1 << 7,
};

}  // namespace

int LayerGamePlay::screenMarks() const
{
    return tutorial.marks() | (bottomShifted ? kBarsShifted : 0) | (cardOpening ? kNewTurretCard : 0);
}

void LayerGamePlay::takeScreenMarks(int marks)
{
    tutorial.takeMarks(marks);
    if ((marks & kBarsShifted) && !bottomShifted) placeBarsShifted();
    cardOpening = marks & kNewTurretCard;
    if (cardOpening) checkIfNeedToShowNewTurretHelp();  // the card's index
}

void LayerGamePlay::startBattleIntro()
{
    if (cardOpening)
        createNewTurretHint(0.7f);
    else if (tutorial.opensBattle())
        tutorial.start();
    else
        addCountdown();
}

// The tutorial's holds.

void LayerGamePlay::enterTutorialOverlay(bool holdBattle)
{
    if (holdBattle) holdMap();
    mode = MODE_OVERLAY;
}

void LayerGamePlay::leaveTutorialOverlay()
{
    releaseMap();
    mode = MODE_PLAYING;
}

void LayerGamePlay::countDownAfterTutorial()
{
    // The countdown runs as at any start: no tap is taken until it ends.
    mode = MODE_NOT_STARTED;
    addCountdown();
}

// The pause dialog over the countdown, the new-turret card or a tutorial step.

void LayerGamePlay::setIntroPaused(bool paused)
{
    for (Node* node : {static_cast<Node*>(countdownLayer), static_cast<Node*>(hintPicture),
                       static_cast<Node*>(hintRaysA), static_cast<Node*>(hintRaysB), static_cast<Node*>(hintGlow)})
        dialogs::pauseTree(node, paused);
    tutorial.setPaused(paused);
    // The countdown darkens everything above the dialogs: it steps aside while the dialog shows.
    if (countdownLayer) countdownLayer->setVisible(!paused);
}

void LayerGamePlay::endIntroForRestart()
{
    pausedOverMode = -1;
    removeNewTurretCard();
    tutorial.endForRestart();
}
