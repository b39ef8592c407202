// The level solver on the shipped levels (every solve must stay well under 100 ms) and on
// generated boards, laid out and shuffled as version 1 of the generator does it: large ones without
// limits, and turn- and water-limited ones, whose closed networks make the search's hardest work.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/ContentRegistry.h"
#include "game/board/AssetReader.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/LevelLayout.h"
#include "game/puzzles/LevelShuffle.h"
#include "game/puzzles/PuzzleRandom.h"

namespace {

// Times the level solver on two sources of boards: levels read from JSON, and layouts generated
// and shuffled from a fixed seed. Either way the level becomes a LevelModel once, before the timed
// loop, so reading, generating and model building stay out of the measurement. Each iteration then
// runs a new LevelSolver over that same model. A board that cannot be obtained ends its benchmark
// with an error instead of a time.
std::shared_ptr<aqueduct::LevelAsset> ShippedLevel(const std::string& name) {
    const auto path = aqueduct::ContentRegistry::BuiltInFolder() / "Resources" / (name + ".json");
    std::string error;
    const auto json = aqueduct::AssetReader::ParseFile(path.string(), error);
    return json ? aqueduct::LevelAsset::FromJson(*json, name, error) : nullptr;
}

void BM_SolveShippedLevel(benchmark::State& state, const std::string& name) {
    const auto level = ShippedLevel(name);
    // Null stands for both a file that did not parse and JSON that LevelAsset refused.
    // SkipWithError does not leave the function, so the return is what keeps Build from
    // dereferencing null.
    if (!level) {
        state.SkipWithError(("cannot read " + name).c_str());
        return;
    }
    const aqueduct::LevelModel model = aqueduct::LevelModel::Build(*level);
    // The level's own game mode decides whether the solution must be a closed network, so each
    // level is solved under its own rule.
    const bool closed = aqueduct::LevelSolver::NeedsClosedNetwork(level->Features.GameMode);
    for (auto _ : state) {
        // Constructed inside the loop so that no search state carries over between iterations; its
        // construction is therefore part of the measured time.
        aqueduct::LevelSolver solver(model);
        auto result = solver.Solve(closed);
        benchmark::DoNotOptimize(result);
    }
}

// The largest boards of the last chapter, closed networks and one without limits.
BENCHMARK_CAPTURE(BM_SolveShippedLevel, Level_4_7, std::string("Level_4_7"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShippedLevel, Level_4_9, std::string("Level_4_9"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShippedLevel, Level_4_10, std::string("Level_4_10"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShippedLevel, Level_4_11, std::string("Level_4_11"))
    ->Unit(benchmark::kMillisecond);
// The largest board and the most turns of the last chapters.
BENCHMARK_CAPTURE(BM_SolveShippedLevel, Level_11_5, std::string("Level_11_5"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShippedLevel, Level_10_13, std::string("Level_10_13"))
    ->Unit(benchmark::kMillisecond);

// A board laid out and shuffled from a seed, as version 1 of the generator makes its attempts.
std::shared_ptr<aqueduct::LevelAsset> MadeBoard(const aqueduct::LayoutRequest& request,
                                                std::uint64_t seed) {
    aqueduct::PuzzleRandom random(seed);
    auto level = aqueduct::LevelLayout::Make(request, random);
    if (level)
        aqueduct::LevelShuffle::Shuffle(*level, random);
    return level;
}

void BM_Solve(benchmark::State& state, aqueduct::LayoutRequest request, std::uint64_t seed) {
    const auto level = MadeBoard(request, seed);
    if (!level) {
        state.SkipWithError("no layout");
        return;
    }
    const aqueduct::LevelModel model = aqueduct::LevelModel::Build(*level);
    const bool closed = aqueduct::LevelSolver::NeedsClosedNetwork(request.mode);
    aqueduct::LevelSolver::Result result;
    for (auto _ : state) {
        aqueduct::LevelSolver solver(model);
        result = solver.Solve(closed);
        benchmark::DoNotOptimize(result);
    }
    state.counters["turns"] = result.solution ? result.solution->turns : -1;
    state.counters["nodes"] = static_cast<double>(result.nodes);
    state.counters["node"] = benchmark::Counter(
        static_cast<double>(result.nodes) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

constexpr auto kSimple = aqueduct::GameModesEnum::Simple;
constexpr auto kSteps = aqueduct::GameModesEnum::LimitedSteps;
constexpr auto kWater = aqueduct::GameModesEnum::LimitedWater;
const bool kRegistered = [] {
    struct Board {
        const char* name;
        aqueduct::LayoutRequest request;
        std::uint64_t seed;
    };
    // The limited modes: the same layouts for the same seed (only a level without limits gets
    // spilling branches), so each mode has seeds of its own. Difficulty 2 (every piece turns,
    // tees among the decoys) gives the largest searches.
    const Board boards[] = {
        {"BM_Solve/64x64", {64, 64, kSimple, 5}, 1},
        {"BM_Solve/128x128", {128, 128, kSimple, 5}, 1},
        {"BM_Solve/LimitedSteps/8x8", {8, 8, kSteps, 5}, 1},
        {"BM_Solve/LimitedSteps/16x16", {16, 16, kSteps, 5}, 1},
        {"BM_Solve/LimitedSteps/16x16/d2", {16, 16, kSteps, 2}, 1},
        {"BM_Solve/LimitedWater/8x8", {8, 8, kWater, 5}, 2},
        {"BM_Solve/LimitedWater/16x16", {16, 16, kWater, 5}, 2},
        {"BM_Solve/LimitedWater/16x16/d2", {16, 16, kWater, 2}, 4},
    };
    for (const Board& board : boards)
        benchmark::RegisterBenchmark(board.name, BM_Solve, board.request, board.seed)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
