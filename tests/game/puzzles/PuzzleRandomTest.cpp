// The level maker's random numbers: the published PCG32 sequence, fair draws in range, and the
// same shuffle from the same seed.

#include "game/puzzles/PuzzleRandom.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

namespace aqueduct {
namespace {

// The first outputs of the reference implementation's demo (seed 42, stream 54): any compiler or
// standard library that gives these draws the same levels.
TEST(PuzzleRandom, GivesThePublishedPcg32Sequence) {
    PuzzleRandom random(42u, 54u);
    const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                      0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t value : expected)
        EXPECT_EQ(random.Next(), value);
}

TEST(PuzzleRandom, DrawsEveryWholeNumberInTheRangeAndNothingElse) {
    struct Case {
        int min;
        int max;
    };
    for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{5, 5}, Case{0, 99}}) {
        PuzzleRandom random(7u);
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min + 1), 0);
        for (int i = 0; i < 4000; ++i) {
            const int value = random.Between(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            ++seen[static_cast<std::size_t>(value - c.min)];
        }
        for (int count : seen)
            EXPECT_GT(count, 0) << c.min << " .. " << c.max;
    }
}

TEST(PuzzleRandom, TheSameSeedShufflesAlike) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    PuzzleRandom first(99u), second(99u);
    first.Shuffle(a);
    second.Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted(20);
    std::iota(sorted.begin(), sorted.end(), 0);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), sorted.begin()));
    EXPECT_NE(a, sorted);
}

}  // namespace
}  // namespace aqueduct
