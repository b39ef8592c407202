// LevelGenerator: makes a new level from a size, a mode, a difficulty and a seed.

#include "game/puzzles/LevelGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/LevelShuffle.h"
#include "game/puzzles/PuzzleRandom.h"
#include "game/puzzles/WaterAllowance.h"

namespace aqueduct {
namespace {

// Version 1's attempts, all of them made unless one hits the wanted turns.
constexpr int kFirstAttempts = 60;
// Version 2 stops once this many shuffles could be solved, or after the attempts.
constexpr int kEnoughSolved = 3;
constexpr int kSteeredAttempts = 40;

// The fewest turns that win the level, or none when it cannot be won (or the search gave up).
std::optional<int> FewestTurns(const LevelAsset& level, std::uint64_t nodeBudget) {
    const LevelModel model = LevelModel::Build(level);
    if (!model.ok())
        return std::nullopt;
    LevelSolver solver(model, nodeBudget);
    const auto result = solver.Solve(LevelSolver::NeedsClosedNetwork(level.Features.GameMode));
    if (!result.solution)
        return std::nullopt;
    return result.solution->turns;
}

bool Nearer(int turns, const std::optional<LevelGenerator::Made>& best, int wanted) {
    return !best || std::abs(turns - wanted) < std::abs(best->fewestTurns - wanted);
}

}  // namespace

int LevelGenerator::WantedTurns(const LayoutRequest& request, int version) {
    const int d = request.difficulty;
    if (version == kFirstVersion)
        return 1 + 2 * d + request.cols * request.rows / 5;
    // What a way across the board gives: the water has to cross it once, and each piece on the
    // way takes a turn or so. At difficulty 0 the way is one row of straights, half of them
    // across; without limits the water takes short cuts through the decoys, whatever the
    // difficulty brings.
    const int across = request.cols + request.rows;
    if (d == 0)
        return 1 + request.cols / 2;
    if (request.mode == GameModesEnum::Simple)
        return 2 + d / 2 + across / 3;
    return 1 + 2 * d + across / 2;
}

std::uint64_t LevelGenerator::NodeCap(const LayoutRequest& request) {
    return std::max<std::uint64_t>(5000, 50ull * static_cast<std::uint64_t>(request.cols) *
                                             static_cast<std::uint64_t>(request.rows));
}

std::optional<LevelGenerator::Made> LevelGenerator::Make(const LayoutRequest& request,
                                                         std::uint64_t seed, int minTurns,
                                                         int version) {
    std::optional<Made> made;
    if (version == kFirstVersion)
        made = MakeFirst(request, seed, minTurns);
    else if (version == kSteeredVersion)
        made = MakeSteered(request, seed, minTurns);
    if (made)
        SetLimits(*made->level, made->fewestTurns, request.difficulty);
    return made;
}

std::optional<LevelGenerator::Made> LevelGenerator::MakeFirst(const LayoutRequest& request,
                                                              std::uint64_t seed, int minTurns) {
    PuzzleRandom random(seed);
    const int wanted = WantedTurns(request, kFirstVersion);
    std::optional<Made> best;
    for (int attempt = 0; attempt < kFirstAttempts && (!best || best->fewestTurns != wanted);
         ++attempt) {
        auto level = LevelLayout::Make(request, random, kFirstVersion);
        if (!level)
            continue;
        LevelShuffle::Shuffle(*level, random);
        const std::optional<int> turns = FewestTurns(*level, 20'000'000);
        if (!turns || *turns < std::max(1, minTurns))
            continue;
        if (Nearer(*turns, best, wanted))
            best = Made{level, *turns};
    }
    return best;
}

std::optional<LevelGenerator::Made> LevelGenerator::MakeSteered(const LayoutRequest& request,
                                                                std::uint64_t seed, int minTurns) {
    PuzzleRandom random(seed);
    const int wanted = WantedTurns(request, kSteeredVersion);
    const std::uint64_t cap = NodeCap(request);
    std::optional<Made> best;
    for (int attempt = 0, solved = 0; attempt < kSteeredAttempts && solved < kEnoughSolved;
         ++attempt) {
        auto level = LevelLayout::Make(request, random, kSteeredVersion);
        if (!level)
            continue;
        LevelShuffle::Shuffle(*level, random);
        const std::optional<int> turns = FewestTurns(*level, cap);
        if (!turns || *turns < std::max(1, minTurns))
            continue;
        ++solved;
        if (Nearer(*turns, best, wanted))
            best = Made{level, *turns};
    }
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
