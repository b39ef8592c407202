// Ray casts and trigger exits over the colliders the physics layer keeps in its lists.

#include "engine/physics/Physics.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

bool Overlaps(const Collider& a, const Collider& b) {
    glm::vec3 amin, amax, bmin, bmax;
    a.WorldBounds(amin, amax);
    b.WorldBounds(bmin, bmax);
    return glm::all(glm::lessThanEqual(amin, bmax)) && glm::all(glm::lessThanEqual(bmin, amax));
}

// Of two colliders at the same distance the older one is hit, whatever the lists' order.
bool Nearer(float distance, const Collider& c, const RaycastHit& best) {
    return distance < best.distance ||
           (distance == best.distance && c.creationOrder() < best.collider->creationOrder());
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray) const {
    std::optional<RaycastHit> nearest;
    for (Collider* c : colliders_.items()) {
        if (c->isTrigger())
            continue;
        float distance = 0.0f;
        if (!c->Raycast(ray, distance))
            continue;
        if (!nearest || Nearer(distance, *c, *nearest))
            nearest =
                RaycastHit{c, ray.origin + glm::normalize(ray.direction) * distance, distance};
    }
    return nearest;
}

void Physics::Register(Collider& collider) {
    colliders_.Add(collider);
    if (collider.isTrigger())
        triggers_.Add(collider);
    if (collider.IsWatcher())
        watchers_.Add(collider);
}

void Physics::Unregister(Collider& collider) {
    colliders_.Remove(collider);
    triggers_.Remove(collider);
    watchers_.Remove(collider);
}

void Physics::Forget(const Collider& collider) {
    // A new collider that happens to get this one's address must not inherit its overlaps.
    std::erase_if(inside_, [&collider](const auto& pair) {
        return pair.first == &collider || pair.second == &collider;
    });
}

void Physics::CheckTriggers() {
    if (watchers_.empty()) {
        inside_.clear();
        return;
    }
    std::set<std::pair<const Collider*, const Collider*>> now;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;
    for (Collider* w : watchers_.items())
        for (Collider* t : triggers_.items()) {
            const auto key =
                std::make_pair(static_cast<const Collider*>(w), static_cast<const Collider*>(t));
            if (Overlaps(*w, *t))
                now.insert(key);
            else if (inside_.count(key))
                exits.emplace_back(w, t);
        }
    inside_ = std::move(now);
    // Exits are told oldest watcher first, then oldest trigger first.
    std::sort(exits.begin(), exits.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a.first->creationOrder(), a.second->creationOrder()) <
               std::make_tuple(b.first->creationOrder(), b.second->creationOrder());
    });
    for (auto& [w, t] : exits) {
        if (!w || !t)
            continue;
        for (auto& c : w->gameObject().components())
            c->OnTriggerExit(*t);
    }
}

}  // namespace engine
