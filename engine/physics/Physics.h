#pragma once

#include <optional>
#include <set>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderList.h"

namespace engine {

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

// Ray casts against the solid colliders of every loaded scene, and the trigger-exit test for
// colliders that watch triggers. Colliders enter the lists when they are enabled on an active
// object and leave them when they are disabled, switched off or destroyed, so neither query
// walks the scenes.
class Physics {
  public:
    std::optional<RaycastHit> Raycast(const Ray& ray) const;
    void CheckTriggers();

    // Called by the colliders themselves.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // A destroyed collider's overlaps are dropped. One that is only switched off keeps them
    // until the next trigger test, which sees it gone.
    void Forget(const Collider& collider);

    // Every enabled collider on an active object; the triggers; the solid colliders that
    // watch triggers.
    const ColliderList& colliders() const { return colliders_; }
    const ColliderList& triggers() const { return triggers_; }
    const ColliderList& watchers() const { return watchers_; }

  private:
    ColliderList colliders_;
    ColliderList triggers_;
    ColliderList watchers_;
    std::set<std::pair<const Collider*, const Collider*>> inside_;
};

}  // namespace engine
