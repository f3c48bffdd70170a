#include "platform/random.h"

#include "platform/ui.h"

namespace vantor::platform {

void Random::Seed(uint64_t seed) {
    // splitmix64 scrambles a small seed into a full state
    uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    state_ = z ^ (z >> 31);
    if (state_ == 0) state_ = 1;
}

void Random::Randomize() {
    Seed(static_cast<uint64_t>(ui().TimerMs() * 1000.0) ^ ui().NowSeconds());
}

double Random::Rnd() {
    // xorshift64*: fast, deterministic for a given seed
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
    return static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0);
}

int Random::RandomInt(int n) {
    if (n < 1) return 1;
    return static_cast<int>(Rnd() * n) + 1;
}

}  // namespace vantor::platform
