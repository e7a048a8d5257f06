// X(n+1) = (a X(n) + c) mod 2^48 with the constants of POSIX drand48.
#include "platform/base/Random.h"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
// The state the C library starts from when nobody has seeded it.
std::uint64_t state = 0x1234ABCD330EULL;

std::uint64_t advance()
{
    state = (kMultiplier * state + kIncrement) & kMask;
    return state;
}

}  // namespace

void seedRandom(long seed) { state = ((static_cast<std::uint64_t>(seed) & 0xFFFFFFFFULL) << 16) | 0x330EULL; }

std::uint64_t randomState() { return state; }

long nextRandom() { return static_cast<long>(advance() >> 17); }

double nextRandomDouble() { return std::ldexp(static_cast<double>(advance()), -48); }

void setRandomState(std::uint64_t newState) { state = newState & kMask; }

}  // namespace platform
