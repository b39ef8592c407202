#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// What a headless run of the game binary left: its exit status, its event lines and the
// preferences it stored.
struct GameRun {
    int status = -1;
    std::vector<nlohmann::json> lines;
    nlohmann::json prefs;

    std::vector<nlohmann::json> Named(const std::string& event) const;
    // The lines of that event whose fields hold these values.
    std::vector<nlohmann::json> Named(const std::string& event, const nlohmann::json& with) const;
    // The index of the first line of that event at or after `from`, or the line count.
    std::size_t Find(const std::string& event, std::size_t from = 0) const;
};

// The game binary, headless with its event lines, on the data folder `data` (kept between runs
// of one test), with a script when one is given (written beside the data folder).
GameRun PlayGame(const std::filesystem::path& data, const std::vector<std::string>& args,
                 const nlohmann::json& script = nullptr);

}  // namespace testing_support
