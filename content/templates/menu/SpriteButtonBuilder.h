#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace aqueduct::menu {

// Builds the objects of a 3D sprite button: the button object (its normal picture, a collider
// the size of the picture and the button component added by the caller), facing the menu
// camera, with the pressed picture as its first child.
class SpriteButtonBuilder {
  public:
    // The menu camera looks down at this angle; buttons and labels tilt to face it.
    static constexpr float kFacingAngle = 50.0f;

    static engine::GameObject& Build(const std::string& name, engine::Transform& parent,
                                     const glm::vec3& position,
                                     const std::shared_ptr<engine::Sprite>& normal,
                                     const std::shared_ptr<engine::Sprite>& pressed, float size);
    // Turns an object to face the menu camera.
    static void FaceCamera(engine::GameObject& object);
};

}  // namespace aqueduct::menu
