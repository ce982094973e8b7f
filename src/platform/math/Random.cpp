// xorshift128 seeded through splitmix-style mixing of the 32-bit seed.
#include "platform/math/Random.h"

namespace engine {

// Keeps one static generator state from which every number here is drawn through Next. InitState
// spreads a seed over the four state words, and the initial words let draws work before it is
// called. Because the state is shared, an added or dropped draw shifts all later results.
int Random::seed_ = 0;
uint32_t Random::state_[4] = {0x12345678u, 0x9abcdef0u, 0x0fedcba9u, 0x87654321u};

namespace {
uint32_t Mix(uint32_t& x) {
    x += 0x9E3779B9u;
    uint32_t z = x;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

void Random::InitState(int seed) {
    seed_ = seed;
    uint32_t x = uint32_t(seed);
    for (auto& s : state_) s = Mix(x);
    // An all-zero state would make Next return zero forever.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t Random::Next() {
    // Taken from the oldest word before the shift below overwrites it.
    uint32_t t = state_[0] ^ (state_[0] << 11);
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
    return state_[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // 64-bit subtraction keeps wide ranges from overflowing: -2000000000 to 2000000000 gives
    // 4000000000, which fits in 32 unsigned bits.
    uint32_t span = uint32_t(int64_t(maxExclusive) - minInclusive);
    return int(int64_t(minInclusive) + Next() % span);
}

// A float holds 24 bits exactly, so both 0 and 1 can come out.
float Random::value() { return float(Next() & 0xFFFFFFu) / float(0xFFFFFFu); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the square's corners are redrawn, so the number of draws varies: (0.9, 0.9)
        // has squared length 1.62 and is rejected.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
