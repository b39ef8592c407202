#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

// A box collider in the object's local frame. Triggers take part in overlap tests only; taps
// and ray casts see solid colliders. A collider that watches triggers reports leaving them.
class Collider : public Component {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool isTrigger = false;
    bool watchesTriggers = false;

    bool Active() const { return isActiveAndEnabled(); }
    // Distance along the ray to the box, if the ray meets it.
    bool Raycast(const Ray& ray, float& distance) const;
    // World-space bounds (axis aligned around the turned box).
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;
    glm::vec3 WorldCenter() const;

    bool WantsFrames() const override { return false; }
};

using BoxCollider = Collider;

}  // namespace engine
