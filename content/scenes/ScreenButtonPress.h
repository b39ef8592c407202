#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace aqueduct {

// The press feel of a screen button (its ButtonUI) with the pressed picture it cross-fades to:
// a first child that covers the button, hidden until a press. Called before the button's other
// children are made, since the pressed picture must be its first child.
class ScreenButtonPress {
  public:
    static void Add(engine::GameObject& button, const glm::vec4& pressedColour,
                    float cornerRadius = 0.0f,
                    std::shared_ptr<engine::Sprite> pressedSprite = nullptr);
};

}  // namespace aqueduct
