#pragma once

#include <cstdint>
#include <string>

#include "game/board/LevelAsset.h"

namespace aqueduct {

// Whether a board made outside the chapters can be played and won, as the level check holds the
// shipped levels to it: the game plays its size (1 .. 16 a side) and its layout, the solver
// finds a way to win (without limits the water reaches the exit; with a limit no end may pour
// either), it is not won before a turn, and a limited board's allowance lasts the fewest turns
// (a turn-limited board's turns, a water-limited board's water at a turn a second). It also
// says what a fair allowance is: three stars within reach, as the level check asks.
class PuzzleCheck {
  public:
    // The solver's search before it says it cannot tell (a second or so for the largest board
    // written by hand).
    static constexpr std::uint64_t kNodeBudget = 4'000'000;

    struct Verdict {
        bool winnable = false;
        int fewestTurns = 0;
        // Why it cannot be played or won, in a plain sentence; empty when it can.
        std::string problem;
    };

    static Verdict Check(const LevelAsset& level, std::uint64_t nodeBudget = kNodeBudget);
    // The board's fewest turns, whatever its allowance (a verdict whose problem is the
    // allowance still has them).
    static Verdict Solve(const LevelAsset& level, std::uint64_t nodeBudget = kNodeBudget);
    // The allowance the level check passes with three stars still possible: the fewest turns
    // and seven more, or the water of a turn a second with two fifths left; 0 without limits.
    static std::int32_t FairAllowance(GameModesEnum mode, int fewestTurns);
    // Sets the level's limit to the fair allowance of its mode.
    static void SetFairAllowance(LevelAsset& level, int fewestTurns);
};

}  // namespace aqueduct
