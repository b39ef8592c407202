#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Coroutine.h"

namespace engine {

class Component;

// The scheduler's bookkeeping for one started task.
struct TaskRecord : std::enable_shared_from_this<TaskRecord> {
    enum class Wait { None, Frame, Seconds, Task };

    std::coroutine_handle<> root;     // the started coroutine; owns every nested frame
    std::coroutine_handle<> current;  // the innermost frame to resume
    Ref<Component> owner;
    Wait wait = Wait::None;
    double resumeAt = 0.0;        // for Wait::Seconds, in scene time
    std::uint64_t waitFrame = 0;  // the frame in which the current wait began
    std::shared_ptr<TaskRecord> awaited;
    int running = 0;  // > 0 while one of its steps executes
    // Set when the step hands control to another frame of the task (a nested task begins or
    // ends): the scheduler resumes `current` at once, within the same step.
    bool handOver = false;
    bool done = false;
    bool stopped = false;

    bool Finished() const { return done || stopped; }
};

}  // namespace engine
