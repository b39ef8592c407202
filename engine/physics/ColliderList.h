#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;

// A set of colliders that takes one in and lets one go in constant time. The order is the
// order of arrival, except that a leaving collider's place goes to the last one.
class ColliderList {
  public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    bool Contains(const Collider& collider) const { return slots_.count(&collider) > 0; }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const std::vector<Collider*>& items() const { return items_; }

  private:
    std::vector<Collider*> items_;
    std::unordered_map<const Collider*, std::size_t> slots_;
};

}  // namespace engine
