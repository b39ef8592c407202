#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class ScreenRect;
}  // namespace engine

namespace aqueduct {

// The small steps every screen panel's builder takes: a named child, a fixed-size place in its
// parent, a place that fills its parent.
class ScreenParts {
  public:
    static engine::GameObject& Child(const std::string& name, engine::GameObject& parent);
    static engine::ScreenRect& Place(engine::GameObject& object, glm::vec2 offset, glm::vec2 size);
    static void Stretch(engine::GameObject& object);
};

}  // namespace aqueduct
