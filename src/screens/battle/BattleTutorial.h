// The first-time tutorial of theme 1, map 1: build a turret and upgrade it, then focus fire on an
// enemy and on an obstacle, then the five props; each hint holds the battle until it is done.
// The battle screen owns it and passes on what the map asks and tells; its flags last as long as
// the screen, through restarts.
#pragma once

#include "platform/base/Geometry.h"

namespace platform {
class Menu;
class Sprite;
}  // namespace platform

class TutorialHost;

class BattleTutorial {
public:
    // The screen's prop kinds, left to right as the prop step names them.
    struct PropKinds {
        int attackSpeed, heal, freeze, tornado, bomb;
    };
    BattleTutorial(TutorialHost& host, PropKinds props);
    BattleTutorial(const BattleTutorial&) = delete;
    BattleTutorial& operator=(const BattleTutorial&) = delete;

    // The stored "firstshowhelp": 0 until the tutorial has been seen to its end, then 1.
    static int readFirstShowHelp();
    static void saveFirstShowHelp(int n);
    void loadFirstShowHelp() { firstShowHelp = readFirstShowHelp(); }

    // Whether this battle opens with the build step rather than the countdown.
    bool opensBattle() const;
    // The build step.
    void start();

    // What the map asks and tells while it runs.
    int getFirstShowHelp() const { return firstShowHelp; }
    bool isBuildHintShown() const { return buildHintShown; }
    bool isUpgradeStepDone() const;
    void focusFire(float delay);
    void focusFireForObstacle();
    void createPropHelp();
    void removeFocusFireThings();
    void removeSecondWavePauseGameThings();
    void aftercreateTurretDoThings();
    void isUpgradeTurret();

    // A touch end while the build step shows: false when it is to be ignored entirely.
    bool passBuildStepTouch(platform::Vec2 p);
    // A hint that asks for a tap on the map lets that tap through.
    bool isTapOpen() const;

    // The marks a later attempt keeps (ScreenMarks' tutorial bits), and taking them back when a
    // battle is played again.
    int marks() const;
    void takeMarks(int marks);
    // The hints stand still behind a pause dialog, and go on after it.
    void setPaused(bool paused);
    // A restart from a pause dialog opened over a hint: the step cut short is not shown again.
    void endForRestart();

    platform::Sprite* getShadow() const { return shadow; }
    platform::Sprite* getTarget() const { return target; }
    platform::Sprite* getFinger() const { return finger; }
    platform::Sprite* getText() const { return text; }
    platform::Menu* getTopBarBlocker() const { return topBarBlocker; }
    bool getIsTapAreaExpected() const { return isTapAreaExpected; }
    bool getIsFocusHintShown() const { return isFocusHintShown; }
    bool getIsObstacleHintShown() const { return isObstacleHintShown; }
    bool getIsPropHintDue() const { return isPropHintDue; }

private:
    bool isTutorialMap() const;
    bool isRunning() const { return isTutorialMap() && firstShowHelp == 0; }
    void moveFinger(bool expected);
    void startFingerCycle(platform::Vec2 from, platform::Vec2 to);
    void setShadow(const char* file);
    void setText(const char* file, platform::Vec2 at);
    void addFinger();
    void addTopBarBlocker();
    void removeNodes();
    void upgradeTurretRemoveHelpThings();
    void showFocusHint();
    void removePropHelp();
    void markSeen();

    TutorialHost& host;
    PropKinds props;
    int firstShowHelp = 1;
    platform::Sprite* shadow = nullptr;  // children of the host's stage while shown
    platform::Sprite* target = nullptr;
    platform::Sprite* finger = nullptr;
    platform::Sprite* text = nullptr;
    platform::Menu* topBarBlocker = nullptr;
    bool buildHintShown = false;
    bool isFirstBuildPending = false;
    bool isTapAreaExpected = true;
    bool upgradeStepDone = false;
    // Set for good once the upgrade step has ended: a restart after it starts at once.
    bool upgradeStepPassed = false;
    bool isFocusHintShown = false;
    bool isObstacleHintDone = false;
    bool isObstacleHintShown = false;
    bool isPropHintDue = false;
    bool propHintShown = false;
};
