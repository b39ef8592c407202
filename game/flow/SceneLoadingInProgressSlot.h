#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

// The scene controller's one handler slot for work that a scene switch waits for before it
// loads the new scene. Handlers are kept in the order they were added and removed by key; when
// several are registered, every one is asked and the task of the last one is used. A handler
// whose owner no longer lives is skipped.
class SceneLoadingInProgressSlot {
  public:
    using SceneLoadingInProgress = std::function<engine::Task(const std::string& sceneName)>;

    void Add(const void* key, SceneLoadingInProgress handler,
             std::shared_ptr<engine::LifeBlock> life = nullptr);
    void Remove(const void* key);
    bool HasHandler() const;
    // The task of the last living handler for this scene, or an empty task without one.
    engine::Task Invoke(const std::string& sceneName) const;

  private:
    struct Entry {
        const void* key;
        SceneLoadingInProgress handler;
        std::shared_ptr<engine::LifeBlock> life;
        bool Lives() const { return !life || life->alive; }
    };
    std::vector<Entry> entries_;
};

}  // namespace aqueduct
