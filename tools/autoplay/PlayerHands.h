// The player's hands: a move (build, upgrade, sell, a prop, a focus tap, a bar button) becomes the
// taps a player would give, one frame after another, on the points where the battle screen shows
// the tile, the selector's icon, the panel's button or the prop's button. Nothing else reaches the
// battle.
#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <optional>

namespace autoplay {

class BattleSession;

struct Move {
    enum class Kind { BUILD, UPGRADE, SELL, PROP, FOCUS, SPEED, PAUSE, TAP };
    Kind kind = Kind::TAP;
    int column = 0, row = 0;  // GL tile (row 0 at the bottom) for BUILD, UPGRADE and SELL
    int turret = 0;           // the kind to build
    int prop = 0;             // LayerGamePlay::PropKind
    platform::Vec2 at;        // map point: the tap of FOCUS and TAP, the drop of a dragged prop

    static Move build(int column, int row, int turret);
    static Move upgrade(int column, int row);
    static Move sell(int column, int row);
    static Move useProp(int prop, platform::Vec2 dropAt = {});
    static Move focus(platform::Vec2 at);
    static Move speed();
    static Move pause();
    static Move tapAt(platform::Vec2 at);
};

class PlayerHands {
public:
    // Frames a move may take before it is given up (a panel that never opens), beside the
    // frames its taps wait for one another.
    static constexpr int kPatience = 30;

    // `framesBetweenTaps`: a tap of a move comes at least that many frames after the last tap
    // (1: in the next frame, as fast as the game hears them; a person needs a quarter second).
    explicit PlayerHands(int framesBetweenTaps = 1) : tapGap(framesBetweenTaps) {}

    bool isBusy() const { return current.has_value(); }
    void start(const Move& move);
    // Before each frame: the move's next tap, if its time has come.
    void beforeFrame(BattleSession& session);
    // Moves finished and given up so far.
    int finished() const { return finishedCount; }
    int givenUp() const { return givenUpCount; }

    // Where the battle screen shows things, in design points (none while it does not show them).
    static std::optional<platform::Vec2> selectorIconOf(BattleSession& session, int turret);
    static std::optional<platform::Vec2> upgradeButton(BattleSession& session);
    static std::optional<platform::Vec2> sellButton(BattleSession& session);
    static std::optional<platform::Vec2> propButton(BattleSession& session, int prop);
    static std::optional<platform::Vec2> speedButton(BattleSession& session);
    static platform::Vec2 pauseButton();
    // A map point whose tap only closes an open selector or panel.
    static platform::Vec2 closingPoint();

private:
    void finish(bool done);
    bool closeOverlays(BattleSession& session);
    // The first step of a move on a tile: a tap on it, when it holds `expectedState`.
    void tapMoveTile(BattleSession& session, int expectedState);
    void stepBuild(BattleSession& session);
    void stepPanel(BattleSession& session);

    std::optional<Move> current;
    int tapGap = 1;
    int phase = 0;
    int waited = 0;
    int finishedCount = 0;
    int givenUpCount = 0;
};

}  // namespace autoplay
