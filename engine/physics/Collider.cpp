// Box colliders: ray and overlap geometry, and their place in the physics lists.

#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

// Measures the box against rays and finds its world bounds, working through the transform so that
// a turned or scaled box needs no special case. The other methods keep its entries in Physics in
// step with its state: enabling registers it, disabling unregisters it, and a flag change
// re-registers it, because the flags decide which lists it belongs to.
bool Collider::Raycast(const Ray& ray, float& distance) const {
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tMin = 0.0f, tMax = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces can only hit if it starts between them; dividing by
        // d would be meaningless.
        if (std::abs(d[axis]) < 1e-9f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        // The ray is in the box from the latest entry to the earliest exit. For the unit box and a
        // ray from z = -3 along +z, that is 2.5 to 3.5. Since tMin starts at 0, an origin inside
        // gives distance 0 and a box behind is missed.
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return false;
    }
    // The local parameter equals the world one: the direction was carried over unnormalised.
    distance = tMin * glm::length(ray.direction);
    return true;
}

void Collider::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    const glm::mat4 m = transform().localToWorldMatrix();
    min = glm::vec3(std::numeric_limits<float>::max());
    max = -min;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the signs: i = 5 is +x, -y, +z.
        const glm::vec3 corner =
            center + size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        min = glm::min(min, w);
        max = glm::max(max, w);
    }
}

glm::vec3 Collider::WorldCenter() const {
    return transform().TransformPoint(center);
}

void Collider::SetTrigger(bool trigger) {
    Reclassify(isTrigger_, trigger);
}

void Collider::SetWatchesTriggers(bool watches) {
    Reclassify(watchesTriggers_, watches);
}

void Collider::Reclassify(bool& flag, bool value) {
    if (flag == value)
        return;
    // Outside the lists the flag alone is enough, since OnEnable's Register reads it later.
    if (!registered_) {
        flag = value;
        return;
    }
    Physics& physics = World::Current().physics();
    // Register only adds, so without this a solid watcher turned trigger would stay among the
    // watchers. It must follow the flag change because it reads the flags.
    physics.Unregister(*this);
    flag = value;
    physics.Register(*this);
}

void Collider::OnEnable() {
    World::Current().physics().Register(*this);
    registered_ = true;
}

void Collider::OnDisable() {
    if (registered_)
        World::Current().physics().Unregister(*this);
    registered_ = false;
}

void Collider::OnDestroy() {
    World::Current().physics().Forget(*this);
}

}  // namespace engine
