#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/board/LevelAsset.h"

namespace aqueduct {

// Finds the hint for a board as it stands: the level solver's fewest-turns way to win from
// here, and of its pieces to turn the one the water meets first on that way.
class HintFinder {
  public:
    // The hardest shipped board from its start (Level_7_3, 9 x 8) needs about 154 000 nodes,
    // about 2 ms in a release build; most need a few thousand. Two and a half times the hardest
    // bounds the search at about 5 ms, so no hint stalls a frame.
    static constexpr std::uint64_t kNodeBudget = 400'000;

    struct Hint {
        enum class Kind {
            Turn,           // turn the piece of `cell`
            NothingToTurn,  // the board as it stands already wins
            NoWay,          // no way wins from here (within the turns left)
            NotFound,       // the search gave up before it found a way
        };
        Kind kind = Kind::NotFound;
        int cell = -1;            // index in boardCellList
        int turns = 0;            // the fewest turns that win from here
        std::uint64_t nodes = 0;  // the search's size, for measuring
    };

    // `settledTurns`: by board cell (LevelGrid entry), the quarter turns its piece stands at
    // from the entry's orientation. `turnsLeft`: in a turn-limited level, the turns the player
    // still has.
    static Hint Find(const LevelAsset& level, const std::vector<int>& settledTurns,
                     std::optional<std::int32_t> turnsLeft, std::uint64_t nodeBudget = kNodeBudget);

    // The level's data with every piece turned as given.
    static LevelAsset AsItStands(const LevelAsset& level, const std::vector<int>& settledTurns);
};

}  // namespace aqueduct
