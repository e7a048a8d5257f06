// The player's "reduce motion" choice, kept in the store: with it the screen does not shake and
// the effects that only wobble for show stand still.
#pragma once

namespace korvanel {

bool isMotionReduced();
void setMotionReduced(bool reduced);

}  // namespace korvanel
