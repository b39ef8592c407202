#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

// A camera looking along its transform's forward (+z) axis, with its +x to the right of the screen.
// Screen points are in pixels with the origin at the bottom left. ViewMatrix mirrors z, so a
// renderer treats clockwise screen triangles as front faces.
class Camera final : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;
    float nearClip = 0.1f;
    float farClip = 200.0f;
    bool isMain = false;
    bool depthTexture = false;
    glm::vec4 clearColor{0.45f, 0.62f, 0.78f, 1.0f};

    static Camera* main();
    float aspect() const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    bool WantsFrames() const override { return false; }
};

}  // namespace engine
