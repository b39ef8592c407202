// The level solver on the shipped levels: every solve must stay well under 100 ms.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/ContentRegistry.h"
#include "game/board/AssetReader.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"

namespace {

std::shared_ptr<aqueduct::LevelAsset> ShippedLevel(const std::string& name) {
    const auto path = aqueduct::ContentRegistry::BuiltInFolder() / "Resources" / (name + ".json");
    std::string error;
    const auto json = aqueduct::AssetReader::ParseFile(path.string(), error);
    return json ? aqueduct::LevelAsset::FromJson(*json, name, error) : nullptr;
}

void BM_SolveShippedLevel(benchmark::State& state, const std::string& name) {
    const auto level = ShippedLevel(name);
    if (!level) {
        state.SkipWithError(("cannot read " + name).c_str());
        return;
    }
    const aqueduct::LevelModel model = aqueduct::LevelModel::Build(*level);
    const bool closed = aqueduct::LevelSolver::NeedsClosedNetwork(level->Features.GameMode);
    for (auto _ : state) {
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

}  // namespace
