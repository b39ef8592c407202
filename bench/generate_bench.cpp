// The level generator as the daily puzzle, quick play and the level tool run it: one level a
// call, a new seed each time, for every mode and difficulty at 8 x 8, 16 x 16, 32 x 32 and
// 64 x 64 (bench/compare-generators.sh sets these beside a peer's generator). The counters are the
// mean fewest turns of the levels made and the turns the generator aims at.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "game/puzzles/LevelGenerator.h"

namespace {

using aqueduct::GameModesEnum;
using aqueduct::LevelGenerator;

void BM_Generate(benchmark::State& state, aqueduct::LayoutRequest request, int version) {
    std::uint64_t seed = 1;
    double turns = 0;
    std::int64_t failed = 0;
    for (auto _ : state) {
        const auto made = LevelGenerator::Make(request, seed++, 1, version);
        turns += made ? made->fewestTurns : 0;
        failed += made ? 0 : 1;
        benchmark::DoNotOptimize(made);
    }
    if (failed > 0)
        state.SkipWithError((std::to_string(failed) + " requests made no level").c_str());
    state.counters["turns"] = turns / static_cast<double>(state.iterations());
    state.counters["wanted"] = LevelGenerator::WantedTurns(request, version);
}

const bool kRegistered = [] {
    const std::pair<const char*, GameModesEnum> modes[] = {
        {"Simple", GameModesEnum::Simple},
        {"LimitedSteps", GameModesEnum::LimitedSteps},
        {"LimitedWater", GameModesEnum::LimitedWater},
    };
    for (const auto& [name, mode] : modes)
        for (int side : {8, 16, 32, 64})
            for (int difficulty = 0; difficulty <= 9; ++difficulty) {
                const std::string label = "BM_Generate/" + std::string(name) + "/" +
                                          std::to_string(side) + "x" + std::to_string(side) + "/d" +
                                          std::to_string(difficulty);
                benchmark::RegisterBenchmark(label.c_str(), BM_Generate,
                                             aqueduct::LayoutRequest{side, side, mode, difficulty},
                                             LevelGenerator::kLatestVersion)
                    ->Unit(side >= 32 ? benchmark::kMillisecond : benchmark::kMicrosecond);
            }
    return true;
}();

}  // namespace
