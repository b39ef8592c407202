// The level screen's hint on the largest shipped boards and on two larger generated ones, and its
// worst case over a thousand boards of each limited mode that the generator makes at 16 x 16 (the
// largest size the game plays), from their start and with a player midway. The level screen
// searches LevelHint::kNodesPerFrame nodes a frame, so a search of n nodes answers in the
// ceil(n / kNodesPerFrame)-th frame: the "frames" counters.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/ContentRegistry.h"
#include "game/board/AssetReader.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/board/PieceFrame.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/tutorial/HintFinder.h"
#include "game/tutorial/LevelHint.h"

namespace {

std::filesystem::path LevelFile(const std::string& name) {
    if (name.starts_with("Generated_"))
        return std::filesystem::path(AQ_BENCH_BOARDS) / (name + ".json");
    return aqueduct::ContentRegistry::BuiltInFolder() / "Resources" / (name + ".json");
}

std::shared_ptr<aqueduct::LevelAsset> ReadLevel(const std::string& name) {
    const auto path = LevelFile(name);
    std::string error;
    const auto json = aqueduct::AssetReader::ParseFile(path.string(), error);
    return json ? aqueduct::LevelAsset::FromJson(*json, name, error) : nullptr;
}

// From the level's first layout (`every` 0) or with every `every`-th piece turned once, as a
// player in the middle of the level leaves it.
void BM_Hint(benchmark::State& state, const std::string& name, int every) {
    const auto level = ReadLevel(name);
    if (!level) {
        state.SkipWithError(("cannot read " + name).c_str());
        return;
    }
    std::vector<int> turns(level->LevelGrid.size(), 0);
    int turnable = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const aqueduct::LevelGridEntry& entry = level->LevelGrid[i];
        if (entry.LinkType == aqueduct::LinkTypeEnum::Regular &&
            aqueduct::PieceFrame::Turnable(entry.ShapeType) && every > 0 && ++turnable % every == 0)
            turns[i] = 1;
    }
    const std::optional<std::int32_t> turnsLeft =
        level->Features.GameMode == aqueduct::GameModesEnum::LimitedSteps
            ? std::optional(level->Features.StepsNum)
            : std::nullopt;
    aqueduct::HintFinder::Hint hint;
    for (auto _ : state) {
        hint = aqueduct::HintFinder::Find(*level, turns, turnsLeft);
        benchmark::DoNotOptimize(hint);
    }
    state.counters["turns"] = hint.turns;
    state.counters["found"] = hint.kind == aqueduct::HintFinder::Hint::Kind::Turn;
    state.counters["nodes"] = static_cast<double>(hint.nodes);
}

// The 8 x 6 boards of the last chapter: without limits, turn-limited and water-limited.
#define HINT_BENCH(level)                                              \
    BENCHMARK_CAPTURE(BM_Hint, level##_start, std::string(#level), 0)  \
        ->Unit(benchmark::kMicrosecond);                               \
    BENCHMARK_CAPTURE(BM_Hint, level##_midway, std::string(#level), 3) \
        ->Unit(benchmark::kMicrosecond)

HINT_BENCH(Level_4_3);
HINT_BENCH(Level_4_7);
HINT_BENCH(Level_4_8);
HINT_BENCH(Level_4_9);
HINT_BENCH(Level_4_10);
HINT_BENCH(Level_4_11);

// Boards as large as later chapters may bring, from `aqueduct-levels generate --difficulty 9
// --mode LimitedSteps`: 11 x 8 with seed 13 and 10 x 9 with seed 8, the slowest to solve of the
// seeds tried.
HINT_BENCH(Generated_11x8);
HINT_BENCH(Generated_10x9);

std::optional<std::int32_t> TurnsLeft(const aqueduct::LevelAsset& level, int taken) {
    if (level.Features.GameMode != aqueduct::GameModesEnum::LimitedSteps)
        return std::nullopt;
    return level.Features.StepsNum - taken;
}

// A player midway: the first half of a fewest-turns way's taps made, then a quarter turn too
// many on each of the next three pieces of the way. `taken` counts the turns.
std::vector<int> Midway(const aqueduct::LevelAsset& level, int& taken) {
    const aqueduct::LevelModel model = aqueduct::LevelModel::Build(level);
    const auto solved = aqueduct::LevelSolver(model).Solve(
        aqueduct::LevelSolver::NeedsClosedNetwork(level.Features.GameMode));
    std::vector<int> turns(level.LevelGrid.size(), 0);
    taken = 0;
    if (!solved.solution)
        return turns;
    const auto& taps = solved.solution->taps;
    const std::size_t half = taps.size() / 2;
    for (std::size_t i = 0; i < std::min(taps.size(), half + 3); ++i) {
        const int made = taps[i].turns + (i < half ? 0 : 1);
        turns[static_cast<std::size_t>(taps[i].cell)] = made;
        taken += made;
    }
    return turns;
}

// The hint on a thousand generated 16 x 16 boards of a mode, a hundred of each difficulty: the
// slowest answer, the most nodes and frames, and the boards answered with a piece to turn.
void BM_HintWorstOf1000(benchmark::State& state, aqueduct::GameModesEnum mode, bool midway) {
    double worstMs = 0;
    double totalMs = 0;
    std::uint64_t worstNodes = 0;
    int turned = 0;
    for (auto _ : state)
        for (int board = 0; board < 1000; ++board) {
            const aqueduct::LayoutRequest request{16, 16, mode, board % 10};
            const auto made =
                aqueduct::LevelGenerator::Make(request, static_cast<std::uint64_t>(board + 1), 1,
                                               aqueduct::LevelGenerator::kLatestVersion);
            if (!made) {
                state.SkipWithError("the generator made no level");
                return;
            }
            const aqueduct::LevelAsset& level = *made->level;
            int taken = 0;
            const std::vector<int> turns =
                midway ? Midway(level, taken) : std::vector<int>(level.LevelGrid.size(), 0);
            const auto started = std::chrono::steady_clock::now();
            const auto hint = aqueduct::HintFinder::Find(level, turns, TurnsLeft(level, taken));
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - started)
                                  .count();
            worstMs = std::max(worstMs, ms);
            totalMs += ms;
            worstNodes = std::max(worstNodes, hint.nodes);
            turned += hint.kind == aqueduct::HintFinder::Hint::Kind::Turn ? 1 : 0;
        }
    const std::uint64_t slice = aqueduct::LevelHint::kNodesPerFrame;
    state.counters["worst_ms"] = worstMs;
    state.counters["mean_ms"] = totalMs / 1000.0;
    state.counters["worst_nodes"] = static_cast<double>(worstNodes);
    state.counters["worst_frames"] = static_cast<double>((worstNodes + slice - 1) / slice);
    state.counters["turn_hints"] = turned;
}
BENCHMARK_CAPTURE(BM_HintWorstOf1000, LimitedSteps_start, aqueduct::GameModesEnum::LimitedSteps,
                  false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HintWorstOf1000, LimitedSteps_midway, aqueduct::GameModesEnum::LimitedSteps,
                  true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HintWorstOf1000, LimitedWater_start, aqueduct::GameModesEnum::LimitedWater,
                  false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HintWorstOf1000, LimitedWater_midway, aqueduct::GameModesEnum::LimitedWater,
                  true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
