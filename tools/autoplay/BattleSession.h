// One battle played headless in this process: a fresh data directory and store, the battle screen
// on stage as the map-select would put it there, touches queued into the director's input queue
// as a finger would give them, and the director stepped frame by frame as fast as it goes. What
// the battle did is counted from its trace.
#pragma once

#include "BattleTally.h"

#include "platform/base/Geometry.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class LayerGamePlay;
class TivTMXTiledMap;

namespace autoplay {

class BattleSession {
public:
    // Frames without play before the session taps through whatever waits for a tap (an
    // announcement, a hint): the countdown alone takes 204.
    static constexpr int kOverlayPatience = 300;
    // The start sign's six arrow cycles hold the waves about 450 frames after the map is made.
    static constexpr int kStartSignPatience = 900;

    // Where the game's files are read from; once a process. A file missing under `assetRoot` is
    // read from `fallbackRoot` when one is given (a folder holding only the files being tried).
    static void useAssets(const std::string& assetRoot, const std::string& fallbackRoot = {});
    // The first folder of `layers` that holds a file gives it.
    static void useAssets(const std::vector<std::string>& layers);

    BattleSession() = default;
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    // The battle on map `theme`-`level`, its random draws from `seed`, saving into `dataDir` (which
    // must exist and belong to this battle alone). False, with the reason, when it cannot start.
    // `withoutProps` empties the save's prop stock first: a player who holds none.
    bool open(int theme, int level, long seed, const std::string& dataDir, std::string& error,
              bool withoutProps = false);
    // After the battle's end, the frames until its win or fail dialog has come (and credited the
    // gold it gives), at most `frameLimit`.
    void settle(int frameLimit = 900);
    // Only the save of `dataDir` (store, props, progress), as the menus between battles see it;
    // `close` ends it.
    void openSave(long seed, const std::string& dataDir, bool withoutProps = false);
    // Everything of the battle goes; the session can open another.
    void close();

    // A finger down and up at `at` (design points), heard at the start of the next frame.
    void tap(platform::Vec2 at);
    // A finger down at `from`, moved to `to` and lifted there, in the next frame.
    void drag(platform::Vec2 from, platform::Vec2 to);
    // One frame.
    void step();
    // Every trace line of the battle also goes to `file` (null: nowhere). Not owned.
    void copyTraceTo(std::FILE* file) { traceCopy_ = file; }

    LayerGamePlay* screen() const;
    TivTMXTiledMap* map() const;
    // The countdown is over and the map is running its waves.
    bool isPlaying() const;
    bool isOver() const { return tally_.outcome != BattleTally::Outcome::PLAYING; }
    std::uint64_t frames() const { return frames_; }
    // The frame of the last tap or drag given (0 before the first).
    std::uint64_t lastTapFrame() const { return lastTapFrame_; }
    const BattleTally& tally() const { return tally_; }
    // Map points to the design points a touch carries.
    platform::Vec2 mapToDesign(platform::Vec2 p) const;

private:
    void hearTrace();
    void tapThroughOverlays();

    bool open_ = false;
    std::uint64_t frames_ = 0;
    std::uint64_t framesWithoutPlay_ = 0;
    std::uint64_t lastTapFrame_ = 0;
    BattleTally tally_;
    std::FILE* traceCopy_ = nullptr;
};

}  // namespace autoplay
