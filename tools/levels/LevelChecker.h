#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/board/LevelAsset.h"
#include "tools/levels/LevelPlayer.h"
#include "tools/levels/LevelReport.h"

namespace aqueduct::levels {

class LevelPlan;

// Checks every level file of a content folder (its Resources/Level_<c>_<l>.json): it loads, its
// border holds one source and one exit with their outer ends marked, it can be won, a
// turn-limited level leaves seven turns beyond the fewest (three stars stay possible), a
// water-limited level can be won within its water, no two levels are the same board, the
// folder's level plan is kept (ContentRules), and with `play` the solver's taps win it in the
// real game with the stars expected. One line per level, then a line of figures.
class LevelChecker {
  public:
    enum Status { kPassed = 0, kFailed = 1, kBadInput = 2 };
    // The step the check plays at: the coarsest at which every shipped level's event log is the
    // one the game's own 1/60 s step gives (check --play --compare-steps shows it).
    static constexpr float kPlayStep = 1.0f / 20.0f;

    struct Options {
        bool play = false;
        int workers = 0;  // 0: one per core
        float dt = kPlayStep;
        // Also play each level at the game's own step and require the same event log.
        bool compareSteps = false;
    };

    static Status Check(const std::filesystem::path& contentDir, const Options& options,
                        std::ostream& out, std::ostream& err);

  private:
    static std::vector<LevelReport> LevelFiles(const std::filesystem::path& resources);
    static void Analyse(LevelReport& report);
    static void Play(const std::filesystem::path& contentDir, const Options& options,
                     std::vector<LevelReport>& reports, std::ostream& out);
    static void Print(const LevelReport& report, std::ostream& out);
    static void PrintFigures(const std::vector<LevelReport>& reports, std::ostream& out);
    static bool CheckChapters(const std::filesystem::path& resources,
                              const std::vector<LevelReport>& levels, std::ostream& out,
                              std::string& error);
};

}  // namespace aqueduct::levels
