#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"

namespace aqueduct {

// One step of a scripted run.
struct ScriptStep {
    enum class Kind { Wait, WaitFor, Tap, Key, Type, Quit };
    enum class Target { Cell, Object, Screen };

    Kind kind = Kind::Wait;
    double seconds = 0.0;  // wait
    std::string event;     // waitFor
    nlohmann::ordered_json with = nlohmann::ordered_json::object();
    double timeout = 30.0;
    Target target = Target::Screen;  // tap
    int cell = -1;
    std::string object;
    glm::vec2 screen{0.0f};  // pixels from the top left corner, as in a screenshot
    std::string key;         // key, by name
    engine::Key keyCode = engine::Key::Escape;
    bool control = false;  // "ctrl+z"
    std::string typed;     // type
    std::string text;      // the step as written, for messages
};

// A JSON array of steps, checked as a whole before anything runs.
class Script {
  public:
    static std::optional<Script> Parse(const nlohmann::json& json, std::string& error);
    static std::optional<Script> Load(const std::string& path, std::string& error);

    std::vector<ScriptStep> steps;

    // The key a step names ("escape", "u", "space", "ctrl+z" ...), if the game answers to it.
    static std::optional<std::pair<engine::Key, bool>> KeyNamed(std::string_view name);
    // Every key name a step may use, for messages.
    static std::string KeyNames();
};

}  // namespace aqueduct
