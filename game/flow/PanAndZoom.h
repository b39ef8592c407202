#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace aqueduct {

class CameraMan;

// Lets the player pinch and nudge the view a little while a level is shown: the zoom stays
// within a small band around the director's last size, the view within a unit of its place.
class PanAndZoom : public engine::Component {
  public:
    static constexpr float kMinPinchDistance = 0.5f;  // screen pixels
    static constexpr float kMinPanMovement = 10.0f;   // screen pixels in one frame
    static constexpr float kZoomInLimit = 1.0f;
    static constexpr float kZoomOutLimit = 0.5f;
    static constexpr float kPanLimit = 1.0f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<CameraMan> cameraMan;
    float orthoZoomSpeed = 1.0f;
    float perspectiveZoomSpeed = 0.01f;
    glm::vec3 stockCameraPos{0.0f};

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Pinch(engine::Camera& view);
    void Pan(engine::Camera& view);
};

}  // namespace aqueduct
