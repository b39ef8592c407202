#pragma once

#include <cstdint>

namespace content {

// Small seeded generator (xorshift64*) so that every sound renders the same on every machine.
class SynthRandom {
  public:
    explicit SynthRandom(std::uint64_t seed);

    std::uint64_t NextBits();
    double Uniform();  // [0, 1)
    double Range(double low, double high);
    float Bipolar();  // [-1, 1)
    int Below(int count);

  private:
    std::uint64_t state_;
};

}  // namespace content
