// A loaded scene and the list of objects it owns.

#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

// Keeps a scene's objects in one owning list in which each object remembers its own slot, so
// Release can take it out without a search. The slot numbers must match the list after every
// change, and gaps_ must equal the number of nulls in it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    ForEachObject([&roots](GameObject& o) {
        if (!o.transform().parent())
            roots.push_back(&o);
    });
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const std::size_t slot = object.sceneSlot_;
    // An object of another scene, or one already taken out, fails this test and yields null.
    if (object.scene_ != this || slot >= objects_.size() || objects_[slot].get() != &object)
        return nullptr;
    std::unique_ptr<GameObject> taken = std::move(objects_[slot]);
    ++gaps_;
    // Trimming empty slots off the end keeps the last entry non-null, which LastObject relies on.
    while (!objects_.empty() && !objects_.back()) {
        objects_.pop_back();
        --gaps_;
    }
    // With 65 gaps, a list of 129 slots is compacted (130 > 129) but one of 130 is not; every slot
    // number is then rewritten.
    if (gaps_ > 64 && gaps_ * 2 > objects_.size()) {
        std::erase(objects_, nullptr);
        gaps_ = 0;
        for (std::size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->sceneSlot_ = i;
    }
    return taken;
}

GameObject* Scene::LastObject() const {
    return objects_.empty() ? nullptr : objects_.back().get();
}

}  // namespace engine
