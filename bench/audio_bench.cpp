// Benchmarks of the synthesized sounds and music.

#include <benchmark/benchmark.h>

#include <string>

#include "content/audio/SoundLibrary.h"

namespace {

// Renders the whole set of game sounds once per iteration.
void BM_RenderAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view name : content::SoundLibrary::Names()) {
            benchmark::DoNotOptimize(content::SynthesizeSound(name));
        }
    }
}
BENCHMARK(BM_RenderAllSounds)->Unit(benchmark::kMillisecond);

// Each sound on its own, to see which one dominates.
const bool kPerSoundRegistered = [] {
    for (std::string_view name : content::SoundLibrary::Names()) {
        benchmark::RegisterBenchmark(
            ("BM_RenderSound/" + std::string(name)).c_str(),
            [name](benchmark::State& state) {
                for (auto _ : state) {
                    benchmark::DoNotOptimize(content::SynthesizeSound(name));
                }
            })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
