#pragma once

// A finger's tap on a scene object's collider, through the main camera and the ray cast.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace testing_support {

// Presses a finger on the screen point over the first collider of `target` (or its
// descendants) in one frame and lifts it in the next, as the script player does; `stepFrame`
// runs one frame. The tap reaches the collider in the input phase of the second frame. False
// when there is no collider or no main camera to aim with.
inline bool TapCollider(engine::World& world, engine::GameObject& target,
                        const std::function<void()>& stepFrame) {
    auto* collider = target.GetComponentInChildren<engine::Collider>(true);
    engine::Camera* camera = engine::Camera::main();
    if (!collider || !camera)
        return false;
    const glm::vec3 p = camera->WorldToScreenPoint(collider->WorldCenter());
    const glm::vec2 point{p.x, p.y};
    world.input().PointerDown(0, point);
    stepFrame();
    world.input().PointerUp(0, point);
    stepFrame();
    return true;
}

}  // namespace testing_support
