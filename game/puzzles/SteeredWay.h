#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "game/puzzles/PuzzleRandom.h"

namespace aqueduct {

// A way of cells from one cell of a board to another that never crosses itself, made in two
// moves that cannot go wrong: a walk that takes only steps towards the end (so it can never cut
// itself off from it), then detours that lengthen it two cells at a time, each replacing one
// step of the way by three round a pair of free cells beside it, until the way has its length
// or no detour fits after many tries. Every draw comes from the level's PuzzleRandom.
class SteeredWay {
  public:
    SteeredWay(int cols, int rows, PuzzleRandom& random);

    // The way from `from` to `to` (both on the board), as long as `length` where the board has
    // room for it; its cells in order.
    std::vector<glm::ivec2> Make(glm::ivec2 from, glm::ivec2 to, int length);

  private:
    void WalkTowards(int from, int to);
    bool TryDetour();
    int Cell(glm::ivec2 at) const { return at.y * cols_ + at.x; }
    bool Free(glm::ivec2 at) const;
    void Join(int cell);

    int cols_;
    int rows_;
    PuzzleRandom& random_;
    std::vector<int> next_;   // the next cell on the way by cell, -1 off the way or at its end
    std::vector<int> cells_;  // the way's cells in the order they joined it
    std::vector<std::uint8_t> onWay_;  // by cell
};

}  // namespace aqueduct
