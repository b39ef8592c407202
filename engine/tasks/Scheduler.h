#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {

class Component;

// Runs frame tasks. Waiting tasks are kept in the order in which they began to wait, and the
// task phase of a frame resumes every task that is due in that order; a task that begins a new
// wait during the phase is looked at again in the next frame.
class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts the task and runs its first step now. The owner may be null (an engine task).
    TaskHandle Start(Task task, Component* owner);
    void Stop(const TaskHandle& handle);
    void Stop(const std::shared_ptr<TaskRecord>& record);

    void RunDue();
    void SetTime(double now) { now_ = now; }
    double Now() const { return now_; }
    std::size_t WaitingCount() const;

  private:
    void Resume(const std::shared_ptr<TaskRecord>& record);
    bool IsDue(const TaskRecord& record) const;
    void Finish(TaskRecord& record);

    std::vector<std::shared_ptr<TaskRecord>> waiting_;
    double now_ = 0.0;
};

}  // namespace engine
