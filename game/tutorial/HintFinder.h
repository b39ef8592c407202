#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "game/board/LevelAsset.h"

namespace aqueduct {

// Finds the hint for a board as it stands: the level solver's fewest-turns way to win from
// here, and of its pieces to turn the one the water meets first on that way. Find searches to
// the end at once, for the tools and measurements; the level screen spreads the same search
// over frames (HintSearch).
class HintFinder {
  public:
    struct Hint {
        enum class Kind {
            Turn,           // turn the piece of `cell`
            NothingToTurn,  // the board as it stands already wins
            NoWay,          // no way wins from here (within the turns left)
            NotFound,       // the search ran out of its budget before it found a way
        };
        Kind kind = Kind::NotFound;
        int cell = -1;            // index in boardCellList
        int turns = 0;            // the fewest turns that win from here
        std::uint64_t nodes = 0;  // the search's size, for measuring
    };

    // `settledTurns`: by board cell (LevelGrid entry), the quarter turns its piece stands at
    // from the entry's orientation. `turnsLeft`: in a turn-limited level, the turns the player
    // still has. Without a node budget it always answers.
    static Hint Find(const LevelAsset& level, const std::vector<int>& settledTurns,
                     std::optional<std::int32_t> turnsLeft,
                     std::uint64_t nodeBudget = std::numeric_limits<std::uint64_t>::max());

    // The level's data with every piece turned as given.
    static LevelAsset AsItStands(const LevelAsset& level, const std::vector<int>& settledTurns);
};

}  // namespace aqueduct
