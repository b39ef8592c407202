#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/board/LevelAsset.h"
#include "game/puzzles/LevelLayout.h"

namespace aqueduct {

// Makes a new level from a size, a mode, a difficulty and a seed: lays out solved levels
// (LevelLayout), shuffles each (LevelShuffle) and keeps the shuffle whose fewest turns come
// nearest to what the size and difficulty ask for, never one won in fewer than `minTurns`; then
// sets the turn or water limit so that three stars stay within reach. The same request and seed
// make the same level everywhere.
class LevelGenerator {
  public:
    static constexpr int kAttempts = 60;
    // Turns beyond the fewest a turn-limited level leaves, so that three stars stay possible.
    static constexpr int kSpareTurnsForThreeStars = 7;

    struct Made {
        std::shared_ptr<LevelAsset> level;
        int fewestTurns = 0;
    };

    // None when no attempt gave a winnable level with enough turns.
    static std::optional<Made> Make(const LayoutRequest& request, std::uint64_t seed,
                                    int minTurns = 1);
    // The fewest turns a level of this size and difficulty aims at.
    static int WantedTurns(const LayoutRequest& request);
    // The limits of a level whose fewest turns are `fewest`: a few turns or units beyond what
    // three stars need, fewer the harder the level.
    static void SetLimits(LevelAsset& level, int fewest, int difficulty);
};

}  // namespace aqueduct
