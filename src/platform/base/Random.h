// The game's one random generator: the 48-bit linear congruential generator of POSIX
// srand48/lrand48/drand48, so that a seed gives the same battle on every platform.
#pragma once

#include <cstdint>

namespace platform {

// Like srand48: the low 32 bits of `seed` become the high 32 bits of the state.
void seedRandom(long seed);
// The 48-bit state the next number is drawn from, for traces that record where a run starts.
std::uint64_t randomState();
// Like lrand48: a number in [0, 2^31).
long nextRandom();
// Like drand48: a number in [0, 1).
double nextRandomDouble();
// Puts the generator back to a state `randomState` gave, so that a battle can be resumed there.
void setRandomState(std::uint64_t state);

}  // namespace platform
