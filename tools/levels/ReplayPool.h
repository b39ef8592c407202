#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/board/LevelSolver.h"
#include "tools/levels/LevelPlayer.h"

namespace aqueduct::levels {

// Plays many levels in the headless game side by side: one worker process per core, each
// playing one level after another in a fresh world of its own (the game keeps its shared
// instances in process-wide slots, so two worlds cannot run in one process at once). The
// parent hands out the next level to whichever worker is free and collects the results in the
// order of the jobs. A worker that dies takes only its level down, reported as failed.
class ReplayPool {
  public:
    struct Job {
        int chapter = 0;
        int level = 0;
        std::vector<LevelSolver::Tap> taps;
        int stepsNum = 0;
    };

    // The cores this process may run on (taskset counts).
    static int AvailableCores();
    static std::vector<LevelPlayer::Result> Play(
        const std::optional<std::filesystem::path>& contentDir, const std::vector<Job>& jobs,
        int workers, float dt);

  private:
    struct Worker {
        int pid = -1;
        int toWorker = -1;
        int fromWorker = -1;
        int job = -1;  // the job it is playing, -1 when idle
        std::string pending;
    };

    static LevelPlayer::Result PlayOne(const std::optional<std::filesystem::path>& contentDir,
                                       const Job& job, float dt);
    static Worker Start(const std::optional<std::filesystem::path>& contentDir,
                        const std::vector<Job>& jobs, float dt);
    [[noreturn]] static void Serve(const std::optional<std::filesystem::path>& contentDir,
                                   const std::vector<Job>& jobs, float dt, int in, int out);
    static std::string Encode(const LevelPlayer::Result& result);
    static LevelPlayer::Result Decode(const std::string& line);
};

}  // namespace aqueduct::levels
