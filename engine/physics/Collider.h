#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

// A box collider in the object's local frame. Triggers take part in overlap tests only; taps
// and ray casts see solid colliders. A collider that watches triggers reports leaving them.
// While it is enabled on an active object it stands in the physics layer's lists, so a ray
// cast or the trigger test never has to look through the scene for it.
class Collider : public Component {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    bool watchesTriggers() const { return watchesTriggers_; }
    void SetWatchesTriggers(bool watches);
    // A trigger never watches: the watcher list holds solid colliders only.
    bool IsWatcher() const { return watchesTriggers_ && !isTrigger_; }

    bool Active() const { return isActiveAndEnabled(); }
    // Distance along the ray to the box, if the ray meets it.
    bool Raycast(const Ray& ray, float& distance) const;
    // World-space bounds (axis aligned around the turned box).
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;
    glm::vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsFrames() const override { return false; }

  private:
    // Sets a flag, moving the collider between the physics lists when it stands in them.
    void Reclassify(bool& flag, bool value);

    bool isTrigger_ = false;
    bool watchesTriggers_ = false;
    bool registered_ = false;
};

using BoxCollider = Collider;

}  // namespace engine
