#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "game/board/LevelAsset.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/tutorial/HintFinder.h"

namespace aqueduct {

// The hint's search on a board as it stands, a slice at a time: the level solver's fewest-turns
// way to win from here, stepped a number of nodes a call so that a frame task can spread it over
// frames and no frame waits for it. In a turn-limited level it looks no further than the turns
// left, so that a board that cannot be won in them is told quickly.
class HintSearch {
  public:
    static constexpr std::uint64_t kNoBudget = std::numeric_limits<std::uint64_t>::max();

    // `settledTurns`, `turnsLeft`: as HintFinder::Find takes them. Without a budget the search
    // always ends with an answer.
    HintSearch(const LevelAsset& level, const std::vector<int>& settledTurns,
               std::optional<std::int32_t> turnsLeft, std::uint64_t nodeBudget = kNoBudget);
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;

    // Searches at most `nodes` more nodes; the hint once the search has ended.
    std::optional<HintFinder::Hint> Continue(std::uint64_t nodes);
    // The nodes searched so far.
    std::uint64_t nodes() const { return solver_.nodes(); }

  private:
    HintFinder::Hint Answer() const;

    LevelModel model_;  // before the solver, which reads it
    LevelSolver solver_;
};

}  // namespace aqueduct
