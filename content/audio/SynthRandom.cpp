// SynthRandom: small seeded generator.

#include "content/audio/SynthRandom.h"

namespace content {

namespace {

// splitmix64 spreads nearby seeds apart and never leaves the state at zero.
std::uint64_t MixSeed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // A zero state would stay zero through every shift and xor in NextBits, so the generator would
    // return nothing but zeros.
    return z == 0 ? 0x2545F4914F6CDD1Dull : z;
}

}  // namespace

SynthRandom::SynthRandom(std::uint64_t seed) : state_(MixSeed(seed)) {}

std::uint64_t SynthRandom::NextBits() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double SynthRandom::Uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays just
    // below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

double SynthRandom::Range(double low, double high) {
    return low + (high - low) * Uniform();
}

float SynthRandom::Bipolar() {
    return static_cast<float>(Uniform() * 2.0 - 1.0);
}

int SynthRandom::Below(int count) {
    // Count 4 gives 0 to 3. A count of zero or less returns 0 without advancing the sequence.
    return count <= 0 ? 0 : static_cast<int>(Uniform() * count);
}

}  // namespace content
