// Encoding and decoding a well-advanced save: 10 chapters of 50 levels.
#include <benchmark/benchmark.h>

#include <string>

#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/NrbfWriter.h"

namespace {

// Measures the save format in both directions on one fixed Saves value. The write benchmark
// encodes it afresh in each iteration, while the read benchmark encodes it once before its loop
// and then decodes those same bytes, so the two times describe the same save.
Saves TenChaptersOfFifty() {
    Saves saves;
    saves.ChaptersData.emplace();
    for (int chapter = 0; chapter < 10; ++chapter) {
        LevelsData levels;
        for (int level = 0; level < 50; ++level) {
            // Yields values from -2 to 3. Since 7 % 6 is 1, each chapter starts one step further
            // in the cycle: chapter 0 begins at -2, chapter 1 at -1.
            levels.LevelsState.push_back((chapter * 7 + level) % 6 - 2);
        }
        saves.ChaptersData->push_back(std::move(levels));
    }
    return saves;
}

void BM_SaveWrite(benchmark::State& state) {
    const Saves saves = TenChaptersOfFifty();
    NrbfWriter writer;
    for (auto _ : state) {
        auto bytes = writer.Write(saves);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    const auto bytes = NrbfWriter().Write(TenChaptersOfFifty());
    std::string error;
    for (auto _ : state) {
        auto saves = NrbfReader::Read(bytes, error);
        if (!saves) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(saves->ChaptersData->data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace
