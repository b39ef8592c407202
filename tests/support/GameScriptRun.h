#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// The game binary run headless with a script, on a data folder of its own, and the event lines
// it printed.
struct GameScriptRun {
    int status = -1;
    std::string err;
    std::vector<nlohmann::json> lines;

    std::vector<nlohmann::json> Named(const std::string& event) const;
    // What the level scene told from its board to the verdict, without the times.
    std::vector<std::string> LevelEvents() const;

    // On `data`, past its first start (so the game opens the menu) unless `firstStart`.
    static GameScriptRun Play(const std::filesystem::path& data, const nlohmann::json& script,
                              const std::vector<std::string>& args = {}, bool firstStart = false);
};

// Script steps.
nlohmann::json TapObject(const std::string& object);
nlohmann::json TapCell(int cell);
nlohmann::json Wait(double seconds);
nlohmann::json WaitForScene(const std::string& scene);
nlohmann::json WaitFor(const std::string& event, double timeout = 30.0);
void Add(nlohmann::json& steps, const std::vector<nlohmann::json>& more);

}  // namespace testing_support
