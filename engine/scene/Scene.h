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
    std::size_t ObjectCount() const { return objects_.size(); }

  private:
    friend class World;
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool inert_ = false;  // holds template prototypes: no call-backs, not searched
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
