// The level screen's hint on the largest shipped boards and on two larger generated ones. It is
// found within the frame that asks for it: well under a millisecond on the shipped boards, a few
// milliseconds on the generated ones, where the search's node budget bounds it.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/ContentRegistry.h"
#include "game/board/AssetReader.h"
#include "game/board/PieceFrame.h"
#include "game/tutorial/HintFinder.h"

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

}  // namespace
