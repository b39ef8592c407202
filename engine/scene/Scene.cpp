// Scene: a loaded scene: the objects it owns, flat (the hierarchy lives in the transforms).

#include "engine/scene/Scene.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent())
            roots.push_back(o.get());
    return roots;
}

}  // namespace engine
