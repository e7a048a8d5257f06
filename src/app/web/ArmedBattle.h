// The page's heavy battle for measuring (the `bench=turrets` parameter): the battle of the running
// scene armed the way the desktop's turret benchmark arms map 1 of theme 1, so that the two
// figures compare the same work. Never part of a normal start.
#pragma once

namespace web {

// What the armed battle holds once it is ready, for the page's report.
struct ArmedBattle {
    int turrets = 0;
    int enemies = 0;
    int bullets = 0;
};

// Steps the running battle until its map is ready, then places 60 turrets of every kind at all
// three levels on the tiles off the road, walks 31 enemies too strong to die onto the road, and
// lets the turrets fire 120 frames. False, with nothing armed, when the running scene is no battle
// or the map takes fewer turrets.
bool armRunningBattle(ArmedBattle& armed);
// Whether the running scene (or the one a transition brings in) holds a battle's map yet: the start
// builds it over the first frames.
bool battleIsOnStage();

}  // namespace web
