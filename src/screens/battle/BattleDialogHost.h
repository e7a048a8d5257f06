// What the dialogs over a battle (countdown, pause, win, fail) and its top bar ask of the battle
// screen that hosts them: to start, pause, resume and speed the battle, to play it again or the
// next level, to leave it, and to open a panel over them.
#pragma once

class PanelLayer;

class BattleDialogHost {
public:
    virtual ~BattleDialogHost() = default;

    // The countdown's end.
    virtual void gameStart() = 0;

    // The top bar. False when the press is ignored (the bar then keeps its look).
    virtual bool onSpeed(bool toNormal) = 0;
    virtual bool onPause() = 0;
    virtual void onMenu() = 0;
    virtual void createHelpLayer() = 0;

    // The dialogs.
    virtual void onResume() = 0;
    // 1 from the pause dialog, 2 from the fail dialog.
    virtual void onReStart(int from) = 0;
    virtual void onNextLevel() = 0;
    // Everything of the battle that would outlive it stops before the scene is left.
    virtual void leaveBattle() = 0;
    // A panel over the dialogs (the settings from the pause dialog, the about page from the win
    // and fail dialogs); the back key closes it first. One at a time: false when one is open.
    virtual bool openPanel(PanelLayer* panel) = 0;
};
