// A battle shown on its own until the battle screen exists: the level's map with its road, crop,
// health, start sign and obstacles, spawning and walking its waves. The host starts it for
// `--start battle:T-L`.
#pragma once

#include "platform/scene/Scene.h"

class TivTMXTiledMap;

class BattlePreviewScene : public platform::Scene {
public:
    // A scene for theme `theme`, map `level`; when the level refuses to start (its fault is
    // logged), the scene says so instead of showing a map.
    static BattlePreviewScene* create(int theme, int level);
    using platform::Scene::init;
    bool init(int theme, int level);

    TivTMXTiledMap* getMap() const { return map; }

private:
    TivTMXTiledMap* map = nullptr;  // a child of the scene
};
