// PuzzleRandom: the seeded random numbers of level making, the same on every platform.

#include "game/puzzles/PuzzleRandom.h"

namespace aqueduct {

PuzzleRandom::PuzzleRandom(std::uint64_t seed, std::uint64_t stream)
    : increment_((stream << 1u) | 1u) {
    Next();
    state_ += seed;
    Next();
}

std::uint32_t PuzzleRandom::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((0u - rotation) & 31u));
}

// Draws below the largest multiple of the range are kept, so that every value is as likely.
int PuzzleRandom::Between(int min, int max) {
    if (max <= min)
        return min;
    const std::uint32_t range = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) -
                                                           static_cast<std::int64_t>(min)) +
                                1u;
    if (range == 0)  // the whole 32-bit range
        return static_cast<int>(static_cast<std::int64_t>(min) + Next());
    const std::uint32_t threshold = (0u - range) % range;
    for (;;) {
        const std::uint32_t draw = Next();
        if (draw >= threshold)
            return static_cast<int>(static_cast<std::int64_t>(min) + draw % range);
    }
}

std::uint64_t PuzzleRandom::NextSeed() {
    const std::uint64_t high = Next();
    return (high << 32u) | Next();
}

}  // namespace aqueduct
