#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {

class Component;

// Runs frame tasks. Waiting tasks are kept in the order in which they began to wait, and the
// task phase of a frame resumes every task that is due in that order. A one-frame wait is due in
// the task phase of the frame after the one it began in, whichever phase began it: a task started
// by a tap or a first-frame call takes its second step one frame later, just as one started by
// another task does.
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

    // Called once at the start of every frame, before its input.
    void BeginFrame(double now) {
        now_ = now;
        ++frame_;
    }
    void RunDue();
    double Now() const { return now_; }
    std::size_t WaitingCount() const;

  private:
    void Resume(const std::shared_ptr<TaskRecord>& record);
    bool IsDue(const TaskRecord& record) const;
    void Finish(TaskRecord& record);

    std::vector<std::shared_ptr<TaskRecord>> waiting_;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
