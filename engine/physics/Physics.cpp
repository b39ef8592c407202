// Physics: ray casts against the solid colliders of every loaded scene.

#include "engine/physics/Physics.h"

#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

std::vector<Collider*> ActiveColliders(World& world) {
    std::vector<Collider*> colliders;
    for (GameObject* o : world.AllObjects())
        if (o->activeInHierarchy())
            for (Collider* c : o->GetComponents<Collider>())
                if (c->enabled())
                    colliders.push_back(c);
    return colliders;
}

bool Overlaps(const Collider& a, const Collider& b) {
    glm::vec3 amin, amax, bmin, bmax;
    a.WorldBounds(amin, amax);
    b.WorldBounds(bmin, bmax);
    return glm::all(glm::lessThanEqual(amin, bmax)) && glm::all(glm::lessThanEqual(bmin, amax));
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(World& world, const Ray& ray) const {
    std::optional<RaycastHit> nearest;
    for (Collider* c : ActiveColliders(world)) {
        if (c->isTrigger)
            continue;
        float distance = 0.0f;
        if (!c->Raycast(ray, distance))
            continue;
        if (!nearest || distance < nearest->distance)
            nearest =
                RaycastHit{c, ray.origin + glm::normalize(ray.direction) * distance, distance};
    }
    return nearest;
}

void Physics::CheckTriggers(World& world) {
    std::vector<Collider*> watchers, triggers;
    for (Collider* c : ActiveColliders(world)) {
        if (c->isTrigger)
            triggers.push_back(c);
        if (c->watchesTriggers && !c->isTrigger)
            watchers.push_back(c);
    }
    if (watchers.empty()) {
        inside_.clear();
        return;
    }
    std::set<std::pair<const Collider*, const Collider*>> now;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;
    for (Collider* w : watchers)
        for (Collider* t : triggers) {
            const auto key =
                std::make_pair(static_cast<const Collider*>(w), static_cast<const Collider*>(t));
            if (Overlaps(*w, *t))
                now.insert(key);
            else if (inside_.count(key))
                exits.emplace_back(w, t);
        }
    inside_ = std::move(now);
    for (auto& [w, t] : exits) {
        if (!w || !t)
            continue;
        for (auto& c : w->gameObject().components())
            c->OnTriggerExit(*t);
    }
}

}  // namespace engine
