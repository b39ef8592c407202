#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "frontends/headless/EventStream.h"
#include "frontends/headless/Script.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace aqueduct {

// Plays a script against a running world, one frame at a time: call Update before each frame.
// Taps press and release a finger on a screen point (the piece of a cell or a named object is
// found through the main camera), so they go through the same input path as a player's.
class ScriptPlayer {
  public:
    enum class Status { Running, Finished, Quit, Failed };
    // Finds the object whose collider a tap on board cell N should hit; the game provides it.
    using CellResolver = std::function<engine::GameObject*(int cell)>;

    ScriptPlayer(Script script, const EventStream& events, CellResolver cells);

    Status Update(engine::World& world);
    const std::string& failure() const { return failure_; }

    // Where a finger taps an object: the middle of its screen rectangle, or of its collider (or
    // its children's) as the main camera shows it. Nothing when it has neither.
    static std::optional<glm::vec2> TapPointOf(engine::GameObject& target);

  private:
    bool Begin(engine::World& world, const ScriptStep& step);
    bool Continue(engine::World& world, const ScriptStep& step);
    bool EventSeen(const ScriptStep& step) const;
    std::optional<glm::vec2> TapPoint(engine::World& world, const ScriptStep& step);
    void Fail(const std::string& why);

    Script script_;
    const EventStream& events_;
    CellResolver cells_;
    std::size_t index_ = 0;
    bool started_ = false;
    double startTime_ = 0.0;
    std::size_t eventsBefore_ = 0;
    std::optional<std::size_t> actionMark_;
    int tapPhase_ = 0;
    std::uint64_t keyFrame_ = 0;
    glm::vec2 tapPoint_{0.0f};
    std::string failure_;
    Status status_ = Status::Running;
};

}  // namespace aqueduct
