// PanAndZoom: lets the player pinch and nudge the view a little while a level is shown.

#include "game/flow/PanAndZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/board/Tags.h"
#include "game/flow/CameraMan.h"

namespace aqueduct {

// Turns raw touches into small changes of one camera, and only while the level scene is the active
// one. The first frame records the camera's local position, which is the centre of the pan limits
// from then on. Each later frame zooms on exactly two touches and pans on exactly one; three or
// more do nothing.
void PanAndZoom::OnFirstFrame() {
    if (engine::Camera* view = camera.get())
        stockCameraPos = view->transform().localPosition;
}

void PanAndZoom::OnFrame() {
    engine::World& world = engine::World::Current();
    const engine::Scene* active = world.scenes().GetActiveScene();
    engine::Camera* view = camera.get();
    if (!view || !active || active->name() != Tags::SCENE_GAME)
        return;
    const int touches = world.input().touchCount();
    if (touches == 2)
        Pinch(*view);
    else if (touches == 1)
        Pan(*view);
}

void PanAndZoom::Pinch(engine::Camera& view) {
    const engine::Input& input = engine::World::Current().input();
    const engine::Touch& a = input.GetTouch(0);
    const engine::Touch& b = input.GetTouch(1);
    // Taking each finger's last movement off its position gives the previous gap, so no touch
    // state is kept between frames.
    const float previous =
        glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float current = glm::distance(a.position, b.position);
    // Spreading fingers zoom in: a gap growing from 100 to 120 at speed 1 and 0.016 s changes the
    // size by -0.32.
    if (current > kMinPinchDistance)
        view.orthographicSize += (previous - current) * orthoZoomSpeed * engine::Time::deltaTime();
    const float base = cameraMan ? cameraMan->currentOrtSize : view.orthographicSize;
    view.orthographicSize =
        std::clamp(view.orthographicSize, base - kZoomInLimit, base + kZoomOutLimit);
}

void PanAndZoom::Pan(engine::Camera& view) {
    const glm::vec2 moved = engine::World::Current().input().GetTouch(0).deltaPosition;
    // One axis over the threshold is enough, and then both move.
    if (std::fabs(moved.x) <= kMinPanMovement && std::fabs(moved.y) <= kMinPanMovement)
        return;
    // Negative, so the view follows the finger: a drag to the right moves the camera left.
    const float step = -2.0f * orthoZoomSpeed * engine::Time::deltaTime();
    glm::vec3& at = view.transform().localPosition;
    at.x = std::clamp(at.x + step * moved.x, stockCameraPos.x - kPanLimit,
                      stockCameraPos.x + kPanLimit);
    at.y = std::clamp(at.y + step * moved.y, stockCameraPos.y - kPanLimit,
                      stockCameraPos.y + kPanLimit);
}

}  // namespace aqueduct
