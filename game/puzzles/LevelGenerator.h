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
// sets the turn or water limit so that three stars stay within reach. The same request, seed and
// version make the same level everywhere.
//
// Versions: 1 made the shipped levels planned with a seed and is kept so that they can be made
// again; it tries sixty layouts and solves each to the end. Version 2 (steered) walks its ways
// towards the exit, aims at a number of turns the board's size can give, stops once a few shuffles
// it could solve are in hand, and gives up on a shuffle whose search outgrows a cap. Whoever makes
// levels for players names the version, so that a seed keeps its level for a release.
class LevelGenerator {
  public:
    static constexpr int kFirstVersion = 1;
    static constexpr int kSteeredVersion = 2;
    static constexpr int kLatestVersion = kSteeredVersion;
    // Turns beyond the fewest a turn-limited level leaves, so that three stars stay possible.
    static constexpr int kSpareTurnsForThreeStars = 7;

    struct Made {
        std::shared_ptr<LevelAsset> level;
        int fewestTurns = 0;
    };

    // None when no attempt gave a winnable level with enough turns (or the version is unknown).
    static std::optional<Made> Make(const LayoutRequest& request, std::uint64_t seed, int minTurns,
                                    int version);
    static bool Knows(int version) { return version >= kFirstVersion && version <= kLatestVersion; }
    // The fewest turns a level of this size and difficulty aims at.
    static int WantedTurns(const LayoutRequest& request, int version);
    // The most nodes the steered version searches to solve one shuffle.
    static std::uint64_t NodeCap(const LayoutRequest& request);
    // The limits of a level whose fewest turns are `fewest`: a few turns or units beyond what
    // three stars need, fewer the harder the level.
    static void SetLimits(LevelAsset& level, int fewest, int difficulty);

  private:
    static std::optional<Made> MakeFirst(const LayoutRequest& request, std::uint64_t seed,
                                         int minTurns);
    static std::optional<Made> MakeSteered(const LayoutRequest& request, std::uint64_t seed,
                                           int minTurns);
};

}  // namespace aqueduct
