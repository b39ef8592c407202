#pragma once

#include <memory>

#include "engine/tasks/TaskRecord.h"

namespace engine {

// What a component keeps to stop a task it started, or to wait for it from another task.
class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRecord> record) : record_(std::move(record)) {}

    // True while the task has started and has neither ended nor been stopped.
    bool Running() const {
        auto r = record_.lock();
        return r && !r->Finished();
    }
    explicit operator bool() const { return !record_.expired(); }
    std::shared_ptr<TaskRecord> Lock() const { return record_.lock(); }
    void Reset() { record_.reset(); }

  private:
    std::weak_ptr<TaskRecord> record_;
};

}  // namespace engine
