#pragma once

#include <optional>
#include <set>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

class World;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

// Ray casts against the solid colliders of every loaded scene, and the trigger-exit test for
// colliders that watch triggers.
class Physics {
  public:
    std::optional<RaycastHit> Raycast(World& world, const Ray& ray) const;
    void CheckTriggers(World& world);

  private:
    std::set<std::pair<const Collider*, const Collider*>> inside_;
};

}  // namespace engine
