#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace aqueduct {

// The random numbers of level making: a PCG32 generator (a 64-bit linear congruential state
// with a permuted 32-bit output) and whole-number draws made from it by rejection. Integer
// arithmetic only and nothing from the standard library's distributions, whose results differ
// from one library to the next, so a seed makes the same level with every compiler, standard
// library and machine: the daily puzzle is the same board for every player.
class PuzzleRandom {
  public:
    explicit PuzzleRandom(std::uint64_t seed, std::uint64_t stream = 0x5851F42D4C957F2Dull);

    std::uint32_t Next();
    // A whole number in min .. max (both included), every value equally likely.
    int Between(int min, int max);
    // True in `percent` of a hundred draws.
    bool Chance(int percent) { return Between(0, 99) < percent; }
    // A 64-bit seed for a generator of its own.
    std::uint64_t NextSeed();

    // The Fisher-Yates shuffle, with this generator's draws.
    template <class Items>  // a vector or an array
    void Shuffle(Items& items) {
        for (std::size_t i = std::size(items); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Between(0, static_cast<int>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

  private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace aqueduct
