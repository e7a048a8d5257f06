// The game's one random generator: the 48-bit linear congruential generator of POSIX
// srand48/lrand48/drand48, so that a seed gives the same battle on every platform.
#pragma once

namespace platform {

// Like srand48: the low 32 bits of `seed` become the high 32 bits of the state.
void seedRandom(long seed);
// Like lrand48: a number in [0, 2^31).
long nextRandom();
// Like drand48: a number in [0, 1).
double nextRandomDouble();
// The whole 48-bit state, so that a battle can record where its randomness starts and be resumed there.
unsigned long long randomState();
void setRandomState(unsigned long long state);

}  // namespace platform
