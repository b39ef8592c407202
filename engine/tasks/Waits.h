#pragma once

#include "engine/tasks/Coroutine.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {

// `co_await NextFrame{}`: continue in the next frame's task phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// `co_await WaitSeconds{s}`: continue in the first frame whose scene time is at least s later.
// Made once and reused, like any value.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// `co_await WaitFor{handle}`: continue once another started task has ended or was stopped.
// The awaiter keeps only a plain pointer: awaiters live as temporaries in the coroutine frame,
// and one without a destructor of its own is safe with every compiler we build with.
class WaitFor {
  public:
    explicit WaitFor(const TaskHandle& handle)
        : record_(handle.Running() ? handle.Lock().get() : nullptr) {}
    bool await_ready() const noexcept { return record_ == nullptr; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}

  private:
    TaskRecord* record_;
};

}  // namespace engine
