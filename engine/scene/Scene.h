#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A loaded scene: the objects it owns, flat (the hierarchy lives in the transforms).
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t ObjectCount() const { return objects_.size() - gaps_; }
    template <class F>
    void ForEachObject(F&& visit) const {
        for (const auto& o : objects_)
            if (o)
                visit(*o);
    }

  private:
    friend class World;
    friend class SceneManager;
    // Objects stay in the order they came in. Taking one out leaves a gap where it stood (no
    // search, no shift, so a large board unloads in linear time); the gaps are closed, keeping
    // the order, once they make up half the list.
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    GameObject* LastObject() const;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool inert_ = false;  // holds template prototypes: no call-backs, not searched
    std::vector<std::unique_ptr<GameObject>> objects_;  // null where one was taken out
    std::size_t gaps_ = 0;
};

}  // namespace engine
