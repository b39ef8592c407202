#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/board/LevelAsset.h"

namespace aqueduct::levels {

// Checks every level file of a content folder (its Resources/Level_<c>_<l>.json): it loads, its
// border holds one source and one exit with their outer ends marked, it can be won, a
// turn-limited level leaves seven turns beyond the fewest (three stars stay possible), a
// water-limited level can be won within its water, and with `play` the solver's taps win it in
// the real game with the stars expected. One line per level.
class LevelChecker {
  public:
    enum Status { kPassed = 0, kFailed = 1, kBadInput = 2 };

    static Status Check(const std::filesystem::path& contentDir, bool play, std::ostream& out,
                        std::ostream& err);

  private:
    struct LevelName {
        int chapter = 0;
        int level = 0;
        std::filesystem::path path;
    };
    static std::vector<LevelName> LevelFiles(const std::filesystem::path& resources);
    static bool CheckLevel(const LevelName& name, const LevelAsset& level,
                           const std::filesystem::path& contentDir, bool play, std::ostream& out);
    static bool CheckChapters(const std::filesystem::path& resources,
                              const std::vector<LevelName>& levels, std::ostream& out,
                              std::string& error);
};

}  // namespace aqueduct::levels
