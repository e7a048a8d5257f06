// A battle shown on its own until the battle screen exists: the level's map with its road, crop,
// health, start sign and obstacles, spawning and walking its waves. The host starts it for
// `--start battle:T-L`.
#pragma once

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Scene.h"

#include <cstdint>

class TivTMXTiledMap;

class BattlePreviewScene : public platform::Scene, public platform::TouchHandler {
public:
    // A scene for theme `theme`, map `level`; when the level refuses to start (its fault is
    // logged), the scene says so instead of showing a map.
    static BattlePreviewScene* create(int theme, int level);
    using platform::Scene::init;
    bool init(int theme, int level);

    TivTMXTiledMap* getMap() const { return map; }

    // On stage the battle is journaled, and a tap reaches the map as the battle screen hands it on;
    // while a resumed battle waits paused, a tap goes on with it (the battle screen's pause dialog
    // does that there).
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(platform::Touch& touch) override;
    void onTouchEnded(platform::Touch& touch) override;

private:
    TivTMXTiledMap* map = nullptr;  // a child of the scene
    int theme = 0;
    int level = 0;
    std::uint64_t randomStateBeforeBuild = 0;
};
