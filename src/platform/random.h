#pragma once
// The game's one pseudo-random generator. Randomize reseeds it from the clock; Rnd gives a
// uniform value in [0, 1); a draw of 1..N is int(Rnd() * N) + 1 (RandomInt).
#include <cstdint>

namespace vantor::platform {

class Random {
public:
    void Seed(uint64_t seed);
    void Randomize();  // reseed from the Ui's clock
    double Rnd();
    int RandomInt(int n);  // 1..n; 1 when n < 1

private:
    uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace vantor::platform
