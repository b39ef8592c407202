// The constant-time collider set the physics layer keeps its lists in.
#include "engine/physics/ColliderList.h"

namespace engine {

void ColliderList::Add(Collider& collider) {
    if (slots_.emplace(&collider, items_.size()).second)
        items_.push_back(&collider);
}

void ColliderList::Remove(Collider& collider) {
    const auto found = slots_.find(&collider);
    if (found == slots_.end())
        return;
    const std::size_t slot = found->second;
    slots_.erase(found);
    Collider* last = items_.back();
    items_.pop_back();
    if (last != &collider) {
        items_[slot] = last;
        slots_[last] = slot;
    }
}

}  // namespace engine
