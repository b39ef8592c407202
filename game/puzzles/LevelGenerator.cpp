// LevelGenerator: makes a new level from a size, a mode, a difficulty and a seed.

#include "game/puzzles/LevelGenerator.h"

#include <cstdlib>

#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/LevelShuffle.h"
#include "game/puzzles/PuzzleRandom.h"
#include "game/puzzles/WaterAllowance.h"

namespace aqueduct {
namespace {

// The fewest turns that win the level, or none when it cannot be won (or the search gave up).
std::optional<int> FewestTurns(const LevelAsset& level) {
    const LevelModel model = LevelModel::Build(level);
    if (!model.ok())
        return std::nullopt;
    LevelSolver solver(model);
    // The mode decides whether the solver must also close the network, so the same board can need
    // a different number of turns in another mode.
    const auto result = solver.Solve(LevelSolver::NeedsClosedNetwork(level.Features.GameMode));
    if (!result.solution)
        return std::nullopt;
    return result.solution->turns;
}

}  // namespace

int LevelGenerator::WantedTurns(const LayoutRequest& request) {
    // A 5 x 4 board of difficulty 2 aims at 1 + 4 + 4 = 9 turns; the division drops the remainder.
    return 1 + 2 * request.difficulty + request.cols * request.rows / 5;
}

std::optional<LevelGenerator::Made> LevelGenerator::Make(const LayoutRequest& request,
                                                         std::uint64_t seed, int minTurns) {
    PuzzleRandom random(seed);
    const int wanted = WantedTurns(request);
    std::optional<Made> best;
    // Stops early on an exact match. All attempts draw from one generator, so each sees new
    // numbers and the whole run still follows from the seed.
    for (int attempt = 0; attempt < kAttempts && (!best || best->fewestTurns != wanted);
         ++attempt) {
        auto level = LevelLayout::Make(request, random);
        if (!level)
            continue;
        LevelShuffle::Shuffle(*level, random);
        const std::optional<int> turns = FewestTurns(*level);
        // At least one turn is asked for even when minTurns is 0 or less, since a shuffle can
        // leave the level already solved.
        if (!turns || *turns < std::max(1, minTurns))
            continue;
        // On a tie the earlier level stays: with 9 wanted, a level of 7 turns is not replaced by
        // one of 11.
        if (!best || std::abs(*turns - wanted) < std::abs(best->fewestTurns - wanted))
            best = Made{level, *turns};
    }
    if (best)
        SetLimits(*best->level, best->fewestTurns, request.difficulty);
    return best;
}

void LevelGenerator::SetLimits(LevelAsset& level, int fewest, int difficulty) {
    level.Features.StepsNum = 0;
    level.Features.WaterNum = 0;
    // For 9 fewest turns at difficulty 2 the slack is 3: a step limit of 9 + 7 + 3 = 19, or a
    // water limit of 35 + 3 = 38.
    const int slack = difficulty <= 2 ? 3 : difficulty <= 5 ? 2 : 1;
    if (level.Features.GameMode == GameModesEnum::LimitedSteps)
        level.Features.StepsNum = fewest + kSpareTurnsForThreeStars + slack;
    if (level.Features.GameMode == GameModesEnum::LimitedWater)
        level.Features.WaterNum = WaterAllowance::ForThreeStars(fewest) + slack;
}

}  // namespace aqueduct
