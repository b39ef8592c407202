// The level solver on the shipped levels (every solve must stay well under 100 ms) and on large
// generated boards, laid out and shuffled as the generator does it, without limits.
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

void BM_Solve(benchmark::State& state, int side) {
    // Layout and shuffle draw from this one generator in turn, so the fixed seed repeats the same
    // board only while their order stays the same.
    aqueduct::PuzzleRandom random(1);
    const aqueduct::LayoutRequest request{side, side, aqueduct::GameModesEnum::Simple, 5};
    const auto level = aqueduct::LevelLayout::Make(request, random);
    if (!level) {
        state.SkipWithError("no layout");
        return;
    }
    // Has to come before Build, which would otherwise model the pieces as they were laid out, not
    // as shuffled.
    aqueduct::LevelShuffle::Shuffle(*level, random);
    const aqueduct::LevelModel model = aqueduct::LevelModel::Build(*level);
    // Stays -1 when the solver finds no solution, which tells that case apart from a board solved
    // in 0 turns.
    int turns = -1;
    for (auto _ : state) {
        aqueduct::LevelSolver solver(model);
        const auto result = solver.Solve(false);
        turns = result.solution ? result.solution->turns : -1;
        benchmark::DoNotOptimize(turns);
    }
    state.counters["turns"] = turns;
}
// The argument is the side, so this board has 64 * 64 = 4096 cells and the next one 128 * 128 =
// 16384, four times as many.
BENCHMARK_CAPTURE(BM_Solve, 64x64, 64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, 128x128, 128)->Unit(benchmark::kMillisecond);

}  // namespace
