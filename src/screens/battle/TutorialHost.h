// What the first-time tutorial asks of the battle screen that owns it: the node its pictures go
// on, the map, and the holds and the countdown around its steps.
#pragma once

class TivTMXTiledMap;

namespace platform {
class Node;
}

class TutorialHost {
public:
    virtual ~TutorialHost() = default;

    // The screen's node: the hints' pictures are its children, and its actions time the steps.
    virtual platform::Node* tutorialStage() = 0;
    // Null while the screen has no map.
    virtual TivTMXTiledMap* tutorialMap() const = 0;
    // The battle runs freely: neither held nor behind anything.
    virtual bool isPlayingFreely() const = 0;
    // A hint shows over the battle (the taps it asks for may reach the map).
    virtual bool isTutorialOverlayShown() const = 0;
    // A pause dialog opened over a hint, or closing: the hint's own time stands still.
    virtual bool isPausedOverTutorial() const = 0;
    // A hint comes over the battle, holding it first when `holdBattle`.
    virtual void enterTutorialOverlay(bool holdBattle) = 0;
    // The hint is gone: the battle runs on.
    virtual void leaveTutorialOverlay() = 0;
    // The build and upgrade steps are done: the countdown starts the battle as at any start.
    virtual void countDownAfterTutorial() = 0;
    // Where the button of prop `kind` stands across the bottom bar, and the visible bottom edge
    // the bar stands on.
    virtual float propButtonCentreX(int kind) const = 0;
    virtual float visibleBottom() const = 0;
};
