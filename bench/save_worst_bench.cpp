// Crafted save streams at the reader's size cap (bench/CraftedSaves): each must be decoded
// (accepted or refused) in under half a second, and the game must start with it in its data
// folder in under a second; the 400 KB stream of Null-element arrays, which took 14 s, decodes in
// under 50 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/CraftedSaves.h"
#include "game/progress/save/NrbfReader.h"

extern char** environ;

namespace {

constexpr std::size_t kCap = NrbfReader::kMaxStreamBytes;

void Decode(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    for (auto _ : state) {
        auto saves = NrbfReader::Read(bytes, error);
        benchmark::DoNotOptimize(saves);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetLabel(error.empty() ? "accepted" : error.substr(0, 60));
}

void BM_SaveDecodeSlowFileOf400KB(benchmark::State& state) {
    Decode(state, crafted::Named("NullElementArrays").make(400000));
}
BENCHMARK(BM_SaveDecodeSlowFileOf400KB)->Unit(benchmark::kMillisecond);

void BM_SaveDecodeAtCap(benchmark::State& state, const crafted::CraftedSave& save) {
    Decode(state, save.make(kCap));
}

// Runs the game headless for two seconds of game time, a returning player's start (to the menu),
// on a data folder holding `save` (none: no progress yet), from a new copy of the folder each
// time: a save it refuses is set aside. What the game prints goes nowhere.
void StartGame(benchmark::State& state, const std::vector<std::uint8_t>* save) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("aq-bench-start-" + std::to_string(getpid()));
    const std::string game = std::string(AQ_BINARY_DIR) + "/app/aqueduct";
    std::vector<std::string> args = {game, "--headless", "--seconds",
                                     "2",  "--data-dir", folder.string()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    int status = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "prefs.json") << R"({"First Start": 0})";
        if (save)
            std::ofstream(folder / "sluvet_save.sav", std::ios::binary)
                .write(reinterpret_cast<const char*>(save->data()),
                       static_cast<std::streamsize>(save->size()));
        state.ResumeTiming();
        pid_t child = 0;
        posix_spawn(&child, game.c_str(), &quiet, nullptr, argv.data(), environ);
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("the game did not end with status 0");
}

void BM_GameStartWithoutSave(benchmark::State& state) {
    StartGame(state, nullptr);
}
BENCHMARK(BM_GameStartWithoutSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_GameStartWithCraftedSave(benchmark::State& state, const crafted::CraftedSave& save) {
    const std::vector<std::uint8_t> bytes = save.make(kCap);
    StartGame(state, &bytes);
}

// Registered at start, one benchmark of each kind per crafted stream.
const bool kRegistered = [] {
    for (const crafted::CraftedSave& save : crafted::All()) {
        benchmark::RegisterBenchmark(("BM_SaveDecodeAtCap/" + std::string(save.name)).c_str(),
                                     BM_SaveDecodeAtCap, save)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("BM_GameStartWithCraftedSave/" + std::string(save.name)).c_str(),
            BM_GameStartWithCraftedSave, save)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    }
    return true;
}();

}  // namespace
